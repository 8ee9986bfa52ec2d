// Keeps the site's own files so that the page opens and calculates offline
// after one visit, and opens at once on a return.
//
// The page always comes from the network first, past the HTTP cache
// (cache: 'no-cache' asks the server again, however long it lets files be
// kept), so that a new build is seen at once; the copy kept answers when
// the network fails, whatever address the page was opened with. The page
// names its build (a hash of every other file, meta lumivex-build): when it
// is the build kept, the page's files come from the cache without waiting
// for the network; otherwise they come from the network, past the HTTP
// cache, and every file is kept anew before the new page is.
'use strict';

const cacheName = 'lumivex-site';
const pageKey = './';
const siteFiles = [
  'translations.js', 'page.js', 'lumivex_classic.js', 'lumivex.js',
  'coil.png', 'coil.svg', 'manifest.webmanifest', 'icons/lumivex.svg', 'icons/lumivex-32.png', 'icons/lumivex-48.png',
  'icons/lumivex-128.png', 'icons/lumivex-256.png',
];
const fresh = (file) => new Request(file, { cache: 'no-cache' });

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll([pageKey, ...siteFiles].map(fresh)))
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

const buildOf = async (answer) => /<meta name="lumivex-build" content="([^"]*)">/u.exec(await answer.text())?.[1];

// For each page opened: whether it is of the build kept (a promise).
const keptBuild = new Map();

async function openPage(event) {
  const cache = await caches.open(cacheName);
  try {
    const answer = await fetch(event.request, { cache: 'no-cache' });
    if (!answer.ok) return answer;
    const kept = await cache.match(pageKey);
    const same = Promise.all([buildOf(answer.clone()), kept ? buildOf(kept) : undefined])
      .then(([now, before]) => now !== undefined && now === before);
    if (keptBuild.size > 100) keptBuild.clear();
    keptBuild.set(event.resultingClientId, same);
    const copy = answer.clone();
    // A new build: its files are kept before its page is, so that the page
    // kept never names files older than itself.
    event.waitUntil(same.then(async (unchanged) => {
      if (!unchanged) await cache.addAll(siteFiles.map(fresh));
      await cache.put(pageKey, copy);
    }));
    return answer;
  } catch (error) {
    const kept = await cache.match(pageKey);
    if (kept) return kept;
    throw error;
  }
}

async function openFile(event) {
  const cache = await caches.open(cacheName);
  if (await keptBuild.get(event.clientId)) {
    const kept = await cache.match(event.request);
    if (kept) return kept;
  }
  try {
    const answer = await fetch(event.request, { cache: 'no-cache' });
    if (answer.ok) {
      const copy = answer.clone();
      event.waitUntil(cache.put(event.request, copy));
    }
    return answer;
  } catch (error) {
    const kept = await cache.match(event.request);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === 'navigate' ? openPage(event) : openFile(event));
});
