# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader on the test desktop, and the player's ears.

Debian's own screen reader, Orca, runs on the session's accessibility bus and
speaks through speech-dispatcher and espeak-ng into ALSA's null device: the
machine needs no sound card, and nothing is heard. What Orca says is read back
from its debug log, where it writes each utterance as it sends it to speech,
and then what it handed speech-dispatcher, in which language.

Runs in the private session (tools/session.sh) that desktop.Desktop starts
from: the home and configuration folders are the session's own.
"""

import html
import os
import re
import signal
import subprocess
import tempfile
import time

from desktop import Failure, pump, run

HERE = os.path.dirname(os.path.abspath(__file__))

# One utterance per line: "12:00:00.000000 - SPEECH OUTPUT: 'Higher!' {voice}".
# How long Orca may take to say what it is waited for. A loaded machine can
# hold Orca up for seconds; the wait ends as soon as it has spoken.
DEADLINE = 30.0

_UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?:\s*[\[{].*)?$")
# What Orca hands speech-dispatcher, as SSML with a mark before each word,
# on one line; on a line after it, speech-dispatcher's settings as it takes
# it: "SD rate 2, pitch 10, volume 100, language es-es".
_SPEAKING = re.compile(r" - SPEECH DISPATCHER: Speaking '<speak>(.*)</speak>'")
_MARK = re.compile(r'<mark name="[^"]*"/>')
_SPEECH_LANGUAGE = re.compile(r"^\s*SD rate .*, language (\S+)$")


class ScreenReader:
    def __init__(self, desktop, environment=None):
        """Starts Orca on the desktop; environment: variables set over the
        session's for Orca and the speech-dispatcher it starts (its language
        among them)."""
        home, config = os.environ["HOME"], os.environ["XDG_CONFIG_HOME"]
        # speech-dispatcher plays through PulseAudio by default, which is not
        # running here; Orca then waits for speech for ever.
        speech = os.path.join(config, "speech-dispatcher")
        os.makedirs(speech, exist_ok=True)
        with open("/etc/speech-dispatcher/speechd.conf") as system:
            settings = system.read()
        with open(os.path.join(speech, "speechd.conf"), "w") as own:
            own.write(settings + '\nAudioOutputMethod "alsa"\n')
        with open(os.path.join(home, ".asoundrc"), "w") as sound:
            sound.write("pcm.!default { type null }\n")
        # An empty folder of settings: Orca as it comes, without braille.
        settings_folder = os.path.join(home, "orca-settings")
        os.makedirs(settings_folder, exist_ok=True)
        self.desktop = desktop
        # A log of its own for each Orca started on the desktop.
        descriptor, self.log = tempfile.mkstemp(prefix="orca-", suffix=".log",
                                                dir=os.environ["TMPDIR"])
        os.close(descriptor)
        self.process = desktop.spawn(
            ["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), "--user-prefs",
             settings_folder, "--disable", "braille", "--debug-file", self.log], environment)
        self.heard = 0
        self.wait(lambda said: said, "Orca to start speaking", 60)
        self.mark()

    def utterances(self):
        """All Orca has said since it started."""
        with open(self.log, errors="replace") as log:
            return [match.group(1).strip() for match in map(_UTTERANCE.search, log) if match]

    def voiced(self):
        """What Orca has handed speech-dispatcher since it started, each text
        with the language speech-dispatcher was set to speak it in:
        [("0: Higher!, tries left: 4.", "en-us")]. Orca writes what it says
        to its log even where it has no speech."""
        spoken, text = [], None
        with open(self.log, errors="replace") as log:
            for line in log:
                speaking = _SPEAKING.search(line)
                if speaking:
                    text = html.unescape(_MARK.sub("", speaking.group(1))).strip()
                    continue
                language = _SPEECH_LANGUAGE.search(line)
                if language and text is not None:
                    spoken.append((text, language.group(1)))
                    text = None
        return spoken

    def mark(self):
        """From now on, what Orca says is new."""
        self.heard = len(self.utterances())

    def said(self):
        """What Orca has said since the mark."""
        return self.utterances()[self.heard:]

    def wait(self, condition, what, timeout=DEADLINE, quiet=0.5):
        """Waits until what Orca has said since the mark meets the
        condition, and Orca has then fallen silent for `quiet` seconds."""
        end = time.monotonic() + timeout
        count, changed = -1, time.monotonic()
        while True:
            pump()
            said = self.said()
            if len(said) != count:
                count, changed = len(said), time.monotonic()
            if condition(said) and time.monotonic() - changed >= quiet:
                return said
            if time.monotonic() > end:
                raise Failure("timed out waiting for %s; Orca said %r" % (what, said))
            if self.process.poll() is not None:
                raise Failure("Orca has stopped (status %s); it said %r; the desktop's log ends: %s"
                              % (self.process.returncode, said, self.desktop_log_end()))
            time.sleep(0.05)

    def hear(self, *keys, until=None, what="Orca to answer", timeout=DEADLINE):
        """Presses the keys, as xdotool names them, and returns what Orca said
        from the first one until it fell silent (or, with `until`, until what
        it said met that condition and it fell silent)."""
        self.mark()
        for name in keys:
            press(name)
        return self.wait(until or (lambda said: True), what, timeout)

    def desktop_log_end(self, lines=15):
        """The last lines written by the desktop's programs, Orca's among them."""
        self.desktop.log.flush()
        with open(self.desktop.log.name, errors="replace") as log:
            return " | ".join(line.rstrip() for line in log.readlines()[-lines:])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        # Orca's speech server, which Orca started, goes with it.
        pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as pid:
                speech = int(pid.read().strip())
            os.kill(speech, signal.SIGTERM)
        except (OSError, ValueError):
            return
        # An Orca started next starts a speech-dispatcher of its own, at the
        # same socket: this one must have gone by then.
        end = time.monotonic() + 10
        while not _ended(speech) and time.monotonic() < end:
            time.sleep(0.05)


def _ended(pid):
    """Whether the process has ended: it is gone, or a zombie not reaped
    yet (speech-dispatcher leaves Orca, which starts it, to run on its own)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rpartition(")")[2].split()[0] == "Z"
    except OSError:
        return True


def press(name):
    """Presses one key or chord. A screen reader sees every key before the
    program does, and a chord sent at machine speed reaches the program without
    its modifier: chords are held down as a hand would."""
    *modifiers, final = name.split("+")
    if not modifiers:
        run("xdotool", "key", "--delay", "40", final)
        return
    run("xdotool", "keydown", *modifiers)
    time.sleep(0.2)
    run("xdotool", "key", final)
    time.sleep(0.2)
    run("xdotool", "keyup", *reversed(modifiers))
