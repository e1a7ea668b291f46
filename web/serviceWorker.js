// The page's service worker, where it is served over HTTP: it keeps the page's files, so that
// the page opens without a network too (a phone's home screen, a train), and brings them up to
// date whenever the network answers. Each file is asked of the network first, so that a new
// version of the page is seen at once; the file kept is the answer where the network gives none.
"use strict";
const cacheName = "vorla-page";
// Every file of the page, as its build lays them out.
const pageFiles = [@VORLA_KEPT_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const kept = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(request, kept)));
    }
    return response;
  }).catch(async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request, { ignoreSearch: true });
    // The page's own address, whatever the host serves it as (the folder, say).
    if (kept === undefined && request.mode === "navigate") return cache.match("index.html");
    return kept || Response.error();
  }));
});
