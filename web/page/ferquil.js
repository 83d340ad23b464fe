// The page's side of Ferquil: sends the user's keys and clicks to the core
// (ferquil.wasm) and draws its answer, as the desktop window draws it with
// its widgets. Nothing is computed here and no fact of the program's lives
// here: texts, units and materials all come from the core.

const $ = (id) => document.getElementById(id);
const campos = [$('Edit1'), $('Edit2')];
const modos = [...document.querySelectorAll('#RadioGroup1 input[type=radio]')];
const formulas = [$('Formula1'), $('Formula2'), $('Formula3')];
const lista = $('ComboBox1');
const anuncios = $('anuncios');

let core = null;       // the module's exports
let vista = null;      // what the window shows, as the core last answered
let terminado = false;

// The user's actions in the order they came. The window takes keys from the
// moment it shows; an action that comes before the core has loaded waits
// for it, and the keys typed meanwhile wait with it: they belong to the
// control the action leaves the focus in, as a desktop queues them.
let cola = Promise.resolve();
let pendientes = 0;
const tecleado = [];
function accion(hacer) {
  ++pendientes;
  cola = cola.then(() => { if (core && !terminado) hacer(); })
    .catch((error) => { setTimeout(() => { throw error; }); })
    .finally(() => { if (--pendientes === 0) soltarTeclas(); });
}

function retenerTecla(evento) {
  if (!pendientes || evento.isComposing || evento.ctrlKey || evento.altKey || evento.metaKey) return;
  if (evento.key.length !== 1 && evento.key !== 'Enter' && evento.key !== 'Escape') return;
  evento.preventDefault();
  evento.stopImmediatePropagation();
  tecleado.push(evento.key);
}

// Text a phone's keyboard inserts comes without a key of its own.
function retenerTexto(evento) {
  if (!pendientes || evento.inputType !== 'insertText' || !evento.data || !evento.cancelable) return;
  evento.preventDefault();
  tecleado.push(...evento.data);
}

function soltarTeclas() {
  while (tecleado.length && !pendientes && !terminado) {
    const key = tecleado.shift();
    const aqui = document.activeElement;
    if (key.length === 1 && campos.includes(aqui)) {
      aqui.setRangeText(key, aqui.selectionStart, aqui.selectionEnd, 'end');
      aqui.dispatchEvent(new Event('input', { bubbles: true }));
    } else if (campos.includes(aqui)) {
      tecla(aqui, { key, preventDefault() {} });
    } else if (key === 'Enter' && aqui?.tagName === 'BUTTON') {
      aqui.click();
    }
  }
}

// ---- The core, through its C interface -----------------------------------

const utf8 = new TextEncoder();
const desdeUtf8 = new TextDecoder();

function escribir(texto) {
  let bytes = utf8.encode(texto);
  let at = core.ferquil_entrada(bytes.length);
  // Text larger than the memory the module can have is read as none.
  if (at === 0) {
    bytes = bytes.subarray(0, 0);
    at = core.ferquil_entrada(0);
  }
  const memoria = new Uint8Array(core.memory.buffer, at, bytes.length + 1);
  memoria.set(bytes);
  memoria[bytes.length] = 0;
}

function leer(at) {
  // A fresh view: the memory may have grown during the call.
  const memoria = new Uint8Array(core.memory.buffer);
  return desdeUtf8.decode(memoria.subarray(at, memoria.indexOf(0, at)));
}

const llamar = (funcion, ...argumentos) => JSON.parse(leer(core[funcion](...argumentos)));

// What the module imports (the notice that its memory grew, and any call a
// standalone module may name) needs nothing of the page: each does nothing.
function anfitrion(modulo) {
  const imports = {};
  for (const { module, name, kind } of WebAssembly.Module.imports(modulo)) {
    if (kind !== 'function') continue;
    imports[module] ??= {};
    imports[module][name] = name === 'proc_exit'
      ? (codigo) => { throw new Error(`ferquil.wasm exited (${codigo})`); }
      : () => 0;
  }
  return imports;
}

async function cargar() {
  const respuesta = fetch('ferquil.wasm', { credentials: 'same-origin' });
  const modulo = WebAssembly.compileStreaming
    ? await WebAssembly.compileStreaming(respuesta)
    : await WebAssembly.compile(await (await respuesta).arrayBuffer());
  const instancia = await WebAssembly.instantiate(modulo, anfitrion(modulo));
  core = instancia.exports;
  core._initialize?.();
}

// ---- Drawing the core's answer ----------------------------------------------

// The browser's separators, as Linux takes them from LANG: the core decides
// what to do with one it cannot use.
function separadores() {
  let decimal = '.', grupos = '';
  try {
    for (const parte of new Intl.NumberFormat(navigator.language).formatToParts(1234567.5)) {
      if (parte.type === 'decimal') decimal = parte.value;
      if (parte.type === 'group') grupos = parte.value;
    }
  } catch { /* an unknown language: the C locale's */ }
  escribir(`${decimal}\0${grupos}`);
  core.ferquil_separadores();
}

function texto(elemento, valor) {
  if (elemento.textContent !== valor) elemento.textContent = valor;
}

// A modal window hides the rest of the page from a reader, which takes
// the status text for news again when the window closes: it goes first.
function callar() {
  anuncios.textContent = '';
}

function anunciar(mensaje) {
  if (!mensaje) return;
  // The same words twice in a row are news again.
  anuncios.textContent = '';
  requestAnimationFrame(() => { anuncios.textContent = mensaje; });
}

// The announcement stands in for the control's own description while it has
// the focus, so a screen reader speaks it with the control; once the focus
// leaves, the control's own description is back.
const descripcionPropia = new Map();
function enfocar(destino, mensaje) {
  if (document.activeElement === destino) {
    anunciar(mensaje);
  } else {
    if (!descripcionPropia.has(destino)) {
      descripcionPropia.set(destino, destino.getAttribute('aria-description'));
      destino.addEventListener('blur', () => {
        const propia = descripcionPropia.get(destino);
        descripcionPropia.delete(destino);
        if (propia === null) destino.removeAttribute('aria-description');
        else destino.setAttribute('aria-description', propia);
      }, { once: true });
    }
    const propia = descripcionPropia.get(destino);
    if (mensaje) destino.setAttribute('aria-description', mensaje);
    else if (propia === null) destino.removeAttribute('aria-description');
    else destino.setAttribute('aria-description', propia);
    destino.focus();
    // Focus from the program selects the field's text, so typing replaces it.
    destino.select?.();
  }
}

function moverFoco(foco, mensaje) {
  const destino = { edit1: campos[0], edit2: campos[1], nuevosDatos: $('BNuevosDatos') }[foco];
  // What the status region said last is old news once the focus moves.
  if (destino) {
    anuncios.textContent = '';
    enfocar(destino, mensaje);
  }
  else anunciar(mensaje);
}

function dibujar({ vista: v, efectos }) {
  const antes = vista;
  vista = v;
  const cambia = (parte) => !antes || JSON.stringify(antes[parte]) !== JSON.stringify(v[parte]);
  const modo = modos[v.modo];
  if (modo && !modo.checked) modo.checked = true;  // shown, not chosen again
  if (lista.selectedIndex !== v.material) lista.selectedIndex = v.material;
  if (cambia('etiquetas') && v.etiquetas) {
    texto($('Label1'), v.etiquetas.etiqueta1);
    texto($('Label2'), v.etiquetas.etiqueta2);
    texto($('Label3'), v.etiquetas.etiqueta3);
  }
  if (cambia('nombresCampos')) {
    campos[0].setAttribute('aria-label', v.nombresCampos.campo1);
    campos[1].setAttribute('aria-label', v.nombresCampos.campo2);
  }
  if (cambia('resultado') && v.resultado !== null) texto($('LabelResultado'), v.resultado);
  // The field that has the focus takes its text before the focus moves, the
  // others after, so that a reader hears the move last.
  const escritos = [efectos.escribeCampo1 && [campos[0], v.texto1], efectos.escribeCampo2 && [campos[1], v.texto2]]
    .filter(Boolean);
  const conFoco = document.activeElement;
  for (const [campo, valor] of escritos) if (campo === conFoco) campo.value = valor;
  moverFoco(efectos.foco, efectos.anuncio);
  for (const [campo, valor] of escritos) if (campo !== conFoco) campo.value = valor;
  if (cambia('progreso') && v.progreso) {
    $('ProgressBar1').value = v.progreso.posicion;
    $('ProgressBar1').setAttribute('aria-valuetext', v.progreso.texto);
    texto($('LabelBar'), v.progreso.texto);
  }
  if (cambia('formula')) formulas.forEach((f, i) => { f.hidden = i + 1 !== v.formula; });
  if (cambia('resistividad')) texto($('LabelResistividad'), v.resistividad);
  if (cambia('conductividad')) texto($('LabelConductividad'), v.conductividad);
  if (efectos.cerrar) terminar();
  else if (efectos.fallo !== null) mostrarFallo(efectos.fallo);
}

// The error box, as the desktop's application object shows one for each
// failure: the program's title, the message ended by a full stop, OK.
function mostrarFallo(mensaje) {
  const caja = $('caja-error');
  const ultimo = mensaje.at(-1);
  $('caja-error-texto').textContent = ultimo !== undefined && ultimo > '.' ? `${mensaje}.` : mensaje;
  callar();
  if (!caja.open) caja.showModal();
  $('caja-error-ok').focus();
}

// The program ends. An installed app's window closes; a tab cannot be
// closed by its page, so there one line says so, with a way to start again.
function terminar() {
  terminado = true;
  if (matchMedia('(display-mode: standalone), (display-mode: minimal-ui)').matches) window.close();
  $('marco').hidden = true;
  for (const dialogo of document.querySelectorAll('dialog[open]')) dialogo.close();
  $('menu-resultado').hidden = true;
  $('fin').hidden = false;
  $('otra-vez').focus();
}

// ---- The user's actions --------------------------------------------------

function tecla(campo, evento) {
  if (evento.isComposing || evento.altKey || evento.ctrlKey || evento.metaKey) return;
  const codigo = evento.key === 'Enter' ? 13 : evento.key === 'Escape' ? 27 : 0;
  if (!codigo) return;
  evento.preventDefault();
  const valor = campo.value;  // as it was when the key came
  accion(() => {
    escribir(valor);
    dibujar(llamar('ferquil_tecla', campos.indexOf(campo), codigo));
  });
}

function abrirAcercaDe() {
  const acerca = $('FormAcercaDe');
  if (acerca.open || $('caja-error').open) return;
  callar();
  acerca.showModal();
}

function resultado() {
  return vista?.resultado ? vista.resultado : '';
}

// What a field has selected is the user's to copy; otherwise Ctrl+C copies
// the result, from anywhere in the window.
function conSeleccion(elemento) {
  return elemento && 'selectionStart' in elemento && elemento.selectionStart !== elemento.selectionEnd;
}

function copiar() {
  const valor = resultado();
  if (!valor || !navigator.clipboard) return;
  navigator.clipboard.writeText(valor).catch(() => { /* refused: nothing is claimed */ });
}

function menuResultado(evento) {
  evento.preventDefault();
  const menu = $('menu-resultado');
  $('copiar').setAttribute('aria-disabled', String(!resultado()));
  menu.hidden = false;
  menu.style.left = `${evento.clientX}px`;
  menu.style.top = `${evento.clientY}px`;
  $('copiar').focus();
}

function cerrarMenu() {
  $('menu-resultado').hidden = true;
}

function enlazar() {
  document.addEventListener('keydown', retenerTecla, { capture: true });
  document.addEventListener('beforeinput', retenerTexto, { capture: true });
  campos.forEach((campo) => campo.addEventListener('keydown', (e) => tecla(campo, e)));
  modos.forEach((boton, i) => boton.addEventListener('change', () => {
    if (boton.checked) accion(() => dibujar(llamar('ferquil_modo', i)));
  }));
  $('BNuevosDatos').addEventListener('click', () => accion(() => dibujar(llamar('ferquil_nuevos_datos'))));
  $('BSalir').addEventListener('click', terminar);
  lista.addEventListener('change', () => {
    const valor = lista.value;
    accion(() => {
      escribir(valor);
      dibujar(llamar('ferquil_material'));
    });
  });
  // The desktop's material box is editable: a character typed there is its
  // text, which names no material (the core says so), not a jump to the
  // first name with that letter.
  lista.addEventListener('keydown', (e) => {
    if (e.isComposing || e.ctrlKey || e.altKey || e.metaKey || e.key.length !== 1) return;
    e.preventDefault();
    accion(() => {
      escribir(e.key);
      dibujar(llamar('ferquil_material'));
    });
  });
  $('Image1').addEventListener('click', abrirAcercaDe);
  $('Image1').addEventListener('mousemove', () => $('LabelAcercaDe').classList.add('apuntado'));
  $('Shape2').addEventListener('mousemove', () => $('LabelAcercaDe').classList.remove('apuntado'));
  const acerca = $('FormAcercaDe');
  acerca.querySelector('.cerrar').addEventListener('click', () => acerca.close());
  // The About window has no keys of its own: it closes from its title bar.
  acerca.addEventListener('cancel', (e) => e.preventDefault());
  const caja = $('caja-error');
  $('caja-error-ok').addEventListener('click', () => caja.close());
  $('LabelResultado').addEventListener('contextmenu', menuResultado);
  $('copiar').addEventListener('click', () => { if (resultado()) copiar(); cerrarMenu(); });
  $('menu-resultado').addEventListener('keydown', (e) => { if (e.key === 'Escape' || e.key === 'Tab') cerrarMenu(); });
  $('menu-resultado').addEventListener('focusout', (e) => {
    if (!$('menu-resultado').contains(e.relatedTarget)) cerrarMenu();
  });
  document.addEventListener('pointerdown', (e) => { if (!$('menu-resultado').contains(e.target)) cerrarMenu(); });
  $('otra-vez').addEventListener('click', () => location.reload());

  document.addEventListener('keydown', (e) => {
    if (terminado || document.querySelector('dialog[open]')) return;
    if (e.key === 'F1') {
      e.preventDefault();
      abrirAcercaDe();
    } else if (e.altKey && !e.ctrlKey && !e.metaKey) {
      const boton = document.querySelector(`[data-atajo="${e.code.replace(/^Key/, '').toLowerCase()}"]`);
      if (boton) {
        e.preventDefault();
        boton.focus();
        boton.click();
      }
    }
  });
  document.addEventListener('copy', (e) => {
    if (conSeleccion(document.activeElement) || !resultado()) return;
    if (document.activeElement === document.body && String(getSelection())) return;
    e.clipboardData.setData('text/plain', resultado());
    e.preventDefault();
  });
}

function sinPrograma() {
  $('marco').hidden = true;
  $('sin-programa').hidden = false;
}

function guardarParaSinRed() {
  // The page's files are kept for offline use once it runs, after what the
  // page itself needs has come; its pictures in the size this screen shows.
  if (!('serviceWorker' in navigator)) return;
  const registrar = () => {
    const imagen = document.querySelector('#FormLeyOhm img');
    const escala = /@(\d)x\.\w+$/.exec(imagen?.currentSrc ?? '')?.[1] ?? '1';
    navigator.serviceWorker.register(`sw.js?x=${escala}`).catch(() => {});
  };
  if (document.readyState === 'complete') registrar();
  else addEventListener('load', registrar, { once: true });
}

function empezar() {
  if (typeof WebAssembly !== 'object') {
    sinPrograma();
    return;
  }
  enlazar();
  cola = cargar().then(() => {
    separadores();
    for (const nombre of JSON.parse(leer(core.ferquil_materiales()))) lista.add(new Option(nombre, nombre));
    dibujar(llamar('ferquil_iniciar'));
    if (document.activeElement === document.body) enfocar(campos[0], '');
    document.documentElement.dataset.listo = '';
    guardarParaSinRed();
  }, (error) => {
    sinPrograma();
    setTimeout(() => { throw error; });
  });
}

empezar();
