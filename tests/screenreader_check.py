#!/usr/bin/python3
"""Runs the program with a real screen reader, Orca, and checks what it speaks along a typical
run driven by the keyboard alone, as a blind user drives it: the draw, Sweden's group revealed
member by member, "Show all groups", a search that finds nothing and one that finds Sweden, the
knockout pairings opened and closed, and Exit.

Usage: screenreader_check.py PROGRAM, run by scripts/screenreader.sh, which gives it a home
folder and a session bus of its own. It starts a virtual display (Xvfb), Orca with the settings
folder it writes, and the program, and presses keys with xdotool. Orca's speech goes to a file
through the speech server in speechfile.py beside this script. Prints one line per check and ends
with 'N passed, N failed'; exits non-zero on any failure. With ORCA_DEBUG_FILE set, Orca writes
its debug log there.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

from accessibility_check import Check, start_display, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN_TITLE = "The 62 world cup qualified groups"
# A user hears the start of a window or an announcement within this, not seconds later.
PROMPTLY = 1.0
REVEAL_TICK = 2.5


class Speech:
    """What Orca has said so far, read from its speech file, with where each step began."""

    def __init__(self, path):
        self.path = path
        self.start = 0

    def said(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as spoken:
            lines = [line.rstrip("\n").split("\t", 1) for line in spoken]
        return [(float(at), text) for at, text in lines if text != "[stop]"]

    def step(self):
        """Starts listening anew: later calls see only what is said from now on."""
        self.start = len(self.said())
        return time.monotonic()

    def since(self):
        return self.said()[self.start:]

    def texts(self):
        return [text for _, text in self.since()]

    def wait(self, pattern, seconds=5):
        """The first utterance of this step that matches, waiting for it up to seconds."""
        expression = re.compile(pattern)
        found = wait_for(lambda: next(((at, text) for at, text in self.since()
                                        if expression.search(text)), None), seconds)
        return found or (None, None)

    def quiet(self, seconds=0.6):
        """Waits until Orca has said nothing for a while."""
        def still():
            said = self.said()
            return not said or time.monotonic() - said[-1][0] > seconds
        wait_for(still, 10)


def keys(display, *names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names],
                   env=dict(os.environ, DISPLAY=display), check=True)


def type_text(display, text):
    subprocess.run(["xdotool", "type", "--delay", "80", text],
                   env=dict(os.environ, DISPLAY=display), check=True)


def write_settings(folder):
    """Orca's settings: speech through speechfile.py, everything else as Orca ships."""
    os.makedirs(folder, exist_ok=True)
    shutil.copy(os.path.join(HERE, "speechfile.py"), folder)
    settings = {"general": {"speechServerFactory": "speechfile",
                            "speechFactoryModules": ["speechfile"],
                            "speechServerInfo": None},
                "profiles": {"default": {"profile": ["Default", "default"]}},
                "pronunciations": {}, "keybindings": {}}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as conf:
        json.dump(settings, conf)


def other_orca():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def typical_run(check, speech, display, program):
    started = speech.step()
    check("the main window is spoken by its title when it opens",
          speech.wait(re.escape(MAIN_TITLE), 20)[0] is not None, str(speech.texts()))
    check("the focus starts on the draw button",
          speech.wait(r"^Generate the groups push button", 5)[0] is not None, str(speech.texts()))
    # The title card closes after four seconds and gives the main window back.
    time.sleep(max(0.0, started + 5 - time.monotonic()))

    pressed = speech.step()
    keys(display, "space")
    at, heading = speech.wait(r"Swedens group dialog", 5)
    check("Sweden's group window is spoken within a second of the draw",
          at is not None and at - pressed < PROMPTLY,
          f"after {at - pressed:.2f} s" if at else str(speech.texts()))
    heading = heading or ""
    members = re.search(r"The (\d) members of the Swedish group are:", heading)
    group = re.search(r"Group Nr (\d+)", heading)
    if not check("it reads its heading and the group number", members and group, heading):
        return
    members, group = int(members.group(1)), int(group.group(1))
    check("the focus is on its button",
          speech.wait(r"^Show all groups push button", 3)[0] is not None, str(speech.texts()))
    speech.step()

    # The reveal: a member every 2.5 seconds, and a tick more to end it.
    time.sleep(max(0.0, pressed + REVEAL_TICK * (members + 1) + 1 - time.monotonic()))
    revealed = [(at, text[len("notification "):].rstrip(".")) for at, text in speech.since()
                if text.startswith("notification ")]
    check(f"each of the {members} members is spoken as it appears",
          len(revealed) == members
          and all(abs(at - pressed - REVEAL_TICK * (i + 1)) < PROMPTLY
                  for i, (at, _) in enumerate(revealed)),
          str([(round(at - pressed, 2), text) for at, text in revealed]))
    check("Sweden is revealed first", revealed and revealed[0][1].startswith("Sweden from"),
          str(revealed))
    check("nothing else is spoken while the members are revealed, the blinking number least",
          len(revealed) == len(speech.texts()), str(speech.texts()))

    # In the list, the first Down goes from Sweden to the next member, not past Sweden.
    speech.step()
    keys(display, "Tab")
    check("the list starts at Sweden", speech.wait(r"^Sweden from North Europe", 5)[0] is not None,
          str(speech.texts()))
    speech.quiet()
    speech.step()
    keys(display, "Down")
    check("Down goes to the second member",
          speech.wait(re.escape(revealed[1][1]) if len(revealed) > 1 else "^$", 5)[0] is not None,
          str(speech.texts()))
    speech.quiet()
    keys(display, "shift+Tab")
    speech.quiet()

    speech.step()
    keys(display, "space")
    check('"Show all groups" gives the focus to the search box',
          speech.wait(r"^Country to search for", 5)[0] is not None, str(speech.texts()))

    # Tab through the boxes, each of which selects its text: a box is spoken by its group, once,
    # then by what it holds; the text it shows, the group's name again, and the selection are not.
    speech.quiet()
    keys(display, "Tab", "Tab")
    speech.wait(r"^Group 1 combo box", 5)
    speech.quiet()
    speech.step()
    keys(display, "Tab")
    speech.wait(r" from ", 5)
    speech.quiet()
    said = [text for text in speech.texts() if text != "tab"]
    check("Tab to the next box speaks its group, then what it holds, and nothing else",
          said[:1] == ["Group 2 combo box."] and len(said) == 2
          and said[1].count(" from ") in (3, 4), str(speech.texts()))
    members = said[1].rstrip(".").split(", ") if len(said) == 2 else []
    # A member chosen from the box's list is spoken in the list, then as the box shows it.
    alone = rf"^{re.escape(members[1])}\.?$" if len(members) > 1 else "^$"
    speech.step()
    keys(display, "alt+Down")
    speech.wait(r"^List with", 5)
    speech.quiet()
    keys(display, "Down")
    in_list, _ = speech.wait(alone, 5)
    speech.quiet()
    speech.step()
    keys(display, "Return")
    in_box, _ = speech.wait(alone, 5)
    check("a member chosen from the box's list is spoken in the list, then as the box shows it",
          in_list is not None and in_box is not None, str(speech.texts()))
    speech.quiet()
    keys(display, "shift+Tab", "shift+Tab", "shift+Tab")
    speech.wait(r"^Country to search for", 5)

    speech.quiet()
    speech.step()
    type_text(display, "xyz")
    keys(display, "Tab")
    speech.wait(r"^Search for country push button", 5)
    speech.quiet()
    pressed = speech.step()
    keys(display, "space")
    at, _ = speech.wait(r"Can't found the team!", 5)
    check("a search that finds nothing is spoken", at is not None and at - pressed < PROMPTLY,
          str(speech.texts()))

    speech.quiet()
    keys(display, "shift+Tab", "ctrl+a")
    type_text(display, "sweden")
    keys(display, "Tab")
    speech.wait(r"^Search for country push button", 5)
    speech.quiet()
    speech.step()
    keys(display, "space")
    found = f"The search team are in group {group}"
    at, _ = speech.wait(re.escape(found), 5)
    focus, _ = speech.wait(rf"^Group {group}\b", 5)
    check("the search for Sweden is spoken with its group", at is not None, str(speech.texts()))
    check("the search result is spoken after the found box, so its speech does not cut it off",
          at is not None and focus is not None and at >= focus, str(speech.texts()))
    said = " ".join(speech.texts())
    check("the found box is spoken with its members",
          "Sweden from North Europe" in said and said.count(f"Group {group}") == 1, said)

    # Back over the boxes before Sweden's, the search button and box, to the knockout button.
    speech.quiet()
    keys(display, *["shift+Tab"] * (group + 2))
    check("the knockout button is reached",
          speech.wait(r"^Knockout matches push button", 10)[0] is not None, str(speech.texts()))
    speech.quiet()
    pressed = speech.step()
    keys(display, "space")
    at, pairs = speech.wait(r"Possible knockout matches", 5)
    check("the knockout window is spoken with its heading within a second",
          at is not None and at - pressed < PROMPTLY, str(speech.texts()))
    columns = [column.split(", ") for column in (pairs or "").split(". ") if " - " in column]
    check("the pairs are read column by column: 11, 10 and 10 pairs",
          [len(column) for column in columns] == [11, 10, 10], pairs or "")
    check("the focus is on its button",
          speech.wait(r"^Close window push button", 3)[0] is not None, str(speech.texts()))

    speech.quiet()
    speech.step()
    keys(display, "space")
    check('"Close window" returns to the search box',
          speech.wait(r"^Country to search for", 5)[0] is not None, str(speech.texts()))

    speech.quiet()
    speech.step()
    keys(display, "shift+Tab")
    check("Exit is reached", speech.wait(r"^Exit push button", 5)[0] is not None,
          str(speech.texts()))
    speech.quiet()
    keys(display, "space")
    try:
        code = program.wait(10)
    except subprocess.TimeoutExpired:
        code = None
    check("Exit ends the program", code == 0, str(code))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    check = Check()
    if other_orca():
        print("FAIL Orca already runs for this user; it refuses a second instance")
        return 1
    home = os.environ["HOME"]
    settings = os.path.join(home, "orca-settings")
    write_settings(settings)
    speech = Speech(os.path.join(home, "speech.txt"))
    server, display = start_display()
    environment = dict(os.environ, DISPLAY=display, SPEECH_FILE=speech.path)
    debug = ["--debug-file", os.environ["ORCA_DEBUG_FILE"]] if "ORCA_DEBUG_FILE" in os.environ else []
    orca = subprocess.Popen(["orca", "--user-prefs", settings, *debug], env=environment,
                            stdout=subprocess.DEVNULL)
    program = None
    try:
        if not check("Orca starts and speaks", speech.wait(r"^Screen reader on", 30)[0] is not None,
                     str(speech.texts())):
            return 1
        program = subprocess.Popen([sys.argv[1]], env=dict(environment, QT_QPA_PLATFORM="xcb"))
        typical_run(check, speech, display, program)
    except Exception as error:  # Orca, xdotool or the program went away in the middle of the run
        check("the run goes on to its end", False, repr(error))
    finally:
        for process in (program, orca, server):
            if process is not None:
                stop(process)
        if check.failed:
            print("What Orca said:")
            for at, text in speech.said():
                print(f"  {at:.3f} {text}")
        print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
