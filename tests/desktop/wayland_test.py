# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel on a Wayland desktop: the real program under weston, with Qt's
wayland platform, played through the accessibility bus. A compositor places
the windows itself; what the program asked it for is read from weston's own
log of the protocol. The program must say nothing on its standard error and
end with status 0.

Runs in a private session with weston (tools/session.sh --wayland --bus,
through run.sh); the accessibility bus is started here.

Usage: wayland_test.py PATH-TO-NUMBREL FOLDER-FOR-THE-SCREENSHOT
"""

import os
import re
import shutil
import subprocess
import sys

import desktop
from desktop import Failure, Role, children, name, settle, showing, text, wait_for

executable, artifacts = sys.argv[1], sys.argv[2]
runner = desktop.Runner()
check, equal = runner.check, runner.equal
APP_ID = "io.github.tamblor.numbrel"
# Qt 6.8 complains when the test, polling the accessibility bus while windows
# come and go, asks for a window or control that has just gone. That is the
# test's doing, not the program's.
ASKED_FOR_GONE = re.compile(r"qt\.accessibility\.atspi: Could not find accessible on path: ")


class Compositor:
    """The program's windows as weston knows them: each xdg toplevel with its
    title and the toplevel it is a dialog of, from weston's protocol log."""

    # "client 0x5581 rq xdg_toplevel@15.set_title("Numbrel")"; weston 14
    # names the client's process too: "client 0x5581 (PID 2733) rq ...".
    REQUEST = re.compile(r"client (\w+)(?: \(PID \d+\))? rq (xdg_\w+)@(\d+)\.(\w+)\((.*)\)$")

    def __init__(self, log):
        self.path = os.path.join(os.environ["TMPDIR"], "protocol.log")
        self.process = subprocess.Popen(["weston-debug", "proto"],
                                        stdout=open(self.path, "w"), stderr=log)
        wait_for("weston's protocol log", lambda: os.path.getsize(self.path) > 0
                 or self.process.poll() is not None)
        if self.process.poll() is not None:
            raise Failure("weston-debug ended: is weston running with --debug?")

    def toplevels(self):
        """The program's toplevels still shown, oldest first, as dictionaries
        with id, title, parent (an id or None) and app_id."""
        alive = {}
        with open(self.path) as log:
            for line in log:
                match = self.REQUEST.search(line.rstrip())
                if not match:
                    continue
                client, interface, number, request, arguments = match.groups()
                key = (client, number)
                if interface == "xdg_surface" and request == "get_toplevel":
                    made = re.search(r"xdg_toplevel@(\d+)", arguments).group(1)
                    alive[(client, made)] = {"id": (client, made), "title": None,
                                             "parent": None, "app_id": None}
                elif interface == "xdg_toplevel" and key in alive:
                    toplevel = alive[key]
                    if request == "destroy":
                        del alive[key]
                    elif request == "set_title":
                        toplevel["title"] = arguments.strip('"')
                    elif request == "set_app_id":
                        toplevel["app_id"] = arguments.strip('"')
                    elif request == "set_parent":
                        parent = re.search(r"xdg_toplevel@(\d+)", arguments)
                        toplevel["parent"] = (client, parent.group(1)) if parent else None
        return [t for t in alive.values() if t["app_id"] == APP_ID]

    def screenshot(self, path):
        """A picture of the whole output, through weston's screenshooter."""
        folder = os.environ["TMPDIR"]
        for old in os.listdir(folder):
            if old.startswith("wayland-screenshot"):
                os.remove(os.path.join(folder, old))
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=10,
                       capture_output=True)
        shot = next(f for f in os.listdir(folder) if f.startswith("wayland-screenshot"))
        shutil.move(os.path.join(folder, shot), path)  # across file systems too

    def stop(self):
        self.process.terminate()
        self.process.wait()


# ---------------------------------------------------------------------------
# The program through the accessibility bus, roles compared by value


def descendants(accessible):
    """As desktop.descendants, past the gaps a window leaves while it goes."""
    for child in children(accessible):
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name_text=None):
    """The first shown descendant with this role (and name), or None."""
    for accessible in descendants(root):
        if (accessible.get_role() == role
                and (name_text is None or name(accessible) == name_text) and showing(accessible)):
            return accessible
    return None


def control(root, role, name_text):
    found = find(root, role, name_text)
    if found is None:
        raise Failure("no %s %r in %r" % (role.value_nick, name_text, name(root)))
    return found


def press(accessible):
    """The accessible's first action: a button's press, a menu item's."""
    desktop.Atspi.Action.do_action(accessible, 0)


def window(program, title, role, containing=None):
    """Waits for a shown top-level window of this title and role (holding a
    control with this name, where given)."""
    def look():
        for candidate in children(program.application):
            if (candidate is not None and name(candidate) == title and showing(candidate)
                    and candidate.get_role() == role
                    and (containing is None
                         or any(name(c) == containing for c in descendants(candidate)))):
                return candidate
        return None
    return wait_for("the window %r" % title, look)


def menu_item(main, label):
    """A menu's item, which acts when pressed, its menu shown or not."""
    for accessible in descendants(main):
        if accessible.get_role() == Role.MENU_ITEM and name(accessible) == label:
            return accessible
    raise Failure("no menu item %r" % label)


# ---------------------------------------------------------------------------


def one_game_about_and_exit():
    # Weston logs the protocol from when it is asked on.
    compositor = Compositor(runner_desktop.log)
    errors_path = os.path.join(os.environ["TMPDIR"], "numbrel.stderr")
    program = None
    try:
        with open(errors_path, "w") as errors:
            program = desktop.Numbrel(runner_desktop, executable, {"Timer": "off"}, errors=errors)
        main = window(program, "Numbrel", Role.FRAME, "Guess")
        # The splash has gone when only the main window is left.
        def main_alone():
            shown = compositor.toplevels()
            return shown[0] if len(shown) == 1 and shown[0]["title"] == "Numbrel" else None
        shown = wait_for("the main window alone in the compositor", main_alone)
        main_toplevel = shown["id"]
        equal(shown["parent"], None, "the main window is a window of its own")

        def shown_over_main(title, where):
            """The newest toplevel of this title, other than the main
            window, is a dialog of the main window."""
            def newest():
                found = [t for t in compositor.toplevels()
                         if t["title"] == title and t["id"] != main_toplevel]
                return found[-1] if found else None
            wait_for("%s in the compositor" % where, newest)
            try:  # its owner may follow its title
                wait_for("%s to name the main window as its owner" % where,
                         lambda: (newest() or {}).get("parent") == main_toplevel)
            except Failure:
                pass  # the check says what it named instead
            equal((newest() or {}).get("parent"), main_toplevel,
                  "%s is a dialog of the main window, which the compositor shows it over" % where)

        entry = control(main, Role.TEXT, "Your guess")
        guesses = control(main, Role.LIST, "Your guesses")
        guess = control(main, Role.PUSH_BUTTON, "Guess")

        def play(number):
            """Types a number on the digit pad and guesses it; the hint."""
            for digit in str(number):
                before = text(entry)
                press(control(main, Role.PUSH_BUTTON, digit))
                wait_for("the digit %s in the entry" % digit, lambda: text(entry) == before + digit)
            count = guesses.get_child_count()
            press(guess)
            wait_for("the guess counted", lambda: guesses.get_child_count() == count + 1)
            hint = control(main, Role.PANEL, "Hint:")
            return name(next(c for c in children(hint) if c.get_role() == Role.LABEL))

        def message_box():
            box = window(program, "Numbrel", Role.ALERT)
            said = " ".join(name(c) for c in descendants(box)
                            if c.get_role() == Role.LABEL and name(c))
            return box, said

        def close_message_box(box):
            press(control(box, Role.PUSH_BUTTON, "OK"))
            return window(program, "New Number", Role.DIALOG)

        def new_game(dialog, level):
            field = wait_for("the level's text field", lambda: find(dialog, Role.TEXT))
            desktop.Atspi.EditableText.set_text_contents(field, level)
            wait_for("the level typed", lambda: text(field) == level)
            press(control(dialog, Role.PUSH_BUTTON, "New"))
            wait_for("the dialog to close", lambda: not showing(dialog))

        # A lost game at the Medium level: 0 is never the secret.
        for _ in range(5):
            play(0)
        box, said = message_box()
        check(re.fullmatch(r"Sorry, the number was \d+\. Please try again!", said),
              "five wrong guesses lose the game", said)
        shown_over_main("Numbrel", "the message box")
        settle(0.5)  # drawn
        shot = os.path.join(artifacts, "wayland.png")
        compositor.screenshot(shot)
        print("        screenshot: " + shot)
        dialog = close_message_box(box)
        shown_over_main("New", "the new-number dialog")
        new_game(dialog, "Hard(0-999)")
        wait_for("a Hard game", lambda: text(control(main, Role.TEXT, "Tries left")) == "10")

        # A won game at the Hard level: halving the range finds any number
        # from 1 to 999 in ten guesses.
        low, high = 1, 999
        for _ in range(10):
            number = (low + high) // 2
            hint = play(number)
            if hint.startswith("Higher"):
                low = number + 1
            elif hint.startswith("Lower"):
                high = number - 1
            else:
                break
        box, said = message_box()
        equal(said, "Wow, you got it!", "halving the range wins within ten guesses")
        new_game(close_message_box(box), "Easy(0-9)")

        # The About box, from the Help menu, and closed with OK.
        press(menu_item(main, "About..."))
        about = window(program, "About Numbrel", Role.DIALOG)
        shown_over_main("About Numbrel", "the About box")
        press(control(about, Role.PUSH_BUTTON, "OK"))
        wait_for("the About box to close", lambda: not showing(about))

        # File > Exit ends the program.
        press(menu_item(main, "Exit"))
        try:
            status = program.process.wait(desktop.TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after File > Exit")
        equal(status, 0, "File > Exit ends the program with status 0")
        with open(errors_path) as errors:
            said = "".join(line for line in errors if not ASKED_FOR_GONE.match(line))
        equal(said, "", "the program writes nothing to its standard error")
    finally:
        compositor.stop()
        if program is not None:
            program.stop()


def start_on_wayland():
    if "WAYLAND_DISPLAY" not in os.environ:
        raise Failure("no compositor: run through tools/session.sh --wayland --bus")
    runner_desktop.start_accessibility_bus()


runner_desktop = desktop.Desktop()
runner.run("wayland", runner_desktop, start_on_wayland,
           [("One game, the About box and File > Exit", one_game_about_and_exit)])
