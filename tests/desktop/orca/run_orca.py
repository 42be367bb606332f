"""Starts Orca with its speech and debug output written, line by line, to one file.

Usage: run_orca.py DEBUG_FILE
Orca's own command opens its debug file block-buffered, so what it spoke reaches the file
late or not at all when it is stopped. It also refuses to start while any other Orca of the
same user runs, even one on another display and bus, and names itself "orca", so that
another Orca started with --replace would end this one. This one runs in a session of its
own: it keeps its interpreter's process name and skips that check.
"""
import importlib.machinery
import importlib.util
import sys

from orca import debug

loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
command = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_command", loader))
loader.exec_module(command)
command.setProcessName = lambda name: False
command.otherOrcas = lambda: []

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"]
sys.exit(command.main())
