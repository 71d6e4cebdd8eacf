"""A speech server for Orca that writes what it would say to a file instead of a sound card.

Orca imports it by name from its settings folder, which it puts first on its module path, when
that folder's user-settings.conf names it as "speechServerFactory". Each line of the file
SPEECH_FILE (from the environment) is a time in seconds, a tab, and what was said; "[stop]"
marks where Orca cut off what it was saying.
"""

import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Speech to a file"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._server is not None:
            SpeechServer._server.shutdown()

    def __init__(self):
        super().__init__()
        self._file = open(os.environ["SPEECH_FILE"], "a", encoding="utf-8", buffering=1)

    def _write(self, text):
        self._file.write(f"{time.monotonic():.3f}\t{' '.join(text.split())}\n")

    def getInfo(self):
        return ["Speech to a file", "file"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        self._write(f"{event.getKeyName()} {event.getLockingStateString()}")

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._write(context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def stop(self):
        self._write("[stop]")

    def shutdown(self):
        if not self._file.closed:
            self._file.close()
        SpeechServer._server = None
