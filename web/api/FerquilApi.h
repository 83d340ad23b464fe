#pragma once

// The page's way into the core, as plain C functions of ferquil.wasm.
//
// The module is standalone: no JavaScript glue comes with it. The page
// instantiates it with WebAssembly.instantiateStreaming and one import,
// env.emscripten_notify_memory_growth(index), which the module calls after
// its memory grew (a function that does nothing will do), then calls the
// export _initialize once, before anything else.
//
// Text goes in through one input buffer and comes out as JSON:
// - ferquil_entrada(n) returns a buffer of at least n + 1 bytes in the
//   module's memory, or 0 when that much memory cannot be had. The page
//   writes its UTF-8 text there, ending in a NUL, before the call that reads
//   it. The buffer may move on the next ferquil_entrada, and the memory may
//   grow on any call: views of memory.buffer are made again after each one.
// - Every other function returns a NUL-terminated UTF-8 JSON text, valid
//   until the next call.
//
// The answer of ferquil_iniciar, ferquil_tecla, ferquil_modo,
// ferquil_nuevos_datos and ferquil_material is what the window shows after
// the action and what the action does once:
//   {"vista":{"texto1":"…","texto2":"…","resultado":null|"…",
//             "progreso":null|{"posicion":N,"texto":"…"},"formula":1..3,
//             "etiquetas":null|{"etiqueta1":"…","etiqueta2":"…","etiqueta3":"…"},
//             "nombresCampos":{"campo1":"…","campo2":"…"},
//             "resistividad":"…","conductividad":"…","modo":0..2,"material":N},
//    "efectos":{"escribeCampo1":bool,"escribeCampo2":bool,
//               "foco":"sinCambio"|"edit1"|"edit2"|"nuevosDatos",
//               "anuncio":"…","cerrar":bool,"fallo":null|"…"}}
// null is the part as the window's design draws it, which no action has
// changed yet. "fallo" is the message of the failure the action met, as the
// error box shows it before its closing period ("Floating point overflow");
// the view is then what the action had reached. A failure never ends the
// module: the next call works on.

#ifdef __cplusplus
extern "C" {
#endif

char* ferquil_entrada(unsigned n);

// The browser's separators, as Intl.NumberFormat(lang).formatToParts(1234567.5)
// gives them: the input buffer holds the decimal separator, a NUL, the group
// separator and a NUL (an empty one where there is none). They are read by the
// desktop's rule (FormatSettingsFromSeparators) and kept for every later call.
// Answers the separators kept: {"decimal":"…","miles":"…"}.
const char* ferquil_separadores(void);

// The window has just been built: the first mode and copper.
const char* ferquil_iniciar(void);
// A key in a field (0 the first, 1 the second), as the desktop's key event
// gives it: 13 Enter, 27 Escape, any other character's code. The input buffer
// holds the field's text as it was before the key.
const char* ferquil_tecla(int campo, int key);
// A mode button checked: 0, 1 or 2, in the order of the buttons.
const char* ferquil_modo(int modo);
const char* ferquil_nuevos_datos(void);
// The material box's text, after every pick and every keystroke in it, in the
// input buffer.
const char* ferquil_material(void);

// The material box's list, in its order: ["Cobre",…].
const char* ferquil_materiales(void);

#ifdef __cplusplus
}
#endif
