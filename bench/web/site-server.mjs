// The site served as a real server serves it: brotli or gzip where the
// browser takes them, an ETag, and 304 for a file the browser holds. Every
// response is logged with the bytes it sent.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

export async function serve(site) {
  const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
    '.png': 'image/png', '.woff2': 'font/woff2', '.webmanifest': 'application/manifest+json', '.txt': 'text/plain',
  };
  const compressible = new Set(['.html', '.js', '.wasm', '.css', '.webmanifest', '.txt']);
  const packed = new Map();
  function sizes(rel) {
    if (!packed.has(rel)) {
      const raw = fs.readFileSync(path.join(site, rel));
      packed.set(rel, {
        raw,
        gzip: zlib.gzipSync(raw, { level: 9 }),
        br: zlib.brotliCompressSync(raw, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length } }),
      });
    }
    return packed.get(rel);
  }
  const log = [];
  const server = http.createServer((request, response) => {
    let rel = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1);
    if (rel === '' || rel.endsWith('/')) rel += 'index.html';
    const file = path.join(site, path.normalize(rel));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file)) { response.writeHead(404).end(); return; }
    // A file the browser holds already is confirmed, not sent again.
    const tag = `"${fs.statSync(file).mtimeMs.toString(36)}"`;
    if (request.headers['if-none-match'] === tag) {
      log.push({ rel, bytes: 0, encoding: '304' });
      response.writeHead(304, { ETag: tag }).end();
      return;
    }
    const ext = path.extname(file);
    const accepts = request.headers['accept-encoding'] ?? '';
    const s = sizes(rel);
    const [encoding, body] = !compressible.has(ext) ? ['', s.raw]
      : /\bbr\b/.test(accepts) ? ['br', s.br] : /\bgzip\b/.test(accepts) ? ['gzip', s.gzip] : ['', s.raw];
    log.push({ rel, bytes: body.length, encoding });
    response.writeHead(200, {
      ETag: tag,
      'Content-Type': types[ext] ?? 'application/octet-stream',
      ...(encoding ? { 'Content-Encoding': encoding } : {}),
      'Cache-Control': 'no-cache',
    });
    response.end(body);
  });

  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, log, sizes, close: () => server.close() };
}
