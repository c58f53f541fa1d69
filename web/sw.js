// The page's service worker: it keeps the site's files, so that after one visit the page opens
// and computes with no network. The build (web/assemble_site.py) writes in the list of files and
// the version, a hash of their content: a new build installs a new cache beside the old one,
// takes over at once and removes the old cache, so the next visit runs the new files.

const VERSION = '@VERSION@';
const CACHE = `tavrix-${VERSION}`;
const FILES = [
    '@FILES@',
];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((k) => k.startsWith('tavrix-') && k !== CACHE)
            .map((k) => caches.delete(k))))
        .then(() => self.clients.claim()));
});

// The site's own files from the cache (the page with any query, e.g. ?today=); another file of
// the site (a picture of one layout) from the network, kept once fetched.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    const page = request.mode === 'navigate';
    event.respondWith(caches.open(CACHE).then(async (cache) => {
        const kept = await cache.match(page ? './' : request, { ignoreSearch: page });
        if (kept) return kept;
        const fetched = await fetch(request);
        if (fetched.ok && !new URL(request.url).search) cache.put(request, fetched.clone());
        return fetched;
    }));
});
