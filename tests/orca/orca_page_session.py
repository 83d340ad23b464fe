#!/usr/bin/env python3
"""Does a calculation on the browser page from the keyboard alone with the
Orca screen reader listening, and checks what Orca speaks at each step.

  orca_page_session.py SITE

SITE is the built page's folder. It is served on a free local port and
opened in Chromium as an app window, in Spanish, with its accessibility tree
on the accessibility bus, which Orca reads through AT-SPI. The desktop, the
buses, speech and Orca are those of the desktop program's session.

Orca reads a page in browse mode, where the arrow keys move its own cursor,
and switches to focus mode in a field or a list; the steps go as an Orca
user goes: a mode is chosen with Space after the arrow has reached it.
"""
import functools
import http.server
import os
import subprocess
import sys
import threading

from orca_harness import STEP_SECONDS, SYSTEM_PYTHON, Failure, keys, main, run, start_reader, typed

CHROMIUM = "/usr/bin/chromium"
# A first start of Chromium with a fresh profile is slow on a busy machine.
OPENING_SECONDS = 120

LIST_APPLICATIONS = """\
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
print(", ".join(repr(desktop.getChildAtIndex(i).name) for i in range(desktop.childCount)))
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    """The site on a free port of the loopback interface, from a thread of
    this process, so that it ends with it."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/"


def chromium_command(address, work):
    command = [CHROMIUM, "--user-data-dir=" + os.path.join(work, "chromium-profile"),
               "--no-first-run", "--no-default-browser-check", "--password-store=basic",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-gpu",
               # The page's tree is built from the start, not once Chromium
               # has noticed a screen reader.
               "--force-renderer-accessibility",
               # The interface's language, and the one pages are told, from
               # which the page takes its separators.
               "--lang=es-ES", "--accept-lang=es-ES",
               "--app=" + address]
    if os.geteuid() == 0:
        # Chromium's sandbox refuses to run as root.
        command.insert(1, "--no-sandbox")
    return command


def accessible_applications():
    listed = run([SYSTEM_PYTHON, "-c", LIST_APPLICATIONS], seconds=60)
    return (listed.stdout or listed.stderr).strip()


def calculation(site, work, processes):
    """Inside the private session bus: Orca, Chromium with the page, and the
    steps of a calculation."""
    speech = start_reader(work, processes)
    address = serve(site)
    browser = processes.start(chromium_command(address, work), stdout=open(os.path.join(work, "chromium.out"), "w"),
                              stderr=subprocess.STDOUT)

    def open_page():
        window = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ferquil$"],
                     seconds=OPENING_SECONDS).stdout.split()
        if not window:
            raise Failure("no window titled Ferquil")

    # The first field has the focus as the window shows; its name comes with
    # the core's first answer, which on a busy machine comes after Orca has
    # read the field by its label: the field is known by its description
    # here, and by its name from the steps below.
    opened = speech.step("the page opens", open_page, "Ferquil", "Escriba el valor y pulse Intro",
                         seconds=OPENING_SECONDS)
    if not opened:
        raise Failure("Orca said nothing about the page; applications on the accessibility bus: "
                      + accessible_applications())
    speech.step("25, Enter", typed("25", "Return"), "Sección, milímetros cuadrados", "50 porciento")
    speech.step("Shift+Tab back to the length", keys("shift+Tab"), "Longitud, metros", "25 m")
    speech.step("Tab to the section", keys("Tab"), "Sección, milímetros cuadrados")
    speech.step("1.5, Enter", typed("1.5", "Return"), "Nuevos Datos", "Resistencia: 0,30 Ohms",
                "100 porciento")
    speech.step("Enter on Nuevos Datos", keys("Return"), "Longitud, metros")
    speech.step("Tab to the modes", keys("Tab", "Tab", "Tab", "Tab"), "Datos de partida",
                "Longitud y Sección")
    speech.step("Down to the next mode", keys("Down"), "Resistencia y Sección")
    speech.step("Space on that mode", keys("space"), "Resistencia, ohmios", "Resistencia y Sección")
    speech.step("Tab to the material box", keys("Tab", "Tab", "Tab", "Tab", "Tab"), "Material", "Cobre")
    speech.step("Down in the material box", keys("Down"), "Bronce", "resistividad 0,02",
                "conductividad 50,00")
    # Typed into the material box instead, the letters would choose
    # materials: the refusal also tells that the focus went back to the field.
    speech.step("abc, Enter", typed("abc", "Return"), "Valor no válido")
    speech.step("F1", keys("F1"), "información", "Tavolen, programas técnicos")
    speech.step("Enter on the About window's close button", keys("Return"), "Resistencia, ohmios")
    # An app window is one a page may close: the program ends as on the
    # desktop, and Chromium with its last window.
    speech.step("Escape", keys("Escape"))
    try:
        code = browser.wait(timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the page's window did not close on Escape")
    if code != 0:
        raise Failure(f"Chromium ended with code {code}")
    speech.check()


if __name__ == "__main__":
    if len(sys.argv) == 2 and not os.path.isfile(os.path.join(sys.argv[1], "index.html")):
        print(f"FAIL: no index.html in {sys.argv[1]}", file=sys.stderr)
        sys.exit(1)
    sys.exit(main(__file__, __doc__, calculation))
