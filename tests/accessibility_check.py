#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Walks the program's windows from outside, as a screen reader does, through the desktop's
accessibility bus, and checks the names it would speak along a typical run: the title card, the
draw, Sweden's group, a search, the knockout pairings and Exit; and that the program writes
nothing on its standard error.

Usage: env -u DISPLAY -u WAYLAND_DISPLAY dbus-run-session -- accessibility_check.py [--wayland[=sway]] PROGRAM
It starts the program on a virtual display of its own (Xvfb) and reads it through the accessibility
bus of the session bus it runs in; run without DISPLAY, so that this bus is not the one of the
desktop the command was typed on. With --wayland the display is a Wayland session without X11:
mutter with a virtual monitor and no screen, of a Raspberry Pi's 7-inch display, 800 x 480, where
every window of the program must open whole, and the program runs on Qt's Wayland platform, which
it picks itself there; with --wayland=sway the compositor is sway, which tiles the windows, on
wlroots' headless monitor of 1280 x 720 (sway runs only as a normal user). Either has a runtime
folder of its own, as a user's session has. Prints one line per check and ends with
'N passed, N failed'; exits non-zero on any failure.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

MAIN_TITLE = "The 62 world cup qualified groups"
GROUPS = 62
GROUPS_OF_FOUR = 21
# The Wayland session's monitor, too small for the windows' design, and the room a window's title
# bar and borders take at most, which the program leaves.
SMALL_MONITOR = (800, 480)
FRAME = (16, 48)
SWAY_MONITOR = (1280, 720)


class Check:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def __call__(self, what, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"PASS {what}")
        else:
            self.failed += 1
            print(f"FAIL {what}{': ' + detail if detail else ''}")
        return ok


def receive_events():
    """Hands the events that arrived from the bus to the listeners registered for them."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        receive_events()
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


def children(accessible):
    return [child for child in accessible if child is not None]


def named(parent, name, role=None):
    for child in children(parent):
        if child.name == name and (role is None or child.getRole() == role):
            return child
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window(app, name):
    return wait_for(lambda: next((w for w in children(app) if w.name == name and showing(w)), None), 10)


def check_fits_small_monitor(check, what, window, monitor=SMALL_MONITOR, frame=FRAME):
    """Checks that a window, its frame included, fits the Wayland session's monitor."""
    width, height = window.queryComponent().getSize()
    check(f"{what} fits the {monitor[0]} x {monitor[1]} monitor",
          width + frame[0] <= monitor[0] and height + frame[1] <= monitor[1],
          f"{width} x {height}")


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    raise AssertionError(f"{button.name!r} has no Press action")


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def entries(box):
    lists = [child for child in children(box) if child.getRole() == pyatspi.ROLE_LIST]
    return [item.name for item in children(lists[0])] if lists else []


def announcements():
    """What a screen reader speaks unasked as it happens: the notifications that show, each
    with its name at that moment. The list fills while wait_for waits."""
    spoken = []

    def shown(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            spoken.append(event.source.name)

    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    return spoken


def start_display():
    """A virtual display whose number the X server picks itself, free of races with others. It
    does not reset when its last client leaves: a busy server still resetting drops the client
    that connects next."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as announced:
        number = announced.readline().strip()
    if not number:
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def start_wayland(runtime, compositor):
    """A Wayland compositor without a screen and without X11, mutter or sway, its socket in the
    runtime folder given."""
    if compositor == "sway":
        config = os.path.join(runtime, "sway.config")
        with open(config, "w") as written:
            written.write("xwayland disable\n")
        # wlroots' headless output, drawn by the processor, without input devices.
        command = ["sway", "-c", config]
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, WLR_BACKENDS="headless",
                           WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
    else:
        command = ["mutter", "--wayland", "--headless", "--no-x11", "--virtual-monitor",
                   "%dx%d" % SMALL_MONITOR, "--wayland-display", "wayland-0"]
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    server = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)

    def socket():
        return next((name for name in os.listdir(runtime)
                     if name.startswith("wayland-") and not name.endswith(".lock")), None)
    if not wait_for(lambda: socket() or server.poll() is not None, 30) or server.poll() is not None:
        server.kill()
        server.wait()
        raise RuntimeError(compositor + " did not start")
    return server, socket()


def on_bus(program):
    if program.poll() is not None:
        return "ended"
    return next((a for a in children(pyatspi.Registry.getDesktop(0))
                 if a.get_process_id() == program.pid), None)


def main():
    wayland = sys.argv[1] if sys.argv[1:2] in (["--wayland"], ["--wayland=sway"]) else None
    compositor = "sway" if wayland == "--wayland=sway" else "mutter"
    arguments = sys.argv[2:] if wayland else sys.argv[1:]
    # sway fits the windows it tiles, their title bars and borders, into its monitor itself: wlroots'
    # headless output, which keeps its size of 1280 x 720 under sway 1.10.
    room = (SWAY_MONITOR, (0, 0)) if compositor == "sway" else (SMALL_MONITOR, FRAME)
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    check = Check()
    runtime = tempfile.TemporaryDirectory()
    if wayland:
        server, socket = start_wayland(runtime.name, compositor)
        platform = {"WAYLAND_DISPLAY": socket}
    else:
        server, display = start_display()
        platform = {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"}
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       **platform)
    standard_error = tempfile.TemporaryFile()
    program = subprocess.Popen(arguments, env=environment, stderr=standard_error)
    try:
        app = wait_for(lambda: on_bus(program), 60)
        if not check("the program shows up on the accessibility bus", app not in (None, "ended"),
                     f"the program ended with {program.returncode}" if app == "ended" else ""):
            return 1
        check("the program is named worldcup-groups", app.name == "worldcup-groups", app.name)
        if wayland:
            with open(f"/proc/{program.pid}/maps") as mapped:
                check("the program runs on Qt's Wayland platform", "libQt6WaylandClient" in mapped.read())

        card = window(app, MAIN_TITLE + ", title card")
        if check("the title card is named", card is not None):
            if wayland:
                check_fits_small_monitor(check, "the title card", card, *room)
            panel = named(card, "Title card")
            check("the card's panel is named", panel is not None)
            check("the world map is named",
                  panel is not None and named(panel, "World map", pyatspi.ROLE_IMAGE) is not None)
            check("the title card closes by itself",
                  wait_for(lambda: all(w.name != card.name or not showing(w) for w in children(app)), 8))

        main_window = window(app, MAIN_TITLE)
        if not check("the main window is named by its title", main_window is not None):
            return 1
        if wayland:
            check_fits_small_monitor(check, "the main window", main_window, *room)
        draw = named(main_window, "Generate the groups", pyatspi.ROLE_PUSH_BUTTON)
        if not check("the draw button is named by its caption", draw is not None):
            return 1
        press(draw)

        sweden = window(app, "Swedens group")
        if check("Sweden's group window opens on the draw", sweden is not None):
            if wayland:
                check_fits_small_monitor(check, "Sweden's group window", sweden, *room)
            check("its list is named", named(sweden, "Sweden's group", pyatspi.ROLE_LIST) is not None)
            check("its button is named by its caption",
                  named(sweden, "Show all groups", pyatspi.ROLE_PUSH_BUTTON) is not None)

        boxes = [c for c in children(main_window) if c.getRole() == pyatspi.ROLE_COMBO_BOX]
        check(f"the main window has {GROUPS} group boxes", len(boxes) == GROUPS, str(len(boxes)))
        unnamed, unlabelled, wrong_entries = [], [], []
        swedens_group = 0
        for number, box in enumerate(boxes, start=1):
            group = f"Group {number}"
            if box.name != group:
                unnamed.append(f"{group}: {box.name!r}")
            if labels_of(box) != [group]:
                unlabelled.append(f"{group}: {labels_of(box)}")
            members = entries(box)
            if len(members) != (4 if number <= GROUPS_OF_FOUR else 3) or not all(members):
                wrong_entries.append(f"{group}: {members}")
            if "Sweden from North Europe" in members:
                swedens_group = number
        check("every group box is named 'Group N'", not unnamed, "; ".join(unnamed))
        check("every group box is labelled 'Group N' by its number", not unlabelled, "; ".join(unlabelled))
        check("every group box lists its teams as entries", not wrong_entries, "; ".join(wrong_entries))
        check("Sweden is in one of the groups", swedens_group > 0)

        exit_button = named(main_window, "Exit", pyatspi.ROLE_PUSH_BUTTON)
        check("the Exit button, shown after the draw, is named by its caption",
              exit_button is not None and showing(exit_button))
        search_box = named(main_window, "Country to search for", pyatspi.ROLE_TEXT)
        search = named(main_window, "Search for country", pyatspi.ROLE_PUSH_BUTTON)
        if check("the search box and its button are named", search_box is not None and search is not None):
            spoken = announcements()
            for country, expected in (("sweden", f"The search team are in group {swedens_group}"),
                                      ("xyz", "Can't found the team!")):
                spoken.clear()
                search_box.queryEditableText().setTextContents(country)
                press(search)
                check(f"the search result is spoken: {expected}",
                      wait_for(lambda: expected in spoken, 5), str(spoken))
                shown = named(main_window, expected, pyatspi.ROLE_LABEL)
                check("the result is read where it is shown, in the main window",
                      shown is not None and showing(shown))

        knockout = named(main_window, "Knockout matches", pyatspi.ROLE_PUSH_BUTTON)
        if check("the knockout button is named by its caption", knockout is not None):
            press(knockout)
            pairs = window(app, "Knockout matches ")
            if check("the knockout window opens", pairs is not None):
                if wayland:
                    check_fits_small_monitor(check, "the knockout window", pairs, *room)
                check("its button is named by its caption",
                      named(pairs, "Close window", pyatspi.ROLE_PUSH_BUTTON) is not None)

        if exit_button is not None:
            press(exit_button)
            try:
                code = program.wait(10)
            except subprocess.TimeoutExpired:
                code = None
            check("Exit ends the program", code == 0, str(code))
    except Exception as error:  # the bus or the program went away in the middle of the walk
        check("the walk through the windows goes on to its end", False, repr(error))
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        server.terminate()
        server.wait()
        standard_error.seek(0)
        written = standard_error.read().decode(errors="replace")
        # Notes of Qt's that come from its peers, not from the program. From Qt 6.8 on: a
        # question of this reader's about an object the program has already closed, which the
        # reader's cache still names; and the compositor's leave of the text input for a window
        # already gone, when a window closes on Wayland. And this reader's own library, as
        # at-spi2-core 2.62 has it, first asks each program it reads for a bus of the program's
        # own to talk on, which Qt's adaptor does not serve and notes; the library then talks on
        # the accessibility bus, as before.
        peers = ("qt.accessibility.atspi: Could not find accessible on path",
                 "qt.qpa.wayland.textinput: ",
                 'qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement '
                 '"GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"')
        written = "".join(line for line in written.splitlines(keepends=True)
                          if not any(note in line for note in peers))
        check("the program writes nothing on standard error", not written, written)
        print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
