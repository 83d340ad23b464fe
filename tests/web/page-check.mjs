// Drives Ferquil's page in headless Chromium through its DevTools protocol,
// as a user would: keys typed, clicks and taps, the clipboard read back, and
// what a screen reader is given read from the accessibility tree.
//   node --experimental-websocket page-check.mjs SITE OUTPUT
// SITE is the built folder, served here on 127.0.0.1; OUTPUT receives the
// screenshots and the accessibility tree after a calculation. What the page
// must show is asked of the same ferquil.wasm under node, and the window's
// places of ui/UnidadFerquil.ui. Each failed check is named on a "FAIL:"
// line and the exit status is 1.
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch } from './chromium.mjs';
import { browserSeparators, loadFerquil } from './ferquil-module.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });
const failures = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const started = Date.now();

let passed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL:'} ${what}`);
  if (!ok) failures.push(what); else ++passed;
  return ok;
}
const show = (value) => JSON.stringify(value);

// ---- The window as its definition places it ------------------------------

const definition = fs.readFileSync(path.join(here, '..', '..', 'ui', 'UnidadFerquil.ui'), 'utf8');
const controls = [...definition.matchAll(
  /<widget class="(\w+)" name="(\w+)">\s*<property name="geometry">\s*<rect><x>(\d+)<\/x><y>(\d+)<\/y><width>(\d+)<\/width><height>(\d+)<\/height><\/rect>/g)]
  .slice(1).map(([, kind, name, x, y, width, height]) => ({ kind, name, x: +x, y: +y, width: +width, height: +height }));
const windowSize = definition.match(/<width>(\d+)<\/width><height>(\d+)<\/height><\/rect>/).slice(1).map(Number);
const uiText = (name, property = 'text') => {
  const block = definition.split(`name="${name}"`)[1];
  return block.match(new RegExp(`<property name="${property}">\\s*<string>([^<]*)</string>`))[1]
    .replace(/&amp;/g, '&').replace(/&(?=\w)/, '');
};

// ---- A static server, as any would be: the page needs nothing else ---------

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.png': 'image/png', '.svg': 'image/svg+xml', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};
let served = site;  // the build on offer; swapped for "a new build"
let coreDelay = 0;  // ms the core's module is held back, as on a slow network
const requested = [];
const server = http.createServer((request, response) => {
  let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  requested.push(name);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(served, path.normalize(name));
  if (!file.startsWith(served + path.sep)) { response.writeHead(403).end(); return; }
  fs.readFile(file, async (error, data) => {
    if (error) { response.writeHead(404).end(); return; }
    if (name.endsWith('.wasm')) await sleep(coreDelay);
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    response.end(data);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

async function withBrowser(language, what, body) {
  let browser;
  try {
    browser = await launch(language);
    await body(browser);
  } catch (error) {
    check(false, `${what}: ${error.stack ?? error.message}`);
  } finally {
    await browser?.close();
  }
}

const desktop = { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false };
const zoomed = { width: 512, height: 384, deviceScaleFactor: 2, mobile: false };  // 200 % zoom of the desktop's
const phone = { width: 360, height: 740, deviceScaleFactor: 3, mobile: true };

// A page of its own, with its console, its failures and its requests kept.
async function openPage(browser, metrics, { scripts = true, before = '' } = {}) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => browser.send(method, params, sessionId);
  const page = { send, targetId, problems: [], urls: [] };
  browser.listeners.push((event) => {
    if (event.sessionId !== sessionId) return;
    const p = event.params;
    if (event.method === 'Runtime.exceptionThrown')
      page.problems.push(`uncaught exception: ${p.exceptionDetails.exception?.description ?? p.exceptionDetails.text}`);
    if (event.method === 'Runtime.consoleAPICalled' && ['error', 'warning', 'assert'].includes(p.type))
      page.problems.push(`console ${p.type}: ${p.args.map((a) => a.value ?? a.description).join(' ')}`);
    if (event.method === 'Log.entryAdded' && ['error', 'warning'].includes(p.entry.level) && p.entry.source !== 'recommendation')
      page.problems.push(`${p.entry.source} ${p.entry.level}: ${p.entry.text}${p.entry.url ? ` (${p.entry.url})` : ''}`);
    if (event.method === 'Network.requestWillBeSent') page.urls.push(p.request.url);
  });
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Log.enable');
  await send('Network.enable');
  await send('Accessibility.enable');
  await send('Emulation.setDeviceMetricsOverride', metrics);
  await send('Emulation.setFocusEmulationEnabled', { enabled: true });
  if (metrics.mobile) await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  if (!scripts) await send('Emulation.setScriptExecutionDisabled', { value: true });
  await browser.send('Browser.grantPermissions', { origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  // A policy violation reaches the page as an event: it is counted there.
  await send('Page.addScriptToEvaluateOnNewDocument', { source: `
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));
    ${before}` });
  page.evaluate = async (expression) => {
    const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true, userGesture: true });
    if (exceptionDetails) throw new Error(`${expression.slice(0, 80)}: ${exceptionDetails.exception?.description}`);
    return result.value;
  };
  page.close = () => browser.send('Target.closeTarget', { targetId });
  return page;
}

async function waitFor(page, expression, ms = 5000) {
  const until = Date.now() + ms;
  for (;;) {
    const value = await page.evaluate(expression);
    if (value || Date.now() > until) return value;
    await sleep(50);
  }
}

async function load(page, what) {
  await page.send('Page.navigate', { url: `${origin}/` });
  const ready = await waitFor(page, `document.documentElement?.dataset.listo !== undefined`, 15000);
  if (!check(ready, `${what}: the page is ready`)) {
    console.log(page.problems.map((p) => `     ${p}`).join('\n'));
    await screenshot(page, `${what}-not-ready.png`);
  }
  return ready;
}

const keyCodes = { Enter: 13, Escape: 27, Tab: 9, Backspace: 8, ArrowDown: 40, ArrowUp: 38, ArrowRight: 39, F1: 112 };
const Alt = 1, Control = 2;
async function press(page, key, modifiers = 0) {
  const named = keyCodes[key] !== undefined;
  const code = named ? key : /[0-9]/.test(key) ? `Digit${key}` : key === '.' ? 'Period' : key === ',' ? 'Comma'
    : key === '-' ? 'Minus' : `Key${key.toUpperCase()}`;
  const keyCode = named ? keyCodes[key] : key === '.' ? 190 : key === ',' ? 188 : key === '-' ? 189 : key.toUpperCase().charCodeAt(0);
  const text = key === 'Enter' ? '\r' : named || modifiers & (Alt | Control) ? '' : key;
  await page.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, text, modifiers });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, modifiers });
}
async function type(page, text) {
  for (const key of text) await press(page, key);
}
async function mouse(page, x, y, button = 'left') {
  for (const type of ['mousePressed', 'mouseReleased'])
    await page.send('Input.dispatchMouseEvent', { type, x, y, button, buttons: button === 'left' ? 1 : 2, clickCount: 1 });
}
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// The page, or only the element ELEMENT of it, at the device's pixel ratio.
async function screenshot(page, name, element) {
  const clip = element ? await page.evaluate(`(() => { const r = document.getElementById(${show(element)}).getBoundingClientRect();
    return { x: r.x + scrollX - 8, y: r.y + scrollY - 8, width: r.width + 16, height: r.height + 16, scale: 1 }; })()`) : undefined;
  const { data } = await page.send('Page.captureScreenshot', { format: 'png', ...(clip ? { clip, captureBeyondViewport: true } : {}) });
  fs.writeFileSync(path.join(output, name), Buffer.from(data, 'base64'));
}
// The middle of an element, in the page's coordinates.
const centre = (page, id) => page.evaluate(`(() => { const r = document.getElementById(${show(id)}).getBoundingClientRect();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`);
const value = (page, id) => page.evaluate(`document.getElementById(${show(id)}).value`);
const text = (page, id) => page.evaluate(`document.getElementById(${show(id)}).textContent`);
// The focused element: its id, or a mode button as "radio N".
const focused = (page) => page.evaluate(`(() => { const e = document.activeElement;
  return e?.type === 'radio' ? \`radio \${e.value}\${e.checked ? ' checked' : ''}\` : e?.id ?? ''; })()`);

// ---- What a screen reader is given -----------------------------------------

async function axTree(page) {
  const { nodes } = await page.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored).map((n) => {
    const props = Object.fromEntries((n.properties ?? []).map((p) => [p.name, p.value.value]));
    return { role: n.role?.value, name: n.name?.value ?? '', description: n.description?.value ?? '',
             value: n.value?.value, focused: !!props.focused, checked: props.checked, id: n.backendDOMNodeId, props };
  });
}
// The tree as a reader walks it, one node a line, indented by depth.
async function axOutline(page) {
  const { nodes } = await page.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const lines = [];
  const walk = (node, depth) => {
    const role = node.role?.value;
    const shown = !node.ignored && role !== 'InlineTextBox' && !(role === 'StaticText' && byId.get(node.parentId)?.name?.value === node.name?.value)
      && !(role === 'generic' && !node.name?.value);
    if (shown) {
      const focusedNow = (node.properties ?? []).some((p) => p.name === 'focused' && p.value.value);
      const v = node.value?.value;
      lines.push(`${'  '.repeat(depth)}${role}${node.name?.value ? ` "${node.name.value}"` : ''}${node.description?.value ? ` — ${node.description.value}` : ''}`
        + `${v !== undefined && v !== '' ? ` = ${v}` : ''}${focusedNow ? ' [focused]' : ''}`);
    }
    for (const id of node.childIds ?? []) if (byId.has(id)) walk(byId.get(id), depth + (shown ? 1 : 0));
  };
  walk(nodes[0], 0);
  return `${lines.join('\n')}\n`;
}
const axFocused = async (page) => (await axTree(page)).find((n) => n.focused && n.role !== 'RootWebArea');
const describe = (n) => n ? `${n.role} "${n.name}"${n.description ? ` (${n.description})` : ''}` : 'nothing';

// ---- The core, asked directly ---------------------------------------------

const wasm = path.join(site, 'ferquil.wasm');
async function core(language) {
  const f = await loadFerquil(wasm);
  f.separadores(...browserSeparators(language));
  return f;
}

// ---- The checks ---------------------------------------------------------------

async function checkWindow(page, what) {
  const layout = await page.evaluate(`(() => {
    const w = document.getElementById('FormLeyOhm').getBoundingClientRect();
    const frame = document.getElementById('marco').getBoundingClientRect();
    const fits = frame.height <= document.documentElement.clientHeight;
    const at = (id) => { const e = document.getElementById(id); if (!e) return null;
      const r = e.getBoundingClientRect(); return { x: r.x - w.x, y: r.y - w.y, width: r.width, height: r.height,
        shown: r.width > 0 && getComputedStyle(e).display !== 'none', tag: e.tagName }; };
    return { w: { width: w.width, height: w.height }, frame: { x: frame.x + frame.width / 2, y: fits ? frame.y + frame.height / 2 : document.documentElement.clientHeight / 2, top: frame.y },
      page: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight }, caption: document.querySelector('.marco .caption').textContent,
      controls: Object.fromEntries(${show(controls.map((c) => c.name))}.map((n) => [n, at(n)])) };
  })()`);
  check(layout.w.width === windowSize[0] && layout.w.height === windowSize[1],
    `${what}: the window is ${windowSize.join(' x ')} (${layout.w.width} x ${layout.w.height})`);
  check(layout.caption === uiText('FormLeyOhm', 'windowTitle'), `${what}: the window's caption is "${layout.caption}"`);
  // Centred; a page less high than the window scrolls, from its top.
  check(Math.abs(layout.frame.x - layout.page.width / 2) <= 1 && Math.abs(layout.frame.y - layout.page.height / 2) <= 1 && layout.frame.top >= 0,
    `${what}: the window is centred in the page`);
  const wrong = [];
  for (const c of controls) {
    const got = layout.controls[c.name];
    if (!got) { wrong.push(`${c.name} missing`); continue; }
    if (!got.shown) continue;
    const label = c.kind === 'QLabel';
    if (Math.abs(got.x - c.x) > 1 || Math.abs(got.y - c.y) > 1 || Math.abs(got.height - c.height) > 1
        || (!label && Math.abs(got.width - c.width) > 1))
      wrong.push(`${c.name} at ${got.x},${got.y} ${got.width}x${got.height}, not ${c.x},${c.y} ${c.width}x${c.height}`);
  }
  check(wrong.length === 0, `${what}: each control at its place and of its size in the definition${wrong.length ? `: ${wrong.join('; ')}` : ''}`);
  // No text beyond its box, and no two texts over each other.
  const texts = await page.evaluate(`(() => {
    const out = [];
    for (const e of document.querySelectorAll('#FormLeyOhm .etiqueta, #FormLeyOhm .opcion span, #FormLeyOhm .boton, #FormLeyOhm .titulo-grupo')) {
      if (!e.textContent || e.getBoundingClientRect().width === 0) continue;
      const range = document.createRange(); range.selectNodeContents(e);
      const t = range.getBoundingClientRect(), box = (e.closest('.opcion') ?? e).getBoundingClientRect();
      out.push({ id: e.id || e.closest('[id]').id, x: t.x, y: t.y, r: t.right, b: t.bottom,
        overflows: t.right > box.right + 0.5 || t.x < box.x - 0.5 || e.scrollWidth > e.clientWidth + 1 });
    }
    return out; })()`);
  const overflowing = texts.filter((t) => t.overflows).map((t) => t.id);
  check(overflowing.length === 0, `${what}: no text overflows its box ${overflowing.join(' ')}`);
  const overlapping = [];
  for (let i = 0; i < texts.length; ++i)
    for (let j = i + 1; j < texts.length; ++j) {
      const a = texts[i], b = texts[j];
      // A text's box holds the side bearings of its first and last letters,
      // a pixel or so at these sizes: boxes that meet by less than 2 px
      // leave their letters apart.
      if (a.x < b.r - 2 && b.x < a.r - 2 && a.y < b.b - 2 && b.y < a.b - 2) overlapping.push(`${a.id} (to x ${a.r.toFixed(1)}) and ${b.id} (from x ${b.x.toFixed(1)})`);
    }
  check(overlapping.length === 0, `${what}: no text overlaps another ${overlapping.join(' ')}`);
  const fonts = await page.evaluate(`document.fonts.ready.then(() => [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family + ' ' + f.weight + ' ' + f.style))`);
  check(fonts.includes('"Comic Neue" 700 normal') || fonts.includes('Comic Neue 700 normal'),
    `${what}: the design fonts are loaded (${fonts.join(', ')})`);
  const pictures = await page.evaluate(`[...document.querySelectorAll('#FormLeyOhm img')].filter((i) => !i.hidden)
    .map((i) => ({ id: i.id || i.parentElement.id, ok: i.complete && i.naturalWidth > 0, src: i.currentSrc.split('/').pop() }))`);
  // Each picture drawn for the screen's pixel ratio: 1, 2 or 3.
  const ratio = await page.evaluate('devicePixelRatio');
  const drawnFor = (src) => Number(/@(\d)x\./.exec(src)?.[1] ?? 1);
  const blurred = pictures.filter((p) => !p.ok || drawnFor(p.src) !== Math.min(3, Math.ceil(ratio)));
  check(blurred.length === 0, `${what}: every picture shows, at the device's pixel ratio${blurred.length ? `: ${show(blurred)}` : ''}`);
}

// The roles and names of the controls, as the desktop names them.
async function checkRoles(page, what, f) {
  const start = f.iniciar().vista;
  const tree = await axTree(page);
  const find = (role, name) => tree.find((n) => n.role === role && n.name === name);
  const expected = [
    ['textbox', start.nombresCampos.campo1], ['textbox', start.nombresCampos.campo2],
    ['button', uiText('BNuevosDatos')], ['button', uiText('BSalir')],
    ['radiogroup', uiText('RadioGroup1', 'title')],
    ['radio', uiText('RadioButton1')], ['radio', uiText('RadioButton2')], ['radio', uiText('RadioButton3')],
    ['combobox', 'Material'], ['progressbar', 'Estado de la introducción de datos'],
    ['button', 'Información'], ['image', 'Logotipo de Tavolen'], ['image', 'Fórmula R = ρ · L / S'],
    ['heading', 'Ferquil'], ['main', 'Ferquil'],
  ];
  const missing = expected.filter(([role, name]) => !find(role, name)).map(([role, name]) => `${role} "${name}"`);
  check(missing.length === 0, `${what}: the accessibility tree holds each control with its role and name${missing.length ? `; missing: ${missing.join(', ')}` : ''}`);
  const salir = find('button', uiText('BSalir'));
  check(salir?.description === uiText('BSalir', 'toolTip'), `${what}: "Salir/ESC" is described by its tool tip (${show(salir?.description)})`);
  const edit = find('textbox', start.nombresCampos.campo1);
  check(edit?.description === uiText('Edit1', 'accessibleDescription'), `${what}: the first field's description is the desktop's (${show(edit?.description)})`);
  const options = tree.filter((n) => n.role === 'option' || n.role === 'MenuListOption').map((n) => n.name);
  check(show(options) === show(f.materiales()), `${what}: the material box lists the core's materials (${show(options)})`);
  const radios = tree.filter((n) => n.role === 'radio');
  check(radios.length === 3 && radios[0].checked === 'true', `${what}: the first mode is checked`);
}

// What the page shows against what the core answered to the same action.
async function matches(page, answer, what) {
  const { vista, efectos } = answer;
  const shown = await page.evaluate(`(() => { const t = (id) => document.getElementById(id).textContent;
    return { texto1: document.getElementById('Edit1').value, texto2: document.getElementById('Edit2').value,
      resultado: t('LabelResultado'), bar: t('LabelBar'), progreso: document.getElementById('ProgressBar1').value,
      etiqueta1: t('Label1'), etiqueta3: t('Label3'), resistividad: t('LabelResistividad'), conductividad: t('LabelConductividad'),
      formula: [1, 2, 3].find((i) => !document.getElementById('Formula' + i).hidden),
      modo: [...document.querySelectorAll('#RadioGroup1 input')].findIndex((r) => r.checked),
      material: document.getElementById('ComboBox1').selectedIndex, foco: document.activeElement.id }; })()`);
  const want = {
    texto1: efectos.escribeCampo1 ? vista.texto1 : shown.texto1, texto2: efectos.escribeCampo2 ? vista.texto2 : shown.texto2,
    resultado: vista.resultado ?? '[]', bar: vista.progreso?.texto ?? '[]', progreso: vista.progreso?.posicion ?? 0,
    etiqueta1: vista.etiquetas?.etiqueta1 ?? shown.etiqueta1, etiqueta3: vista.etiquetas?.etiqueta3 ?? shown.etiqueta3,
    resistividad: vista.resistividad, conductividad: vista.conductividad, formula: vista.formula, modo: vista.modo,
    material: vista.material,
    foco: { edit1: 'Edit1', edit2: 'Edit2', nuevosDatos: 'BNuevosDatos', sinCambio: shown.foco }[efectos.foco],
  };
  const differ = Object.keys(want).filter((k) => want[k] !== shown[k]).map((k) => `${k} ${show(shown[k])} not ${show(want[k])}`);
  check(differ.length === 0, `${what}: the page shows the core's answer${differ.length ? `: ${differ.join('; ')}` : ''}`);
  return shown;
}

// The focused node, and what a reader says with it.
async function focusSays(page, answer, what) {
  const node = await axFocused(page);
  const { efectos } = answer;
  const role = { edit1: 'textbox', edit2: 'textbox', nuevosDatos: 'button' }[efectos.foco];
  if (role) {
    const ok = node?.role === role && (!efectos.anuncio || node.description === efectos.anuncio);
    check(ok, `${what}: the focus moves to ${role}${efectos.anuncio ? ` described "${efectos.anuncio}"` : ''} (${describe(node)})`);
  } else if (efectos.anuncio) {
    const said = await waitFor(page, `document.getElementById('anuncios').textContent === ${show(efectos.anuncio)}`, 2000);
    const status = (await axTree(page)).find((n) => n.role === 'status');
    check(said && status, `${what}: "${efectos.anuncio}" is announced in the status region`);
  }
}

// Types into a field reached as the keyboard reaches it: its text selected.
async function enter(page, field, typed) {
  await page.evaluate(`(() => { const e = document.getElementById(${show(field)}); e.focus(); e.select(); })()`);
  await type(page, typed);
  await press(page, 'Enter');
}

async function checkDesktop(browser, expected) {
  const language = browser.language;
  const f = await core(language);
  const page = await openPage(browser, desktop);
  if (!await load(page, language)) return;
  const lang = await page.evaluate('navigator.language');
  check(lang === language, `${language}: the browser's language is ${lang}`);
  await checkWindow(page, language);
  await checkRoles(page, language, await core(language));
  f.iniciar();
  check(await focused(page) === 'Edit1', `${language}: at start the focus is in the first field`);
  check(describe(await axFocused(page)).startsWith('textbox'), `${language}: a reader finds the first field focused`);

  // The usual cycle, from the keyboard alone, step by step against the core;
  // the second value with the language's own decimal separator.
  const second = language === 'es-ES' ? '1,5' : '1.5';
  const steps = [
    ['a refused value', 'Edit1', '0', () => f.tecla(0, 13, '0')],
    ['the first value', 'Edit1', '25', () => f.tecla(0, 13, '25')],
    ['the second value', 'Edit2', second, () => f.tecla(1, 13, second)],
  ];
  let answer;
  for (const [what, field, typed, ask] of steps) {
    await type(page, typed);
    await press(page, 'Enter');
    answer = ask();
    await matches(page, answer, `${language}, ${what} "${typed}"`);
    await focusSays(page, answer, `${language}, ${what}`);
  }
  check(await text(page, 'LabelResultado') === expected, `${language}: 25 and ${second} give "${expected}"`);
  const tree = await axTree(page);
  check(tree.some((n) => n.role === 'StaticText' && n.name === expected), `${language}: the result "${expected}" is in the accessibility tree`);
  fs.writeFileSync(path.join(output, `ax-tree-${language}.txt`), await axOutline(page));
  await screenshot(page, `${language}.png`, 'marco');
  // The client area alone, to set beside the desktop window's.
  const client = await page.evaluate(`(() => { const r = document.getElementById('FormLeyOhm').getBoundingClientRect();
    return { x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height, scale: 1 }; })()`);
  const { data } = await page.send('Page.captureScreenshot', { format: 'png', clip: client });
  fs.writeFileSync(path.join(output, `${language}-client.png`), Buffer.from(data, 'base64'));
  // Ctrl+C copies the result from anywhere in the window.
  await page.evaluate('navigator.clipboard.writeText("")');
  await press(page, 'c', Control);
  const copied = await waitFor(page, `navigator.clipboard.readText().then((t) => t || null)`, 2000);
  check(copied === expected, `${language}: Ctrl+C copies the result (${show(copied)})`);
  if (language !== 'es-ES') return checkClean(page, language);

  // Enter on "Nuevos Datos" starts over.
  await press(page, 'Enter');
  answer = f.nuevosDatos();
  await matches(page, answer, 'Enter on "Nuevos Datos"');
  await focusSays(page, answer, 'Enter on "Nuevos Datos"');
  // The comma rules: what the core makes of "2,5".
  await type(page, '2,5');
  await press(page, 'Enter');
  await matches(page, f.tecla(0, 13, '2,5'), 'es-ES, "2,5" in the first field');

  // Tab order: the fields, the buttons, the checked mode, the material box.
  await page.evaluate(`document.getElementById('Edit1').focus()`);
  const order = [await focused(page)];
  for (let i = 0; i < 5; ++i) { await press(page, 'Tab'); order.push(await focused(page)); }
  check(show(order) === show(['Edit1', 'Edit2', 'BNuevosDatos', 'BSalir', 'radio 0 checked', 'ComboBox1']),
    `es-ES: Tab goes through the fields, the buttons, the checked mode and the material box (${order.join(', ')})`);

  // The modes: a click, then the arrow keys among them.
  const mode2 = await centre(page, 'RadioButton2');
  await mouse(page, mode2.x, mode2.y);
  answer = f.modo(1);
  await matches(page, answer, 'es-ES, the second mode clicked');
  await focusSays(page, answer, 'es-ES, the second mode clicked');
  await page.evaluate(`document.querySelector('#RadioButton2 input').focus()`);
  await press(page, 'ArrowDown');
  answer = f.modo(2);
  await matches(page, answer, 'es-ES, the arrow key to the third mode');
  await focusSays(page, answer, 'es-ES, the arrow key to the third mode');
  await page.evaluate(`document.querySelector('#RadioButton3 input').focus()`);
  await press(page, 'ArrowDown');  // round to the first
  answer = f.modo(0);
  await matches(page, answer, 'es-ES, the arrow key round to the first mode');
  // The material box from the keyboard.
  await page.evaluate(`document.getElementById('ComboBox1').focus()`);
  await press(page, 'ArrowDown');
  answer = f.material(f.materiales()[1]);
  await matches(page, answer, 'es-ES, the arrow key in the material box');
  await focusSays(page, answer, 'es-ES, the arrow key in the material box');
  // A pick sends the focus on to the first field, as on the desktop.
  await page.evaluate(`document.getElementById('ComboBox1').focus()`);
  await press(page, 'ArrowUp');
  await matches(page, f.material(f.materiales()[0]), 'es-ES, the arrow key back to the first material');
  // A letter typed there is the box's text, as in the desktop's editable
  // box: it names no material, so the material stays, and the focus moves on.
  await page.evaluate(`document.getElementById('ComboBox1').focus()`);
  await press(page, 'p');
  answer = f.material('p');
  await matches(page, answer, 'es-ES, a letter typed in the material box names no material');

  // Alt+N and F1, the About window, its close button, the picture.
  await enter(page, 'Edit1', '7');
  f.tecla(0, 13, '7');
  await press(page, 'n', Alt);
  answer = f.nuevosDatos();
  await matches(page, answer, 'es-ES, Alt+N');
  // A refusal leaves its words in the status region; a modal window must
  // not bring them back as news when it closes.
  await enter(page, 'Edit1', 'abc');
  answer = f.tecla(0, 13, 'abc');
  check(answer.efectos.anuncio !== '' && await waitFor(page, `document.getElementById('anuncios').textContent === ${show(answer.efectos.anuncio)}`, 2000),
    `es-ES: a refused value is announced (${show(answer.efectos.anuncio)})`);
  await press(page, 'F1');
  check(await waitFor(page, `document.getElementById('FormAcercaDe').open`, 2000), 'es-ES: F1 opens the About window');
  const about = (await axTree(page)).find((n) => n.role === 'dialog');
  check(about?.name === 'información', `es-ES: the About window is a dialog named "información" (${describe(about)})`);
  // A reader says what it holds, its labels' texts, as it opens.
  const aboutTexts = [...fs.readFileSync(path.join(here, '..', '..', 'ui', 'UnidadAcercaDe.ui'), 'utf8')
    .matchAll(/<widget class="QLabel"[\s\S]*?<property name="text">\s*<string>([^<]*)<\/string>/g)].map((m) => m[1]);
  check(aboutTexts.length > 0 && about?.description === aboutTexts.join(' '),
    `es-ES: the About window is described by its texts (${show(about?.description)}, not ${show(aboutTexts.join(' '))})`);
  check(await text(page, 'anuncios') === '', 'es-ES: the status region is empty while the About window is open');
  await screenshot(page, 'about.png', 'marco');
  // Modal, with no keys of its own: the window takes no typing meanwhile,
  // and Escape does not close it.
  const before = await value(page, 'Edit1');
  await type(page, '9');
  await press(page, 'Escape');
  check(await page.evaluate(`document.getElementById('FormAcercaDe').open`) && await value(page, 'Edit1') === before,
    'es-ES: the About window is modal, and Escape leaves it open');
  const close = await page.evaluate(`(() => { const r = document.querySelector('#FormAcercaDe .cerrar').getBoundingClientRect(); return { x: r.x + 5, y: r.y + 5 }; })()`);
  await mouse(page, close.x, close.y);
  check(!await page.evaluate(`document.getElementById('FormAcercaDe').open`), 'es-ES: its title bar button closes it');
  const book = await centre(page, 'Image1');
  await mouse(page, book.x, book.y);
  check(await waitFor(page, `document.getElementById('FormAcercaDe').open`, 2000), 'es-ES: the book picture opens it again');
  await mouse(page, close.x, close.y);
  // The pointer over the picture, then over the bare header.
  const colour = () => page.evaluate(`getComputedStyle(document.getElementById('LabelAcercaDe')).color`);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: book.x, y: book.y });
  const over = await colour();
  const bare = await page.evaluate(`(() => { const r = document.getElementById('Shape2').getBoundingClientRect(); return { x: r.x + 250, y: r.y + 40 }; })()`);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: bare.x, y: bare.y });
  const after = await colour();
  check(over === 'rgb(255, 255, 220)' && after === 'rgb(0, 0, 0)', `es-ES: "[i]" turns ${over} over the picture and ${after} over the header`);

  // "Copiar" in the result's menu, allowed and then refused.
  await enter(page, 'Edit1', '25');
  await enter(page, 'Edit2', '1.5');
  const result = await centre(page, 'LabelResultado');
  await page.evaluate('navigator.clipboard.writeText("")');
  await mouse(page, result.x, result.y, 'right');
  const menu = await waitFor(page, `!document.getElementById('menu-resultado').hidden`, 2000);
  if (check(menu, 'es-ES: a right-click on the result opens its menu')) {
    await screenshot(page, 'menu.png', 'marco');
    const item = await centre(page, 'copiar');
    await mouse(page, item.x, item.y);
    check(await waitFor(page, `navigator.clipboard.readText().then((t) => t === ${show(expected)})`, 2000), '"Copiar" copies the result');
  }
  await browser.send('Browser.setPermission', { origin, permission: { name: 'clipboard-write' }, setting: 'denied' });
  await browser.send('Browser.setPermission', { origin, permission: { name: 'clipboard-write', allowWithoutSanitization: true }, setting: 'denied' });
  await mouse(page, result.x, result.y, 'right');
  await mouse(page, (await centre(page, 'copiar')).x, (await centre(page, 'copiar')).y);
  await sleep(300);
  check(await page.evaluate(`document.getElementById('menu-resultado').hidden && !document.getElementById('caja-error').open`),
    'es-ES: a refused copy closes the menu and shows nothing');
  await browser.send('Browser.grantPermissions', { origin, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });

  // The overflow box: captioned "ferquil", Enter closes it, the program goes on.
  await press(page, 'n', Alt);
  f.nuevosDatos(); f.tecla(0, 13, '1e300');
  await enter(page, 'Edit1', '1e300');
  await enter(page, 'Edit2', '1e-300');
  answer = f.tecla(1, 13, '1e-300');
  const box = await waitFor(page, `document.getElementById('caja-error').open`, 2000);
  if (check(box && answer.efectos.fallo, `es-ES: the overflow shows the error box (the core: ${show(answer.efectos.fallo)})`)) {
    const dialog = (await axTree(page)).find((n) => n.role === 'alertdialog');
    check(dialog?.name === 'ferquil' && dialog.description === `${answer.efectos.fallo}.`,
      `es-ES: the box is an alert dialog "ferquil" saying "${answer.efectos.fallo}." (${describe(dialog)})`);
    const ok = await axFocused(page);
    check(ok?.role === 'button' && ok.name === 'OK', `es-ES: its OK has the focus (${describe(ok)})`);
    await screenshot(page, 'overflow.png', 'marco');
    await press(page, 'Enter');
    check(!await page.evaluate(`document.getElementById('caja-error').open`), 'es-ES: Enter closes the error box');
    await matches(page, answer, 'es-ES, after the error box');
    await press(page, 'n', Alt);
    await enter(page, 'Edit1', '25');
    await enter(page, 'Edit2', '1.5');
    const then = await text(page, 'LabelResultado');
    check(then === expected, `es-ES: after the error box the program goes on (${show(then)})`);
  }

  // Bad input: a 1 MB paste, control characters, an input method's text.
  await press(page, 'n', Alt);
  f.nuevosDatos();
  for (const [what, pasted] of [['a 1 MB paste', '9'.repeat(1 << 20)], ['control characters', '\u0001\u0007\u001b2\u00005'],
                                ['text with no number', 'abc¿€ 𝟘']]) {
    await page.evaluate(`(() => { const e = document.getElementById('Edit1'); e.focus(); e.select(); })()`);
    await page.send('Input.insertText', { text: pasted });
    const held = await value(page, 'Edit1');
    await press(page, 'Enter');
    await matches(page, f.tecla(0, 13, held), `es-ES, ${what}`);
  }
  await page.evaluate(`(() => { const e = document.getElementById('Edit1'); e.focus(); e.select(); })()`);
  await page.send('Input.imeSetComposition', { text: '２５', selectionStart: 2, selectionEnd: 2 });
  await page.send('Input.insertText', { text: '２５' });
  const composed = await value(page, 'Edit1');
  check(composed === '２５', `es-ES: an input method's text reaches the field (${show(composed)})`);
  await press(page, 'Enter');
  await matches(page, f.tecla(0, 13, composed), `es-ES, an input method's text ${show(composed)}`);

  // Escape ends the program; the page says so and offers to start again.
  await page.evaluate(`document.getElementById('Edit2').focus()`);
  await press(page, 'Escape');
  const ended = await page.evaluate(`!document.getElementById('fin').hidden && document.getElementById('marco').hidden`);
  check(ended, 'es-ES: Escape in a field ends the program');
  const again = await axFocused(page);
  check(again?.role === 'button' && again.description === 'Ferquil ha terminado.', `es-ES: the focus is on starting again (${describe(again)})`);
  await screenshot(page, 'ended.png', 'fin');
  await press(page, 'Enter');
  if (await load(page, 'es-ES, started again')) {
    await press(page, 's', Alt);
    check(await page.evaluate(`!document.getElementById('fin').hidden`), 'es-ES: Alt+S ends the program');
  }
  return checkClean(page, language);
}

async function checkClean(page, what) {
  const violations = await page.evaluate('window.violations');
  check(violations.length === 0, `${what}: no Content-Security-Policy violation ${violations.join(', ')}`);
  check(page.problems.length === 0, `${what}: no exception, error or warning in the console${page.problems.length ? `:\n     ${page.problems.join('\n     ')}` : ''}`);
  const foreign = page.urls.filter((u) => !u.startsWith(origin) && !u.startsWith('data:') && u !== 'about:blank');
  check(foreign.length === 0, `${what}: no request to another origin ${foreign.join(' ')}`);
}

// Keys typed as soon as the window shows, before the core has come, are
// done once it has, in their order.
async function checkEarlyKeys(browser) {
  coreDelay = 1500;
  try {
    const page = await openPage(browser, desktop);
    await page.send('Page.navigate', { url: `${origin}/` });
    const shown = await waitFor(page, `document.activeElement?.id === 'Edit1'`, 5000);
    const early = await page.evaluate(`document.documentElement.dataset.listo === undefined`);
    check(shown && early, 'early keys: the window shows, its first field focused, before the core has loaded');
    // Keys, then a phone keyboard's text, which comes with no key.
    await type(page, '25');
    await press(page, 'Enter');
    await page.send('Input.insertText', { text: '1.5' });
    await press(page, 'Enter');
    const result = await waitFor(page, `document.getElementById('LabelResultado').textContent === '0,30 Ohms'`, 10000);
    check(result, `early keys: "25 ⏎ 1.5 ⏎" typed then gives its result once the core is in (${show(await text(page, 'LabelResultado'))})`);
    await checkClean(page, 'early keys');
  } finally {
    coreDelay = 0;
  }
}

async function checkZoom(browser) {
  const page = await openPage(browser, zoomed);
  if (!await load(page, 'at 200 %')) return;
  await checkWindow(page, 'at 200 %');
  const scroll = await page.evaluate('document.documentElement.scrollWidth <= innerWidth');
  check(scroll, 'at 200 %: no horizontal scrolling');
  await enter(page, 'Edit1', '25');
  await enter(page, 'Edit2', '1.5');
  check(await text(page, 'LabelResultado') === '0,30 Ohms', 'at 200 %: the calculation works');
  await checkClean(page, 'at 200 %');
}

async function checkPhone(browser) {
  const page = await openPage(browser, phone);
  if (!await load(page, '360 px')) return;
  const layout = await page.evaluate(`(() => { const r = document.getElementById('marco').getBoundingClientRect();
    return { scroll: document.documentElement.scrollWidth, width: innerWidth, scale: visualViewport.scale, visible: visualViewport.width,
      left: r.left, right: r.right, zoomable: !/user-scalable=no|maximum-scale/.test(document.querySelector('meta[name=viewport]').content) }; })()`);
  check(layout.scroll <= layout.width, `360 px: no horizontal scrolling (${layout.scroll} of ${layout.width} px)`);
  check(layout.left >= 0 && layout.right <= layout.visible + 0.5, `360 px: the whole window is on screen (${layout.left} to ${layout.right} of ${layout.visible}, scale ${layout.scale.toFixed(3)})`);
  check(layout.zoomable, '360 px: zoom is not blocked');
  await screenshot(page, '360px.png');
  const field = await page.evaluate(`(() => { const e = document.getElementById('Edit1'); const r = e.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, mode: e.inputMode, hint: e.enterKeyHint, hint2: document.getElementById('Edit2').enterKeyHint }; })()`);
  check(field.mode === 'decimal' && field.hint === 'next' && field.hint2 === 'done',
    `360 px: the fields ask for a decimal keyboard whose Enter says "next", then "done" (${field.mode}, ${field.hint}, ${field.hint2})`);
  await page.evaluate('document.activeElement.blur()');
  await tap(page, field.x, field.y);
  check(await waitFor(page, `document.activeElement.id === 'Edit1'`, 2000), '360 px: a tap focuses the field');
  await page.send('Input.insertText', { text: '25' });
  await press(page, 'Enter');
  await page.send('Input.insertText', { text: '1.5' });
  await press(page, 'Enter');
  check(await text(page, 'LabelResultado') === '0,30 Ohms', '360 px: typed as a phone\'s keyboard types, 25 and 1.5 give "0,30 Ohms"');
  await screenshot(page, '360px-result.png');
  // The same at the screen's own size, for the docs.
  // The layout is wider than the screen, which shows it scaled down.
  const shown = await page.evaluate('({ width: innerWidth, height: innerHeight, scale: visualViewport.scale })');
  const { data } = await page.send('Page.captureScreenshot', { format: 'png',
    clip: { x: 0, y: 0, width: shown.width, height: shown.height, scale: shown.scale / phone.deviceScaleFactor } });
  fs.writeFileSync(path.join(output, '360px-small.png'), Buffer.from(data, 'base64'));
  await checkWindow(page, '360 px');
  await checkClean(page, '360 px');
}

// The cache is named after the content of the files it keeps.
function sealOf(folder) {
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1]);
  const digest = crypto.createHash('sha256');
  for (const rel of files)
    digest.update(Buffer.concat([Buffer.from(`${rel}\0`), crypto.createHash('sha256').update(fs.readFileSync(path.join(folder, rel))).digest()]));
  return { cache: worker.match(/const CACHE = '([^']+)'/)[1], content: `ferquil-${digest.digest('hex').slice(0, 16)}`, files, worker };
}

async function checkOffline(browser) {
  const seal = sealOf(site);
  check(seal.cache === seal.content, `offline: the cache's name ${seal.cache} is its files' content's`);
  let page = await openPage(browser, desktop);
  if (!await load(page, 'offline')) return;
  // Everything the page asked for, it finds in the cache.
  const asked = [...new Set(page.urls.filter((u) => u.startsWith(origin)).map((u) => new URL(u).pathname.slice(1)))];
  const left = asked.filter((f) => f !== '' && f !== 'sw.js' && !seal.files.includes(f));
  check(left.length === 0, `offline: the worker keeps every file the page asks for (${asked.length} files) ${left.join(' ')}`);
  const worker = await waitFor(page, `navigator.serviceWorker.ready.then((r) => r.active?.state === 'activated' && r.active.scriptURL)`, 10000);
  check(worker, `offline: a service worker is active (${worker})`);
  const { installabilityErrors: errors } = await page.send('Page.getInstallabilityErrors');
  check(errors.length === 0, `installable: Chromium finds no installability error ${show(errors)}`);
  const { url, errors: manifestErrors, parsed } = await page.send('Page.getAppManifest', {});
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  check(url.endsWith('manifest.webmanifest') && manifestErrors.length === 0 && parsed, `installable: the manifest parses ${show(manifestErrors)}`);
  const sizes = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`);
  check(manifest.name === 'Ferquil' && manifest.short_name && manifest.lang === 'es' && manifest.display === 'standalone'
    && manifest.theme_color && ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable'].every((s) => sizes.includes(s)),
  `installable: the manifest has name, short name, lang es, standalone, theme colour and icons ${sizes.join(', ')}`);
  await page.send('Page.navigate', { url: `${origin}/` });  // now under the worker
  await waitFor(page, `document.documentElement?.dataset.listo !== undefined && navigator.serviceWorker.controller`, 10000);
  const caches = await page.evaluate('caches.keys()');
  check(show(caches) === show([seal.cache]), `offline: one cache, ${show(caches)}`);
  const pictures = await page.evaluate(`caches.open(${show(seal.cache)}).then((c) => c.keys())
    .then((keys) => keys.map((r) => new URL(r.url).pathname).filter((p) => p.startsWith('/pictures/')))`);
  check(pictures.length > 0 && pictures.every((p) => !p.includes('@')), `offline: the pictures are kept in the screen's one size (${pictures.join(' ')})`);
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const before = requested.length;
  if (await load(page, 'offline')) {
    await enter(page, 'Edit1', '25');
    await enter(page, 'Edit2', '1.5');
    check(await text(page, 'LabelResultado') === '0,30 Ohms', 'offline: the page opens and calculates with no network');
  }
  check(requested.length === before, `offline: nothing reached the server (${requested.slice(before).join(' ')})`);
  await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await checkClean(page, 'offline');
  await page.close();

  // A new build served over the old one: the style and the page differ, the
  // worker is sealed anew. The page open when it arrives stays the old build
  // whole; the next visit is the new build whole.
  const fresh = fs.mkdtempSync(path.join(os.tmpdir(), 'ferquil-new-build-'));
  fs.cpSync(site, fresh, { recursive: true });
  fs.appendFileSync(path.join(fresh, 'ferquil.css'), '#marco { outline: 3px solid rgb(1, 2, 3); }\n');
  fs.writeFileSync(path.join(fresh, 'index.html'), fs.readFileSync(path.join(fresh, 'index.html'), 'utf8').replace('<body>', '<body data-build="new">'));
  const draft = sealOf(fresh);
  fs.writeFileSync(path.join(fresh, 'sw.js'), draft.worker.replace(draft.cache, sealOf(fresh).content));
  const newCache = sealOf(fresh).content;
  served = fresh;
  const build = (p) => p.evaluate(`({ page: document.body.dataset.build ?? 'old', style: getComputedStyle(document.getElementById('marco')).outlineColor === 'rgb(1, 2, 3)' ? 'new' : 'old',
    fetched: fetch('ferquil.css').then((r) => r.text()).then((t) => t.includes('rgb(1, 2, 3)') ? 'new' : 'old') })`);
  page = await openPage(browser, desktop);
  await load(page, 'a new build, first visit');
  const first = await build(page);
  check(first.page === 'old' && first.style === 'old', `a new build: the visit that finds it is the old build whole (${show(first)})`);
  const waiting = await waitFor(page, `navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)`, 10000);
  check(waiting, 'a new build: its worker is installed and waits for the old pages to close');
  await page.close();
  let second;
  for (let i = 0; i < 20; ++i) {
    await sleep(250);
    page = await openPage(browser, desktop);
    await load(page, 'a new build, next visit');
    second = await build(page);
    if (second.page === 'new') break;
    await page.close();
  }
  check(second.page === 'new' && second.style === 'new', `a new build: the next visit is the new build whole (${show(second)})`);
  const kept = await waitFor(page, `caches.keys().then((k) => k.length === 1 && k[0] === ${show(newCache)} && k)`, 5000);
  check(kept, `a new build: the old cache is gone, the new one is ${newCache} (${show(await page.evaluate('caches.keys()'))})`);
  await checkClean(page, 'a new build');
  served = site;
  fs.rmSync(fresh, { recursive: true, force: true });
}

// A browser that cannot run the program says what it needs.
async function checkWithout(browser) {
  for (const [what, options] of [['without JavaScript', { scripts: false }], ['without WebAssembly', { before: 'delete window.WebAssembly;' }]]) {
    const page = await openPage(browser, desktop, options);
    await page.send('Page.navigate', { url: `${origin}/` });
    await sleep(800);
    const shown = await page.send('Runtime.evaluate', { expression: `(() => { const p = [...document.querySelectorAll('.aviso')].find((e) => e.getBoundingClientRect().height > 0);
      return { sentence: p?.textContent ?? '', window: document.getElementById('marco').getBoundingClientRect().height > 0 }; })()`, returnByValue: true });
    const { sentence, window: drawn } = shown.result.value;
    check(/JavaScript/.test(sentence) && /WebAssembly/.test(sentence) && !drawn, `${what}: the page says "${sentence}" instead of the window`);
    await page.close();
  }
}

// The page follows its definition: a text, a place and the tab order
// changed in the .ui change the page the generator writes.
function checkGenerator() {
  const root = path.join(here, '..', '..');
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'ferquil-definition-'));
  try {
    fs.cpSync(path.join(root, 'ui'), path.join(copy, 'ui'), { recursive: true });
    const ui = path.join(copy, 'ui', 'UnidadFerquil.ui');
    fs.writeFileSync(ui, fs.readFileSync(ui, 'utf8')
      .replace('ENTER para pasar al siguiente campo de edición/ESC Salir', 'Otro texto de ayuda')
      .replace(/(name="Edit2">\s*<property name="geometry">\s*<rect><x>)192/, '$1190')
      .replace('<tabstop>BNuevosDatos</tabstop>\n  <tabstop>BSalir</tabstop>', '<tabstop>BSalir</tabstop>\n  <tabstop>BNuevosDatos</tabstop>'));
    const run = spawnSync('python3', [path.join(root, 'web', 'page', 'generate_page.py'), copy, path.join(copy, 'out')], { encoding: 'utf8' });
    if (!check(run.status === 0, `the generator runs on a changed definition ${run.stderr}`)) return;
    const html = fs.readFileSync(path.join(copy, 'out', 'index.html'), 'utf8');
    const css = fs.readFileSync(path.join(copy, 'out', 'ferquil.css'), 'utf8');
    check(html.includes('>Otro texto de ayuda<') && !html.includes('ENTER para pasar'), 'a label\'s text changed in the .ui changes the page');
    check(/#Edit2 \{ left: 190px;/.test(css), 'a field moved in the .ui moves in the page');
    check(html.indexOf('id="BSalir"') < html.indexOf('id="BNuevosDatos"'), 'the tab order changed in the .ui changes the page\'s order');
  } finally {
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

checkGenerator();
await withBrowser('es-ES', 'es-ES', (b) => checkDesktop(b, '0,30 Ohms'));
await withBrowser('en-US', 'en-US', (b) => checkDesktop(b, '0.30 Ohms'));
await withBrowser('es-ES', 'at 200 %', checkZoom);
await withBrowser('es-ES', 'early keys', checkEarlyKeys);
await withBrowser('es-ES', '360 px', checkPhone);
await withBrowser('es-ES', 'offline', checkOffline);
await withBrowser('es-ES', 'without', checkWithout);

server.close();
console.log(`\nThe page's checks took ${((Date.now() - started) / 1000).toFixed(1)} s.`);
for (const f of failures) console.log(`  failed: ${f}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
