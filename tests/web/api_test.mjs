// The core as the page meets it: ferquil.wasm loaded as the page loads it,
// driven through its C functions, its JSON answers checked.
// Run: node --test tests/web/api_test.mjs (FERQUIL_WASM names the module;
// build-web/ferquil.wasm by default).
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { browserSeparators, loadFerquil } from './ferquil-module.mjs';

const wasm = process.env.FERQUIL_WASM ?? 'build-web/ferquil.wasm';
const ENTER = 13;
const ESCAPE = 27;

// A fresh module per use: each starts as a page that has just loaded.
async function started(lang) {
  const f = await loadFerquil(wasm);
  f.separadores(...browserSeparators(lang));
  f.iniciar();
  return f;
}

// Types each value into its field and presses Enter; returns the last answer.
function enter(f, ...values) {
  let answer;
  values.forEach((value, i) => {
    answer = f.tecla(i % 2, ENTER, value);
  });
  return answer;
}

describe('the answer', () => {
  test('at start: the first mode, copper, and the focus in the first field', async () => {
    const f = await loadFerquil(wasm);
    f.separadores(...browserSeparators('es'));
    const { vista, efectos } = f.iniciar();
    assert.deepEqual(vista, {
      texto1: '',
      texto2: '',
      resultado: null,
      progreso: null,
      formula: 1,
      etiquetas: null,
      nombresCampos: { campo1: 'Longitud, metros', campo2: 'Sección, milímetros cuadrados' },
      resistividad: '0,01786',
      conductividad: '55,99',
      modo: 0,
      material: 0,
    });
    assert.deepEqual(efectos, {
      escribeCampo1: false,
      escribeCampo2: false,
      foco: 'edit1',
      anuncio: '',
      cerrar: false,
      fallo: null,
    });
  });

  test('25 ⏎ 1,5 ⏎ under "," gives the result, its announcement and the focus on Nuevos Datos', async () => {
    const f = await started('es');
    const first = f.tecla(0, ENTER, '25');
    assert.equal(first.vista.texto1, '25 m');
    assert.deepEqual(first.vista.progreso, { posicion: 1, texto: '50%' });
    assert.equal(first.efectos.foco, 'edit2');
    assert.equal(first.efectos.escribeCampo1, true);
    const { vista, efectos } = f.tecla(1, ENTER, '1,5');
    assert.equal(vista.texto2, '1,5 mm2');
    assert.equal(vista.resultado, '0,30 Ohms');
    assert.deepEqual(vista.progreso, { posicion: 2, texto: '100%' });
    assert.equal(efectos.foco, 'nuevosDatos');
    assert.equal(efectos.anuncio, 'Resistencia: 0,30 Ohms');
    assert.equal(efectos.escribeCampo2, true);
    assert.equal(efectos.fallo, null);
  });

  test('the same under "." separators', async () => {
    const f = await started('en');
    assert.equal(enter(f, '25', '1.5').vista.resultado, '0.30 Ohms');
  });
});

describe('failures come back as messages and the module goes on', () => {
  const cases = [
    { name: 'the overflow', act: (f) => enter(f, '1E300', '1E-300'), fallo: 'Floating point overflow' },
    { name: 'a mode that is none', act: (f) => f.modo(7), fallo: 'No mode 7' },
    { name: 'a negative mode', act: (f) => f.modo(-1), fallo: 'No mode -1' },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const f = await started('es');
      const { efectos } = c.act(f);
      assert.equal(efectos.fallo, c.fallo);
      assert.equal(efectos.foco, 'sinCambio');
      // The next calculation works as if nothing had happened.
      f.nuevosDatos();
      assert.equal(enter(f, '25', '1,5').vista.resultado, '0,30 Ohms');
    });
  }

  test('the overflow leaves the echo on show and the progress where it was', async () => {
    const f = await started('es');
    const { vista } = enter(f, '1E300', '1E-300');
    assert.equal(vista.texto2, '1E-300 mm2');
    assert.deepEqual(vista.progreso, { posicion: 1, texto: '50%' });
    assert.equal(vista.resultado, null);
  });
});

describe('typed values', () => {
  // Each row: separators, the text typed in the first field, and whether it
  // is taken (its echo) or refused (the field emptied and the reader told).
  const rows = [
    { lang: 'es', typed: '0', echo: null },
    { lang: 'es', typed: '-3', echo: null },
    { lang: 'es', typed: 'abc', echo: null },
    { lang: 'es', typed: '', echo: null },
    { lang: 'es', typed: '2,5', echo: '2,5 m' },
    { lang: 'es', typed: '2.5', echo: '2,5 m' },
    { lang: 'en', typed: '2.5', echo: '2.5 m' },
    // A comma the number cannot take is never dropped silently.
    { lang: 'en', typed: '1,500', echo: null },
    { lang: 'es', typed: '1.234,5', echo: null },
    { lang: 'es', typed: '\u0007\u0000', echo: null },
  ];
  for (const r of rows) {
    test(`${JSON.stringify(r.typed)} under ${r.lang} is ${r.echo ? 'taken' : 'refused'}`, async () => {
      const f = await started(r.lang);
      const { vista, efectos } = f.tecla(0, ENTER, r.typed);
      assert.equal(efectos.escribeCampo1, true);
      if (r.echo) {
        assert.equal(vista.texto1, r.echo);
        assert.equal(efectos.foco, 'edit2');
      } else {
        assert.equal(vista.texto1, '');
        assert.equal(efectos.anuncio, 'Valor no válido');
        assert.equal(efectos.foco, 'sinCambio');
      }
    });
  }

  test('a 1 MB paste is read and answered, and the module goes on', async () => {
    const f = await started('es');
    const { vista, efectos } = f.tecla(0, ENTER, '1'.repeat(1 << 20));
    assert.equal(efectos.fallo, null);
    assert.equal(typeof vista.texto1, 'string');
    f.nuevosDatos();
    assert.equal(enter(f, '25', '1,5').vista.resultado, '0,30 Ohms');
  });
});

describe('keys', () => {
  const rows = [
    { key: ESCAPE, cerrar: true, escribe: false },
    { key: 'a'.charCodeAt(0), cerrar: false, escribe: false },
    // Codes beyond one byte are other keys, never Enter or Escape.
    { key: ENTER + 256, cerrar: false, escribe: false },
    { key: ESCAPE + 256, cerrar: false, escribe: false },
    { key: -1, cerrar: false, escribe: false },
  ];
  for (const r of rows) {
    test(`key ${r.key}`, async () => {
      const f = await started('es');
      const { efectos } = f.tecla(0, r.key, '25');
      assert.equal(efectos.cerrar, r.cerrar);
      assert.equal(efectos.escribeCampo1, r.escribe);
      assert.equal(efectos.foco, 'sinCambio');
    });
  }
});

describe('modes', () => {
  const rows = [
    {
      modo: 1,
      formula: 2,
      etiquetas: { etiqueta1: 'Resistencia(R) [Ohms]:', etiqueta2: 'Sección(S) [mm2]:', etiqueta3: 'Longitud(L) [m]:' },
      nombresCampos: { campo1: 'Resistencia, ohmios', campo2: 'Sección, milímetros cuadrados' },
      anuncio: 'Resistencia y Sección',
      values: ['100', '1'],
      resultado: '5.599,10 m',
    },
    {
      modo: 2,
      formula: 3,
      etiquetas: { etiqueta1: 'Longitud(L) [m]:', etiqueta2: 'Resistencia(R) [Ohms]:', etiqueta3: 'Sección(S) [mm2]:' },
      nombresCampos: { campo1: 'Longitud, metros', campo2: 'Resistencia, ohmios' },
      anuncio: 'Longitud y Resistencia',
      values: ['25', '0,3'],
      resultado: '1,49 mm2',
    },
    {
      modo: 0,
      formula: 1,
      etiquetas: { etiqueta1: 'Longitud(L) [m]:', etiqueta2: 'Sección(S) [mm2]:', etiqueta3: 'Resistencia(R) [Ohms]:' },
      nombresCampos: { campo1: 'Longitud, metros', campo2: 'Sección, milímetros cuadrados' },
      anuncio: 'Longitud y Sección',
      values: ['25', '1,5'],
      resultado: '0,30 Ohms',
    },
  ];
  for (const r of rows) {
    test(`mode ${r.modo} empties the window, relabels it and computes its quantity`, async () => {
      const f = await started('es');
      enter(f, '25', '1,5');
      const { vista, efectos } = f.modo(r.modo);
      assert.equal(vista.modo, r.modo);
      assert.equal(vista.formula, r.formula);
      assert.deepEqual(vista.etiquetas, r.etiquetas);
      assert.deepEqual(vista.nombresCampos, r.nombresCampos);
      assert.equal(vista.texto1, '');
      assert.equal(vista.texto2, '');
      assert.equal(vista.resultado, '');
      assert.deepEqual(vista.progreso, { posicion: 0, texto: '0%' });
      assert.deepEqual(efectos, {
        escribeCampo1: true,
        escribeCampo2: true,
        foco: 'edit1',
        anuncio: r.anuncio,
        cerrar: false,
        fallo: null,
      });
      assert.equal(enter(f, ...r.values).vista.resultado, r.resultado);
    });
  }
});

describe('materials', () => {
  test('the list is the material box\'s, in its order, in UTF-8', async () => {
    const f = await loadFerquil(wasm);
    assert.deepEqual(f.materiales(), [
      'Cobre', 'Bronce', 'Oro', 'Aluminio', 'Hierro', 'Estaño', 'Platino', 'Plomo', 'Constantán',
    ]);
  });

  const rows = [
    { texto: 'Plomo', material: 7, resistividad: '0,21', conductividad: '4,76', anuncio: 'Plomo: resistividad 0,21, conductividad 4,76' },
    { texto: 'Constantán', material: 8, resistividad: '0,5', conductividad: '2,00', anuncio: 'Constantán: resistividad 0,5, conductividad 2,00' },
    // A text that names none keeps the material in force.
    { texto: 'Plom', material: 0, resistividad: '0,01786', conductividad: '55,99', anuncio: 'Cobre: resistividad 0,01786, conductividad 55,99' },
    { texto: 'plomo', material: 0, resistividad: '0,01786', conductividad: '55,99', anuncio: 'Cobre: resistividad 0,01786, conductividad 55,99' },
  ];
  for (const r of rows) {
    test(`the box reading ${JSON.stringify(r.texto)}`, async () => {
      const f = await started('es');
      const { vista, efectos } = f.material(r.texto);
      assert.equal(vista.material, r.material);
      assert.equal(vista.resistividad, r.resistividad);
      assert.equal(vista.conductividad, r.conductividad);
      assert.equal(efectos.anuncio, r.anuncio);
      assert.equal(efectos.foco, 'edit1');
    });
  }

  test('the material in force computes the result', async () => {
    const f = await started('es');
    f.material('Plomo');
    assert.equal(enter(f, '25', '1,5').vista.resultado, '3,50 Ohms');
  });
});

describe('separators, by the desktop\'s rule', () => {
  // From the browser's language as the page takes them, then fixed ones
  // for what no language gives: the result of 100 Ohms over 1 mm2 of
  // copper shows both separators.
  const rows = [
    { name: 'es', given: browserSeparators('es'), kept: { decimal: ',', miles: '.' }, grouped: '5.599,10 m' },
    { name: 'en', given: browserSeparators('en'), kept: { decimal: '.', miles: ',' }, grouped: '5,599.10 m' },
    { name: 'fr groups with U+202F', given: browserSeparators('fr'), kept: { decimal: ',', miles: '\u202F' }, grouped: '5\u202F599,10 m' },
    { name: 'one multi-byte character', given: ['.', '\u2019'], kept: { decimal: '.', miles: '\u2019' }, grouped: '5\u2019599.10 m' },
    { name: 'two characters fall back', given: [',', '\u202F\u202F'], kept: { decimal: ',', miles: '.' }, grouped: '5.599,10 m' },
    { name: 'no group separator falls back, then gives way', given: [',', ''], kept: { decimal: ',', miles: '.' }, grouped: '5.599,10 m' },
    { name: 'two equal ones', given: ['.', '.'], kept: { decimal: '.', miles: ',' }, grouped: '5,599.10 m' },
  ];
  for (const r of rows) {
    test(r.name, async () => {
      const f = await loadFerquil(wasm);
      assert.deepEqual(f.separadores(...r.given), r.kept);
      f.iniciar();
      f.modo(1);
      assert.equal(enter(f, '100', '1').vista.resultado, r.grouped);
    });
  }
});
