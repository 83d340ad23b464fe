#!/usr/bin/env python3
"""Starts Orca with its debug file written line by line, minding only the
other Orcas of its own session.

Orca opens its --debug-file with Python's default block buffering, so what it
said would reach the file only in large chunks, or never when it is killed.
This opens that one file line-buffered and then runs Orca as usual:
  orca_line_buffered.py [orca options] --debug-file=FILE

Orca also refuses to start while any other Orca of the same user runs, even
one reading another private session on another X server; here only an Orca
on this session's bus counts.
"""
import builtins
import os
import runpy
import subprocess
import sys

ORCA = "/usr/bin/orca"

debug_file = next(arg.split("=", 1)[1] for arg in sys.argv if arg.startswith("--debug-file="))
open_as_usual = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return open_as_usual(file, mode, buffering=1, encoding="utf-8")
    return open_as_usual(file, mode, *args, **kwargs)


def session_bus(pid):
    try:
        with open_as_usual(f"/proc/{pid}/environ", "rb") as environ:
            entries = environ.read().split(b"\0")
    except OSError:
        return None
    prefix = b"DBUS_SESSION_BUS_ADDRESS="
    return next((entry[len(prefix):] for entry in entries if entry.startswith(prefix)), None)


def other_orcas_of_this_session():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout.split()
    ours = os.environb.get(b"DBUS_SESSION_BUS_ADDRESS")
    return [int(pid) for pid in found if int(pid) != os.getpid() and session_bus(pid) == ours]


builtins.open = open_debug_file_line_buffered
sys.argv[0] = ORCA
launcher = runpy.run_path(ORCA, run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = other_orcas_of_this_session
sys.exit(launcher["main"]())
