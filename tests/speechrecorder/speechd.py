# SPDX-FileCopyrightText: 2026 The draw team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for Speech Dispatcher's Python client that writes what Orca asks it to say to a file.

Every Orca from 43 to 51 speaks through this client, so recording here hears them all the same
way. Each line of SPEECH_FILE (from the environment) is a JSON record: "at", the monotonic clock
in seconds; "what", "speak" or "cancel"; and for "speak" the "text", with Orca's SSML markup taken
out. The client gives Orca's messages one priority, so they queue one after another, and a cancel
cuts the one being spoken and drops those waiting: tests/screenreader_check.py plays that back to
tell what a listener hears.
"""

import html
import json
import os
import re
import time


class Priority:
    IMPORTANT = "important"
    MESSAGE = "message"
    TEXT = "text"
    NOTIFICATION = "notification"
    PROGRESS = "progress"


class PunctuationMode:
    ALL = "all"
    MOST = "most"
    SOME = "some"
    NONE = "none"


class DataMode:
    TEXT = "text"
    SSML = "ssml"


class CallbackType:
    BEGIN = "begin"
    END = "end"
    CANCEL = "cancel"
    PAUSE = "pause"
    RESUME = "resume"
    INDEX_MARK = "index_mark"


class SSIPError(Exception):
    pass


class SSIPCommunicationError(SSIPError):
    pass


class SSIPCommandError(SSIPError):
    pass


class SpawnError(Exception):
    pass


MARKUP = re.compile(r"<[^>]*>")


class SSIPClient:
    """Records speech and cancels; every setting is taken and forgotten."""

    def __init__(self, name, component="default", user="unknown", address=None, autospawn=None):
        self._file = open(os.environ["SPEECH_FILE"], "a", encoding="utf-8", buffering=1)

    def _record(self, what, text=None):
        record = {"at": time.monotonic(), "what": what}
        if text is not None:
            record["text"] = " ".join(html.unescape(MARKUP.sub("", text)).split())
        self._file.write(json.dumps(record) + "\n")

    def speak(self, text, callback=None, event_types=None):
        self._record("speak", text)
        for event in (CallbackType.BEGIN, CallbackType.END):
            if callback and (event_types is None or event in event_types):
                callback(event)

    def char(self, character):
        self._record("speak", character)

    def key(self, key):
        self._record("speak", key)

    def sound_icon(self, name):
        pass

    def cancel(self, scope=None):
        self._record("cancel")

    def stop(self, scope=None):
        self._record("cancel")

    def list_output_modules(self):
        return ("recorder",)

    def get_output_module(self):
        return "recorder"

    def list_synthesis_voices(self, language=None, variant=None):
        return ()

    def get_language(self):
        return "en"

    def get_rate(self):
        return 0

    def get_pitch(self):
        return 0

    def get_volume(self):
        return 0

    def close(self):
        if not self._file.closed:
            self._file.close()

    def __getattr__(self, name):
        """Any other command, the settings among them, is taken and has no effect."""
        if name.startswith(("set_", "get_", "list_")):
            return lambda *args, **kwargs: None
        raise AttributeError(name)
