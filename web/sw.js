// The service worker that keeps the game for offline play. The build fills in its version (a
// digest of every file it lists) and the files; a new build is a new worker with its own cache,
// and the old cache goes once the new worker takes over.
'use strict';

const VERSION = '@TESSERA_VERSION@';
const FILES = @TESSERA_FILES@;
const CACHE = 'tessera-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE)
      // The page has just loaded these; the HTTP cache revalidates them rather than loading
      // them twice.
      .then(function (cache) { return cache.addAll(FILES); })
      .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys()
      .then(function (names) {
        return Promise.all(names.filter(function (n) { return n.startsWith('tessera-') && n !== CACHE; })
          .map(function (n) { return caches.delete(n); }));
      })
      .then(function () { return self.clients.claim(); }));
});

// The build's files come from the cache, whatever the address's query (?os=android); anything
// else goes to the network.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(request, { ignoreSearch: true }).then(function (hit) {
        return hit || fetch(request);
      });
    }));
});
