#!/usr/bin/env python3
"""Writes the page's markup and style from the windows' definitions.

    generate_page.py SOURCE_DIR OUT_DIR

Reads ui/UnidadFerquil.ui and ui/UnidadAcercaDe.ui (and the few facts the
windows' code sets beside them) and writes OUT_DIR/index.html and
OUT_DIR/ferquil.css. Every control, text, place, size, font, colour, tool
tip, accessible name and description and the tab order come from the
definitions: change one there and both the desktop and the page change.
"""

import html
import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_reader  # noqa: E402

# What only the page says: the browser's own situations.
SIN_PROGRAMA = "Ferquil necesita un navegador con JavaScript y WebAssembly activados."
TERMINADO = "Ferquil ha terminado."
OTRA_VEZ = "Volver a empezar"
CERRAR = "Cerrar"
ACEPTAR = "OK"  # the error box's one button, as the desktop's

FACES = {
    # (family, bold, italic) -> the font file the page carries
    ("Comic Neue", True, False): "ComicNeue-Bold.woff2",
    ("Liberation Sans", False, False): "LiberationSans-Regular.woff2",
    ("Liberation Sans", True, False): "LiberationSans-Bold.woff2",
    ("Liberation Sans", False, True): "LiberationSans-Italic.woff2",
}
# Faces every page load needs at once; the others load when shown.
FIRST_FACES = [("Comic Neue", True, False), ("Liberation Sans", False, False)]

FOCUSABLE = {"TKeyEdit", "QPushButton", "QRadioButton", "QComboBox"}


def esc(text):
    return html.escape(text, quote=True)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


class Source:
    """The facts the page reads from the source tree."""

    def __init__(self, root):
        self.root = root
        self.main = ui_reader.read(os.path.join(root, "ui", "UnidadFerquil.ui"))
        self.about = ui_reader.read(os.path.join(root, "ui", "UnidadAcercaDe.ui"))
        code = self.read("ui", "UnidadFerquil.cpp")
        header = self.read("ui", "UnidadFerquil.h")
        # The desktop colour the header band is filled with, and who uses it.
        m = re.search(r"clBackground\s*=\s*qRgb\((0x[0-9a-fA-F]+),\s*(0x[0-9a-fA-F]+),\s*(0x[0-9a-fA-F]+)\)", header)
        if not m:
            raise SystemExit("ui/UnidadFerquil.h: clBackground not found")
        self.background = "#%02x%02x%02x" % tuple(int(v, 16) for v in m.groups())
        self.background_users = set(re.findall(r"(\w+)->setBrushColor\(QColor\(clBackground\)\)", code))
        for names in re.findall(r"for \(QLabel\* \w+ : \{([\w, ]+)\}\)", code):
            self.background_users.update(n.strip() for n in names.split(","))
        # The pictures that take clicks, as the window binds them.
        self.clickable = set(re.findall(r"connect\((\w+), &TPicture::clicked", code))
        if not self.background_users or not self.clickable:
            raise SystemExit("ui/UnidadFerquil.cpp: the header's colour or the clickable pictures not found")
        menu = re.search(r'addAction\(QStringLiteral\("([^"]+)"\)\)', self.read("ui", "CopiaResultado.cpp"))
        if not menu:
            raise SystemExit("ui/CopiaResultado.cpp: the result menu's entry not found")
        self.copy_text = menu.group(1)

    def read(self, *parts):
        with open(os.path.join(self.root, *parts), encoding="utf-8") as f:
            return f.read()

    def picture(self, resource):
        """The picture's files under ui/pictures/ with the pixel ratio each is
        drawn for, and its size."""
        name = resource.split("/")[-1]
        width, height = png_size(os.path.join(self.root, "ui", "pictures", name))
        stem, ext = os.path.splitext(name)
        files = [(name, 1)] + [(f"{stem}@{n}x{ext}", n) for n in (2, 3)
                               if os.path.exists(os.path.join(self.root, "ui", "pictures", f"{stem}@{n}x{ext}"))]
        return files, width, height


def document_order(window):
    """The controls in the order the page holds them: the tab stops in tab
    order, each with the controls on its row beside it, and the rest in
    reading order where they fall between the stops."""
    stops = [w for name in window.tab_order for w in [window.widget(name)] if w.kind in FOCUSABLE]
    placed = {w.name for w in stops}
    # Group frames go where their first button goes, and hold it.
    for w in window.widgets:
        if w.kind == "QGroupBox":
            placed.add(w.name)
    rows = {}
    for stop in stops:
        if stop.kind == "QRadioButton":
            continue
        mates = [w for w in window.widgets
                 if w.name not in placed and w.y == stop.y and w.kind not in FOCUSABLE]
        for w in mates:
            placed.add(w.name)
        rows[stop.name] = mates
    for w in window.widgets:
        if w.buddy and w.name not in placed:
            rows.setdefault(w.buddy, []).append(w)
            placed.add(w.name)
    rest = sorted((w for w in window.widgets if w.name not in placed), key=lambda w: (w.y, w.x))
    order = []
    first_y = min(s.y for s in stops)
    order += [w for w in rest if w.y < first_y]
    rest = [w for w in rest if w.y >= first_y]
    groups_done = set()
    for i, stop in enumerate(stops):
        if stop.kind == "QRadioButton":
            group = group_of(window, stop)
            if group.name not in groups_done:
                groups_done.add(group.name)
                order.append(group)
            continue
        mates = rows.get(stop.name, [])
        order += [w for w in mates if w.x < stop.x or w.buddy == stop.name]
        order.append(stop)
        order += [w for w in mates if w.x >= stop.x and w.buddy != stop.name]
        later = [s.y for s in stops[i + 1:] if s.y > stop.y]
        below = min(later) if later else None
        between = [w for w in rest if w.y >= stop.y and (below is None or w.y < below)]
        order += between
        rest = [w for w in rest if w not in between]
    return order + rest


def group_of(window, button):
    for g in window.widgets:
        if g.kind == "QGroupBox" and g.x <= button.x < g.x + g.width and g.y <= button.y < g.y + g.height:
            return g
    raise SystemExit(f"{button.name} lies in no group frame")


def field_label(window, label):
    """The entry field a label names: its buddy, or the field on its row."""
    if label.buddy:
        return label.buddy
    for w in window.widgets:
        if w.kind == "TKeyEdit" and w.y == label.y and w.x > label.x:
            return w.name
    return ""


class Page:
    def __init__(self, source):
        self.s = source
        self.css = []
        self.pictures = []

    def rule(self, selector, **props):
        body = "; ".join(f"{k.replace('_', '-')}: {v}" for k, v in props.items())
        self.css.append(f"{selector} {{ {body} }}")

    def font_css(self, font):
        weight = "bold " if font.bold else ""
        style = "italic " if font.italic else ""
        return f'{style}{weight}{font.pixels}px "{font.family}", sans-serif'

    def place(self, w, z, dx=0, dy=0, sized=True, ident=None):
        props = {"left": f"{w.x - dx}px", "top": f"{w.y - dy}px", "z_index": str(z)}
        if sized:
            props.update(width=f"{w.width}px", height=f"{w.height}px")
        else:
            # A label sizes itself to its text, on its row's height.
            props.update(height=f"{w.height}px", line_height=f"{w.height}px")
        if w.font:
            props["font"] = self.font_css(w.font)
        for role, prop in (("WindowText", "color"), ("Text", "color")):
            if role in w.colours:
                props[prop] = w.colours[role]
        if w.name in self.s.background_users:
            props["background_color"] = self.s.background
        self.rule(f"#{ident or w.name}", **props)

    def aria(self, w, name=True):
        out = ""
        if name and w.accessible_name:
            out += f' aria-label="{esc(w.accessible_name)}"'
        if w.accessible_description:
            out += f' aria-description="{esc(w.accessible_description)}"'
        if w.tool_tip:
            out += f' title="{esc(w.tool_tip)}"'
        return out

    def picture(self, w):
        files, width, height = self.s.picture(w.source)
        self.pictures += [name for name, _ in files]
        srcset = ", ".join(f"pictures/{name} {n}x" for name, n in files)
        return f'src="pictures/{files[0][0]}" srcset="{srcset}" width="{width}" height="{height}"'

    def control(self, window, w, z, dx=0, dy=0):
        tag = w.kind
        if tag == "QLabel":
            self.place(w, z, dx, dy, sized=False)
            target = field_label(window, w)
            if target:
                return f'<label id="{w.name}" for="{target}" class="etiqueta">{esc(w.text)}</label>'
            return f'<span id="{w.name}" class="etiqueta"{self.aria(w)}>{esc(w.text)}</span>'
        self.place(w, z, dx, dy)
        if tag == "TKeyEdit":
            stops = [s for s in window.tab_order if window.widget(s).kind == "TKeyEdit"]
            hint = "next" if stops.index(w.name) + 1 < len(stops) else "done"
            # The first field has the focus as soon as the window shows.
            first = ' autofocus' if stops.index(w.name) == 0 else ''
            return (f'<input id="{w.name}" class="campo" type="text" inputmode="decimal" enterkeyhint="{hint}"{first}'
                    f' autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false"{self.aria(w)}>')
        if tag == "QPushButton":
            letter, plain = ui_reader.accelerator(w.text)
            shown = esc(plain)
            if letter:
                i = plain.index(letter)
                shown = f"{esc(plain[:i])}<u>{esc(letter)}</u>{esc(plain[i + 1:])}"
            keys = f' aria-keyshortcuts="Alt+{letter.upper()}" data-atajo="{letter.lower()}"' if letter else ""
            return f'<button id="{w.name}" type="button" class="boton"{keys}{self.aria(w)}>{shown}</button>'
        if tag == "QComboBox":
            return f'<select id="{w.name}" class="lista"{self.aria(w)}></select>'
        if tag == "TProgressBar":
            return f'<progress id="{w.name}" class="progreso" max="{w.maximum}" value="0"{self.aria(w)}></progress>'
        if tag == "TPicture":
            # Pictures that share one place show one at a time: the first
            # until the core says which.
            earlier = window.widgets[:window.widgets.index(w)]
            if any(p.kind == "TPicture" and (p.x, p.y) == (w.x, w.y) for p in earlier):
                return f'<img id="{w.name}" class="imagen" {self.picture(w)} alt="{esc(w.accessible_name)}" hidden>'
            if w.name in self.s.clickable:
                return (f'<button id="{w.name}" type="button" class="imagen" tabindex="-1"{self.aria(w)}>'
                        f'<img {self.picture(w)} alt=""></button>')
            return f'<img id="{w.name}" class="imagen" {self.picture(w)} alt="{esc(w.accessible_name)}"{self.aria(w, False)}>'
        if tag == "TShape":
            self.rule(f"#{w.name}", border_width=f"{w.pen_width}px")
            return f'<div id="{w.name}" class="forma"></div>'
        if tag == "QFrame":
            kind = "elevado" if w.frame_shadow.endswith("Raised") else "hundido"
            return f'<div id="{w.name}" class="panel {kind}"></div>'
        if tag == "QRadioButton":
            checked = " checked" if w.checked else ""
            value = [b.name for b in window.widgets if b.kind == "QRadioButton"].index(w.name)
            return (f'<label id="{w.name}" class="opcion"><input type="radio" name="{esc(group_of(window, w).name)}"'
                    f' value="{value}"{checked}><span>{esc(w.text)}</span></label>')
        raise SystemExit(f"{w.name}: no way to draw a {tag}")

    def group(self, window, g, z):
        self.place(g, z)
        buttons = [w for w in window.widgets if w.kind == "QRadioButton" and group_of(window, w) is g]
        inner = "\n".join(self.control(window, b, i + 1, g.x, g.y) for i, b in enumerate(buttons))
        return (f'<div id="{g.name}" class="grupo" role="radiogroup" aria-labelledby="{g.name}-titulo"{self.aria(g)}>'
                f'<span id="{g.name}-titulo" class="titulo-grupo">{esc(g.text)}</span>\n{inner}\n</div>')

    def main_window(self):
        window = self.s.main
        z = {w.name: i + 1 for i, w in enumerate(window.widgets)}
        parts = []
        for w in document_order(window):
            if w.kind == "QGroupBox":
                parts.append(self.group(window, w, z[w.name]))
            else:
                parts.append(self.control(window, w, z[w.name]))
        self.rule(f"#{window.name}", width=f"{window.width}px", height=f"{window.height}px",
                  font=self.font_css(window.font))
        return "\n".join(parts)

    def about_window(self):
        window = self.s.about
        self.rule(f"#{window.name} .cliente", width=f"{window.width}px", height=f"{window.height}px",
                  font=self.font_css(window.font))
        labels = []
        for i, w in enumerate(window.widgets):
            ident = f"{window.name}-{w.name}"
            self.place(w, i + 1, sized=False, ident=ident)
            labels.append(f'<span id="{ident}" class="etiqueta">{esc(w.text)}</span>')
        # A reader says what the window holds when it opens, as it does for
        # the desktop's.
        described = " ".join(f"{window.name}-{w.name}" for w in window.widgets)
        return (f'<dialog id="{window.name}" class="ventana-dialogo" aria-labelledby="{window.name}-titulo"'
                f' aria-describedby="{described}">'
                f'<div class="barra"><span id="{window.name}-titulo" class="caption">{esc(window.title)}</span>'
                f'<button type="button" class="cerrar" aria-label="{CERRAR}" title="{CERRAR}">×</button></div>'
                f'<div class="cliente">{"".join(labels)}</div></dialog>')

    def write(self, out_dir, page_css):
        main = self.main_window()
        about = self.about_window()
        title = esc(self.s.main.title)
        fonts = "\n".join(
            f'<link rel="preload" href="fonts/{FACES[f]}" as="font" type="font/woff2" crossorigin>' for f in FIRST_FACES)
        page = f"""<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=400">
<meta http-equiv="Content-Security-Policy" content="{CSP}">
<title>{title}</title>
<meta name="theme-color" content="{self.s.background}">
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/ferquil-32.png" type="image/png">
<link rel="stylesheet" href="ferquil.css">
{fonts}
<link rel="modulepreload" href="ferquil.js">
<link rel="preload" href="ferquil.wasm" as="fetch" type="application/wasm" crossorigin>
<script type="module" src="ferquil.js"></script>
<noscript><link rel="stylesheet" href="sin-programa.css"></noscript>
</head>
<body>
<p id="sin-programa" class="aviso" hidden>{esc(SIN_PROGRAMA)}</p>
<noscript><p class="aviso">{esc(SIN_PROGRAMA)}</p></noscript>
<div id="fin" class="aviso" hidden><p id="fin-texto">{esc(TERMINADO)}</p><button type="button" id="otra-vez" class="boton" aria-describedby="fin-texto">{esc(OTRA_VEZ)}</button></div>
<div id="marco" class="marco">
<div class="barra"><h1 id="{self.s.main.name}-titulo" class="caption">{title}</h1></div>
<main id="{self.s.main.name}" class="ventana" aria-labelledby="{self.s.main.name}-titulo">
{main}
<div id="anuncios" class="solo-lector" role="status"></div>
</main>
</div>
<div id="menu-resultado" class="menu" role="menu" hidden><button type="button" role="menuitem" id="copiar">{esc(self.s.copy_text)}</button></div>
{about}
<dialog id="caja-error" class="ventana-dialogo" role="alertdialog" aria-labelledby="caja-error-titulo" aria-describedby="caja-error-texto">
<div class="barra"><span id="caja-error-titulo" class="caption">ferquil</span></div>
<div class="cliente"><p id="caja-error-texto"></p><button type="button" id="caja-error-ok" class="boton" autofocus>{ACEPTAR}</button></div>
</dialog>
</body>
</html>
"""
        faces = []
        for (family, bold, italic), file in FACES.items():
            faces.append(f'@font-face {{ font-family: "{family}"; src: url("fonts/{file}") format("woff2"); '
                         f'font-weight: {700 if bold else 400}; font-style: {"italic" if italic else "normal"}; '
                         f'font-display: swap; }}')
        css = "\n".join(faces) + "\n" + page_css + "\n/* From the windows' definitions */\n" + "\n".join(self.css) + "\n"
        with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as f:
            f.write(page)
        with open(os.path.join(out_dir, "ferquil.css"), "w", encoding="utf-8") as f:
            f.write(css)
        with open(os.path.join(out_dir, "sin-programa.css"), "w", encoding="utf-8") as f:
            f.write("#marco { display: none; }\n")
        with open(os.path.join(out_dir, "pictures.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(set(self.pictures))) + "\n")


# Only the page's own origin; the core is compiled in the page.
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
       "font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; "
       "base-uri 'none'; form-action 'none'")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    root, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "page.css"), encoding="utf-8") as f:
        page_css = f.read()
    Page(Source(root)).write(out, page_css)


if __name__ == "__main__":
    main()
