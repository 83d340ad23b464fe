// Drives the browser build of Ferquil in headless Chromium through its
// DevTools protocol, as a user would: keys typed into the page, clicks on
// the window, and what the program puts on the clipboard read back.
//   node --experimental-websocket page-check.mjs SITE OUTPUT
// SITE is the built folder, served here on 127.0.0.1; OUTPUT receives the
// screenshots and timings. Each failed check is named on a "FAIL:" line and
// the exit status is 1.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });
const failures = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL:'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// A static server, as any would be: the page must need nothing else.
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};
const server = http.createServer((request, response) => {
  let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site + path.sep)) { response.writeHead(403).end(); return; }
  fs.readFile(file, (error, data) => {
    if (error) { response.writeHead(404).end(); return; }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(data);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// One Chromium per language: the browser's language is fixed at start.
async function launch(language) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ferquil-chromium-'));
  const browser = spawn('chromium', [
    '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions',
    `--lang=${language}`, `--accept-lang=${language}`, '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let log = '';
  browser.stderr.on('data', (d) => { log += d; });
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 300 && !fs.existsSync(portFile); ++i) await sleep(100);
  if (!fs.existsSync(portFile)) throw new Error(`Chromium did not start:\n${log.slice(-2000)}`);
  const [port, endpoint] = fs.readFileSync(portFile, 'utf8').split('\n');
  const socket = new WebSocket(`ws://127.0.0.1:${port}${endpoint}`);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  let next = 0;
  const pending = new Map();
  const listeners = [];
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id !== undefined && pending.has(data.id)) {
      const { resolve, reject } = pending.get(data.id);
      pending.delete(data.id);
      if (data.error) reject(new Error(`${data.error.message}`)); else resolve(data.result);
    } else if (data.method) {
      for (const listener of listeners) listener(data);
    }
  };
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = ++next;
    pending.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params, sessionId }));
  });
  const exited = new Promise((resolve) => browser.once('exit', resolve));
  // The profile goes once the browser has gone: it writes there to the end.
  // Chromium's helpers are in its process group, and go with it.
  const close = async () => {
    socket.close();
    try { process.kill(-browser.pid, 'SIGKILL'); } catch { browser.kill('SIGKILL'); }
    await exited;
    await sleep(200);
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return { send, listeners, close };
}

// A page of its own in the browser, with what the tests need of it.
async function openPage(browser, language, metrics) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  const consoleLines = [];
  browser.listeners.push((event) => {
    if (event.sessionId !== sessionId) return;
    if (event.method === 'Runtime.consoleAPICalled')
      consoleLines.push(event.params.args.map((a) => a.value ?? a.description).join(' '));
    if (event.method === 'Runtime.exceptionThrown')
      consoleLines.push(`exception: ${event.params.exceptionDetails.exception?.description ?? event.params.exceptionDetails.text}`);
  });
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Network.enable');
  await send('Network.setUserAgentOverride', { userAgent: 'Mozilla/5.0 HeadlessChrome', acceptLanguage: language });
  await send('Emulation.setDeviceMetricsOverride', metrics);
  // A page in the background may not use the clipboard: this one is in front.
  await send('Emulation.setFocusEmulationEnabled', { enabled: true });
  if (metrics.mobile) await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await browser.send('Browser.grantPermissions', {
    origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });
  // What the program writes to the clipboard, whichever call it takes.
  await send('Page.addScriptToEvaluateOnNewDocument', { source: `
    window.copied = [];
    if (navigator.clipboard) {
      const clipboard = navigator.clipboard;
      const writeText = clipboard.writeText.bind(clipboard);
      clipboard.writeText = (text) => { window.copied.push(text); return writeText(text); };
      const write = clipboard.write.bind(clipboard);
      clipboard.write = async (items) => {
        for (const item of items)
          if (item.types.includes('text/plain'))
            window.copied.push(await (await item.getType('text/plain')).text());
        return write(items);
      };
    }
    // Qt keeps its screen in a shadow root of the page's container: the
    // program's elements are found through every shadow root there is.
    window.qtQuery = (selector) => {
      const found = [];
      const walk = (root) => {
        found.push(...root.querySelectorAll(selector));
        for (const element of root.querySelectorAll('*')) if (element.shadowRoot) walk(element.shadowRoot);
      };
      walk(document);
      return found;
    };
    // The first frame with the program's window shown in it, since navigation.
    const watch = () => {
      const shown = window.qtQuery('.qt-window').some((w) => w.getBoundingClientRect().width > 0);
      if (shown) window.firstFrameAt = performance.now(); else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  ` });
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await send('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  };
  return { send, evaluate, consoleLines };
}

// The program's window: the element Qt makes for a top-level window, with
// its place on the page and its title. The main window is the first.
const windowsScript = `window.qtQuery('.qt-window').map((w) => {
  const r = w.getBoundingClientRect();
  const title = w.querySelector('.window-name, .title');
  return { x: r.x, y: r.y, width: r.width, height: r.height,
           title: title ? title.textContent : '', visible: r.width > 0 && getComputedStyle(w).display !== 'none' };
}).filter((w) => w.visible)`;

async function waitFor(evaluate, expression, ms) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    const value = await evaluate(expression);
    if (value) return value;
    await sleep(100);
  }
  return null;
}

const keyCodes = { Enter: 13, Escape: 27, Tab: 9, Backspace: 8 };
async function press(page, key, modifiers = 0) {
  const named = keyCodes[key] !== undefined;
  const code = named ? key : key.length === 1 && /[0-9]/.test(key) ? `Digit${key}`
    : key === '.' ? 'Period' : key === ',' ? 'Comma' : key === '-' ? 'Minus' : `Key${key.toUpperCase()}`;
  const keyCode = named ? keyCodes[key] : key === '.' ? 190 : key === ',' ? 188 : key === '-' ? 189
    : key.toUpperCase().charCodeAt(0);
  const text = named ? (key === 'Enter' ? '\r' : '') : modifiers ? '' : key;
  await page.send('Input.dispatchKeyEvent', {
    type: text ? 'keyDown' : 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, text, modifiers,
  });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, modifiers });
}
async function type(page, text) {
  for (const key of text) await press(page, key);
}
async function click(page, x, y) {
  for (const type of ['mousePressed', 'mouseReleased'])
    await page.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
}
const Control = 2;

// The result as the program copies it: Ctrl+C puts the result on the
// clipboard from anywhere in the main window.
async function copiedResult(page) {
  await page.evaluate('window.copied.length = 0');
  await press(page, 'c', Control);
  return clipboardAfterCopy(page);
}
// What the program wrote, once the browser's clipboard holds it too.
async function clipboardAfterCopy(page) {
  const written = await waitFor(page.evaluate, 'window.copied.length ? window.copied[window.copied.length - 1] : null', 5000);
  if (written === null) return null;
  const held = await waitFor(page.evaluate,
    `navigator.clipboard.readText().then((t) => t === ${JSON.stringify(written)} ? t : null, () => null)`, 3000);
  return held ?? `${written} (written, but not on the browser's clipboard)`;
}
async function rightClick(page, x, y) {
  for (const type of ['mousePressed', 'mouseReleased'])
    await page.send('Input.dispatchMouseEvent', { type, x, y, button: 'right', buttons: 2, clickCount: 1 });
}
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The page, or the part CLIP of it (x, y, width, height, in the page's
// pixels), at the device's pixel ratio.
async function screenshot(page, name, clip) {
  const { data } = await page.send('Page.captureScreenshot', {
    format: 'png', ...(clip ? { clip: { ...clip, scale: 1 } } : {}),
  });
  fs.writeFileSync(path.join(output, name), Buffer.from(data, 'base64'));
}

// Opens the page and waits for the main window; gives its place, or null.
async function load(page, what) {
  await page.send('Page.navigate', { url: `${origin}/index.html` });
  const shown = await waitFor(page.evaluate, `(() => { const w = ${windowsScript}; return w.length ? w : null; })()`, 60000);
  if (!check(shown !== null, `${what}: the main window shows`)) {
    // What the page says (its loader's messages) and the console's last lines.
    console.log(`     the page says: ${await page.evaluate("document.getElementById('message')?.textContent ?? ''")}`);
    console.log(page.consoleLines.slice(-20).map((line) => `     console: ${line}`).join('\n'));
    await screenshot(page, `${what}-not-shown.png`);
    return null;
  }
  const firstFrame = await waitFor(page.evaluate, 'window.firstFrameAt', 10000);
  console.log(`     ${what}: first frame with the window ${Math.round(firstFrame)} ms after navigation`);
  fs.appendFileSync(path.join(output, 'first-frame.txt'), `${what} ${Math.round(firstFrame)}\n`);
  return shown[0];
}

const desktop = { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false };
const phone = { width: 360, height: 740, deviceScaleFactor: 3, mobile: true };

// The main window's drawing area, where the program's own coordinates start.
const canvasScript = `(() => { const c = window.qtQuery('.qt-window .qt-window-content')[0];
  const r = c.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`;
// The visible windows' count, and the title bar's close button of the last.
const windowCount = async (page) => (await page.evaluate(windowsScript)).length;
const closeButtonScript = `(() => { const w = window.qtQuery('.qt-window').filter((w) => w.getBoundingClientRect().width > 0).pop();
  const b = [...w.querySelectorAll('.title-bar .image-button')].filter((b) => b.style.display !== 'none').pop();
  const r = b.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`;

async function checkLanguage(language, expected) {
  const browser = await launch(language);
  try {
    await checkLanguageIn(browser, language, expected);
  } catch (error) {
    check(false, `${language}: ${error.message}`);
  } finally {
    await browser.close();
  }
}
async function checkLanguageIn(browser, language, expected) {
  {
    const page = await openPage(browser, language, desktop);
    const main = await load(page, language);
    if (!main) return;
    const viewport = await page.evaluate('({ width: innerWidth, height: innerHeight, language: navigator.language })');
    check(viewport.language === language, `${language}: the page's language is ${viewport.language}`);
    check(Math.abs(main.x + main.width / 2 - viewport.width / 2) <= 2, `${language}: the window is centred across the page`);
    const canvas = await page.evaluate(canvasScript);
    check(canvas.width === 385 && canvas.height === 479,
      `${language}: the window is 385 x 479, not full screen (${canvas.width} x ${canvas.height})`);
    check(main.title === 'Ferquil', `${language}: the window's title is "Ferquil" ("${main.title}")`);
    // The program's own title, as on Linux: its name.
    const title = await page.evaluate('document.title');
    check(title === 'ferquil', `${language}: the page's title is "ferquil" ("${title}")`);

    // A refused value: the field empties and keeps the focus, so that what
    // is typed next is still the first value.
    await type(page, '0');
    await press(page, 'Enter');
    await type(page, '25');
    await press(page, 'Enter');
    await type(page, '1.5');
    await press(page, 'Enter');
    const result = await copiedResult(page);
    check(result === expected, `${language}: 0 refused, then 25 and 1.5 give "${expected}" (copied: ${JSON.stringify(result)})`);
    await screenshot(page, `${language}.png`, main);
    if (language !== 'es-ES') {
      // A browser that refuses the clipboard: the copy is dropped, nothing
      // breaks, and once allowed again the next copy goes through.
      await browser.send('Browser.resetPermissions');
      await browser.send('Browser.setPermission', { origin, permission: { name: 'clipboard-write', allowWithoutSanitization: true }, setting: 'denied' });
      await browser.send('Browser.setPermission', { origin, permission: { name: 'clipboard-write' }, setting: 'denied' });
      await page.evaluate('window.copied.length = 0');
      const errorsBefore = page.consoleLines.filter((line) => line.startsWith('exception:')).length;
      await press(page, 'c', Control);
      await waitFor(page.evaluate, 'window.copied.length', 3000);
      const refused = await page.evaluate('navigator.clipboard.readText().then(() => false, () => true)');
      await sleep(500);
      check(refused && page.consoleLines.filter((line) => line.startsWith('exception:')).length === errorsBefore,
        `${language}: a refused copy raises nothing in the page (clipboard refused: ${refused})`);
      await browser.send('Browser.grantPermissions', { origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
      check(await copiedResult(page) === expected, `${language}: after a refused copy, the next one goes through`);
      return;
    }

    // The About window, from the picture top right; its title bar's close
    // button closes it, and the program goes on.
    await click(page, canvas.x + 352, canvas.y + 32);
    const about = await waitFor(page.evaluate, `(() => { const w = ${windowsScript}; return w.length === 2 ? w[1] : null; })()`, 5000);
    if (check(about !== null, 'the About window shows')) {
      check(about.title === 'información', `the About window's title is "información" ("${about.title}")`);
      await screenshot(page, 'about.png');
      const close = await page.evaluate(closeButtonScript);
      await click(page, close.x, close.y);
      check(await waitFor(page.evaluate, `${windowsScript}.length === 1`, 5000), 'the About window closes');
    }
    // The program goes on: "Nuevos datos" clicked, a new calculation.
    await click(page, canvas.x + 261, canvas.y + 460);
    await type(page, '25');
    await press(page, 'Enter');
    await type(page, '1.5');
    await press(page, 'Enter');
    check(await copiedResult(page) === expected, 'after the About window, a new result is copied');

    // "Copiar" in the result's context menu copies it too.
    await page.evaluate('window.copied.length = 0');
    await rightClick(page, canvas.x + 198, canvas.y + 371);
    const menu = await waitFor(page.evaluate, `(() => { const w = ${windowsScript}; return w.length === 2 ? w[1] : null; })()`, 5000);
    if (check(menu !== null, 'a right-click on the result opens its menu')) {
      await screenshot(page, 'menu.png');
      await click(page, menu.x + 30, menu.y + 12);
      const copied = await clipboardAfterCopy(page);
      check(copied === expected, `"Copiar" copies the result (copied: ${JSON.stringify(copied)})`);
    }


  }
}

// The error box, in a page of its own: once its text has been read through
// the accessibility tree, the screen reader's elements lie over the window
// and take its clicks, so what follows is done from the keyboard.
async function checkOverflowBox(expected) {
  const browser = await launch('es-ES');
  try {
    const page = await openPage(browser, 'es-ES', desktop);
    if (!await load(page, 'the overflow box')) return;
    // A result too large: the error box.
    await type(page, '1e300');
    await press(page, 'Enter');
    await type(page, '1e-300');
    await press(page, 'Enter');
    const box = await waitFor(page.evaluate, `(() => { const w = ${windowsScript}; return w.length === 2 ? w[1] : null; })()`, 5000);
    if (check(box !== null, 'the overflow box shows')) {
      check(box.title === 'ferquil', `the overflow box's caption is the program's title "ferquil" ("${box.title}")`);
      // The box's text, read as a screen reader reads it: Qt builds the
      // accessibility elements of its windows once its hidden "Enable
      // Screen Reader" button is pressed.
      await waitFor(page.evaluate, `(() => { const box = window.qtQuery('.qt-window').filter((w) => w.getBoundingClientRect().width > 0).pop();
        const button = box.querySelector('.qt-window-a11y-container button');
        if (button) button.click();
        return !!button; })()`, 3000);
      const said = await waitFor(page.evaluate, `(() => { const e = window.qtQuery('.qt-window-a11y-container [id$="qt_msgbox_label"]')[0];
        return e ? e.textContent : null; })()`, 5000);
      check(said === 'Floating point overflow.',
        `the overflow box says "Floating point overflow." (accessibility tree: ${JSON.stringify(said)})`);
      await screenshot(page, 'overflow.png');
      await press(page, 'Enter');
      check(await waitFor(page.evaluate, `${windowsScript}.length === 1`, 5000), 'Enter closes the overflow box');
      // The program goes on: Tab to "Nuevos Datos", Enter, and a new
      // calculation, whose result the accessibility tree reads too.
      await press(page, 'Tab');
      await press(page, 'Enter');
      await type(page, '25');
      await press(page, 'Enter');
      await type(page, '1.5');
      await press(page, 'Enter');
      check(await copiedResult(page) === expected, 'after the overflow box, a new result is copied');
      const shown = await waitFor(page.evaluate, `(() => { const e = window.qtQuery('[id$=".LabelResultado"]')[0];
        return e && e.textContent === ${JSON.stringify(expected)} ? e.textContent : null; })()`, 3000);
      check(shown === expected, `the result reads "${expected}" in the accessibility tree too (${JSON.stringify(shown)})`);
    }

  } catch (error) {
    check(false, `the overflow box: ${error.message}`);
  } finally {
    await browser.close();
  }
}

// A phone 360 px wide: the page scales the window to fit, without
// horizontal scrolling.
async function checkPhone() {
  const browser = await launch('es-ES');
  try {
    await checkPhoneIn(browser);
  } catch (error) {
    check(false, `360 px: ${error.message}`);
  } finally {
    await browser.close();
  }
}
async function checkPhoneIn(browser) {
  {
    const page = await openPage(browser, 'es-ES', phone);
    const main = await load(page, '360 px');
    if (!main) return;
    const layout = await page.evaluate(`({ width: innerWidth, scroll: document.documentElement.scrollWidth,
      scale: visualViewport.scale, visible: visualViewport.width })`);
    check(layout.scroll <= layout.width, `360 px: no horizontal scrolling (${layout.scroll} of ${layout.width} px)`);
    check(main.x >= 0 && main.x + main.width <= layout.visible + 0.5,
      `360 px: the whole window is on screen (${main.x} to ${main.x + main.width} of ${layout.visible})`);
    console.log(`     360 px: laid out ${layout.width} px wide, scaled by ${layout.scale.toFixed(3)}`);
    // Sharp: the window is drawn with as many pixels as the device shows.
    const pixels = await page.evaluate(`(() => { const c = window.qtQuery('.qt-window .qt-window-content')[0];
      return { drawn: c.width, shown: c.getBoundingClientRect().width * devicePixelRatio * visualViewport.scale }; })()`);
    check(Math.abs(pixels.drawn - pixels.shown) <= 1,
      `360 px: the window is drawn with the pixels it is shown on (${pixels.drawn} for ${pixels.shown.toFixed(1)})`);
    await screenshot(page, '360px.png');

    // A tap on the first field gives the focus to the text input Qt keeps
    // in the page, which is what brings up a phone's keyboard; what that
    // keyboard types, and its Enter, reach the program.
    const canvas = await page.evaluate(canvasScript);
    const scale = canvas.width / 385;
    await tap(page, canvas.x + 264 * scale, canvas.y + 239 * scale);
    const focused = await waitFor(page.evaluate, `(() => { const e = document.activeElement;
      return e && e.tagName === 'INPUT' && e.inputMode !== 'none' ? e.type : null; })()`, 3000);
    check(focused !== null, '360 px: a tap on a field focuses a text input, for the on-screen keyboard');
    await page.send('Input.insertText', { text: '25' });
    await press(page, 'Enter');
    await page.send('Input.insertText', { text: '1.5' });
    await press(page, 'Enter');
    const result = await copiedResult(page);
    check(result === '0,30 Ohms', `360 px: 25 and 1.5 typed as a phone's keyboard does give "0,30 Ohms" (copied: ${JSON.stringify(result)})`);
    await screenshot(page, '360px-result.png');
  }
}

await checkLanguage('es-ES', '0,30 Ohms');
await checkOverflowBox('0,30 Ohms');
await checkLanguage('en-US', '0.30 Ohms');
await checkPhone();

server.close();
if (failures.length) {
  console.log(`\n${failures.length} check(s) failed:`);
  for (const f of failures) console.log(`  ${f}`);
  process.exit(1);
}
