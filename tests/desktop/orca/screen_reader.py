"""Orca, the screen reader, in a desktop session of the test's own, and what it speaks.

Orca and its speech server get a home of their own: Orca's settings (speech on, no braille,
no sounds), and a speech-dispatcher configuration that sends audio to ALSA's null device
(with no sound server, speech-dispatcher's default output blocks it). Orca's debug log holds
every utterance as a "SPEECH OUTPUT" line; the transcript is read from there.
"""
import json
import os
import re
import shutil
import sys
import tempfile
import time

from desktop import wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
# A line of speech: the text, then the voice, if not the default, and the voice's settings (a
# dictionary, a list of them, or None).
UTTERANCE = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)'( voice=\S+)?\s*(\{.*\}|\[.*\]|None)?$")

ORCA_SETTINGS = {
    "general": {"enableSpeech": True, "enableBraille": False, "enableSound": False,
                "enableTutorialMessages": False},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {},
}
SPEECHD_CONF = 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'


class ScreenReader:
    """Orca started in a session (desktop.Session), stopped with the session's other processes."""

    def __init__(self, session):
        self.session = session
        self.home = tempfile.mkdtemp(prefix="orca-home-")
        self.log = os.path.join(session.out_dir, "orca-debug.log")
        # The log of an earlier run would read as this one's until Orca starts writing.
        if os.path.exists(self.log):
            os.remove(self.log)
        self.read = 0  # utterances already handed out
        config, data, runtime = (os.path.join(self.home, d) for d in ("config", "data", "runtime"))
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        os.makedirs(os.path.join(data, "orca"))
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(data, "orca", "user-settings.conf"), "w") as f:
            json.dump(ORCA_SETTINGS, f)
        env = dict(session.env, HOME=self.home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime,
                   GSETTINGS_BACKEND="memory")
        # Started first, in the foreground, so that Orca finds it and does not spawn one.
        session.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                            "--log-dir", session.out_dir], env=env, log="speechd.out")
        wait_for(lambda: os.path.exists(os.path.join(runtime, "speech-dispatcher", "speechd.sock")), 20,
                 "speech-dispatcher")
        self.process = session.start("orca", [sys.executable, os.path.join(HERE, "run_orca.py"), self.log], env=env,
                                     log="orca.out")

    def close(self):
        shutil.rmtree(self.home, ignore_errors=True)

    def utterances(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in map(UTTERANCE.match, f.read().splitlines()) if m]

    def listen(self, until=None, timeout=8, quiet=0.6):
        """What Orca speaks from now on: until `until` (a predicate on the joined text) holds,
        or `timeout` seconds pass, and then on until it has been quiet for `quiet` seconds."""
        end = time.monotonic() + timeout
        heard, last = [], time.monotonic()
        while time.monotonic() < end:
            new = self.utterances()[self.read + len(heard):]
            if new:
                heard += new
                last = time.monotonic()
            elif (until is None or until(" ".join(heard))) and time.monotonic() - last >= quiet:
                break
            if self.process.poll() is not None:
                raise AssertionError(f"Orca ended with {self.process.returncode}")
            time.sleep(0.05)
        self.read += len(heard)
        return heard
