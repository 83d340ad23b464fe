#!/usr/bin/env python3
"""Does a calculation from the keyboard alone with the Orca screen reader
listening, and checks what Orca speaks at each step.

  orca_session.py PROGRAM

The program, Orca and speech-dispatcher run in Spanish in a private X server
with a window manager, inside one private session bus with its own
accessibility bus; speech goes to ALSA's null device. Every wait is bounded,
and everything started here is stopped by its process id at the end. With
FERQUIL_ORCA_KEEP set, the work folder with Orca's debug file is kept.
"""
import subprocess
import sys

from orca_harness import STARTUP_SECONDS, STEP_SECONDS, Failure, keys, main, run, start_reader, typed


def calculation(program, work, processes):
    """Inside the private session bus: Orca, the program, and the steps of a
    calculation."""
    speech = start_reader(work, processes)

    program_process = []

    def start_program():
        program_process.append(processes.start([program]))
        window = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Ferquil$"],
                     seconds=STARTUP_SECONDS).stdout.split()
        if not window:
            raise Failure("no window titled Ferquil")

    speech.step("the window opens", start_program, "Ferquil", "Longitud, metros")
    speech.step("25, Enter", typed("25", "Return"), "Sección, milímetros cuadrados")
    speech.step("1.5, Enter", typed("1.5", "Return"), "Nuevos Datos", "Resistencia: 0,30 Ohms")
    speech.step("Enter on Nuevos Datos", keys("Return"), "Longitud, metros")
    speech.step("Tab to the modes", keys("Tab", "Tab", "Tab", "Tab"), "Longitud y Sección",
                "Datos de partida")
    speech.step("Down on a mode button", keys("Down"), "Resistencia y Sección", "Resistencia, ohmios")
    speech.step("Shift+Tab to the material box", keys("shift+Tab"), "Cobre")
    speech.step("Down in the material box", keys("Down"), "Bronce", "resistividad 0,02",
                "conductividad 50,00", "Resistencia, ohmios")
    speech.step("abc, Enter", typed("abc", "Return"), "Valor no válido")
    speech.step("F1", keys("F1"), "información", "Tavolen")
    speech.step("Alt+F4 on the About window", keys("alt+F4"), "Ferquil")
    speech.step("Escape", keys("Escape"))
    try:
        code = program_process[0].wait(timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end on Escape")
    if code != 0:
        raise Failure(f"the program ended with code {code}")
    speech.check()


if __name__ == "__main__":
    sys.exit(main(__file__, __doc__, calculation))
