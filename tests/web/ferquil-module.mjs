// Loads ferquil.wasm as the page does, with WebAssembly.instantiateStreaming
// and the one import the module names, and speaks its C functions
// (web/api/FerquilApi.h): text in through the input buffer, JSON out.
import { readFile } from 'node:fs/promises';

const encoder = new TextEncoder();
// Fatal: a reply that is not UTF-8 fails where it is read.
const decoder = new TextDecoder('utf-8', { fatal: true });

export async function loadFerquil(path) {
  const bytes = await readFile(path);
  const response = new Response(bytes, { headers: { 'Content-Type': 'application/wasm' } });
  const imports = { env: { emscripten_notify_memory_growth() {} } };
  const { instance } = await WebAssembly.instantiateStreaming(response, imports);
  const x = instance.exports;
  x._initialize?.();

  // Views are made afresh for each call: the memory may have grown.
  const write = (bytesIn) => {
    const at = x.ferquil_entrada(bytesIn.length);
    if (at === 0) throw new Error('no input buffer');
    const memory = new Uint8Array(x.memory.buffer);
    memory.set(bytesIn, at);
    memory[at + bytesIn.length] = 0;
  };
  const read = (at) => {
    const memory = new Uint8Array(x.memory.buffer);
    const end = memory.indexOf(0, at);
    return JSON.parse(decoder.decode(memory.subarray(at, end)));
  };
  const withText = (text, call) => {
    write(encoder.encode(text));
    return read(call());
  };

  return {
    exports: x,
    separadores(decimal, group) {
      write(Uint8Array.from([...encoder.encode(decimal), 0, ...encoder.encode(group)]));
      return read(x.ferquil_separadores());
    },
    iniciar: () => read(x.ferquil_iniciar()),
    tecla: (campo, key, texto) => withText(texto, () => x.ferquil_tecla(campo, key)),
    modo: (modo) => read(x.ferquil_modo(modo)),
    nuevosDatos: () => read(x.ferquil_nuevos_datos()),
    material: (texto) => withText(texto, () => x.ferquil_material()),
    materiales: () => read(x.ferquil_materiales()),
  };
}

// The separators as the page takes them from the browser's language.
export function browserSeparators(lang) {
  const parts = new Intl.NumberFormat(lang).formatToParts(1234567.5);
  const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
  return [part('decimal'), part('group')];
}
