// Keeps the site's own files so that the page opens and calculates offline
// after one visit. Each request goes to the network first, past the HTTP
// cache (cache: 'no-cache' asks the server again, however long it lets
// files be kept), so that a new build is seen at once, and falls back to
// the copy kept from the last answer when the network fails. The page is
// kept once, whatever the address it was opened with.
'use strict';

const cacheName = 'lumivex-site';
const pageKey = './';
const siteFiles = [
  pageKey, 'translations.js', 'page.js', 'lumivex_classic.js', 'lumivex.js',
  'coil.png', 'coil.svg', 'manifest.webmanifest', 'icons/lumivex.svg', 'icons/lumivex-32.png', 'icons/lumivex-48.png',
  'icons/lumivex-128.png', 'icons/lumivex-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(siteFiles.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

// No navigation preload: its request goes through the HTTP cache, which
// may hold an old page for as long as the server allows.
self.addEventListener('activate', (event) => {
  event.waitUntil(Promise.all([
    self.registration.navigationPreload?.disable(),
    self.clients.claim(),
  ]));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === 'navigate' ? pageKey : request;
  event.respondWith((async () => {
    try {
      const answer = await fetch(request, { cache: 'no-cache' });
      // The copy is kept while the page already has its answer.
      if (answer.ok) {
        const copy = answer.clone();
        event.waitUntil(caches.open(cacheName).then((cache) => cache.put(key, copy)));
      }
      return answer;
    } catch (error) {
      const kept = await (await caches.open(cacheName)).match(key);
      if (kept) return kept;
      throw error;
    }
  })());
});
