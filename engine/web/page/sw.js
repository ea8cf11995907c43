// Keeps every file of the page in a cache named after its version, so the box plays offline after
// the first visit. A new version is fetched into a cache of its own while the old one plays; the
// page hands over to it at its next start ("take-over"), and the old cache goes. The player's
// progress is not in here: it lives in the browser's database and outlives every version.
"use strict";

const VERSION = /*VERSION*/ "unassembled";
const FILES = /*FILES*/ [];
const CACHE = "gamebox-" + VERSION;

self.addEventListener("install", (event) => {
  // "no-cache": a file the browser's own cache still holds from the old version is checked first.
  const requests = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("gamebox-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The address may carry flags (?lang=...): the page is the same file.
    const kept = await cache.match(request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});
