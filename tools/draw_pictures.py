#!/usr/bin/env python3
"""Draws every picture of Ferquil's windows into ui/pictures/.

Run from anywhere: python3 tools/draw_pictures.py
The pictures are committed, so a build never runs this; run it again after
changing a drawing here and commit the script with what it wrote. Every file
is rewritten, byte for byte the same on each run.

Needs (Debian): python3, librsvg2-bin (rsvg-convert), imagemagick (convert)
fontconfig (fc-match) and fonts-dejavu-core (DejaVu Sans and Serif).

What it writes into ui/pictures/, PNG files the program reads with their
format named (Qt decodes PNG itself, without probing its image plugins):
- computer.png     window and program icon, 32 px in 16 colours;
                   computer@2x.png the 64 px one
- information.png  open book with a pen, 32 px in 16 colours;
                   information@2x.png 64 px, information@3x.png 96 px
- enter.png        the Enter-key arrow, 32 px in 16 colours; enter@2x.png 64 px,
                   enter@3x.png 96 px
- logo.png, formula1-3.png, conductividad.png and their @2x and @3x
  pictures, the pixels of the JPEG pictures below as a JPEG decoder gives
  them (the @3x ones, which only the browser page shows, from JPEGs that
  are not kept)
- hicolor/<N>x<N>/ferquil.png and hicolor/scalable/ferquil.svg, the desktop
  icon of the program
- pictures.qrc     the resource list the windows load the pictures from

and into tests/ui/pictures/ the same pictures in the formats the windows were
designed with, which the window tests compare the screen against:
- computer.ico (32 px in 16 colours plus a 32 px monochrome image),
  information.ico (48, 32 and 16 px), enter.ico, and their @2x icons with
  each size doubled
- logo.jpg, formula1-3.jpg, conductividad.jpg and their @2x pictures,
  baseline JPEGs at their exact sizes
- reference.qrc    their resource list, under the same prefix

The icons are drawn on a 32-unit grid and rasterised without antialiasing at
each size, with one-pixel outlines at every size, so the double-size images
gain detail instead of being enlarged copies; the 16 px images are drawn
pixel by pixel. Text is rendered by FreeType at the final size.
"""

import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "ui", "pictures")
REFERENCE = os.path.join(ROOT, "tests", "ui", "pictures")

# The classic 16-colour palette, in the order Windows icons use it.
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = (
    "#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080", "#c0c0c0")
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = (
    "#808080", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#ff00ff", "#00ffff", "#ffffff")

WORK = tempfile.mkdtemp(prefix="ferquil-pictures-")


def run(*args):
    return subprocess.run(args, stdout=subprocess.PIPE, check=True).stdout


def rasterise(svg, width, height):
    """Renders SVG text to straight (not premultiplied) RGBA bytes."""
    src = os.path.join(WORK, "in.svg")
    png = os.path.join(WORK, "out.png")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    run("rsvg-convert", "-w", str(width), "-h", str(height), "-o", png, src)
    data = run("convert", png, "-depth", "8", "rgba:-")
    assert len(data) == width * height * 4, (width, height, len(data))
    return data


PNG_COLOUR_TYPES = {1: 0, 3: 2, 4: 6}   # channels: grey, RGB, RGBA


def write_png(path, width, height, pixels, channels=4):
    """A plain 8-bit PNG without time stamps, so reruns give the same bytes."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    stride = width * channels
    assert len(pixels) == stride * height, (path, len(pixels))
    raw = b"".join(b"\x00" + pixels[y * stride:(y + 1) * stride] for y in range(height))
    data = (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, PNG_COLOUR_TYPES[channels], 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


# ----------------------------------------------------------------- icons

def palette_indices(rgba, width, height):
    """Maps every pixel onto the 16 colours; None marks a transparent pixel."""
    out = []
    for i in range(width * height):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        if a < 128:
            out.append(None)
            continue
        best = min(range(16), key=lambda n: (VGA[n][0] - r) ** 2 + (VGA[n][1] - g) ** 2
                   + (VGA[n][2] - b) ** 2)
        out.append(best)
    return out


def indices_to_rgba(idx):
    out = bytearray()
    for n in idx:
        out += bytes((0, 0, 0, 0)) if n is None else bytes(VGA[n] + (255,))
    return bytes(out)


def mono_from(idx):
    """Monochrome image: dark colours turn black, light ones white."""
    out = []
    for n in idx:
        if n is None:
            out.append(None)
        else:
            r, g, b = VGA[n]
            out.append(1 if 0.299 * r + 0.587 * g + 0.114 * b >= 100 else 0)
    return out


def bmp_rows(bits_per_pixel, width, height, values):
    """Bottom-up rows, each padded to 4 bytes, as the icon format stores them."""
    stride = ((width * bits_per_pixel + 31) // 32) * 4
    out = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            v = values[y * width + x]
            bit = x * bits_per_pixel
            shift = 8 - bits_per_pixel - (bit % 8)
            row[bit // 8] |= v << shift
        out += row
    return bytes(out)


def icon_image(size, idx, mono):
    """One icon image: header, palette, colour bits and transparency mask."""
    if mono:
        bpp, colours = 1, [(0, 0, 0), (255, 255, 255)]
    else:
        bpp, colours = 4, VGA
    colour = bmp_rows(bpp, size, size, [0 if n is None else n for n in idx])
    mask = bmp_rows(1, size, size, [1 if n is None else 0 for n in idx])
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(colour) + len(mask), 0, 0, len(colours), 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    return bpp, len(colours), header + pal + colour + mask


def write_ico(path, images):
    """images: list of (size, indices, mono)."""
    blobs = [icon_image(size, idx, mono) for size, idx, mono in images]
    out = struct.pack("<HHH", 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for (size, _, _), (bpp, ncol, blob) in zip(images, blobs):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, ncol % 256, 0, 1, bpp,
                           len(blob), offset)
        offset += len(blob)
    out += b"".join(blob for _, _, blob in blobs)
    with open(path, "wb") as f:
        f.write(out)


def fmt(pts):
    return " ".join(f"{x:g},{y:g}" for x, y in pts)


def inset(pts, d):
    """Moves every edge of a simple polygon d inwards (mitred corners)."""
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]))
    sign = 1 if area > 0 else -1
    lines = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * sign, dx / n * sign          # inward normal
        lines.append(((x0 + nx * d, y0 + ny * d), (dx, dy)))
    out = []
    for i in range(len(lines)):
        (p, r), (q, s) = lines[i - 1], lines[i]
        den = r[0] * s[1] - r[1] * s[0]
        if abs(den) < 1e-9:
            out.append(q)
            continue
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / den
        out.append((p[0] + r[0] * t, p[1] + r[1] * t))
    return out


class Pixels:
    """Collects SVG shapes for an icon of `size` pixels drawn on a 32-unit grid.

    Shape corners are snapped to whole pixels and outlines are one pixel wide
    at every size. With crisp=False the shapes keep their exact places and
    are antialiased, for the scalable icon.
    """

    def __init__(self, size, crisp=True, outline=1.0):
        self.size = size
        self.k = size / 32.0
        self.crisp = crisp
        self.ow = outline
        self.items = []

    def p(self, v):
        v = v * self.k
        if self.crisp:
            return math.floor(v + 0.5)
        v = round(v, 3)
        return int(v) if v == int(v) else v

    def rect(self, x0, y0, x1, y1, fill):
        a, b, c, d = self.p(x0), self.p(y0), self.p(x1), self.p(y1)
        if c > a and d > b:
            self.items.append(f'<rect x="{a}" y="{b}" width="{c - a}" height="{d - b}" fill="{fill}"/>')

    def box(self, x0, y0, x1, y1, fill, line=BLACK):
        """Filled rectangle with a one-pixel outline inside its edges."""
        a, b, c, d = self.p(x0), self.p(y0), self.p(x1), self.p(y1)
        o = self.ow
        self.items.append(f'<rect x="{a}" y="{b}" width="{c - a}" height="{d - b}" fill="{line}"/>')
        self.items.append(f'<rect x="{a + o}" y="{b + o}" width="{c - a - 2 * o}" '
                          f'height="{d - b - 2 * o}" fill="{fill}"/>')

    def poly(self, pts, fill, line=BLACK):
        """Filled polygon with an outline one pixel wide inside its edges."""
        pts = [(self.p(x), self.p(y)) for x, y in pts]
        if line:
            self.items.append(f'<polygon points="{fmt(pts)}" fill="{line}"/>')
            pts = inset(pts, self.ow)
        self.items.append(f'<polygon points="{fmt(pts)}" fill="{fill}"/>')

    def bevel(self, pts, fill, light, dark, line=BLACK, nudge=0.0):
        """Outlined polygon lit from the top left: a one-pixel light band along
        its upper and left edges and a dark one along the others. Corners are
        snapped to pixel edges and then moved by nudge pixels, which keeps
        45-degree edges off the pixel centres so they step one pixel at a time."""
        outer = [(self.p(x) + nudge, self.p(y)) for x, y in pts]
        one, two = inset(outer, self.ow), inset(outer, 2 * self.ow)
        shifted = [(x - self.ow, y - self.ow) for x, y in one]
        cid = f"clip{len(self.items)}"
        self.items += [
            f'<polygon points="{fmt(outer)}" fill="{line}"/>',
            f'<clipPath id="{cid}"><polygon points="{fmt(one)}"/></clipPath>',
            f'<g clip-path="url(#{cid})">',
            f'<polygon points="{fmt(one)}" fill="{dark}"/>',
            f'<polygon points="{fmt(shifted)}" fill="{light}"/>',
            f'<polygon points="{fmt(two)}" fill="{fill}"/>',
            '</g>']

    def path(self, d, fill="none", line=BLACK, width=None):
        w = self.ow if width is None else width
        self.items.append(f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{w}"/>')

    def hline(self, x0, x1, y, colour):
        a, c, b = self.p(x0), self.p(x1), self.p(y)
        self.items.append(f'<rect x="{a}" y="{b}" width="{max(c - a, 1)}" height="{self.ow}" fill="{colour}"/>')

    def vline(self, x, y0, y1, colour):
        a, b, d = self.p(x), self.p(y0), self.p(y1)
        self.items.append(f'<rect x="{a}" y="{b}" width="{self.ow}" height="{max(d - b, 1)}" fill="{colour}"/>')

    def svg(self):
        mode = ' shape-rendering="crispEdges"' if self.crisp else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size}" height="{self.size}" '
                f'viewBox="0 0 {self.size} {self.size}"{mode}>\n'
                + "\n".join(self.items) + "\n</svg>\n")


def draw_computer(c):
    if c.size <= 16:
        draw_pixels(c, COMPUTER16)
        return
    big = c.size >= 64
    px = 1 / c.k                        # one pixel in grid units
    # The boxed program beside the computer: a package seen from its front
    # left corner, lid lit from above.
    c.poly([(21, 12), (24, 8), (32, 8), (29, 12)], AQUA)
    c.poly([(28, 12), (32, 8), (32, 26), (28, 30)], NAVY)
    c.box(21, 11.5 if big else 11, 29, 30, BLUE)
    c.rect(22, 16, 28, 21, YELLOW)
    c.rect(23, 17, 25, 20, RED)
    if big:
        c.hline(25.5, 27.5, 17.5, BLACK)
        c.hline(25.5, 27, 19, BLACK)
        c.hline(22.5, 27.5, 24, AQUA)
        c.hline(22.5, 26, 25.5, AQUA)
    else:
        c.hline(22, 27, 24, AQUA)
    # The desktop case under the monitor, floppy slot and power light.
    c.box(0, 20, 20, 28, SILVER)
    c.hline(1, 19, 21, WHITE)
    c.vline(1, 21, 27, WHITE)
    c.hline(1, 19, 27 - px, GREY)
    c.vline(19 - px, 21, 27, GREY)
    c.rect(11, 23, 18, 24, BLACK)
    if big:
        c.hline(11, 18, 24, WHITE)
        c.hline(15, 17, 25.5, GREY)
    c.rect(3, 23, 5, 24, LIME)
    # The monitor standing on the case.
    c.rect(7, 18, 13, 20, BLACK)
    c.rect(8, 18, 12, 20, GREY)
    c.box(1, 1, 19, 19, SILVER)
    c.hline(2, 18, 2, WHITE)
    c.vline(2, 2, 18, WHITE)
    c.hline(2, 18, 18 - px, GREY)
    c.vline(18 - px, 2, 18, GREY)
    if big:
        c.box(3.5, 3.5, 16.5, 15.5, NAVY, GREY)
        for y, x1 in ((5.5, 11.5), (7, 13.5), (8.5, 10), (10, 12.5)):
            c.hline(5.5, x1, y, AQUA)
        c.rect(5.5, 12, 6.5, 13, WHITE)
        c.rect(15, 16.5, 16, 17.5, LIME)
    else:
        c.box(4, 4, 16, 15, NAVY, GREY)
        for y, x1 in ((6, 11), (8, 13), (10, 10)):
            c.hline(6, x1, y, AQUA)
        c.rect(6, 12, 7, 13, WHITE)
        c.rect(15, 16, 16, 17, LIME)


BOOK16 = """
..............kk
.............kbk
.kkkkk..kkkkkbk.
kwwwwwk.kwwwkbkk
kwgggwwkwwwkbkwk
kwwwwwwkwwkykwwk
kwgggwwkwgkkggwk
kwwwwwwkwwwwwwwk
kwgggwwkwggggwwk
kwwwwwwkwwwwwwwk
kwgggwwkwgggwwwk
kwwwwwwkwwwwwwwk
kkkkkkkkkkkkkkkk
kmmmmmmmmmmmmmmk
.kkkkkkkkkkkkkk.
................
"""
COMPUTER16 = """
................
kkkkkkkkkk......
kwwwwwwwsk..kkkk
kwnnnnnngk.kaaak
kwnaannngk.kkkkn
kwnnnnnngk.kbbkn
kwnaaanngk.kbbkn
kwnnnnnngk.kyrkn
kssssssLgk.kyykn
kkkkkkkkkk.kbbkn
...kggk....kbbkn
kkkkkkkkkkkkbbkn
kLssskkksgkkaakn
kgggggggggkkbbkn
kkkkkkkkkkkkkkk.
................
"""
PIXEL_COLOURS = {"k": BLACK, "w": WHITE, "s": SILVER, "g": GREY, "m": MAROON, "n": NAVY,
                 "b": BLUE, "a": AQUA, "y": YELLOW, "r": RED, "L": LIME}


def draw_pixels(c, art):
    """A drawing given pixel by pixel, for the smallest size."""
    for y, row in enumerate(art.strip().splitlines()):
        for x, ch in enumerate(row):
            if ch != ".":
                c.items.append(f'<rect x="{x}" y="{y}" width="1" height="1" fill="{PIXEL_COLOURS[ch]}"/>')


def draw_enter(c):
    # The Enter sign: the shaft runs right to left into the arrowhead and its
    # tail bends up at the right. A grey shadow lifts it off the background.
    pts = [(2, 19), (11, 10), (11, 16), (23, 16), (23, 4), (30, 4), (30, 23), (11, 23), (11, 28)]
    s = 1.5 if c.size >= 64 else 2
    c.poly([(x + s, y + s) for x, y in pts], GREY, None)
    c.bevel(pts, RED, WHITE, MAROON, nudge=-0.25)


def draw_book(c):
    """An open book lying slightly tilted, a fountain pen across its right page."""
    n = c.size
    if n <= 16:
        draw_pixels(c, BOOK16)
        return
    px = 1 / c.k
    # Cover, then the edges of the leaves under each page, then the pages
    # curving up from the spine.
    left = [(1, 7), (5, 5), (11, 5.5), (16, 8), (16, 25), (11, 22.5), (5, 22), (1, 23)]

    def mirror(pts):
        return [(32 - x, y) for x, y in reversed(pts)]

    def lower(pts, d, grow):
        return [(x - grow if x < 16 else x, y + d) for x, y in pts]
    cover = lower(left, 4, 1)
    c.poly(cover, MAROON)
    c.poly(mirror(cover), MAROON)
    leaves = lower(left, 2, 0)
    c.poly(leaves, SILVER)
    c.poly(mirror(leaves), SILVER)
    c.poly(left, WHITE)
    c.poly(mirror(left), WHITE)
    # Lines of text, every other pixel row at 32 px, a little wider apart above.
    step = 2 * px if n <= 32 else 3 * px if n <= 64 else 4 * px
    y = 9.0
    while y < 20.5:
        c.hline(4, 13, y, GREY)
        c.hline(19, 24 if y < 14 else 28, y, GREY)
        y += step
    # Shade in the fold.
    c.vline(16 - px, 8.5, 25, SILVER)
    c.vline(16 + px, 8.5, 25, SILVER)
    # The pen, from its cap at the top right down to its nib on the page.
    a = math.radians(-50)
    ux, uy = math.cos(a), math.sin(a)     # along the pen, towards the cap
    vx, vy = -uy, ux                      # across it
    tip = (17.5, 21.5)
    w = 1.9 if n > 32 else 2.4

    def at(t, s):
        return (tip[0] + ux * t + vx * s, tip[1] + uy * t + vy * s)
    c.poly([at(0, 0), at(7, -w + 0.3), at(7, w - 0.3)], YELLOW)
    c.poly([at(6, -w), at(19.5, -w), at(21, 0), at(19.5, w), at(6, w)], BLUE)
    c.poly([at(13, -w), at(14.5, -w), at(14.5, w), at(13, w)], YELLOW)
    if n >= 48:
        # Highlight along the barrel and the slit of the nib.
        p1, p2 = at(15.5, -w + 2 * px), at(19, -w + 2 * px)
        c.path(f"M {c.p(p1[0]):g} {c.p(p1[1]):g} L {c.p(p2[0]):g} {c.p(p2[1]):g}", line=AQUA)
        q1, q2 = at(1.5, 0), at(5, 0)
        c.path(f"M {c.p(q1[0]):g} {c.p(q1[1]):g} L {c.p(q2[0]):g} {c.p(q2[1]):g}", line=OLIVE)


def icon_indices(draw, size):
    c = Pixels(size)
    draw(c)
    return palette_indices(rasterise(c.svg(), size, size), size, size)


def write_icon_png(name, idx, size):
    write_png(os.path.join(OUT, name), size, size, indices_to_rgba(idx))


def make_icons():
    comp32 = icon_indices(draw_computer, 32)
    write_ico(os.path.join(REFERENCE, "computer.ico"), [(32, comp32, False), (32, mono_from(comp32), True)])
    comp64 = icon_indices(draw_computer, 64)
    write_ico(os.path.join(REFERENCE, "computer@2x.ico"), [(64, comp64, False), (64, mono_from(comp64), True)])
    write_icon_png("computer.png", comp32, 32)
    write_icon_png("computer@2x.png", comp64, 64)

    # The 32 px image comes first: a plain one-image load gets the size the
    # window shows.
    book = {n: icon_indices(draw_book, n) for n in (16, 32, 48, 64, 96)}
    write_ico(os.path.join(REFERENCE, "information.ico"), [(n, book[n], False) for n in (32, 48, 16)])
    write_ico(os.path.join(REFERENCE, "information@2x.ico"), [(n, book[n], False) for n in (64, 96, 32)])
    write_icon_png("information.png", book[32], 32)
    write_icon_png("information@2x.png", book[64], 64)
    write_icon_png("information@3x.png", book[96], 96)

    enter = {n: icon_indices(draw_enter, n) for n in (32, 64, 96)}
    write_ico(os.path.join(REFERENCE, "enter.ico"), [(32, enter[32], False)])
    write_ico(os.path.join(REFERENCE, "enter@2x.ico"), [(64, enter[64], False)])
    write_icon_png("enter.png", enter[32], 32)
    write_icon_png("enter@2x.png", enter[64], 64)
    write_icon_png("enter@3x.png", enter[96], 96)

    # Desktop icon of the program: the crisp pixel drawings up to 64 px, where
    # a smooth rendering would blur, the smooth drawing above that.
    scalable = Pixels(256, crisp=False, outline=5)
    draw_computer(scalable)
    svg = scalable.svg()
    os.makedirs(os.path.join(OUT, "hicolor", "scalable"), exist_ok=True)
    with open(os.path.join(OUT, "hicolor", "scalable", "ferquil.svg"), "w", encoding="utf-8") as f:
        f.write(svg)
    for n in (16, 32, 48, 64, 128, 256):
        d = os.path.join(OUT, "hicolor", f"{n}x{n}")
        os.makedirs(d, exist_ok=True)
        if n <= 64:
            rgba = indices_to_rgba(icon_indices(draw_computer, n))
        else:
            rgba = rasterise(svg, n, n)
        write_png(os.path.join(d, "ferquil.png"), n, n, rgba)


# ------------------------------------------------------- formulas and logo

def font_file(pattern, name):
    """The installed file of a DejaVu face, found through fontconfig."""
    path = run("fc-match", "-f", "%{file}", pattern).decode("utf-8")
    if os.path.basename(path) != name:
        sys.exit(f"draw_pictures: {name} is missing (install fonts-dejavu-core)")
    return path


ITALIC = font_file("DejaVu Serif:italic", "DejaVuSerif-Italic.ttf")   # variables, ρ among them
UPRIGHT = font_file("DejaVu Serif", "DejaVuSerif.ttf")                # digits and operators
SANS_BOLD = font_file("DejaVu Sans:bold", "DejaVuSans-Bold.ttf")

_metrics = {}


def glyph(font, size, s):
    """Advance and ink box (left, bottom, right, top; y up from the baseline)."""
    key = (font, size, s)
    if key not in _metrics:
        err = subprocess.run(["convert", "xc:", "-font", font, "-pointsize", str(size),
                              "-debug", "annotate", "-annotate", "0", s, "null:"],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True).stderr
        line = [l for l in err.decode("utf-8").splitlines() if "Metrics:" in l][0]
        adv = float(re.search(r"origin: ([-\d.]+),", line).group(1))
        b = re.search(r"bounds: ([-\d.]+),([-\d.]+)\s+([-\d.]+),([-\d.]+)", line).groups()
        _metrics[key] = (adv,) + tuple(float(v) for v in b)
    return _metrics[key]


FS = 14          # formula font size in pixels at 1x


# The scales each JPEG picture is drawn at, and where its JPEG goes: the
# window tests compare the screen with the 1x and 2x ones; the 3x pictures
# are for the page on screens of three device pixels to the pixel, and
# their JPEG is only the step that gives them the same look.
SCALES = ((1, "", REFERENCE), (2, "@2x", REFERENCE), (3, "@3x", WORK))


def png_from_jpeg(stem, width, height, channels, folder=REFERENCE):
    """The pixels a JPEG decoder gives for a reference picture, as a PNG."""
    pixels = run("convert", os.path.join(folder, stem + ".jpg"), "-depth", "8", channels + ":-")
    write_png(os.path.join(OUT, stem + ".png"), width, height, pixels, 1 if channels == "gray" else 3)


def formula(name, width, height, tokens, gaps):
    """Writes a formula picture at 1x and 2x.

    tokens: (text, font) pairs laid out left to right, or ("frac", top, bottom)
    with top and bottom lists of pairs. gaps: the pixel gap before each token
    at 1x. Text is rendered by FreeType at the final size, hinted and
    antialiased, black on white; the whole formula is centred in the picture.
    """
    for scale, suffix, folder in SCALES:
        size = FS * scale
        pad = 2 * scale          # between the fraction bar and its text
        over = 2 * scale         # how far the bar reaches past its text
        thick = scale

        def run_of(items):
            """Lays out pairs at their ink boxes: (width, bottom, top, placed)."""
            x, placed, lo, hi = 0.0, [], 0.0, 0.0
            for i, (t, f) in enumerate(items):
                if i:
                    x += 3 * scale
                adv, l, b, r, tp = glyph(f, size, t)
                placed.append((x - l, t, f))
                x += r - l
                lo, hi = min(lo, b), max(hi, tp)
            return x, lo, hi, placed

        # Horizontal layout and the vertical extent relative to the bar.
        eq = glyph(UPRIGHT, size, "=")
        axis = (eq[2] + eq[4]) / 2          # height of the maths axis over the baseline
        parts, x = [], 0.0
        top = bottom = 0.0                  # ink extent above / below the bar centre
        for tok, gap in zip(tokens, gaps):
            x += gap * scale
            if tok[0] == "frac":
                wt, lot, hit, pt = run_of(tok[1])
                wb, lob, hib, pb = run_of(tok[2])
                wbar = max(wt, wb) + 2 * over
                parts.append(("frac", x, wbar, (wt, lot, pt), (wb, hib, pb)))
                top = max(top, thick / 2 + pad + (hit - lot))
                bottom = max(bottom, thick / 2 + pad + (hib - lob))
                x += wbar
            else:
                w, lo, hi, placed = run_of([tok])
                parts.append(("text", x, placed))
                top, bottom = max(top, hi - axis), max(bottom, axis - lo)
                x += w
        W, H = width * scale, height * scale
        x0 = round((W - x) / 2)
        bar_y = round((H - (top + bottom)) / 2 + top - thick / 2)   # first row of the bar
        centre = bar_y + thick / 2
        args = ["convert", "-size", f"{W}x{H}", "xc:white", "-fill", "black"]

        def put(px, baseline, placed):
            for dx, t, f in placed:
                args.extend(["-font", f, "-pointsize", str(size),
                             "-annotate", f"+{round(px + dx)}+{round(baseline)}", t])
        for part in parts:
            if part[0] == "text":
                put(x0 + part[1], centre + axis, part[2])
            else:
                _, px, wbar, (wt, lot, pt), (wb, hib, pb) = part
                args.extend(["+antialias", "-draw",
                             f"rectangle {x0 + round(px)},{bar_y} "
                             f"{x0 + round(px + wbar) - 1},{bar_y + thick - 1}", "-antialias"])
                put(x0 + px + (wbar - wt) / 2, bar_y - pad + lot, pt)
                put(x0 + px + (wbar - wb) / 2, bar_y + thick + pad + hib, pb)
        args += ["-colorspace", "Gray", "-interlace", "none", "-quality", "100", "-strip",
                 "jpeg:" + os.path.join(folder, f"{name}{suffix}.jpg")]
        run(*args)
        png_from_jpeg(f"{name}{suffix}", W, H, "gray", folder)


def logo():
    """Tavolen's banner: a copper disc with a spark beside the name."""
    w, h = 97, 22
    for scale, suffix, folder in SCALES:
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * scale}" height="{h * scale}" '
               f'viewBox="0 0 {w} {h}">\n'
               '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
               '<stop offset="0" stop-color="#0b2a6f"/><stop offset="1" stop-color="#1f5fbf"/>'
               '</linearGradient>'
               '<linearGradient id="c" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#ffd27a"/><stop offset="1" stop-color="#d9781a"/>'
               '</linearGradient></defs>\n'
               f'<rect width="{w}" height="{h}" fill="url(#g)"/>\n'
               '<circle cx="11" cy="11" r="8.5" fill="url(#c)" stroke="#ffffff" stroke-width="1"/>\n'
               '<path d="M12.5 4.5 L7 12 H10.5 L9 17.5 L15 9.5 H11.5 Z" fill="#0b2a6f"/>\n'
               f'<rect x="23" y="18" width="70" height="{1 / scale:g}" fill="#ffb347"/>\n'
               '</svg>\n')
        rgba = rasterise(svg, w * scale, h * scale)
        src = os.path.join(WORK, "logo.png")
        write_png(src, w * scale, h * scale, rgba)
        size = 15 * scale
        adv = glyph(SANS_BOLD, size, "Tavolen")[0]
        x = round(58 * scale - adv / 2)
        run("convert", src, "-alpha", "off", "-fill", "white", "-font", SANS_BOLD,
            "-pointsize", str(size), "-annotate", f"+{x}+{16 * scale}", "Tavolen",
            "-interlace", "none", "-sampling-factor", "1x1", "-quality", "100", "-strip",
            "jpeg:" + os.path.join(folder, f"logo{suffix}.jpg"))
        png_from_jpeg(f"logo{suffix}", w * scale, h * scale, "rgb", folder)


def make_pictures():
    R, L, S, RHO = ("R", ITALIC), ("L", ITALIC), ("S", ITALIC), ("ρ", ITALIC)
    EQ, DOT, ONE = ("=", UPRIGHT), ("·", UPRIGHT), ("1", UPRIGHT)
    formula("formula1", 72, 42, [R, EQ, RHO, DOT, ("frac", [L], [S])], [0, 5, 5, 4, 3])
    formula("formula2", 66, 43, [L, EQ, ("frac", [R, DOT, S], [RHO])], [0, 5, 4])
    formula("formula3", 67, 41, [S, EQ, RHO, DOT, ("frac", [L], [R])], [0, 5, 5, 4, 3])
    formula("conductividad", 44, 42, [("frac", [ONE], [RHO])], [0])
    logo()


def write_qrc(path, names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/pictures">']
    for n in names:
        stem, ext = n.rsplit(".", 1)
        lines.append(f"    <file>{n}</file>")
        lines.append(f"    <file>{stem}@2x.{ext}</file>")
    lines += ["</qresource>", "</RCC>", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def make_qrc():
    stems = ["computer", "information", "enter", "logo", "formula1", "formula2", "formula3",
             "conductividad"]
    write_qrc(os.path.join(OUT, "pictures.qrc"), [s + ".png" for s in stems])
    write_qrc(os.path.join(REFERENCE, "reference.qrc"),
              [s + (".ico" if s in ("computer", "information", "enter") else ".jpg") for s in stems])


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(REFERENCE, exist_ok=True)
    try:
        make_icons()
        make_pictures()
        make_qrc()
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
