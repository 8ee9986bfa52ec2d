// Keeps the site's own files so that the page opens and calculates offline
// after one visit. Each request goes to the network first, so that a new
// build is seen at once, and falls back to the copy kept from the last
// answer when the network fails.
'use strict';

const cacheName = 'lumivex-site';
const siteFiles = [
  './', 'index.html', 'translations.js', 'page.js', 'lumivex_classic.js', 'lumivex.js',
  'coil.png', 'coil.svg', 'manifest.webmanifest', 'icons/lumivex.svg', 'icons/lumivex-32.png', 'icons/lumivex-48.png',
  'icons/lumivex-128.png', 'icons/lumivex-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles))
    .then(() => self.skipWaiting()));
});

// Navigation preload starts the page's request while the worker starts.
self.addEventListener('activate', (event) => {
  event.waitUntil(Promise.all([
    self.registration.navigationPreload?.enable(),
    self.clients.claim(),
  ]));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    try {
      const answer = (await event.preloadResponse) || await fetch(request);
      // The copy is kept while the page already has its answer.
      if (answer.ok) {
        const copy = answer.clone();
        event.waitUntil(caches.open(cacheName).then((cache) => cache.put(request, copy)));
      }
      return answer;
    } catch (error) {
      // A link with a coil in its address opens the kept page.
      const cache = await caches.open(cacheName);
      const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
      if (kept) return kept;
      throw error;
    }
  })());
});
