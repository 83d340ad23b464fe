// Keeps the page's files for offline use, all of one build under one cache
// named after their content. A new build's worker fills its own cache and
// takes over only once no page of the old build is open, so one page never
// mixes two builds' files; the old cache then goes.
const CACHE = '@CACHE@';
const FILES = [/* @FILES@ */];

const scope = new URL(self.registration.scope);
// The page is kept once, under the folder's own address.
const page = new URL('index.html', scope).href;
const own = new Set(FILES.map((file) => new URL(file, scope).href));
own.add(scope.href);
const kept = (href) => (href === page ? scope.href : href);
// The pictures are kept in the one size the page's screen shows (x=2 for
// name@2x.png), which it names when it registers the worker; another size
// still comes from the network.
const scale = new URL(self.location.href).searchParams.get('x') ?? '1';
const wanted = (file) => {
  const picture = /^pictures\/[^@]+(?:@(\d)x)?\.\w+$/.exec(file);
  return !picture || (picture[1] ?? '1') === scale;
};

self.addEventListener('install', (event) => {
  // Each file as the server has it now: what the browser's own cache holds
  // is taken only once the server confirms it, so a file of the old build
  // cannot slip into the new one's.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(['./', ...FILES.filter((file) => file !== 'index.html' && wanted(file))]
      .map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('ferquil-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  // Only the page's own files, fetched the plain way; anything else is the
  // browser's business.
  if (request.method !== 'GET' || url.origin !== scope.origin || !own.has(url.href)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(kept(url.href)))
    .then((kept) => kept ?? fetch(request)));
});
