# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel played by ear: the real program under openbox with Orca, Debian's
screen reader, running. It is played with keys alone, as a blind player plays
it, and every next guess is chosen from what Orca said, never from the screen.
What Orca says at each step is printed.

Usage (through run.sh --screenreader): screenreader_test.py PATH-TO-NUMBREL
"""

import re
import sys

import desktop
from desktop import Failure, Numbrel
from screenreader import DEADLINE, ScreenReader, press

executable = sys.argv[1]
runner = desktop.Runner()
check, equal = runner.check, runner.equal

# The answer to a guess, spoken as the guess's new entry in the list or as a
# notification: "25: Lower!, tries left: 3". Orca may end it with a full stop.
ANSWER = re.compile(r"(?:(\d+): )?(Higher|Lower)(, but very close)?!(  Last Guess)?, "
                    r"tries left: (\d+)\.?$")
WON = "Wow, you got it!"
LOST = re.compile(r"Sorry, the number was (\d+)\. Please try again!")
WARNING = re.compile(r"Seconds Left: 5\.?$")

# The levels: the dialog's text, the tries and the largest secret.
MEDIUM, HARD = ("Medium(0-99)", 5, 99), ("Hard(0-999)", 10, 999)


def answers(said):
    return [match for match in map(ANSWER.search, said) if match]


def ending(said):
    for utterance in said:
        if WON in utterance or LOST.search(utterance):
            return utterance
    return None


def heard(said, text):
    return any(text in utterance for utterance in said)


def heard_as(said, pattern):
    """Whether something said matches the pattern. Orca's words for a kind
    of control change between its versions: a "push button" in Orca 43 is a
    "button" in Orca 48."""
    return any(re.search(pattern, utterance) for utterance in said)


BUTTON = r" (push )?button"
LEVEL = r"\((0-9|0-99|0-999)\)"


def opened_the_dialog(said):
    """The new-number dialog is heard open: Orca names it, or the level box
    that has the focus in it, or both, in either order, before or after the
    key that opened it. Orca 43 names both, or now and then the dialog alone;
    Orca 48 now and then one of the two. Whatever it leaves out, the arrows
    then read the levels."""
    return heard_as(said, "New Number dialog|combo box")


# The echo of the keys of a chord, which may come late: Orca 43 says the
# modifier, Orca 48 the modifier and the letter.
CONTROL = re.compile(r"^(left |right )?control$", re.IGNORECASE)
LETTER = re.compile(r"^[a-z]$")
DIGIT = re.compile(r"^\d$")


def echoes(said, key_echo):
    return [utterance for utterance in said if key_echo.search(utterance)]


def show(keys, said):
    print("        %-16s %s" % (" ".join(keys) or "(waits)", " | ".join(said)))
    sys.stdout.flush()


class Player:
    """Plays by ear: presses keys and listens to Orca."""

    def __init__(self, reader):
        self.reader = reader

    def hear(self, *keys, until=None, what="Orca to answer", timeout=DEADLINE):
        said = self.reader.hear(*keys, until=until, what=what, timeout=timeout)
        show(keys, said)
        return said

    def listen(self, until, what, timeout):
        """Waits, without a key, until what Orca said since the last keys or
        mark meets the condition."""
        said = self.reader.wait(until, what, timeout)
        show((), said)
        return said

    def guess(self, number, answered=None):
        """Types a number and, once Orca has echoed its digits, as a player
        waits to hear them, presses Enter; returns what Orca said after Enter:
        the answer, or the end of the game with the message box's button. (A
        loaded Orca may also read the digit the entry shows, after its echo,
        even after what follows.) answered: whether what Orca said is the
        answer, in a language other than English."""
        digits = str(number)
        self.hear(*digits, until=lambda said: len(echoes(said, DIGIT)) >= len(digits),
                  what="the digits of %d" % number)
        said = self.hear("Return",
                         until=answered or (lambda said: answers(said)
                                            or (ending(said) and heard_as(said, "OK" + BUTTON))),
                         what="the answer to %d" % number)
        return said

    def check_answer(self, said, guess, tries_left, where):
        """The answer to a guess that did not end the game was heard, with the
        tries left, and nothing said after it cut it short."""
        found = answers(said)
        if not check(found, "%s: the answer to %s is heard" % (where, guess), repr(said)):
            return None
        answer = found[-1]
        equal((answer.group(1), int(answer.group(5))),
              (None if guess is None else str(guess), tries_left),
              "%s: with the guess and the tries left" % where)
        equal(bool(answer.group(4)), tries_left == 1,
              "%s: \"Last Guess\" is heard on the try before the last, and only then" % where)
        check(ANSWER.search(said[-1]), "%s: nothing is said after the answer" % where,
              repr(said))
        return answer

    def lose(self, level, tries_left, where, review=None):
        """Guesses 0, which is never the secret, until the game is lost; checks
        that every hint heard was true of the number the message names. With
        review, calls it with the hints heard after the third guess."""
        hints = []
        while tries_left > 1:
            tries_left -= 1
            said = self.guess(0)
            answer = self.check_answer(said, 0, tries_left, "%s, %d left" % (where, tries_left))
            if answer is None:
                return
            hints.append(answer.group(2) + (answer.group(3) or ""))
            if review and len(hints) == 3:
                review(hints)
        said = self.guess(0)
        lost = LOST.search(ending(said) or "")
        if not check(lost, "%s: the message of a lost game is heard" % where, repr(said)):
            return
        secret = int(lost.group(1))
        expected = "Higher" + (", but very close" if secret < 10 else "")
        equal(hints, [expected] * len(hints),
              "%s: every hint was true of the secret, %d" % (where, secret))
        check(heard_as(said, "OK" + BUTTON), "%s: the message box's button is heard" % where,
              repr(said))

    def win(self, level, where):
        """Finds the number by halving the range at each answer heard: ten
        tries find any number from 1 to 999."""
        _, tries_left, high = level
        low = 1
        while tries_left > 0:
            number = (low + high) // 2
            said = self.guess(number)
            tries_left -= 1
            if ending(said):
                equal(ending(said), WON, "%s: the message of a won game is heard" % where)
                return
            answer = self.check_answer(said, number, tries_left,
                                       "%s, %d left" % (where, tries_left))
            if answer is None:
                return
            if answer.group(2) == "Higher":
                low = number + 1
            else:
                high = number - 1
        check(False, "%s: the game is won by halving the range" % where)

    def new_game(self, level, where):
        """Closes the message box with Enter and starts a game at the level in
        the new-number dialog: arrows to the level, Tab to New, Space."""
        self.hear("Return", until=opened_the_dialog, what="the new-number dialog")
        for _ in range(4):
            said = self.hear("Down", until=lambda said: heard_as(said, LEVEL),
                             what="the next level")
            if heard(said, level[0]):
                break
        check(heard(said, level[0]), "%s: the level %s is heard" % (where, level[0]))
        said = self.hear("Tab", until=lambda said: heard_as(said, "New" + BUTTON),
                         what="the New button")
        self.hear("space", until=lambda said: heard(said, "Your guess"),
                  what="the game's window")

    def countdown(self, where, list_shown):
        """Lets the countdown run out, and checks what was said meanwhile: the
        warning once, then the answer to the guess it forced, and nothing else."""
        self.reader.mark()
        # The countdown's ten seconds, then the answer.
        said = self.listen(lambda said: answers(said), "the guess the countdown forces",
                           10 + DEADLINE)
        equal(len([u for u in said if WARNING.search(u)]), 1,
              "%s: \"Seconds Left: 5\" is heard once" % where)
        self.check_answer(said, None, 4, where)
        # Orca 48 says a notification's kind apart; moving into the list, it
        # names where the focus went. The echo of the keys that switched the
        # timer and the list on may come late.
        allowed = [WARNING, ANSWER, re.compile(r"^notification\.?$"), CONTROL, LETTER]
        if list_shown:
            allowed += [re.compile(r"^(Hint:|Your guesses|List with \d items?)")]
        noise = [u for u in said if not any(a.search(u) for a in allowed)]
        equal(noise, [], "%s: nothing else is said while the time runs" % where)


def walk_the_about_box(player):
    said = player.hear("alt+h", "a", until=lambda said: heard_as(said, "OK" + BUTTON),
                       what="the About box")
    for text in ("About Numbrel dialog", "Numbrel version 1.2.7", "A number guessing game.",
                 "Please have fun!"):
        check(heard(said, text), "the About box: %r is heard as it opens" % text, repr(said))
    said = player.hear("Tab", until=lambda said: heard_as(said, BUTTON), what="the next button")
    check(heard_as(said, r"System Info\.\.\." + BUTTON), "the About box: Tab reaches System Info...",
          repr(said))
    said = player.hear("Escape", until=lambda said: heard(said, "Your guess"),
                       what="the game's window")
    check(heard_as(said, r"^Numbrel( frame| window)?\.?$"),
          "the About box: Esc goes back to the game", repr(said))


def walk_the_new_number_dialog(player):
    said = player.hear("F2", until=lambda said: heard(said, "New Number dialog"),
                       what="the new-number dialog named")
    check(heard(said, "New Number dialog"), "the dialog is named as its menu command",
          repr(said))
    # The level box, where Orca reads it as the dialog opens (see
    # opened_the_dialog), is read with its prompt.
    check(heard(said, "Difficulty") or not heard_as(said, "combo box"),
          "the dialog asks for the difficulty", repr(said))
    check(not heard_as(said, LEVEL),
          "no level is read as picked before the player picks one", repr(said))
    levels = []

    def names(said):
        # The levels read, by their names: "Easy(0-9)".
        return [m.group(0) for m in re.finditer(r"\w+" + LEVEL, " | ".join(said))]
    expected = ["Easy(0-9)", "Medium(0-99)", "Hard(0-999)", "Medium(0-99)", "Easy(0-9)"]
    for arrow, level in zip(("Down", "Down", "Down", "Up", "Up"), expected):
        # A loaded Orca may read the level before once more first: wait for
        # the one expected, then take the last one read.
        said = player.hear(arrow, until=lambda said, level=level: level in names(said),
                           what=level)
        levels.append((names(said) or [None])[-1])
    equal(levels, expected,
          "the arrows read the levels out in turn, from the first")
    said = player.hear("Tab", until=lambda said: heard_as(said, BUTTON), what="a button")
    check(heard_as(said, "New" + BUTTON), "Tab goes from the level to New", repr(said))
    said = player.hear("Tab", until=lambda said: heard_as(said, BUTTON), what="a button")
    check(heard_as(said, "Cancel" + BUTTON), "Tab goes on to Cancel", repr(said))
    said = player.hear("space", until=lambda said: heard(said, "Your guess"),
                       what="the game's window")
    check(heard_as(said, r"^Numbrel( frame| window)?\.?$"), "Cancel goes back to the game",
          repr(said))


# An entry of the list of guesses, as Orca reads it: "0: Higher!, tries left: 3".
ENTRY = re.compile(r"\d+: .*?, tries left: \d+")


def review_the_list(player, hints):
    """With the list of guesses shown and three guesses of 0 made at Medium
    (the focus on the newest entry): Tab to the entry, Shift+Tab back into
    the list, and the arrows through the entries. Each entry is read with its
    guess and answer, as it was heard when it was new."""
    said = player.hear("Tab", until=lambda said: heard_as(said, "Your guess(?!es)"),
                       what="the entry")
    check(heard_as(said, "Your guess(?!es)"), "the list: Tab goes from it to the entry",
          repr(said))
    newest = "0: Higher!, tries left: 2"
    arrows = [("Up", "0: Higher!, tries left: 3"), ("Up", "0: Higher!, tries left: 4"),
              ("Down", "0: Higher!, tries left: 3"), ("Down", "0: Higher!, tries left: 2")]
    if hints[0] != "Higher":  # a secret from 1 to 9
        newest = newest.replace("Higher!", hints[0] + "!")
        arrows = [(arrow, text.replace("Higher!", hints[0] + "!")) for arrow, text in arrows]

    def entry_read(keys, text):
        """The last entry Orca read after the keys, once it read the one
        expected: a loaded Orca may read the one before once more first."""
        try:
            said = player.hear(keys, until=lambda said: heard(said, text), what=repr(text))
        except Failure:
            said = player.reader.said()
            show((keys, "(timed out)"), said)
        entries = [m.group(0) for m in map(ENTRY.search, said) if m]
        return entries[-1] if entries else None

    equal(entry_read("shift+Tab", newest), newest,
          "the list: Shift+Tab from the entry goes back into it and reads its newest entry")
    equal([entry_read(arrow, text) for arrow, text in arrows], [text for _, text in arrows],
          "the list: the arrows read the earlier entries in turn, each with its guess and "
          "answer")


def play_by_ear():
    reader = ScreenReader(screen_desktop)
    reader.mark()
    program = Numbrel(screen_desktop, executable, {"Timer": "off"})
    player = Player(reader)
    try:
        print("    -- the window comes up")
        player.listen(lambda said: heard(said, "Your guess"), "the game's window", DEADLINE)

        print("    -- the About box and the new-number dialog, by keys")
        walk_the_about_box(player)
        walk_the_new_number_dialog(player)

        print("    -- list shown, no countdown: a lost game at Medium, a won one at Hard")
        player.lose(MEDIUM, MEDIUM[1], "list shown, Medium",
                    review=lambda hints: review_the_list(player, hints))
        player.new_game(HARD, "list shown")
        player.win(HARD, "list shown, Hard")

        print("    -- list hidden: a guess the countdown forces, then Medium and Hard")
        player.new_game(MEDIUM, "list hidden")
        player.hear("ctrl+l", "ctrl+t",
                    until=lambda said: len(echoes(said, CONTROL)) >= 2 and heard(said, "Your guess"),
                    what="the list hidden, the focus in the entry, and the timer on")
        player.countdown("list hidden, countdown", list_shown=False)
        # The games are played without the countdown: keys that pass through
        # a screen reader on a busy machine may take longer than its ten
        # seconds.
        player.hear("ctrl+t", until=lambda said: echoes(said, CONTROL), what="the timer off")
        player.lose(MEDIUM, 4, "list hidden, Medium")
        player.new_game(HARD, "list hidden")
        player.win(HARD, "list hidden, Hard")

        print("    -- list shown, countdown on")
        player.new_game(MEDIUM, "list shown, countdown")
        player.hear("ctrl+l", "ctrl+t", until=lambda said: len(echoes(said, CONTROL)) >= 2,
                    what="the list shown and the timer on")
        player.countdown("list shown, countdown", list_shown=True)

        press("ctrl+q")
        equal(program.process.wait(10), 0, "Ctrl+Q ends the program")
    finally:
        program.stop()
        reader.stop()


# The game on a desktop set up for another language: the program and Orca
# both in its locale, as such a desktop starts them. Orca takes the language
# of its voice from its own locale, whatever the language of the text: an
# Orca in English would read the answer with an English voice. A guess of 0
# at Medium, the level the program starts at, is answered with the four
# tries left in the language's plural; 0 is never the secret, and a secret
# from 1 to 9 makes it "very close". Each row: the language; its locale; the
# entry's name, heard as the window comes up; the answer, one of the two;
# the language speech-dispatcher speaks it in.
IN_OTHER_LANGUAGES = [
    ("Spanish", "es_ES.UTF-8", "Tu jugada",
     ("0: ¡Más alto!, quedan 4 intentos", "0: ¡Más alto, pero muy cerca!, quedan 4 intentos"),
     "es-es"),
]
# Made while the game is played in English.
LOCALES = {row[1]: desktop.Locale(row[1]) for row in IN_OTHER_LANGUAGES}


def answer_by_ear(language, locale, entry, expected, voice):
    environment = LOCALES[locale].environment()
    reader = ScreenReader(screen_desktop, environment)
    program = Numbrel(screen_desktop, executable, {"Timer": "off"}, environment=environment)
    player = Player(reader)

    def answer(said):
        """What Orca said last that starts with the guess, 0, past the echo
        of its key: the answer, as the new entry in the list or as a
        notification, without the full stop Orca may end it with."""
        found = [u.rstrip(".") for u in said if u.startswith("0") and u.rstrip(".") != "0"]
        return found[-1] if found else None
    try:
        player.listen(lambda said: heard(said, entry), "the game's window", DEADLINE)
        heard_answer = answer(player.guess(0, answered=answer))
        check(heard_answer in expected,
              "%s: the answer to 0 is heard with the tries left" % language,
              "got %r, expected one of %r" % (heard_answer, expected))
        equal({spoken for text, spoken in reader.voiced() if text.rstrip(".") == heard_answer},
              {voice}, "%s: Orca hands the answer to speech in %s" % (language, voice))
    finally:
        program.stop()
        reader.stop()


screen_desktop = desktop.Desktop()
runner.run("screen reader", screen_desktop, screen_desktop.start,
           [("Played by ear with Orca", play_by_ear)]
           + [("Played by ear in " + row[0], lambda row=row: answer_by_ear(*row))
              for row in IN_OTHER_LANGUAGES])
