// The service worker (src/app/web/sw.js) across two builds, in node with stand-ins for the browser's caches, its
// pages and the network: each build's files and songs are kept under its own name and served first from there,
// also with no network; the next build takes over for the next load while an open page of the last one still
// gets its own files, whose cache goes with the last such page (and not while the next worker fills its own);
// the songs that both share are not downloaded again; a song that cannot be kept still reaches the page. No
// browser: for every engine alike.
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

const first = build('aaaaaaaaaaaa', ['rimshot.111111111111.wasm', 'sounds.111111111111.pack'],
                    ['songs/01.111111111111.ogg', 'songs/02.111111111111.ogg']);
const second = build('bbbbbbbbbbbb', ['rimshot.222222222222.wasm', 'sounds.222222222222.pack'],
                     ['songs/01.111111111111.ogg', 'songs/02.222222222222.ogg']);

/** The server, holding one build at a time; off, it answers nothing. */
const network = {
  site: {},
  on: true,
  asked: [],
  async fetch(request) {
    await new Promise((resolve) => setImmediate(resolve));
    const url = typeof request === 'string' ? request : request.url;
    this.asked.push(url.slice(scope.length));
    if (!this.on) throw new TypeError('Failed to fetch');
    const file = new URL(url).pathname.slice(new URL(scope).pathname.length) || 'index.html';
    return file in this.site ? new Response(this.site[file]) : new Response('', {status: 404});
  },
};

/** The browser's caches, shared by the workers of every build, as CacheStorage gives them. */
function cacheStorage({refuse = () => false} = {}) {
  const stores = new Map();
  const key = (request) => (typeof request === 'string' ? request : request.url);
  const open = async (name) => {
    if (!stores.has(name)) stores.set(name, new Map());
    const entries = stores.get(name);
    return {
      async put(request, answer) {
        await answer.clone().arrayBuffer();
        if (refuse(key(request))) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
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
    async match(request, {cacheName} = {}) {
      for (const name of cacheName ? [cacheName] : stores.keys()) {
        const found = stores.has(name) && (await (await open(name)).match(request));
        if (found) return found;
      }
      return undefined;
    },
  };
}

/**
 * A browser with one origin: its caches, its open pages (by client id), and the worker that serves them, which a
 * newly installed build's worker replaces at once.
 */
function browser(caches = cacheStorage()) {
  const pages = new Set();
  const workers = [];  // their registrations, one for each worker
  let serve = null;
  const settle = async (type, extra = {}) => {
    const waits = [];
    let answer;
    serve({...extra, waitUntil: (promise) => waits.push(promise), respondWith: (promise) => (answer = promise)}, type);
    return {answer, done: Promise.all(waits)};
  };
  return {
    caches,
    pages,
    /**
     * Installs the build's worker, while the last one serves on and `meanwhile()` runs; gives false when it cannot
     * keep the build, and the last one serves on.
     */
    async install({name, named, songs}, meanwhile = async () => {}) {
      const template = readFileSync(path.join(root, 'src/app/web/sw.js'), 'utf8');
      const list = (files) => files.map((file) => `'${file}'`).join(', ');
      const source = template.replace('@BUILD@', name).replace('@PRECACHE@', list(named))
                             .replace('@SONG_FILES@', list(songs));
      const handlers = {};
      const registration = {scope, installing: null, waiting: null};
      const self = {
        registration,
        addEventListener: (type, handler) => (handlers[type] = handler),
        skipWaiting: async () => {},
        clients: {claim: async () => {}, matchAll: async () => [...pages].map((id) => ({id}))},
      };
      vm.runInNewContext(source, {self, caches, fetch: (request) => network.fetch(request), console, Request,
                                  Response, URL});
      const last = serve;
      const installing = {};
      for (const worker of [...workers, registration]) worker.installing = installing;
      serve = (event, type) => handlers[type](event);
      const installed = (await settle('install')).done;
      serve = last;
      await meanwhile();
      for (const worker of [...workers, registration]) worker.installing = null;
      workers.push(registration);
      if (!(await installed.then(() => true, () => false))) return false;
      serve = (event, type) => handlers[type](event);
      await (await settle('activate')).done;
      return true;
    },
    /**
     * The page at `address` asks for a file (`from` is its client id), or with `opens`, the page with that id is
     * loaded there. Gives the text of the answer, and waits for what the worker does after it.
     */
    async fetch(address, {from, opens} = {}) {
      const url = new URL(address, scope).href;
      if (opens) pages.add(opens);
      if (!serve) return (await network.fetch(url)).text();
      const request = {url, method: 'GET', mode: opens ? 'navigate' : 'no-cors'};
      const {answer, done} = await settle('fetch', {request, clientId: from ?? '', resultingClientId: opens ?? ''});
      const text = answer ? (await answer).text() : (await network.fetch(url)).text();  // unanswered: the browser's
      await text.catch(() => {});
      await done;
      return text;
    },
    close: (id) => pages.delete(id),
  };
}

test('a build plays whole from its worker with no network, its songs too', async () => {
  const phone = browser();
  network.site = first.files;
  network.on = true;
  assert.ok(await phone.install(first));

  network.on = false;
  assert.equal(await phone.fetch('./?seed=3', {opens: 'page'}), 'index.html of aaaaaaaaaaaa');
  for (const file of [...kept, ...first.named, ...first.songs])
    assert.equal(await phone.fetch(file, {from: 'page'}), `${file} of aaaaaaaaaaaa`, `${file} offline`);
});

test('a new build serves the next load, while the open page of the last one gets its own files to the end',
     async () => {
  const phone = browser();
  network.site = first.files;
  network.on = true;
  assert.ok(await phone.install(first));
  assert.equal(await phone.fetch('./', {opens: 'old'}), 'index.html of aaaaaaaaaaaa');

  // The server now holds the next build alone, and a load in another tab finds its worker.
  network.site = second.files;
  network.asked = [];
  assert.ok(await phone.install(second, async () => {
    // The old page goes on meanwhile, served by the last worker.
    assert.equal(await phone.fetch(first.songs[1], {from: 'old'}), `${first.songs[1]} of aaaaaaaaaaaa`);
  }));
  const shared = 'songs/01.111111111111.ogg';
  assert.ok(!network.asked.includes(shared), 'the song that both builds have is not downloaded again');
  assert.equal(await phone.fetch('./', {opens: 'new'}), 'index.html of bbbbbbbbbbbb');

  // The old page asks for its effects and songs only now: each is its own build's, online and offline.
  for (const on of [true, false]) {
    network.on = on;
    for (const file of [...first.named, ...first.songs])
      assert.equal(await phone.fetch(file, {from: 'old'}), `${file} of aaaaaaaaaaaa`, `${file} ${on ? 'on' : 'off'}line`);
    for (const file of [...second.named, ...second.songs])
      assert.equal(await phone.fetch(file, {from: 'new'}), `${file} of ${file === shared ? 'aaaaaaaaaaaa' : 'bbbbbbbbbbbb'}`);
  }

  // The old build's cache goes with the last page that could still ask for it.
  const builds = async () => (await phone.caches.keys()).filter((name) => name.startsWith('rimshot-build-')).sort();
  network.on = true;
  // A page that no worker noted (one from the network, or from a worker of before) may be of any build.
  phone.pages.add('unknown');
  phone.close('old');
  await phone.fetch('manifest.webmanifest', {from: 'new'});
  assert.deepEqual(await builds(), ['rimshot-build-aaaaaaaaaaaa', 'rimshot-build-bbbbbbbbbbbb'],
                   'a page of unknown build is still open');
  phone.close('unknown');
  await phone.fetch('manifest.webmanifest', {from: 'new'});
  assert.deepEqual(await builds(), ['rimshot-build-bbbbbbbbbbbb']);
  network.on = false;
  assert.equal(await phone.fetch(shared, {from: 'new'}), `${shared} of aaaaaaaaaaaa`);
  assert.equal(await phone.fetch('./', {opens: 'again'}), 'index.html of bbbbbbbbbbbb');
});

test('what cannot be kept', async (t) => {
  network.site = first.files;
  network.on = true;
  await t.test('a song that the quota refuses is handed to the page all the same, and the build is kept', async () => {
    const phone = browser(cacheStorage({refuse: (url) => url.includes('/songs/')}));
    assert.ok(await phone.install(first));
    await phone.fetch('./', {opens: 'page'});
    for (const song of first.songs) assert.equal(await phone.fetch(song, {from: 'page'}), `${song} of aaaaaaaaaaaa`);
    network.on = false;
    for (const file of first.named) assert.equal(await phone.fetch(file, {from: 'page'}), `${file} of aaaaaaaaaaaa`);
    network.on = true;
  });
  await t.test('a build with a file missing has no worker; the network serves', async () => {
    network.site = {...first.files};
    delete network.site['icons/rimshot-512.png'];
    const phone = browser();
    assert.equal(await phone.install(first), false);
    network.site = {...network.site, 'sounds.111111111111.pack': 'the server\'s'};
    assert.equal(await phone.fetch('sounds.111111111111.pack'), 'the server\'s');
  });
});

test('an address that is not the page is not answered with the page', async () => {
  network.site = {...first.files, 'rimshot-authority.crt': 'the authority'};
  network.on = true;
  const phone = browser();
  await phone.install(first);
  assert.equal(await phone.fetch('rimshot-authority.crt', {opens: 'authority'}), 'the authority');
});
