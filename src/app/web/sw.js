'use strict';
// Keeps the page for play without a network: the files of one build, fetched whole when this worker is
// installed and served from there first, and the songs as they arrive. The build puts its name and its files
// in; a new build is a new worker, whose files replace the old build's all at once.
const build = '@BUILD@';
const files = ['index.html', 'manifest.webmanifest', 'rimshot.svg', 'icons/rimshot-180.png', 'icons/rimshot-192.png',
               'icons/rimshot-512.png', 'fonts/LeagueSpartan-Black.otf', @PRECACHE@];
const songs = [@SONG_FILES@];
const buildCache = 'rimshot-build-' + build;
const songCache = 'rimshot-songs';  // Songs are named by their content, so any build may keep one it shares.

const address = (name) => new URL(name, self.registration.scope).href;
const songAddresses = new Set(songs.map(address));

self.addEventListener('install', (event) => {
  // A file named by its content may come from the browser's own cache, which holds it from the page's load; one
  // that keeps its name is asked of the server again, which may have changed it.
  event.waitUntil((async () => {
    const cache = await caches.open(buildCache);
    const named = (name) => /\.[0-9a-f]{12}\.[a-z]+$/.test(name);
    await cache.addAll(files.map((name) => new Request(address(name), {cache: named(name) ? 'default' : 'no-cache'})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('rimshot-build-') && name !== buildCache) await caches.delete(name);
    const cache = await caches.open(songCache);
    for (const request of await cache.keys())
      if (!songAddresses.has(request.url)) await cache.delete(request);
    await self.clients.claim();
  })());
});

async function song(request) {
  const cache = await caches.open(songCache);
  const kept = await cache.match(request);
  if (kept) return kept;
  const answer = await fetch(request);
  if (answer.status === 200) await cache.put(request, answer.clone());
  return answer;
}

async function buildFile(request, name) {
  const kept = await caches.match(name ? address(name) : request, {cacheName: buildCache});
  return kept || fetch(request);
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
    event.respondWith(buildFile(request, 'index.html'));
  } else if (songAddresses.has(url.href)) {
    event.respondWith(song(request));
  } else {
    event.respondWith(buildFile(request));
  }
});
