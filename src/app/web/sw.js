'use strict';
// Keeps the page for play without a network: the files of one build, its songs among them, fetched when this
// worker is installed and served from there first. The build puts its name and its files in. A new build is a
// new worker, which takes over at once and serves the next load, while a page that an older build's worker
// loaded goes on with its own build's files: that build's cache stays until no such page is open.
const build = '@BUILD@';
const files = ['index.html', 'manifest.webmanifest', 'rimshot.svg', 'icons/rimshot-180.png', 'icons/rimshot-192.png',
               'icons/rimshot-512.png', 'fonts/LeagueSpartan-Black.otf', @PRECACHE@];
const songs = [@SONG_FILES@];
const buildPrefix = 'rimshot-build-';
const buildCache = buildPrefix + build;
// Which build's index.html each page was loaded with, by the page's client id.
const pagesCache = 'rimshot-pages';

const address = (name) => new URL(name, self.registration.scope).href;
const ours = new Set([...files, ...songs].map(address));
// A file named by its content (`songs/01.<hash>.ogg`) is the same in every build that has it.
const named = (path) => /\.[0-9a-f]{12}\.[a-z]+$/.test(path);

// A file named by its content may come from another build's cache, or from the browser's own, which holds it
// from the page's load; one that keeps its name is asked of the server again, which may have changed it.
async function fetchForCache(name) {
  const url = address(name);
  const kept = named(name) && (await caches.match(url));
  const answer = kept || (await fetch(new Request(url, {cache: named(name) ? 'default' : 'no-cache'})));
  if (!answer.ok) throw new TypeError(name + ': HTTP ' + answer.status);
  return answer;
}

self.addEventListener('install', (event) => {
  // The build's files whole, or no worker. The songs as far as they can be kept: one that cannot (the quota)
  // comes from the network as the page asks for it.
  event.waitUntil((async () => {
    const cache = await caches.open(buildCache);
    // What an install that failed left of this build is taken as it is.
    const keep = async (name) => {
      if (!(await cache.match(address(name)))) await cache.put(address(name), await fetchForCache(name));
    };
    await Promise.all(files.map(keep));
    await Promise.all(songs.map((name) => keep(name).catch(() => {})));
    await self.skipWaiting();
  })());
});

// Drops what no open page can still ask for: the caches of other builds once no page of theirs is open, and the
// records of pages that have gone. A page whose build is not known (one loaded from the network, or by an older
// worker) keeps every build's cache while it is open.
async function forgetClosedBuilds() {
  // Nor the cache that a newer worker is filling.
  if (self.registration.installing || self.registration.waiting) return;
  const open = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  const openIds = new Set(open.map((client) => client.id));
  const pages = await caches.open(pagesCache);
  const builds = new Map();  // client id to build
  for (const request of await pages.keys()) {
    const id = new URL(request.url).searchParams.get('page');
    const answer = await pages.match(request);
    const {build: itsBuild, since} = answer ? await answer.json() : {};
    // A page is a client only once its load has begun: a record younger than a minute may name one not yet open.
    if (openIds.has(id)) builds.set(id, itsBuild);
    else if (!(Date.now() - since < 60000)) await pages.delete(request);
  }
  const inUse = new Set([buildCache, pagesCache]);
  for (const {id} of open) {
    if (!builds.has(id)) return;
    inUse.add(buildPrefix + builds.get(id));
  }
  for (const name of await caches.keys())
    if (name.startsWith('rimshot-') && !inUse.has(name)) await caches.delete(name);
}

// One pass at a time; a pass asked for meanwhile runs after it.
let forgetting = Promise.resolve();
let forgetAgain = null;
function forgetLater() {
  if (!forgetAgain)
    forgetAgain = forgetting = forgetting.then(() => {
      forgetAgain = null;
      return forgetClosedBuilds();
    }).catch((error) => console.warn('Old builds could not be dropped: ' + error.message));
  return forgetAgain;
}

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim().then(forgetLater));
});

async function remember(id) {
  if (!id) return;
  const pages = await caches.open(pagesCache);
  await pages.put(address('?page=' + encodeURIComponent(id)),
                  new Response(JSON.stringify({build, since: Date.now()}), {headers: {'Content-Type': 'application/json'}}));
}

// This build's file, or a file named by its content from whichever build's cache holds it (a page of an older
// build asks for its own), or else the network. A file of this build that comes from the network is kept, and
// handed to the page even when it cannot be kept (a full quota). Gives what is left to do once it has answered.
function respond(event, url) {
  let storing = null;
  const answered = (async () => {
    const kept = (await caches.match(url.href, {cacheName: buildCache})) ||
                 (named(url.pathname) && (await caches.match(url.href)));
    if (kept) return kept;
    const fetched = await fetch(event.request);
    if (fetched.status === 200 && ours.has(url.href)) {
      const copy = fetched.clone();
      storing = caches.open(buildCache).then((cache) => cache.put(url.href, copy)).catch((error) => {
        console.warn(url.pathname + ' is not kept for play offline: ' + error.message);
      });
    }
    return fetched;
  })();
  event.respondWith(answered);
  return answered.then(() => storing, () => {});
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const page = url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';
  if (request.mode === 'navigate' && page) {
    // The page, whatever its query (`?seed=N`), is this build's index.html.
    const remembered = remember(event.resultingClientId).catch(() => {});
    event.waitUntil(Promise.all([respond(event, new URL(address('index.html'))), remembered]).then(forgetLater));
  } else {
    event.waitUntil(respond(event, url).then(forgetLater));
  }
});
