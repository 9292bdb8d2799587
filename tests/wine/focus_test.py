# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel for Windows as a Windows screen reader follows it, under wine 10:
a UI Automation client in a process of its own (focuslog.exe) hears every
element that gets the focus, with its control type and name, as NVDA and
Narrator do. A whole game at the level a first start has, Medium (0 to 99,
five tries), is played with real keys, the list of guesses shown, and every
next guess is chosen by halving from what the focused entry of the list
said, never from the screen: each answer with the tries left, "Last Guess"
on the try before the last, and the end of the game.

Wine 8 delivers no UI Automation events to another process; wine 10 delivers
the focus and the focused element's name, not notifications (what the game
sends with the list hidden is tested at Qt's accessibility events, in the
Windows suites).

Usage, in a private session with an X server (tools/session.sh --x):
    focus_test.py NUMBREL.exe FOCUSLOG.exe WINE64 WINESERVER
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import desktop  # noqa: E402
from desktop import Failure, key, type_text  # noqa: E402
from winedesktop import SLOW, WineDesktop  # noqa: E402

game, focuslog, wine64, wineserver = sys.argv[1:5]
runner = desktop.Runner()
check, equal = runner.check, runner.equal
the_desktop = WineDesktop(wine64, wineserver)

# UI Automation's control types, by number.
BUTTON, EDIT, LIST_ITEM, WINDOW = 50000, 50004, 50007, 50032

# The entry a guess adds to the list, as it is named for a screen reader.
ANSWER = re.compile(r"^(\d+): (Higher|Lower)(, but very close)?!(  Last Guess)?, "
                    r"tries left: (\d+)$")
WON = re.compile(r"^(\d+): Wow, you got it!$")
LOST = re.compile(r"^(\d+): Sorry, the number was (\d+)\. Please try again!$")
MEDIUM_TRIES, MEDIUM_HIGHEST = 5, 99


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class ScreenReader:
    """focuslog.exe, and what it has heard."""

    def __init__(self):
        home = os.environ["HOME"]
        self.log, self.stop_file = os.path.join(home, "focus.log"), os.path.join(home, "stop")
        self.process = subprocess.Popen(
            [wine64, focuslog, windows_path(self.log), windows_path(self.stop_file)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0
        self.wait(lambda lines: "ready" in lines, "the client to listen", SLOW)
        self.mark()

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def mark(self):
        """From now on, what the client hears is new."""
        self.heard = len(self.lines())

    def focused(self):
        """The elements that got the focus since the mark: (type, name)."""
        found = []
        for line in self.lines()[self.heard:]:
            kind, _, name = line.partition("\t")
            if kind.isdigit():
                found.append((int(kind), name))
        return found

    def wait(self, condition, what, timeout=desktop.TIMEOUT, quiet=0.5):
        """Waits until what was heard since the mark meets the condition, and
        then for `quiet` seconds without anything new (Qt may report one focus
        change twice)."""
        end = time.monotonic() + timeout
        count, changed = -1, time.monotonic()
        while True:
            lines = self.lines()[self.heard:]
            if len(lines) != count:
                count, changed = len(lines), time.monotonic()
            if condition(lines) and time.monotonic() - changed >= quiet:
                return lines
            if time.monotonic() > end:
                raise Failure("timed out waiting for %s; the client heard %r" % (what, lines))
            if self.process.poll() is not None:
                raise Failure("the client has stopped (status %s); it heard %r"
                              % (self.process.returncode, lines))
            time.sleep(0.05)

    def hear(self, until, what, timeout=desktop.TIMEOUT):
        """Waits until an element that got the focus since the mark meets
        the condition; returns all that did."""
        self.wait(lambda lines: any(until(*element) for element in self.focused()), what, timeout)
        heard = self.focused()
        print("        heard %s" % " | ".join("%d %s" % element for element in heard))
        sys.stdout.flush()
        return heard

    def stop(self):
        open(self.stop_file, "w").close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def main_window():
    """The game's main window: of the game's windows, the one a window manager
    treats as a normal window (the splash before it is a splash screen)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "numbrel.exe"],
                           capture_output=True, text=True).stdout.split()
    return next((int(window) for window in found
                 if "_NET_WM_WINDOW_TYPE_NORMAL" in desktop.window_type(int(window))), None)


def list_entries(heard):
    return [name for kind, name in heard if kind == LIST_ITEM]


def a_game_by_its_focused_entries():
    reader = ScreenReader()
    player = subprocess.Popen([wine64, game], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        heard = reader.hear(lambda kind, name: kind == WINDOW and name == "Numbrel",
                            "the game's window", SLOW)
        check((WINDOW, "Numbrel") in heard, "the game's window is heard as it opens", repr(heard))
        # As a player who starts it from a terminal, and so must switch to it.
        reader.mark()
        desktop.activate(desktop.wait_for("the main window", main_window, SLOW))
        heard = reader.hear(lambda kind, name: kind == EDIT, "the entry", SLOW)
        check((EDIT, "Your guess") in heard, "the entry is heard by its name, \"Your guess\"",
              repr(heard))

        low, high, tries_left, ending = 0, MEDIUM_HIGHEST, MEDIUM_TRIES, None
        hints = []
        while ending is None and tries_left > 0:
            number = (low + high) // 2
            reader.mark()
            print("        typed %d, Enter" % number)
            type_text(str(number))
            key("Return")
            heard = reader.hear(
                lambda kind, name: kind == LIST_ITEM and (ANSWER.match(name) or WON.match(name)
                                                          or LOST.match(name)),
                "the answer to %d" % number)
            tries_left -= 1
            entry = list_entries(heard)[-1]
            answer = ANSWER.match(entry)
            ending = WON.match(entry) or LOST.match(entry)
            if ending:
                equal(ending.group(1), str(number),
                      "the game's end is read with the last guess, %d" % number)
                break
            where = "the answer to %d, %d left" % (number, tries_left)
            check(answer, where + ": is read from the focused entry", entry)
            if not answer:
                return
            equal((answer.group(1), int(answer.group(5))), (str(number), tries_left),
                  where + ": with the guess and the tries left")
            equal(bool(answer.group(4)), tries_left == 1,
                  where + ": \"Last Guess\" on the try before the last, and only then")
            hints.append((number, answer.group(2)))
            if answer.group(2) == "Higher":
                low = number + 1
            else:
                high = number - 1

        check(ending, "the game ends within its %d tries" % MEDIUM_TRIES)
        if not ending:
            return
        if ending.re is LOST:
            equal(tries_left, 0, "a lost game ends on the last try")
            secret = int(ending.group(2))
        else:
            secret = int(ending.group(1))
        equal([hint for _, hint in hints],
              ["Higher" if secret > number else "Lower" for number, _ in hints],
              "every hint heard was true of the secret, %d" % secret)
        heard = reader.hear(lambda kind, name: kind == BUTTON and name == "OK",
                            "the message box's button")
        check((BUTTON, "OK") in heard, "the message box's OK button gets the focus", repr(heard))
    finally:
        player.kill()
        reader.stop()


runner.run("a game by UI Automation's focus events under wine", the_desktop, the_desktop.start,
           [("a game at Medium, each answer read from the focused entry",
             a_game_by_its_focused_entries)])
