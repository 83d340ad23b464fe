#!/usr/bin/env python3
"""Starts Orca with its debug file written line by line.

Orca opens its --debug-file with Python's default block buffering, so what it
said would reach the file only in large chunks, or never when it is killed.
This opens that one file line-buffered and then runs Orca as usual:
  orca_line_buffered.py [orca options] --debug-file=FILE
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"

debug_file = next(arg.split("=", 1)[1] for arg in sys.argv if arg.startswith("--debug-file="))
open_as_usual = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return open_as_usual(file, mode, buffering=1, encoding="utf-8")
    return open_as_usual(file, mode, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
