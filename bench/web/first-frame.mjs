// Time from navigation to the first frame with the window shown, in
// headless Chromium, for two pages taken in turn, each round in a fresh
// browser (nothing cached). Prints every round and the median of the paired
// ratios first / second.
//   node --experimental-websocket first-frame.mjs ROUNDS SITE_A SITE_B
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [rounds, ...sites] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

async function serve(site) {
  const server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://x').pathname;
    if (name.endsWith('/')) name += 'index.html';
    fs.readFile(path.join(site, path.normalize(name)), (error, data) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] ?? 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

async function firstFrame(port) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ferquil-bench-'));
  const browser = spawn('chromium', ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank'], { stdio: 'ignore', detached: true });
  const exited = new Promise((resolve) => browser.once('exit', resolve));
  try {
    const portFile = path.join(profile, 'DevToolsActivePort');
    for (let i = 0; i < 300 && !fs.existsSync(portFile); ++i) await sleep(100);
    const [devtools, endpoint] = fs.readFileSync(portFile, 'utf8').split('\n');
    const socket = new WebSocket(`ws://127.0.0.1:${devtools}${endpoint}`);
    await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
    let next = 0;
    const pending = new Map();
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (pending.has(data.id)) { pending.get(data.id)(data.result); pending.delete(data.id); }
    };
    const send = (method, params = {}, sessionId) => new Promise((resolve) => {
      const id = ++next;
      pending.set(id, resolve);
      socket.send(JSON.stringify({ id, method, params, sessionId }));
    });
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    await send('Page.enable', {}, sessionId);
    await send('Emulation.setDeviceMetricsOverride', { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false }, sessionId);
    // The frame in which a window of the page is first on show; Qt keeps its
    // windows in a shadow root.
    await send('Page.addScriptToEvaluateOnNewDocument', { source: `
      const shown = (root) => [...root.querySelectorAll('*')].some((e) =>
        (e.classList.contains('qt-window') && e.getBoundingClientRect().width > 0) || (e.shadowRoot && shown(e.shadowRoot)));
      const watch = () => { if (shown(document)) window.firstFrameAt = performance.now(); else requestAnimationFrame(watch); };
      requestAnimationFrame(watch);` }, sessionId);
    await send('Page.navigate', { url: `http://127.0.0.1:${port}/index.html` }, sessionId);
    for (let i = 0; i < 600; ++i) {
      const { result } = await send('Runtime.evaluate', { expression: 'window.firstFrameAt', returnByValue: true }, sessionId);
      if (result.value !== undefined) { socket.close(); return result.value; }
      await sleep(50);
    }
    throw new Error('no window within 30 s');
  } finally {
    // Chromium's helpers are in its process group, and go with it.
    try { process.kill(-browser.pid, 'SIGKILL'); } catch { browser.kill('SIGKILL'); }
    await exited;
    await sleep(200);
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

const servers = await Promise.all(sites.map(serve));
const ports = servers.map((s) => s.address().port);
const ratios = [];
const times = [[], []];
console.log('round  first ms  second ms  ratio');
for (let round = 1; round <= Number(rounds); ++round) {
  // Odd rounds start with the first page, even ones with the second.
  const order = round % 2 ? [0, 1] : [1, 0];
  const ms = [];
  for (const which of order) ms[which] = await firstFrame(ports[which]);
  times[0].push(ms[0]);
  times[1].push(ms[1]);
  ratios.push(ms[0] / ms[1]);
  console.log(`${String(round).padStart(5)}  ${ms[0].toFixed(0).padStart(8)}  ${ms[1].toFixed(0).padStart(9)}  ${(ms[0] / ms[1]).toFixed(2)}`);
}
const median = (values) => { const v = [...values].sort((a, b) => a - b); const m = v.length >> 1; return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2; };
console.log(`median: first ${median(times[0]).toFixed(0)} ms, second ${median(times[1]).toFixed(0)} ms, paired ratio ${median(ratios).toFixed(2)}`);
for (const server of servers) server.close();
