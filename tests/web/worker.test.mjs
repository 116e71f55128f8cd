// The service worker (src/app/web/sw.js) across two builds, in node with a stand-in for the browser's caches and
// network: each build's files are kept whole under its own name and served first from there, also with no
// network; the next build replaces them all at once, and the songs that it shares stay kept. No browser: for
// every engine alike.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import vm from 'node:vm';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const scope = 'https://phone.example/rimshot/';
const kept = ['index.html', 'manifest.webmanifest', 'rimshot.svg', 'icons/rimshot-180.png', 'icons/rimshot-192.png',
              'icons/rimshot-512.png', 'fonts/LeagueSpartan-Black.otf'];

/** A build as Site.cmake makes it: its name, its named files, its songs, and what each file holds. */
function build(name, named, songs) {
  const files = Object.fromEntries([...kept, ...named, ...songs].map((file) => [file, `${file} of ${name}`]));
  return {name, named, songs, files};
}

/** The browser's caches, shared by the workers of every build, as CacheStorage gives them. */
function cacheStorage() {
  const stores = new Map();
  const key = (request) => (typeof request === 'string' ? request : request.url);
  const open = async (name) => {
    if (!stores.has(name)) stores.set(name, new Map());
    const entries = stores.get(name);
    return {
      async addAll(requests) {
        for (const request of requests) {
          const answer = await network.fetch(request);
          if (!answer.ok) throw new TypeError(`addAll: ${answer.status}`);
          entries.set(key(request), answer);
        }
      },
      async put(request, answer) {
        entries.set(key(request), answer);
      },
      async match(request) {
        return entries.get(key(request))?.clone();
      },
      async keys() {
        return [...entries.keys()].map((url) => ({url}));
      },
      async delete(request) {
        return entries.delete(key(request));
      },
    };
  };
  return {
    stores,
    open,
    keys: async () => [...stores.keys()],
    delete: async (name) => stores.delete(name),
    async match(request, {cacheName}) {
      return stores.has(cacheName) ? (await open(cacheName)).match(request) : undefined;
    },
  };
}

/** The server, holding one build at a time; off, it answers nothing. */
const network = {
  site: {},
  on: true,
  asked: [],
  async fetch(request) {
    const url = typeof request === 'string' ? request : request.url;
    this.asked.push(url);
    if (!this.on) throw new TypeError('Failed to fetch');
    const file = url.slice(scope.length);
    return file in this.site ? new Response(this.site[file]) : new Response('', {status: 404});
  },
};

/** Starts the build's worker: installs it and lets it take over, as the browser does. Gives its fetch. */
async function startWorker(caches, {name, named, songs}) {
  const template = readFileSync(path.join(root, 'src/app/web/sw.js'), 'utf8');
  const source = template.replace('@BUILD@', name).replace('@PRECACHE@', named.map((file) => `'${file}'`).join(', '))
                         .replace('@SONG_FILES@', songs.map((file) => `'${file}'`).join(', '));
  const handlers = {};
  const self = {
    registration: {scope},
    addEventListener: (type, handler) => (handlers[type] = handler),
    skipWaiting: async () => {},
    clients: {claim: async () => {}},
  };
  vm.runInNewContext(source, {self, caches, fetch: (request) => network.fetch(request), Request, Response, URL});
  for (const type of ['install', 'activate']) {
    let done;
    handlers[type]({waitUntil: (promise) => (done = promise)});
    await done;
  }
  return async (address, mode = 'no-cors') => {
    let answer;
    handlers.fetch({request: {url: new URL(address, scope).href, method: 'GET', mode},
                    respondWith: (promise) => (answer = promise)});
    if (!answer) return (await network.fetch(new URL(address, scope).href)).text();  // left to the browser
    return (await answer).text();
  };
}

const first = build('aaaaaaaaaaaa', ['rimshot.111111111111.wasm', 'page.111111111111.js'],
                    ['songs/01.111111111111.ogg', 'songs/02.111111111111.ogg']);
const second = build('bbbbbbbbbbbb', ['rimshot.222222222222.wasm', 'page.222222222222.js'],
                     ['songs/01.111111111111.ogg', 'songs/02.222222222222.ogg']);

test('a build plays whole from its worker with no network, and the next replaces it whole', async () => {
  const caches = cacheStorage();
  network.site = first.files;
  network.on = true;
  let fetchOf = await startWorker(caches, first);
  for (const song of first.songs) assert.equal(await fetchOf(song), `${song} of aaaaaaaaaaaa`);

  network.on = false;
  assert.equal(await fetchOf('./?seed=3', 'navigate'), 'index.html of aaaaaaaaaaaa');
  for (const file of [...first.named, ...first.songs, 'icons/rimshot-512.png'])
    assert.equal(await fetchOf(file), `${file} of aaaaaaaaaaaa`, `${file} offline`);

  // The server now holds the next build alone.
  network.site = second.files;
  network.on = true;
  fetchOf = await startWorker(caches, second);
  assert.deepEqual(await caches.keys(), ['rimshot-songs', 'rimshot-build-bbbbbbbbbbbb']);
  assert.deepEqual((await (await caches.open('rimshot-songs')).keys()).map(({url}) => url),
                   [scope + 'songs/01.111111111111.ogg'], 'the songs of this build alone stay kept');

  network.on = false;
  assert.equal(await fetchOf('./', 'navigate'), 'index.html of bbbbbbbbbbbb');
  for (const file of [...kept, ...second.named])
    assert.equal(await fetchOf(file), `${file} of bbbbbbbbbbbb`, `${file} offline`);
  // The song that both builds have comes from the first build's download, and nothing of the first build is left.
  assert.equal(await fetchOf('songs/01.111111111111.ogg'), 'songs/01.111111111111.ogg of aaaaaaaaaaaa');
  await assert.rejects(fetchOf('page.111111111111.js'));
});

test('an address that is not the page is not answered with the page', async () => {
  network.site = {...first.files, 'rimshot-authority.crt': 'the authority'};
  network.on = true;
  const fetchOf = await startWorker(cacheStorage(), first);
  assert.equal(await fetchOf('rimshot-authority.crt', 'navigate'), 'the authority');
});
