#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the program with a real screen reader, Orca, and checks what it speaks along a typical
run driven by the keyboard alone, as a blind user drives it: the draw, Sweden's group revealed
member by member, "Show all groups", a search that finds nothing and one that finds Sweden, the
knockout pairings opened and closed, and Exit.

It checks what a listener hears, not what Orca is merely asked to say (see Speech), and what
every Orca from 43 to 51 says alike: the names, members, results and pairs, and the kind of each
focused control, not one version's wording ("push button" or "button", a full stop or none,
"notification" alone or before the text).

Usage: screenreader_check.py PROGRAM, run by scripts/screenreader.sh, which gives it a home
folder and a session bus of its own. It starts a virtual display (Xvfb), Orca and the program,
and presses keys with xdotool. Orca's speech goes to a file through the recording speechd client
in speechrecorder/ beside this script. Prints one line per check and ends with 'N passed, N
failed'; exits non-zero on any failure. With ORCA_DEBUG_FILE set, Orca writes its debug log there.
"""

import json
import os
import re
import subprocess
import sys
import time

from accessibility_check import Check, start_display, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN_TITLE = "The 62 world cup qualified groups"
# A user hears the start of a window or an announcement within this, not seconds later.
PROMPTLY = 1.0
REVEAL_TICK = 2.5
# A button as each Orca names its kind: "push button" up to 48, "button" from then on.
BUTTON = r"(?:push )?button"
# The word between a team and its region: "from", which two teams spell "form".
JOINED = r" f(?:rom|orm) "


def unannounced(text):
    """An announcement's text without the word Orca puts before it, which some Orcas speak as an
    utterance of its own, and without a closing full stop, which some Orcas add."""
    return re.sub(r"^notification\b\s*", "", text).removesuffix(".")


# A brisk screen-reader voice, in seconds a character: what a listener has heard of an utterance.
SECONDS_A_CHARACTER = 0.05


class Speech:
    """What a listener has heard of Orca so far, played back from the speech file the recording
    client writes (tests/speechrecorder), with where each step began. Orca's utterances queue,
    each starting when the one before it ends, at SECONDS_A_CHARACTER; a cancel cuts the one being
    spoken where it has got to and drops the rest. An utterance counts as far as it got."""

    def __init__(self, path):
        self.path = path
        self.start = 0

    def records(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as spoken:
            return [json.loads(line) for line in spoken if line.endswith("\n")]

    def utterances(self):
        """[record number, start, end, text] of each utterance as the voice speaks it: cut where
        a cancel came, or dropped if it had not started."""
        utterances = []
        free = 0.0  # when the voice is done with what it has been given
        for number, record in enumerate(self.records()):
            at = record["at"]
            if record["what"] == "speak":
                start = max(at, free)
                free = start + SECONDS_A_CHARACTER * len(record["text"])
                utterances.append([number, start, free, record["text"]])
                continue
            for utterance in utterances:
                if utterance[2] > at:
                    heard = max(0, int((at - utterance[1]) / SECONDS_A_CHARACTER))
                    utterance[2:] = [at, utterance[3][:heard]]
            free = at
        return [utterance for utterance in utterances if utterance[3]]

    def heard(self):
        """(record number, start, text heard by now) of each utterance begun."""
        now = time.monotonic()
        return [(number, start, text[:int((now - start) / SECONDS_A_CHARACTER)])
                for number, start, _, text in self.utterances() if start < now]

    def step(self):
        """Starts listening anew: later calls see only what Orca is asked to say from now on."""
        self.start = len(self.records())
        return time.monotonic()

    def since(self):
        return [(start, text) for number, start, text in self.heard()
                if number >= self.start and text]

    def texts(self):
        return [text for _, text in self.since()]

    def wait(self, pattern, seconds=5):
        """The first utterance of this step whose heard part matches, waiting for it up to
        seconds."""
        expression = re.compile(pattern)
        found = wait_for(lambda: next(((at, text) for at, text in self.since()
                                        if expression.search(text)), None), seconds)
        return found or (None, None)

    def quiet(self, seconds=0.6):
        """Waits until Orca has asked for nothing, and the voice has been silent, for a while."""
        def still():
            records = self.records()
            ends = [end for _, _, end, _ in self.utterances()]
            return not records or time.monotonic() - max([records[-1]["at"], *ends]) > seconds
        wait_for(still, 20)


def keys(display, *names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names],
                   env=dict(os.environ, DISPLAY=display), check=True)


def type_text(display, text):
    subprocess.run(["xdotool", "type", "--delay", "80", text],
                   env=dict(os.environ, DISPLAY=display), check=True)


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
          speech.wait(rf"^Generate the groups {BUTTON}", 5)[0] is not None, str(speech.texts()))
    # The title card closes after four seconds and gives the main window back.
    time.sleep(max(0.0, started + 5 - time.monotonic()))
    speech.quiet()

    pressed = speech.step()
    keys(display, "space")
    at, _ = speech.wait(r"Swedens group", 5)
    check("Sweden's group window is spoken within a second of the draw",
          at is not None and at - pressed < PROMPTLY,
          f"after {at - pressed:.2f} s" if at else str(speech.texts()))
    # Its heading, which the first member cuts off 2.5 seconds after the window opens.
    speech.wait(r"The \d members", REVEAL_TICK)
    heading = " ".join(speech.texts())
    members = re.search(r"The (\d) members", heading)
    group = re.search(r"Group Nr (\d+)", heading)
    if not check("it reads the group number and how many members it has", members and group,
                 heading):
        return
    members, group = int(members.group(1)), int(group.group(1))

    # The reveal: a member every 2.5 seconds, and a tick more to end it.
    time.sleep(max(0.0, pressed + REVEAL_TICK * (members + 1) + 1 - time.monotonic()))
    speech.quiet()
    revealed = [(at, unannounced(text)) for at, text in speech.since()
                if re.search(JOINED, text) and not text.startswith("Swedens group")]
    # Each is heard whole, once it has appeared; the window's own speech, which comes first, may
    # hold it back a few seconds.
    check(f"each of the {members} members is heard whole as it appears",
          len(revealed) == members
          and all(at - pressed > REVEAL_TICK * (i + 1) - 0.1 for i, (at, _) in enumerate(revealed))
          and all(re.fullmatch(rf".+{JOINED}[A-Z][\w -]+", text) for _, text in revealed)
          and revealed[-1][0] - pressed < REVEAL_TICK * (members + 2),
          str([(round(at - pressed, 2), text) for at, text in revealed]))
    check("Sweden is revealed first", revealed and revealed[0][1].startswith("Sweden from"),
          str(revealed))
    window = rf"^Swedens group|^notification$|^Show all groups {BUTTON}\.?$"
    check("nothing else is heard while the members are revealed, the blinking number least",
          all(re.search(JOINED, text) or re.search(window, text) or "space".startswith(text)
              for text in speech.texts()),
          str(speech.texts()))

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
    speech.step()
    keys(display, "shift+Tab")
    check("the focus is on the window's button",
          speech.wait(rf"^Show all groups {BUTTON}", 5)[0] is not None, str(speech.texts()))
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
    speech.wait(JOINED, 5)
    speech.quiet()
    said = [unannounced(text) for text in speech.texts() if not "tab".startswith(text)]
    check("Tab to the next box speaks its group, then what it holds, and nothing else",
          len(said) == 2 and said[0] == "Group 2 combo box"
          and len(re.findall(JOINED, said[1])) in (3, 4), str(speech.texts()))
    members = said[1].split(", ") if len(said) == 2 else []
    # A member chosen from the box's list is spoken in the list, then as the box shows it: alone
    # (Orca 43) or as the box's value (Orca 48 on).
    alone = rf"^(Group 2 combo box )?{re.escape(members[1])}\.?$" if len(members) > 1 else "^$"
    speech.step()
    keys(display, "alt+Down")
    speech.wait(r"^List with", 5)
    speech.quiet()
    keys(display, "Down")
    in_list, _ = speech.wait(alone, 5)
    speech.quiet()
    speech.step()
    keys(display, "Return")
    in_box, _ = speech.wait(alone, 15)
    check("a member chosen from the box's list is spoken in the list, then as the box shows it",
          in_list is not None and in_box is not None, str(speech.texts()))
    speech.quiet()
    keys(display, "shift+Tab", "shift+Tab", "shift+Tab")
    speech.wait(r"^Country to search for", 5)

    speech.quiet()
    speech.step()
    type_text(display, "xyz")
    keys(display, "Tab")
    speech.wait(rf"^Search for country {BUTTON}", 5)
    speech.quiet()
    pressed = speech.step()
    keys(display, "space")
    at, _ = speech.wait(r"Can't found the team!", 5)
    check("a search that finds nothing is heard", at is not None and at - pressed < PROMPTLY,
          str(speech.texts()))

    speech.quiet()
    keys(display, "shift+Tab", "ctrl+a")
    type_text(display, "sweden")
    keys(display, "Tab")
    speech.wait(rf"^Search for country {BUTTON}", 5)
    speech.quiet()
    speech.step()
    keys(display, "space")
    speech.wait(r"group", 5)
    speech.quiet()
    said = " ".join(speech.texts())
    check("the search for Sweden is heard with its group",
          f"The search team are in group {group}" in said, said)
    check("the found box is heard with its members",
          f"Group {group}" in said and "Sweden from North Europe" in said
          and len(re.findall(JOINED, said)) >= 2, said)

    # Back over the boxes before Sweden's, the search button and box, to the knockout button.
    keys(display, *["shift+Tab"] * (group + 2))
    check("the knockout button is reached",
          speech.wait(rf"^Knockout matches {BUTTON}", 10)[0] is not None, str(speech.texts()))
    speech.quiet()
    pressed = speech.step()
    keys(display, "space")
    at, _ = speech.wait(r"Possible knockout matches", 5)
    check("the knockout window is heard with its heading within a second",
          at is not None and at - pressed < PROMPTLY,
          f"after {at - pressed:.2f} s" if at else str(speech.texts()))
    # The main window, going behind, moves its focus off the button it disables.
    check("nothing of the main window is heard before it, the key's echo aside",
          at is not None and {text for start, text in speech.since() if start < at} <= {"space"},
          str(speech.texts()))
    # The 31 pairs take the best part of a minute to hear, and the focused button comes after.
    speech.wait(rf"^Close window {BUTTON}", 90)
    pairs = " ".join(speech.texts())
    columns = [column.split(", ") for column in re.split(r"\.\s+", pairs) if " - " in column]
    check("the pairs are read column by column: 11, 10 and 10 pairs",
          [len(column) for column in columns] == [11, 10, 10], pairs)
    check("the focus is on its button", re.search(rf"Close window {BUTTON}", pairs), pairs)

    speech.step()
    keys(display, "space")
    check('"Close window" returns to the search box',
          speech.wait(r"^Country to search for", 5)[0] is not None, str(speech.texts()))

    speech.quiet()
    speech.step()
    keys(display, "shift+Tab")
    check("Exit is reached", speech.wait(rf"^Exit {BUTTON}", 5)[0] is not None,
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
    speech = Speech(os.path.join(os.environ["HOME"], "speech.jsonl"))
    server, display = start_display()
    environment = dict(os.environ, DISPLAY=display, SPEECH_FILE=speech.path,
                       PYTHONPATH=os.path.join(HERE, "speechrecorder"))
    debug = ["--debug-file", os.environ["ORCA_DEBUG_FILE"]] if "ORCA_DEBUG_FILE" in os.environ else []
    orca = subprocess.Popen(["orca", *debug], env=environment, stdout=subprocess.DEVNULL)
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
            for record in speech.records():
                print(f"  {record['at']:.3f} {record.get('text', '[cancel]')}")
        print(f"{check.passed} passed, {check.failed} failed")
    return 1 if check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
