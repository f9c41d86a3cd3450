#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's accessibility tree as a screen reader reads it, through AT-SPI:
#   screen_reader.py tree GAME WIDTH HEIGHT   every showing object named, with
#                                             its role, and on the screen
#   screen_reader.py press GAME NAME          presses the showing button of that
#                                             name through its action
#   screen_reader.py find GAME ROLE NAME      whether a showing object of that
#                                             role is there, its name matching
#                                             the regular expression NAME
#   screen_reader.py running APP              whether APP is on the bus
#   screen_reader.py orca OPTION...           runs Orca on this session's buses,
#                                             beside any Orca of the desktop
#   screen_reader.py description GAME NAME    the description of the showing
#                                             object of that name
# Each prints what fails and ends with status 1 then.
import re
import runpy
import sys

import pyatspi

# Objects that only hold others and say nothing themselves.
CONTAINERS = {"application", "filler", "frame", "panel", "window"}


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def showing(root):
    """Every object under root that reports itself showing, depth first."""
    for child in root:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from showing(child)


def check_tree(app, width, height):
    failures = []
    for obj in showing(app):
        role = obj.getRoleName()
        parent = obj.parent
        where = f"{role} '{obj.name}' (in {parent.getRoleName()} '{parent.name}', child {obj.getIndexInParent()})"
        # A label is named by its text: one without is a blank line with
        # nothing to say (the statistics' question before it is asked).
        if role not in CONTAINERS | {"label"} and not obj.name.strip():
            failures.append(f"{where}: shows without a name")
        try:
            box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            # Qt's table views offer a header panel with no place of its own
            # (the review's list of moves): nothing to find on the screen.
            continue
        if box.x >= width or box.y >= height or box.x + box.width <= 0:
            failures.append(f"{where}: showing at {box.x},{box.y}, off the screen")
    return failures


def find(app, role, name):
    for obj in showing(app):
        if obj.getRoleName() == role and re.fullmatch(name, obj.name):
            return obj
    return None


def orca(options):
    """Orca refuses to start while any process of the user is named orca, as
    the desktop's own screen reader may be: this one, on the test's private
    buses, reaches nothing of the desktop's, so that check is passed over."""
    launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
    launcher["main"].__globals__["otherOrcas"] = lambda: []
    sys.argv = ["orca", *options]
    return launcher["main"]()


def main(argv):
    if argv[1] == "orca":
        return orca(argv[2:])
    if argv[1] == "running":
        return 0 if application(argv[2]) else 1
    command, app = argv[1], application(argv[2])
    if app is None:
        sys.exit(f"no application {argv[2]} on the accessibility bus")
    if command == "tree":
        failures = check_tree(app, int(argv[3]), int(argv[4]))
    elif command == "press":
        button = find(app, "push button", re.escape(argv[3]))
        failures = [] if button else [f"no showing button '{argv[3]}'"]
        if button:
            actions = button.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if "Press" not in names:
                failures.append(f"button '{argv[3]}' has no Press action: {names}")
            else:
                actions.doAction(names.index("Press"))
    elif command == "find":
        failures = [] if find(app, argv[3], argv[4]) else [f"no showing {argv[3]} '{argv[4]}'"]
    elif command == "description":
        obj = next((o for o in showing(app) if o.name == argv[3]), None)
        if obj is None:
            failures = [f"no showing '{argv[3]}'"]
        else:
            print(obj.description)
            failures = []
    else:
        sys.exit(f"no such command: {command}")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
