#!/usr/bin/env python3
"""Completes the page's folder: the script, the pictures, the icons, the
manifest, the core, and last the service worker, whose cache is named
after everything else's content.

    make_site.py SOURCE_DIR SITE_DIR [CORE_WASM]

SITE_DIR already holds what generate_page.py and make_fonts.py wrote.
Needs rsvg-convert (librsvg2-bin) for the icons.
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_page import Source  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_SIZES = (32, 192, 512)
# The icon on a safe-zone background for masks: the central 80 % circle
# holds the whole picture.
MASKABLE_MARGIN = 0.39


def rasterise(svg_text, size, out):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out],
                   input=svg_text.encode(), check=True)


def icons(root, site, background):
    with open(os.path.join(root, "ui", "pictures", "hicolor", "scalable", "ferquil.svg"), encoding="utf-8") as f:
        svg = f.read()
    inner = svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]
    side = 256
    margin = round(side * MASKABLE_MARGIN)
    whole = side + 2 * margin
    maskable = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{whole}" height="{whole}" '
                f'viewBox="{-margin} {-margin} {whole} {whole}"><rect x="{-margin}" y="{-margin}" '
                f'width="{whole}" height="{whole}" fill="{background}"/>{inner}</svg>')
    os.makedirs(os.path.join(site, "icons"), exist_ok=True)
    made = []
    for size in ICON_SIZES:
        name = f"icons/ferquil-{size}.png"
        rasterise(svg, size, os.path.join(site, name))
        made.append(name)
    for size in (192, 512):
        name = f"icons/ferquil-maskable-{size}.png"
        rasterise(maskable, size, os.path.join(site, name))
        made.append(name)
    return made


def manifest(source, site):
    data = {
        "id": "./",
        "name": source.main.title,
        "short_name": source.main.title,
        "lang": "es",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "theme_color": source.background,
        "background_color": "#efefef",
        "icons": [
            {"src": "icons/ferquil-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icons/ferquil-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icons/ferquil-maskable-192.png", "sizes": "192x192", "type": "image/png", "purpose": "maskable"},
            {"src": "icons/ferquil-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
        ],
    }
    with open(os.path.join(site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


INSTALL_ONLY = {"icons/ferquil-512.png", "icons/ferquil-maskable-192.png", "icons/ferquil-maskable-512.png"}


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    root, site = sys.argv[1:3]
    wasm = sys.argv[3] if len(sys.argv) == 4 else ""
    source = Source(root)
    shutil.copyfile(os.path.join(HERE, "ferquil.js"), os.path.join(site, "ferquil.js"))
    os.makedirs(os.path.join(site, "pictures"), exist_ok=True)
    with open(os.path.join(site, "pictures.txt"), encoding="utf-8") as f:
        pictures = f.read().split()
    os.remove(os.path.join(site, "pictures.txt"))
    for name in pictures:
        shutil.copyfile(os.path.join(root, "ui", "pictures", name), os.path.join(site, "pictures", name))
    icons(root, site, source.background)
    manifest(source, site)
    if wasm:
        shutil.copyfile(wasm, os.path.join(site, "ferquil.wasm"))
    # Every file the page may ask for (the browser reads the manifest's
    # first icon with it), but the worker itself, the page without
    # JavaScript's own style, which a worker never serves, and the icons
    # only an installation reads.
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel not in ("sw.js", "sin-programa.css") and not rel.endswith(".txt") and rel not in INSTALL_ONLY:
                files.append(rel)
    files.sort()
    digest = hashlib.sha256()
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            digest.update(rel.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(os.path.join(HERE, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@CACHE@", f"ferquil-{digest.hexdigest()[:16]}").replace("[/* @FILES@ */]", json.dumps(files))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
