# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel as a player meets it on a desktop: the real program under openbox,
played with real key presses and clicks, read back as a screen reader and a
window manager see it. What the rules say is tested offscreen; this covers
what only a desktop shows.

Usage (through run.sh): desktop_test.py PATH-TO-NUMBREL
"""

import functools
import os
import re
import sys
import types
import typing

import desktop
from desktop import (Failure, Numbrel, Role, activate, children, click_at, describe, find,
                     focused, key, motif, name, role, screen_extents, settle, showing, snapshot,
                     stacking, text, type_text, wait_for, window_state, window_type)

executable = sys.argv[1]
runner = desktop.Runner()
check, equal = runner.check, runner.equal

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
TITLE, MINIMIZE, MAXIMIZE = desktop.MWM_DECOR_TITLE, desktop.MWM_DECOR_MINIMIZE, \
    desktop.MWM_DECOR_MAXIMIZE
CLOSE = desktop.MWM_FUNC_CLOSE

# The countdown would guess by itself after ten seconds; where the count of
# guesses matters, it starts switched off.
NO_COUNTDOWN = {"Timer": "off"}

# The screen tools/session.sh gives the X server: 1024 by 768 pixels. No
# panel runs under the test's openbox, so all of it is the work area.
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768


class Names(typing.NamedTuple):
    """The names a screen reader reads of the main window's controls that
    the tests play with, in one language."""
    entry: str
    tries: str
    list: str
    guess: str
    clear: str
    hint: str


ENGLISH = Names(entry="Your guess", tries="Tries left", list="Your guesses", guess="Guess",
                clear="Clear", hint="Hint:")


class MainWindow:
    """The main window's controls, found as a screen reader finds them."""

    def __init__(self, program, names=ENGLISH):
        self.program = program
        self.xid = program.window("Numbrel", "_NET_WM_WINDOW_TYPE_NORMAL")
        self.accessible = program.accessible_window("Numbrel")
        self.entry = self.control(Role.TEXT, names.entry)
        self.tries = self.control(Role.TEXT, names.tries)
        self.list = self.control(Role.LIST, names.list)
        self.guess = self.control(Role.PUSH_BUTTON, names.guess)
        self.clear = self.control(Role.PUSH_BUTTON, names.clear)
        self.hint_frame = self.control(Role.PANEL, names.hint)
        self.hint = next(c for c in children(self.hint_frame) if role(c) == Role.LABEL)

    def control(self, role_value, name_text):
        found = find(self.accessible, role_value, name_text)
        if found is None:
            raise Failure("no %s %r in the main window" % (role_value, name_text))
        return found

    def digit(self, number):
        return self.control(Role.PUSH_BUTTON, str(number))

    def tries_left(self):
        return text(self.tries)

    def guesses(self):
        return [name(item) for item in children(self.list)]

    def game_running(self):
        return desktop.has_state(self.guess, desktop.Atspi.StateType.ENABLED)

    def activate(self):
        activate(self.xid)


def message_box(program):
    """The shown message box: its accessible object and its text."""
    box = program.accessible_window("Numbrel", Role.ALERT)
    texts = [name(c) for c in desktop.descendants(box) if role(c) == Role.LABEL and name(c)]
    return box, " ".join(texts)


def message_box_window(program, main):
    """The X window of the message box, titled like the main window."""
    return wait_for("the message box's window",
                    lambda: [w for w in program.windows("Numbrel") if w != main.xid])[0]


def shows_its_title(program, main, where):
    """The message box is wide enough for openbox to show "Numbrel" whole."""
    box, _ = message_box(program)
    width = desktop.frame_width(message_box_window(program, main), screen_extents(box)[2])
    needed = desktop.title_room(name(box))
    check(width >= needed, "%s is wide enough for its title" % where,
          "%d px wide, %d px needed" % (width, needed))


def choose_level(program, level):
    """Picks a level in the new-number dialog and presses New, keyboard only."""
    dialog = program.accessible_window("New Number")
    combo_text = wait_for("the level's text field", lambda: find(dialog, Role.TEXT))
    wait_for("the focus in the level's text field", lambda: focused(combo_text))
    key("ctrl+a")
    type_text(level)
    wait_for("the level typed", lambda: text(combo_text) == level)
    key("Tab")
    new_button = find(dialog, Role.PUSH_BUTTON, "New")
    wait_for("the focus on New", lambda: focused(new_button))
    key("space")
    wait_for("the dialog to close", lambda: not program.windows("New"))


def wait_for_guess(main, count_before):
    return wait_for("a guess to be counted", lambda: len(main.guesses()) > count_before)


# ---------------------------------------------------------------------------


def enter_counts_one_guess_at_every_focus():
    program = Numbrel(runner_desktop, executable, NO_COUNTDOWN)
    try:
        main = MainWindow(program)
        main.activate()
        check(focused(main.entry), "a game starts with the focus in the entry")
        places = [("the entry", main.entry), ("a digit button", main.digit(7)),
                  ("Clear", main.clear), ("Guess", main.guess), ("the list", main.list)]
        # Return in the first game (five tries), keypad Enter in a Hard one.
        for enter in ("Return", "KP_Enter"):
            for place, control in places:
                if not main.game_running():
                    check(False, "%s with the focus on %s" % (enter, place),
                          "the game ended early")
                    continue
                if place != "the entry" or enter != "Return":
                    program.focus(control)
                tries, guesses = int(main.tries_left()), len(main.guesses())
                key(enter)
                wait_for_guess(main, guesses)
                settle()
                equal((int(main.tries_left()), len(main.guesses())), (tries - 1, guesses + 1),
                      "%s with the focus on %s counts one guess (tries left, guesses)"
                      % (enter, place))
            if enter == "Return":
                # The game is lost by now: OK, then a Hard game from the keyboard.
                message_box(program)
                key("Return")
                choose_level(program, "Hard(0-999)")
                main.activate()
                wait_for("the Hard game", lambda: main.tries_left() == "10")
    finally:
        program.stop()


def whole_games_from_the_keyboard():
    program = Numbrel(runner_desktop, executable, NO_COUNTDOWN)
    try:
        main = MainWindow(program)
        main.activate()

        def entry_shows(keys, expected):
            key(*keys)
            try:
                wait_for("the entry to show %r" % expected, lambda: text(main.entry) == expected)
                settle(0.1)
            finally:
                equal(text(main.entry), expected, "keys %s leave %r in the entry"
                      % (" ".join(keys), expected))

        def guess(enter="Return"):
            count = len(main.guesses())
            key(enter)
            wait_for_guess(main, count)

        # A lost game at the Medium level: 0 is never the secret.
        entry_shows(["0", "0"], "00")
        entry_shows(["7"], "00")  # the entry is full
        entry_shows(["BackSpace"], "0")
        entry_shows(["a", "minus"], "0")  # the entry takes no typing
        guess()
        entry_shows(["KP_0", "KP_0"], "00")
        entry_shows(["Delete"], "")
        entry_shows(["KP_0"], "0")
        guess("KP_Enter")
        for _ in range(3):
            entry_shows(["0"], "0")
            guess()
        _, said = message_box(program)
        check(re.fullmatch(r"Sorry, the number was \d+\. Please try again!", said),
              "five wrong guesses lose the game", said)
        snapshot("lost")
        shows_its_title(program, main, "the message box of a lost game")
        # Each guess is named with its answer, which a screen reader speaks.
        said = main.guesses()
        check(len(said) == 5 and all(re.fullmatch(r"0: Higher(, but very close)?!, tries left: %d"
                                                  % left, item)
                                     for item, left in zip(said[:3], (4, 3, 2)))
              and re.fullmatch(r"0: Higher(, but very close)?!  Last Guess, tries left: 1",
                               said[3])
              and re.fullmatch(r"0: Sorry, the number was \d+\. Please try again!", said[4]),
              "the list holds the five guesses, each with its answer", repr(said))

        # The message box stays in front when the player clicks the main window.
        box_window = message_box_window(program, main)
        names_no_owner(box_window, main.xid, "the message box")
        box, _ = message_box(program)
        bx, by, bw, bh = screen_extents(box)
        spots = [main.control(Role.LABEL, "Tries Left:"),
                 main.control(Role.LABEL, "Guess A Number:"), main.entry, main.tries]
        for spot in spots:
            x, y, w, h = screen_extents(spot)
            cx, cy = x + w // 2, y + h // 2
            if not (bx <= cx < bx + bw and by <= cy < by + bh):
                click_at(cx, cy)
                break
        else:
            raise Failure("the message box covers the whole main window")
        settle(0.5)
        order = stacking()
        check(box_window in program.windows() and main.xid in order and box_window in order
              and order.index(box_window) > order.index(main.xid),
              "the message box stays in front of the main window after a click on it",
              "stacking %s, box %d, main %d" % (order, box_window, main.xid))

        snapshot("lost-clicked")
        key("Return")  # OK
        wait_for("the message box to close",
                 lambda: box_window not in program.windows())
        snapshot("new-number")
        choose_level(program, "Hard(0-999)")
        main.activate()
        wait_for("a Hard game", lambda: main.tries_left() == "10")
        equal(name(main.control(Role.LABEL, "(0-999)")), "(0-999)", "the range reads (0-999)")

        # A won game at the Hard level: halving the range finds any number
        # from 1 to 999 in ten guesses.
        low, high = 1, 999
        keypad = False
        for attempt in range(1, 11):
            number = (low + high) // 2
            digits = str(number)
            entry_shows([("KP_" if keypad else "") + d for d in digits], digits)
            guess("KP_Enter" if keypad else "Return")
            keypad = not keypad
            hint = wait_for("a hint", lambda: name(main.hint) if not main.game_running()
                            or name(main.hint) != "No Suggestions" else None)
            if hint.startswith("Wow"):
                break
            if hint.startswith("Higher"):
                low = number + 1
            elif hint.startswith("Lower"):
                high = number - 1
            else:
                raise Failure("unexpected hint %r" % hint)
        _, said = message_box(program)
        equal(said, "Wow, you got it!", "halving the range wins within ten guesses")
        snapshot("won")
        shows_its_title(program, main, "the message box of a won game")
        equal(text(main.entry), digits, "the entry keeps the winning number")
        key("Return")
        choose_level(program, "Easy(0-9)")
        main.activate()
        wait_for("an Easy game", lambda: main.tries_left() == "3")
        equal((main.guesses(), text(main.entry)), ([], ""), "the next game starts afresh")
        snapshot("easy")
    finally:
        program.stop()


def check_controls(window, expected, where):
    """Every control a player can see is there with its role and name."""
    # The tree is walked once, and read as a whole before it is judged.
    shown = [(role(a), name(a), desktop.role_name(a), role(a.get_parent()))
             for a in desktop.descendants(window) if showing(a)]
    seen = {(a_role, a_name) for a_role, a_name, _, _ in shown}
    missing = [c for c in expected if c not in seen]
    check(not missing, "a screen reader finds every control of %s" % where,
          "missing %s in:\n%s" % (missing, "\n".join(describe(window))))
    unnamed = [a_role_name for a_role, a_name, a_role_name, parent_role in shown
               if not a_name and a_role in
               (Role.PUSH_BUTTON, Role.TEXT, Role.LIST, Role.IMAGE, Role.COMBO_BOX, Role.LABEL,
                Role.CHECK_BOX)
               and not (a_role == Role.TEXT and parent_role == Role.COMBO_BOX)]
    check(not unnamed, "every control of %s has a name" % where, "unnamed: %s" % unnamed)


def names_no_owner(window, main, where):
    """On X11 the program's other windows name no owner: the window manager
    places them by their own hints (only on Wayland are they the main
    window's dialogs)."""
    owner = desktop.xprop(window, "WM_TRANSIENT_FOR").get("WM_TRANSIENT_FOR", [])
    check(not any(re.search(r"0x0*%x\b" % main, value) for value in owner),
          "%s does not name the main window as its owner" % where,
          "WM_TRANSIENT_FOR %s, main window 0x%x" % (owner, main))


def opens_centred(window, where):
    """The window sits in the middle of the screen. Centred is the whole
    window as the player sees it, its frame included, as the place of a
    window is meant on X11 (Qt's move() of a window places its frame).
    openbox gives the main window a title bar of 20 pixels and borders of
    1, so its frame and its client area cannot both be centred: their
    centres are 9.5 pixels apart. The splash window and the new-number
    dialog have no frame. Within a pixel either way: a window of odd width
    or height cannot sit exactly in the middle, and the centre of a
    rectangle in whole pixels rounds."""
    x, y, width, height = desktop.frame_geometry(window)
    # Twice the distance between the window's centre and the screen's, to
    # stay in whole pixels.
    off = (2 * x + width - SCREEN_WIDTH, 2 * y + height - SCREEN_HEIGHT)
    check(all(abs(d) <= 2 for d in off), "%s opens centred on the screen" % where,
          "%dx%d at %d,%d (frame included): its centre is %+.1f, %+.1f pixels from the "
          "screen's" % (width, height, x, y, off[0] / 2, off[1] / 2))


def window_hints(window, title_bar, in_taskbar, where, types):
    decorations, functions = motif(window)
    if title_bar:
        check(decorations is not None and TITLE in decorations
              and not decorations & {MINIMIZE, MAXIMIZE}
              and (functions is None or (CLOSE in functions
                                         and not functions & {desktop.MWM_FUNC_MINIMIZE,
                                                              desktop.MWM_FUNC_MAXIMIZE})),
              "%s asks for a title bar with a close box only" % where,
              "Motif decorations %s, functions %s" % (decorations, functions))
    else:
        check(decorations is not None and TITLE not in decorations,
              "%s asks for no title bar" % where,
              "Motif decorations %s" % (decorations,))
    kinds = window_type(window)
    check(kinds and kinds[0] in types, "%s is a window of type %s" % (where, " or ".join(types)),
          "%s" % kinds)
    state = window_state(window)
    check((SKIP_TASKBAR not in state) == in_taskbar,
          "%s %s the task bar" % (where, "shows in" if in_taskbar else "stays out of"),
          "_NET_WM_STATE %s" % state)


def what_the_desktop_and_a_screen_reader_see():
    program = Numbrel(runner_desktop, executable, NO_COUNTDOWN)
    try:
        # The splash window, for its two seconds. Its X window is found first,
        # then what a screen reader reads of it, which only the running
        # program can tell. The main window, named Numbrel too, comes up
        # before the splash goes: the splash is the one with the maker's name.
        splash = program.window(None, "_NET_WM_WINDOW_TYPE_SPLASH")
        splash_window = wait_for("the splash window on the accessibility bus",
                                 lambda: next((w for w in children(program.application)
                                               if showing(w) and find(w, Role.LABEL, "Tamblor")),
                                              None))
        equal((role(splash_window), name(splash_window)), (Role.FRAME, "Numbrel"),
              "a screen reader reads the splash window as a window named Numbrel")
        check_controls(splash_window, [(Role.LABEL, "Tamblor"), (Role.LABEL, "Numbrel"),
                                       (Role.IMAGE, "Numbrel icon")], "the splash window")
        # Then where it sits and what it asks of the window manager, which the
        # X server tells: the program is held still meanwhile, so that its
        # timer cannot close the splash halfway on a busy machine.
        with program.held():
            opens_centred(splash, "the splash window")
            window_hints(splash, False, False, "the splash window",
                         ["_NET_WM_WINDOW_TYPE_SPLASH"])

        main = MainWindow(program)
        opens_centred(main.xid, "the main window")
        window_hints(main.xid, True, True, "the main window", ["_NET_WM_WINDOW_TYPE_NORMAL"])
        equal(role(main.accessible), Role.FRAME,
              "a screen reader reads the main window as a window")
        expected = [(Role.TEXT, "Your guess"), (Role.LABEL, "Guess A Number:"),
                    (Role.LABEL, "(0-99)"), (Role.PUSH_BUTTON, "Guess"), (Role.PANEL, "Hint:"),
                    (Role.LABEL, "No Suggestions"),
                    (Role.IMAGE, "Question mark: no suggestion yet"), (Role.LIST, "Your guesses"),
                    (Role.LABEL, "Tries Left:"), (Role.TEXT, "Tries left"),
                    (Role.PUSH_BUTTON, "Clear"), (Role.STATUS_BAR, ""), (Role.LABEL, "Tries: 0/5"),
                    (Role.LABEL, "N/A"),
                    (Role.MENU_ITEM, "File"), (Role.MENU_ITEM, "Options"), (Role.MENU_ITEM, "Help")]
        expected += [(Role.PUSH_BUTTON, str(d)) for d in range(10)]
        check_controls(main.accessible, expected, "the main window")
        equal(text(main.tries), "5", "the tries left read 5")
        bar = find(main.accessible, Role.STATUS_BAR)
        equal([name(p) for p in children(bar)] if bar else None, ["Tries: 0/5", "N/A"],
              "the status bar's panels read their texts")

        # What a screen reader is told of a guess.
        main.activate()
        events = desktop.Events("object:property-change:accessible-name", "object:text-changed")
        key("Return")
        wait_for_guess(main, 0)
        hint = name(main.hint)

        def told(event_type, event_role, starting):
            return any(e[:2] == (event_type, event_role) and (e[2] or "").startswith(starting)
                       for e in events.seen)

        # Each piece of news may come on its own, late on a busy machine: the
        # checks read them once all have come, or the deadline has passed.
        try:
            wait_for("the news of the guess", lambda: told(
                "object:property-change:accessible-name", Role.LABEL, "Tries: 1/5")
                and told("object:property-change:accessible-name", Role.LABEL, hint)
                and ("object:text-changed:insert", Role.TEXT, "Tries left", "4") in events.seen
                and told("object:property-change:accessible-name", Role.IMAGE, "Up arrow"))
        except Failure:
            pass  # the checks below say which is missing
        check(hint.startswith("Higher") and any(
            e[0] == "object:property-change:accessible-name" and e[1] == Role.LABEL and e[2] == hint
            for e in events.seen),
            "a screen reader is told of the new hint", "hint %r, events %s" % (hint, events.seen))
        check(("object:text-changed:insert", Role.TEXT, "Tries left", "4") in events.seen,
              "a screen reader is told of the tries left", "events %s" % events.seen)
        check(("object:property-change:accessible-name", Role.LABEL, "Tries: 1/5", None)
              in events.seen, "a screen reader is told of the tries in the status bar",
              "events %s" % events.seen)
        check(any(e[:2] == ("object:property-change:accessible-name", Role.IMAGE)
                  and e[2].startswith("Up arrow") for e in events.seen),
              "a screen reader is told of the new hint picture", "events %s" % events.seen)

        # The countdown, switched on: its box, and the seconds in the status bar.
        events.clear()
        key("ctrl+t")
        time_left = wait_for("the time left", lambda: find(main.accessible, Role.TEXT, "Time left"))
        # A tick may come between the key and the reading on a busy machine.
        check(text(time_left) in ("10", "9"), "the time left reads 10 (9 after a tick)",
              "got %r" % text(time_left))
        wait_for("a tick", lambda: any(e[2] == "Seconds Left: 9" for e in events.seen))
        check(("object:property-change:accessible-name", Role.LABEL, "Seconds Left: 9", None)
              in events.seen, "a screen reader is told of the seconds left")

        # The time-left box takes the digit keys while it has the focus.
        program.focus(time_left)
        events.clear()
        key("ctrl+a", "4", "KP_2", "BackSpace", "5")
        # The box reads 45, or, should the machine be slow to read it back,
        # a tick has since counted down from 45.
        wait_for("the time left typed", lambda: text(time_left) == "45" or any(
            e[2] == "Seconds Left: 44" for e in events.seen))
        equal(text(main.entry), "", "keys typed into the time-left box leave the entry alone")
        key("ctrl+t")
        events.stop()

        # With the menu bar in keyboard mode (Alt alone), Enter opens a menu.
        guesses = len(main.guesses())
        key("alt")
        key("Return")
        wait_for("the File menu", lambda: find(main.accessible, Role.MENU_ITEM, "New Number"))
        settle()
        equal(len(main.guesses()), guesses, "Enter on the menu bar opens the menu, no guess")
        key("Escape", "Escape")
        wait_for("the menu to close",
                 lambda: not find(main.accessible, Role.MENU_ITEM, "New Number"))

        # The About box.
        key("alt+h")
        help_menu = wait_for("the Help menu", lambda: find(main.accessible, Role.MENU_ITEM,
                                                           "About..."))
        key("a")
        about = program.window("About Numbrel")
        window_hints(about, True, False, "the About box", ["_NET_WM_WINDOW_TYPE_DIALOG"])
        names_no_owner(about, main.xid, "the About box")
        about_window = program.accessible_window("About Numbrel")
        equal(role(about_window), Role.DIALOG, "a screen reader reads the About box as a dialog")
        check_controls(about_window, [(Role.PUSH_BUTTON, "OK"),
                                      (Role.PUSH_BUTTON, "System Info..."),
                                      (Role.IMAGE, "Numbrel icon"), (Role.LABEL, "Numbrel"),
                                      (Role.LABEL, "Numbrel version 1.2.7"),
                                      (Role.LABEL, "A number guessing game."),
                                      (Role.LABEL, "Please have fun! ")], "the About box")
        del help_menu
        key("Escape")
        wait_for("the About box to close", lambda: not program.windows("About Numbrel"))

        # The new-number dialog, from the menu during a game.
        main.activate()
        key("F2")
        dialog = program.window("New")
        opens_centred(dialog, "the new-number dialog")
        window_hints(dialog, False, False, "the new-number dialog",
                     ["_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_UTILITY"])
        names_no_owner(dialog, main.xid, "the new-number dialog")
        dialog_window = program.accessible_window("New Number")
        equal(role(dialog_window), Role.DIALOG,
              "a screen reader reads the new-number dialog as a dialog")
        check_controls(dialog_window, [(Role.COMBO_BOX, "Difficulty"), (Role.PUSH_BUTTON, "New"),
                                       (Role.PUSH_BUTTON, "Cancel")], "the new-number dialog")
        key("Tab", "Tab", "space")  # to Cancel, and press it
        wait_for("the dialog to close", lambda: not program.windows("New"))
    finally:
        program.stop()


def write_file(path, content, mode):
    with open(path, "w") as file:
        file.write(content)
    os.chmod(path, mode)


def alert_shown(program):
    return any(role(w) == Role.ALERT and showing(w) for w in children(program.application))


def system_info_from_the_about_box():
    """System Info... in the About box, pressed by keys: with none of the
    system's information tools on the PATH, the message that there is none;
    with stand-ins for two of them, the first of the list is started. On
    Linux the list is hardinfo2, hardinfo, kinfocenter, cpu-x, in this
    order, wherever on the PATH each one is."""
    scratch = os.environ["TMPDIR"]
    first, second = os.path.join(scratch, "tools-first"), os.path.join(scratch, "tools-second")
    started = os.path.join(scratch, "tool-started")
    os.makedirs(first)
    os.makedirs(second)
    # Names of tools that are not the tools: a folder named hardinfo2, and a
    # hardinfo that may not be run.
    os.makedirs(os.path.join(first, "hardinfo2"))
    stand_in = ('#!/bin/sh\n'
                '# Leaves its path and its arguments, each on a line, where the test looks.\n'
                'printf "%%s\\n" "$0" "$#" "$@" > "%s.part"\n'
                'exec /bin/mv "%s.part" "%s"\n' % (started, started, started))
    write_file(os.path.join(second, "hardinfo"), stand_in, 0o644)
    # The PATH holds these two folders alone: a tool installed on the
    # machine is not found either.
    program = Numbrel(runner_desktop, executable, NO_COUNTDOWN,
                      environment={"PATH": first + ":" + second})
    try:
        main = MainWindow(program)
        main.activate()
        key("alt+h")
        wait_for("the Help menu", lambda: find(main.accessible, Role.MENU_ITEM, "About..."))
        key("a")
        about = program.accessible_window("About Numbrel")
        button = wait_for("System Info...",
                          lambda: find(about, Role.PUSH_BUTTON, "System Info..."))
        key("Tab")
        wait_for("the focus on System Info...", lambda: focused(button))
        key("space")
        try:
            wait_for("the message box", lambda: alert_shown(program))
        except Failure:
            pass  # the checks below say what happened instead
        said = message_box(program)[1] if alert_shown(program) else None
        equal(said, "System Information Is Unavailable At This Time",
              "System Info... without a tool on the PATH says so")
        check(not os.path.exists(started), "nothing is started without a tool on the PATH")
        if said is not None:
            key("Return")
            wait_for("the message box to close", lambda: not alert_shown(program))

        # kinfocenter in the second folder, cpu-x in the first: the list
        # decides, not the PATH's order.
        write_file(os.path.join(second, "kinfocenter"), stand_in, 0o755)
        write_file(os.path.join(first, "cpu-x"), stand_in, 0o755)
        wait_for("the About box active again",
                 lambda: desktop.has_state(about, desktop.Atspi.StateType.ACTIVE))
        key("alt+s")
        try:
            wait_for("the tool to start", lambda: os.path.exists(started), 20)
        except Failure:
            pass  # the check below says what happened instead
        settle(0.5)
        lines = None  # nothing started
        if os.path.exists(started):
            with open(started) as marker:
                lines = marker.read().splitlines()
            os.remove(started)
        equal(lines, [os.path.join(second, "kinfocenter"), "0"],
              "System Info... starts kinfocenter, the first of the list on the PATH, "
              "without arguments (its path, the count of its arguments)")
        check(not alert_shown(program), "no message box once the tool is started")
        if alert_shown(program):
            key("Return")
            wait_for("the message box to close", lambda: not alert_shown(program))
        key("Escape")
        wait_for("the About box to close", lambda: not program.windows("About Numbrel"))
    finally:
        program.stop()


# ---------------------------------------------------------------------------
# The game in other languages: the program started with LANGUAGE alone set
# for it, as a desktop in that language starts it, and played by keys. Each
# text is stated as its translation (translations/numbrel_<code>.ts) gives
# it; a role is named by its Atspi.Role member. In Arabic the windows are
# mirrored.

JAPANESE = types.SimpleNamespace(
    title="Japanese", code="ja", mirrored=False,
    names=Names(entry="あなたの予想", tries="残り回数", list="これまでの予想", guess="予想する",
                clear="消去", hint="ヒント:"),
    guess_prompt="数を当てよう:", tries_prompt="残り回数:",
    menus=["ファイル(F)", "オプション(O)", "ヘルプ(H)"],
    main_window=[("LABEL", "まだヒントなし"), ("IMAGE", "疑問符: まだヒントなし"),
                 ("LABEL", "(0-99)")],
    tries_so_far="回数: %d/%d", no_seconds="該当なし",
    icon="Numbrel のアイコン",
    higher="もっと大きい！", higher_close="もっと大きい、でも惜しい！",
    lower="もっと小さい！", lower_close="もっと小さい、でも惜しい！",
    last_guess="  最後の予想",
    won="すごい、当たり！", lost="残念、答えは%dだったよ。またやってみて！",
    # An item of the list: the guess, its answer and the tries left.
    told="%s: %s", tries_left={n: "{}、残り %d 回" % n for n in range(1, 10)},
    new_title="はじめる", new_name="新しい数", difficulty="難易度", new="はじめる",
    cancel="やめる", sky="雲が浮かぶ青空", levels=["初級(0-9)", "中級(0-99)", "上級(0-999)"],
    # Help, then About..., by their access keys.
    help_key="alt+h", about_item="バージョン情報(A)...", about_key="a",
    about_title="Numbrel のバージョン情報", ok="OK", system_info="システム(S)...",
    about=[("LABEL", "Numbrel"), ("LABEL", "Numbrel バージョン 1.2.7"),
           ("LABEL", "数当てゲーム。"), ("LABEL", "楽しんでね！ ")])

ARABIC = types.SimpleNamespace(
    title="Arabic", code="ar", mirrored=True,
    names=Names(entry="تخمينك", tries="المحاولات المتبقية", list="تخميناتك", guess="خمّن",
                clear="مسح", hint="تلميح:"),
    guess_prompt="خمّن رقمًا:", tries_prompt="محاولات:",
    # An access key splits an Arabic word where it joins; where every letter
    # of the word joins, the key stands after it, as Japanese writes it.
    menus=["ملف (م)", "خيارات", "تعليمات"],
    main_window=[("LABEL", "لا تلميح بعد"), ("IMAGE", "علامة استفهام: لا تلميح بعد"),
                 ("LABEL", "(0-99)")],
    tries_so_far="المحاولات: %d من %d", no_seconds="غير متاح",
    icon="أيقونة Numbrel",
    higher="أكبر!", higher_close="أكبر، لكنك قريب جدًا!",
    lower="أصغر!", lower_close="أصغر، لكنك قريب جدًا!",
    last_guess="  آخر تخمين",
    won="رائع، أصبت!", lost="للأسف، كان الرقم %d. حاول مرة أخرى!",
    # Arabic has a form of its own for one try, for two, and for three to ten.
    told="%s: %s",
    tries_left={1: "{}، بقيت محاولة 1", 2: "{}، بقيت محاولتان 2",
                **{n: "{}، بقيت %d محاولات" % n for n in range(3, 10)}},
    new_title="جديد", new_name="رقم جديد", difficulty="مستوى الصعوبة", new="جديد",
    cancel="إلغاء", sky="سماء زرقاء فيها غيوم",
    levels=["سهل (0–9)", "متوسط (0–99)", "صعب (0–999)"],
    # The access keys are Arabic letters: the last ت of تعليمات, ل of حول.
    help_key="alt+Arabic_teh", about_item="حول...", about_key="Arabic_lam",
    about_title="حول Numbrel", ok="موافق", system_info="النظام (ن)...",
    about=[("LABEL", "Numbrel"), ("LABEL", "Numbrel الإصدار 1.2.7"),
           ("LABEL", "لعبة لتخمين الأرقام."), ("LABEL", "استمتع باللعب! ")])


def by_role(controls):
    return [(getattr(Role, role_member), name_text) for role_member, name_text in controls]


def expected_hint(language, secret, guess):
    """The hint for a guess: the way to the secret, very close within nine."""
    if guess > secret:
        return language.lower_close if guess - secret < 10 else language.lower
    return language.higher_close if secret - guess < 10 else language.higher


def check_sides(language, window, where, design_left, design_right):
    """The controls the design puts on the window's left half stand there,
    and those it puts on the right on the right; mirrored, the other way
    round. By their centres, as the accessibility bus gives their places."""
    wx, _, width, _ = screen_extents(window)
    middle = wx + width / 2
    wrong = []
    for side, controls in (("left", design_left), ("right", design_right)):
        if language.mirrored:
            side = "right" if side == "left" else "left"
        for control in controls:
            x, _, w, _ = screen_extents(control)
            if (x + w / 2 < middle) != (side == "left"):
                wrong.append("%r at x %d to %d, not on the %s of %d" % (
                    name(control), x, x + w, side, middle))
    check(not wrong, "in %s, %s has its controls on their sides%s" % (
        language.title, where, " (mirrored)" if language.mirrored else ""), "; ".join(wrong))


def check_order(language, first, second, what):
    """first comes before second as the language reads: left of it, or in a
    mirrored window right of it."""
    fx, _, fw, _ = screen_extents(first)
    sx, _, sw, _ = screen_extents(second)
    left_first = fx + fw / 2 < sx + sw / 2
    check(left_first != language.mirrored, "in %s, %s %s" % (
        language.title, what, "from the right" if language.mirrored else "from the left"),
        "%r at x %d, %r at x %d" % (name(first), fx, name(second), sx))


def level_names(dialog):
    combo = find(dialog, Role.COMBO_BOX)
    return [name(item) for item in desktop.descendants(combo) if role(item) == Role.LIST_ITEM]


def a_game_in(language):
    """A Medium game lost and a Hard game won, by keys, in the language: its
    splash, main window, About box, new-number dialog and message boxes as
    a screen reader reads them and the window manager titles them."""
    program = Numbrel(runner_desktop, executable, NO_COUNTDOWN,
                      environment={"LANGUAGE": language.code})
    in_language = " in " + language.title
    shot = language.code + "-"
    try:
        splash = wait_for("the splash window on the accessibility bus",
                          lambda: next((w for w in children(program.application)
                                        if showing(w) and find(w, Role.LABEL, "Tamblor")), None))
        equal(name(splash), "Numbrel", "the splash window is named Numbrel" + in_language)
        check_controls(splash, by_role([("LABEL", "Tamblor"), ("LABEL", "Numbrel"),
                                        ("IMAGE", language.icon)]),
                       "the splash window" + in_language)
        with program.held():  # its timer would close it meanwhile
            snapshot(shot + "splash")

        main = MainWindow(program, language.names)
        names = language.names
        expected = by_role([("TEXT", names.entry), ("TEXT", names.tries), ("LIST", names.list),
                            ("PUSH_BUTTON", names.guess), ("PUSH_BUTTON", names.clear),
                            ("PANEL", names.hint), ("LABEL", language.guess_prompt),
                            ("LABEL", language.tries_prompt),
                            ("LABEL", language.tries_so_far % (0, 5)),
                            ("LABEL", language.no_seconds)]
                           + [("MENU_ITEM", menu) for menu in language.menus]
                           + [("PUSH_BUTTON", str(d)) for d in range(10)]
                           + language.main_window)
        check_controls(main.accessible, expected, "the main window" + in_language)
        equal(text(main.tries), "5", "the tries left read 5" + in_language)
        pad = [main.digit(d) for d in range(10)]
        check_sides(language, main.accessible, "the main window",
                    [main.hint_frame, main.control(Role.LABEL, language.guess_prompt),
                     main.control(Role.LABEL, language.tries_prompt)],
                    [main.guess, main.clear] + pad)
        check(all(screen_extents(pad[d])[0] < screen_extents(pad[d + 1])[0]
                  for d in (1, 2, 4, 5, 7, 8)),
              "in %s, the digit pad reads 1 2 3 from the left" % language.title,
              "x of 1 to 9: %s" % [screen_extents(pad[d])[0] for d in range(1, 10)])
        check_order(language, main.control(Role.MENU_ITEM, language.menus[0]),
                    main.control(Role.MENU_ITEM, language.menus[-1]), "the menu bar reads")

        # The About box, by the access keys.
        main.activate()
        key(language.help_key)
        wait_for("the Help menu", lambda: find(main.accessible, Role.MENU_ITEM,
                                               language.about_item))
        key(language.about_key)
        about_xid = program.window(language.about_title)
        about = program.accessible_window(language.about_title)
        ok, system_info = (Role.PUSH_BUTTON, language.ok), (Role.PUSH_BUTTON, language.system_info)
        check_controls(about, [ok, system_info, (Role.IMAGE, language.icon)]
                       + by_role(language.about), "the About box" + in_language)
        check_order(language, find(about, *ok), find(about, *system_info),
                    "the About box's buttons read")
        # The picture shows it as the player meets it: in front, with the focus.
        wait_for("the About box active", lambda: desktop.active_window() == about_xid
                 and desktop.has_state(about, desktop.Atspi.StateType.ACTIVE))
        snapshot(shot + "about")
        key("Escape")
        wait_for("the About box to close", lambda: not program.windows(language.about_title))

        def guess(digits):
            """Types the guess on the keys, presses Enter: the hint shown."""
            key(*digits)
            wait_for("the entry to show %s" % digits, lambda: text(main.entry) == digits)
            count = len(main.guesses())
            key("Return")
            wait_for_guess(main, count)
            return name(main.hint)

        def list_reads(guesses, tries, secret, ending):
            """The list names each guess with its answer and the tries left,
            the last with the message that ended the game."""
            said = []
            for count, number in enumerate(guesses[:-1], 1):
                left = tries - count
                answer = expected_hint(language, secret, number)
                if left == 1:
                    answer += language.last_guess
                said.append(language.tries_left[left].format(language.told % (number, answer)))
            said.append(language.told % (guesses[-1], ending))
            return said

        # A lost game at the Medium level: 0 is never the secret. Partway,
        # the new-number dialog from F2, left with Cancel.
        main.activate()
        shown = []
        for attempt in range(5):
            shown.append(guess("0"))
            if attempt != 1:
                continue
            snapshot(shot + "main", main.xid)
            key("F2")
            program.window(language.new_title)
            dialog = program.accessible_window(language.new_name)
            equal(role(dialog), Role.DIALOG,
                  "a screen reader reads the new-number dialog as a dialog" + in_language)
            new, cancel = (Role.PUSH_BUTTON, language.new), (Role.PUSH_BUTTON, language.cancel)
            check_controls(dialog, [(Role.COMBO_BOX, language.difficulty), new, cancel,
                                    (Role.IMAGE, language.sky)],
                           "the new-number dialog" + in_language)
            equal(level_names(dialog), language.levels, "the levels" + in_language)
            check_order(language, find(dialog, *new), find(dialog, *cancel),
                        "the new-number dialog's buttons read")
            snapshot(shot + "new-number")
            key("Tab", "Tab", "space")  # to Cancel, and press it
            wait_for("the dialog to close", lambda: not program.windows(language.new_title))
            main.activate()
        _, said = message_box(program)
        message_box_window(program, main)  # titled Numbrel
        lost = re.fullmatch(re.escape(language.lost).replace("%d", r"(\d+)"), said)
        check(lost, "five wrong guesses lose the game" + in_language, said)
        snapshot(shot + "lost")
        if lost:
            secret = int(lost.group(1))
            hint = expected_hint(language, secret, 0)
            equal(shown, [hint] * 3 + [hint + language.last_guess, said],
                  "the hints of the lost game" + in_language)
            equal(main.guesses(), list_reads([0] * 5, 5, secret, said),
                  "the list of the lost game" + in_language)
        bar = find(main.accessible, Role.STATUS_BAR)
        equal([name(p) for p in children(bar)],
              [language.tries_so_far % (5, 5), language.no_seconds],
              "the status bar after the lost game" + in_language)

        # OK, then a Hard game from the new-number dialog: the level picked
        # with the arrow keys.
        key("Return")
        wait_for("the message box to close", lambda: not alert_shown(program))
        program.window(language.new_title)
        dialog = program.accessible_window(language.new_name)
        equal(level_names(dialog), language.levels,
              "the levels after the lost game" + in_language)
        level = wait_for("the level's text field", lambda: find(dialog, Role.TEXT))
        wait_for("the focus in the level's text field", lambda: focused(level))
        key("Down", "Down", "Down")
        wait_for("the level picked", lambda: text(level) == language.levels[2])
        snapshot(shot + "level")
        key("Tab")
        new_button = find(dialog, Role.PUSH_BUTTON, language.new)
        wait_for("the focus on %s" % language.new, lambda: focused(new_button))
        key("space")
        wait_for("the dialog to close", lambda: not program.windows(language.new_title))
        main.activate()
        wait_for("a Hard game", lambda: main.tries_left() == "10")
        check(find(main.accessible, Role.LABEL, "(0-999)") and find(
            main.accessible, Role.LABEL, language.tries_so_far % (0, 10)),
            "the Hard game reads (0-999), and 0 tries of 10 in the status bar" + in_language,
            "\n".join(describe(main.accessible)))

        # Halving the range finds any number from 1 to 999 in ten guesses.
        low, high = 1, 999
        guesses, shown = [], []
        for attempt in range(1, 11):
            number = (low + high) // 2
            guesses.append(number)
            shown.append(guess(str(number)))
            hint = shown[-1]
            if attempt == 9 and hint.endswith(language.last_guess):
                hint = hint[:-len(language.last_guess)]
            if hint == language.won:
                break
            if hint in (language.higher, language.higher_close):
                low = number + 1
            elif hint in (language.lower, language.lower_close):
                high = number - 1
            else:
                raise Failure("unexpected hint %r" % hint)
        _, said = message_box(program)
        equal(said, language.won, "halving the range wins within ten guesses" + in_language)
        snapshot(shot + "won")
        secret = guesses[-1]
        hints = [expected_hint(language, secret, g) for g in guesses[:-1]] + [language.won]
        if len(guesses) == 10:
            hints[8] += language.last_guess
        equal(shown, hints, "the hints of the won game" + in_language)
        equal(main.guesses(), list_reads(guesses, 10, secret, language.won),
              "the list of the won game" + in_language)
        key("Return")
        wait_for("the message box to close", lambda: not alert_shown(program))
        program.window(language.new_title)
    finally:
        program.stop()


runner_desktop = desktop.Desktop()
runner.run("desktop", runner_desktop, runner_desktop.start, [
    ("Enter at every focus", enter_counts_one_guess_at_every_focus),
    ("Whole games from the keyboard", whole_games_from_the_keyboard),
    ("What the desktop and a screen reader see", what_the_desktop_and_a_screen_reader_see),
    ("System Info... from the About box", system_info_from_the_about_box)]
    + [("A game by keys in " + language.title, functools.partial(a_game_in, language))
       for language in (JAPANESE, ARABIC)])
