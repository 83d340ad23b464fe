// What a first visit to the page costs: the bytes it moves (raw, gzip,
// brotli) beside the physical limit of the network, and the time from
// navigation to the result of 25 ⏎ 1,5 ⏎ in a fresh browser with a CPU 4×
// slower, on Slow 4G and on Fast 4G, typed as soon as the window shows.
//   node --experimental-websocket bench/web/page-bench.mjs SITE OUTPUT [ROUNDS]
// A benchmark, not a test: it reports, and fails only when it cannot run.
import fs from 'node:fs';
import path from 'node:path';

import { launch } from '../../tests/web/chromium.mjs';
import { serve } from './site-server.mjs';

const [siteArg, outputArg, roundsArg] = process.argv.slice(2);
if (!siteArg || !outputArg) {
  console.error('usage: page-bench.mjs SITE OUTPUT [ROUNDS]');
  process.exit(2);
}
const site = path.resolve(siteArg);
const output = path.resolve(outputArg);
const rounds = Number(roundsArg ?? 5);
fs.mkdirSync(output, { recursive: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The two networks the page is measured on.
const networks = [
  { name: 'Slow 4G', latency: 300, bits: 1.6e6 },
  { name: 'Fast 4G', latency: 150, bits: 9e6 },
];
const CPU_SLOWDOWN = 4;

const served = await serve(site);
const { origin, sizes } = served;

async function page(browser, network) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  await send('Page.enable');
  await send('Network.enable');
  await send('Emulation.setDeviceMetricsOverride', { width: 412, height: 823, deviceScaleFactor: 2.625, mobile: true });
  await send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  if (network) {
    await send('Network.emulateNetworkConditions', {
      offline: false, latency: network.latency, downloadThroughput: network.bits / 8, uploadThroughput: 750e3 / 8,
    });
  }
  // When the result shows, measured in the page from its navigation.
  await send('Page.addScriptToEvaluateOnNewDocument', { source: `
    new MutationObserver((changes, observer) => {
      const r = document.getElementById('LabelResultado');
      if (r && /\\d/.test(r.textContent)) { window.resultAt = performance.now(); window.result = r.textContent; observer.disconnect(); }
      if (!window.shownAt && document.activeElement?.id === 'Edit1') window.shownAt = performance.now();
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });` });
  const evaluate = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  return { send, evaluate };
}

async function press(p, key) {
  const text = key === 'Enter' ? '\r' : key;
  const code = key === 'Enter' ? 'Enter' : key === ',' ? 'Comma' : `Digit${key}`;
  const keyCode = key === 'Enter' ? 13 : key === ',' ? 188 : key.charCodeAt(0);
  await p.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, windowsVirtualKeyCode: keyCode, text });
  await p.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
}

// One first visit: navigation, the window, 25 ⏎ 1,5 ⏎ typed at once, the result.
async function visit(network) {
  const browser = await launch('es-ES');
  try {
    const p = await page(browser, network);
    served.log.length = 0;
    await p.send('Page.navigate', { url: `${origin}/` });
    const until = Date.now() + 120000;
    while (!await p.evaluate(`document.activeElement?.id === 'Edit1'`)) {
      if (Date.now() > until) throw new Error('the window never showed');
      await sleep(10);
    }
    for (const key of '25') await press(p, key);
    await press(p, 'Enter');
    for (const key of '1,5') await press(p, key);
    await press(p, 'Enter');
    while (!await p.evaluate('window.resultAt')) {
      if (Date.now() > until) throw new Error('no result');
      await sleep(10);
    }
    // The page's own requests; the worker's are not among them.
    const timing = await p.evaluate(`({ shown: window.shownAt, result: window.resultAt, text: window.result,
      files: ['index.html', ...performance.getEntriesByType('resource').filter((e) => e.startTime < window.resultAt)
        .map((e) => new URL(e.name).pathname.slice(1))] })`);
    const pageFiles = timing.files;
    // The worker fills its cache after the page has loaded.
    await sleep(network ? 4000 : 1500);
    return { ...timing, pageFiles, allFiles: served.log.slice() };
  } finally {
    await browser.close();
  }
}

const kB = (n) => (n / 1000).toFixed(1);
const lines = [];
const say = (line = '') => { console.log(line); lines.push(line); };

// ---- Bytes -------------------------------------------------------------------

const first = await visit(null);
const beforeResult = [...new Set(first.pageFiles)];
// The rest of what reached the server on that visit: the worker filling its
// cache, and the browser reading the manifest's icons. A file it already
// had is confirmed (304), not sent.
const rest = first.allFiles.slice();
for (const rel of first.pageFiles) {
  const i = rest.findIndex((f) => f.rel === rel);
  if (i >= 0) rest.splice(i, 1);
}
const byWorker = rest.filter((f) => f.encoding !== '304').map((f) => f.rel);
const confirmed = rest.filter((f) => f.encoding === '304').length;
const total = (files) => files.reduce((t, rel) => {
  const s = sizes(rel);
  return { raw: t.raw + s.raw.length, gzip: t.gzip + Math.min(s.gzip.length, s.raw.length), br: t.br + Math.min(s.br.length, s.raw.length) };
}, { raw: 0, gzip: 0, br: 0 });
say(`Encodings Chromium took over http: ${[...new Set(first.allFiles.map((f) => f.encoding || 'none'))].join(', ')}`);
say();
say('| File | Raw | gzip -9 | brotli 11 |');
say('|---|---:|---:|---:|');
for (const rel of beforeResult) {
  const s = sizes(rel);
  say(`| ${rel} | ${s.raw.length} | ${Math.min(s.gzip.length, s.raw.length)} | ${Math.min(s.br.length, s.raw.length)} |`);
}
const needed = total(beforeResult);
say(`| **until the result** (${beforeResult.length} files) | ${needed.raw} | ${needed.gzip} | ${needed.br} |`);
const kept = total(byWorker);
say(`| after the result: the worker's cache and the manifest's icons (${byWorker.join(', ')}; ${confirmed} more confirmed unchanged) | ${kept.raw} | ${kept.gzip} | ${kept.br} |`);
const whole = { raw: needed.raw + kept.raw, gzip: needed.gzip + kept.gzip, br: needed.br + kept.br };
say(`| **first visit in all** | ${whole.raw} | ${whole.gzip} | ${whole.br} |`);
say();

// The physical limit: the bytes until the result over the bandwidth, plus
// the round trips the loading order needs: the page, then everything it
// names in its head at once (style, script, core, fonts, pictures).
const ROUND_TRIPS = 2;
for (const n of networks)
  say(`Physical limit on ${n.name}: ${ROUND_TRIPS} × ${n.latency} ms + ${kB(needed.br)} kB / ${n.bits / 1e6} Mbit/s = `
    + `${Math.round(ROUND_TRIPS * n.latency + needed.br * 8 / n.bits * 1000)} ms (brotli), `
    + `${Math.round(ROUND_TRIPS * n.latency + needed.gzip * 8 / n.bits * 1000)} ms (gzip)`);
say();

// ---- Time ------------------------------------------------------------------------

say(`From navigation to the result of 25 ⏎ 1,5 ⏎, fresh profile, CPU ${CPU_SLOWDOWN}× slower, ${rounds} rounds:`);
say();
say('| Network | window shown ms (median) | result ms (median) | result ms (each) | result |');
say('|---|---:|---:|---|---|');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
for (const n of networks) {
  const runs = [];
  for (let i = 0; i < rounds; ++i) runs.push(await visit(n));
  say(`| ${n.name} (${n.latency} ms, ${n.bits / 1e6} Mbit/s) | ${Math.round(median(runs.map((r) => r.shown)))} | `
    + `${Math.round(median(runs.map((r) => r.result)))} | ${runs.map((r) => Math.round(r.result)).join(', ')} | ${runs[0].text} |`);
}
served.close();
fs.writeFileSync(path.join(output, 'page-bench.md'), `${lines.join('\n')}\n`);
