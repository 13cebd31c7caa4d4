// Keeps the page for offline play: every file of one build in a cache of its
// own, named after a hash of them all (webhost/make_site.py fills in the
// names and hashes). A new build's worker fetches its whole set, each file
// checked against its hash, and waits; it takes over when a page whose game
// already runs tells it to, so that no page ever loads half of one build and
// half of another. Then the caches of older builds go.

const CACHE = {{cache}};
const PREFIX = {{prefix}};
// Each file of the build, relative to the worker, and the SHA-256 of its bytes.
const FILES = {{files}};
const PAGE = 'index.html';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Fetches a file past the browser's cache and checks it is this build's.
async function fetchChecked(name) {
  const response = await fetch(new Request(name, {cache: 'no-cache'}));
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== FILES[name]) {
    throw new Error(`${name}: not the file of this build (the server has another)`);
  }
  const headers = new Headers(response.headers);
  headers.set('Content-Length', String(bytes.byteLength));
  return new Response(bytes, {status: 200, statusText: 'OK', headers});
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const responses = await Promise.all(Object.keys(FILES).map(fetchChecked));
    await Promise.all(Object.keys(FILES).map((name, i) => cache.put(name, responses[i])));
  })().catch(async (error) => {
    await caches.delete(CACHE); // a set with a file missing is no set
    throw error;
  }));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The build's own files come from its cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && name === '') name = PAGE;
  if (!Object.hasOwn(FILES, name)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});
