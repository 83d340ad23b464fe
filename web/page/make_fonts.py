#!/usr/bin/env python3
"""Makes the page's fonts: the design faces cut down to the characters the
windows show, as WOFF2, with their licences beside them.

    make_fonts.py SOURCE_DIR FONTS_DIR OUT_DIR

FONTS_DIR is searched for the faces' files (Debian's fonts-comic-neue and
fonts-liberation install them under /usr/share/fonts), and the licences
are read from their packages' copyright files.

The characters: every text of the windows' definitions, every string the
core and its run-time library write (labels, units, materials, messages),
the printable ASCII a user types, and the separators a browser's language
may give.
"""

import glob
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_reader  # noqa: E402
from generate_page import FACES, FIRST_FACES, TERMINADO, OTRA_VEZ, CERRAR, ACEPTAR, SIN_PROGRAMA  # noqa: E402

FILES = {
    "ComicNeue-Bold.woff2": "ComicNeue-Bold.otf",
    "LiberationSans-Regular.woff2": "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.woff2": "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.woff2": "LiberationSans-Italic.ttf",
}
LICENCES = {
    "ComicNeue-copyright.txt": "/usr/share/doc/fonts-comic-neue/copyright",
    "LiberationSans-copyright.txt": "/usr/share/doc/fonts-liberation/copyright",
}
# Decimal and group separators of some languages: no-break and narrow
# no-break spaces, the apostrophes, the Arabic ones.
SEPARATORS = "\u00a0\u202f\u2019'\u066b\u066c\u060c"
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def code_strings(root):
    found = []
    for folder in ("core", os.path.join("platform", "rtl")):
        for path in sorted(glob.glob(os.path.join(root, folder, "*.[ch]*"))):
            with open(path, encoding="utf-8") as f:
                found += [s for s in STRING.findall(f.read()) if not s.endswith(".h")]
    return found


def characters(root, face):
    """The windows' own texts in this face; the faces the core writes in
    (those every page load needs) also take everything the core says."""
    used = set()
    for name in ("UnidadFerquil.ui", "UnidadAcercaDe.ui"):
        window = ui_reader.read(os.path.join(root, "ui", name))
        if window.font.key() == face:
            used.update(window.title)
        for w in window.widgets:
            if w.font and w.font.key() == face:
                used.update(ui_reader.accelerator(w.text)[1] + w.tool_tip)
    if face in FIRST_FACES:
        used.update(TERMINADO + OTRA_VEZ + CERRAR + ACEPTAR + SIN_PROGRAMA + "ferquil")
        used.update("".join(code_strings(root)))
        used.update(chr(c) for c in range(0x20, 0x7f))
        used.update(SEPARATORS)
    return "".join(sorted(c for c in used if c >= " "))


def find(fonts_dir, name):
    for path in glob.glob(os.path.join(fonts_dir, "**", name), recursive=True):
        return path
    raise SystemExit(f"FAIL: {name} not found under {fonts_dir} (fonts-comic-neue, fonts-liberation)")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    root, fonts_dir, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    faces = {file: face for face, file in FACES.items()}
    for woff2, source in FILES.items():
        text = characters(root, faces[woff2])
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern", "liga", "calt", "ccmp", "locl", "mark", "mkmk"]
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # the copyright and licence stay in the file
        options.notdef_outline = True
        options.hinting = False
        options.desubroutinize = True
        options.drop_tables += ["FFTM"]
        # The same characters make the same bytes: the file keeps its face's
        # own dates.
        font = TTFont(find(fonts_dir, source), recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out, woff2), options)
    for name, path in LICENCES.items():
        with open(path, encoding="utf-8") as f, open(os.path.join(out, name), "w", encoding="utf-8") as g:
            g.write(f.read())


if __name__ == "__main__":
    main()
