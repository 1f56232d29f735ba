#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the installed Orca screen reader for one test session.

Usage: orca-prive.py SETTINGS_DIR

Orca's own launcher refuses to start while any other Orca of the same user
runs anywhere on the machine, and its --replace kills them all: two test
runs at once would stop each other's reader. This starts the same Orca, on
the session's display and buses, with its settings in SETTINGS_DIR, and
leaves every other session's reader alone.
"""
import sys

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
