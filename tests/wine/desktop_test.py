# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel for Windows as a player meets it, under wine: the setup program
installed silently, the game started from its Start-menu shortcut, played
with real key presses under openbox, its windows read back through the X
properties wine gives them, its settings found in the registry, and the
uninstaller run.

Wine offers a Windows program no accessibility bus, so the windows are told
apart by their titles and properties, and the game's state by the windows it
opens: the message box comes after the last try of a game, which is the
third at the Easy level and the fifth at the Medium one; 0 is never the
secret number.

Usage, in a private session with an X server (tools/session.sh --x):
    desktop_test.py SETUP.exe WINE64 WINESERVER
Where NUMBREL_DESKTOP_SHOTS names a folder, screenshots go there.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import desktop  # noqa: E402
from desktop import (Failure, key, motif, run, snapshot, type_text, wait_for,  # noqa: E402
                     window_state, window_type)

setup, wine64, wineserver = sys.argv[1:4]
source = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
runner = desktop.Runner()
check, equal = runner.check, runner.equal

# Starting wine and a static Qt program in a fresh prefix takes a while.
SLOW = 120.0
SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
MINIMIZE, MAXIMIZE = desktop.MWM_FUNC_MINIMIZE, desktop.MWM_FUNC_MAXIMIZE

prefix = os.path.join(os.environ["HOME"], "wine")
os.environ.update(WINEPREFIX=prefix, WINELOADER=wine64, WINESERVER=wineserver, WINEDEBUG="-all",
                  WINEDLLOVERRIDES="mscoree,mshtml=")
drive_c = os.path.join(prefix, "drive_c")
installed = os.path.join(drive_c, "Program Files", "Numbrel")
uninstall_key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrel"
settings_key = r"HKCU\Software\Numbrel\Settings"


def project_setting(path, pattern):
    with open(os.path.join(source, path), encoding="utf-8") as file:
        return re.search(pattern, file.read()).group(1)


VERSION = re.search(r"numbrel-([0-9.]+)-win64-setup\.exe$", setup).group(1)
PUBLISHER = project_setting("CMakeLists.txt", r'set\(NUMBREL_MAINTAINER_NAME "([^"]+)"\)')
HOMEPAGE = project_setting("cmake/install.cmake", r'set\(NUMBREL_HOMEPAGE "([^"]+)"\)')


def start_menu(name):
    """The Start menu's entries of that name, for all users and for each user.
    (Not a search through drive C: wine links the users' folders to the home
    folder, which holds the prefix.)"""
    folders = [os.path.join(drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu",
                            "Programs")]
    folders += glob.glob(os.path.join(drive_c, "users", "*", "AppData", "Roaming", "Microsoft",
                                      "Windows", "Start Menu", "Programs"))
    return sorted(found for folder in folders for found in glob.glob(os.path.join(folder, name)))


def wine(*arguments, timeout=SLOW):
    """Runs a Windows program to its end; its output is read from a file, as
    the wine processes it starts on the way (wineserver, services) keep a
    pipe open long after."""
    with tempfile.TemporaryFile("w+") as output:
        done = subprocess.run([wine64, *arguments], stdout=output, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, timeout=timeout)
        output.seek(0)
        done.stdout = output.read()
    return done


def registry(key_path):
    """The values of a registry key: name -> (type, data); None without the key."""
    done = wine("reg", "query", key_path)
    if done.returncode != 0:
        return None
    values = {}
    for line in done.stdout.splitlines():
        match = re.match(r"\s+(.+?)\s+(REG_\w+)\s*(.*)$", line)
        if match:
            values[match.group(1)] = (match.group(2), match.group(3))
    return values


def game_running():
    return subprocess.run(["pgrep", "-f", r"Numbrel\\numbrel\.exe"],
                          capture_output=True).returncode == 0


def viewable(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    return "IsViewable" in info


def override_redirect(window):
    info = subprocess.run(["xwininfo", "-wm", "-id", str(window)], capture_output=True,
                          text=True).stdout
    all_info = subprocess.run(["xwininfo", "-all", "-id", str(window)], capture_output=True,
                              text=True).stdout
    return "Override Redirect State: yes" in info + all_info


def windows_named(pattern):
    found = subprocess.run(["xdotool", "search", "--name", pattern], capture_output=True,
                           text=True).stdout.split()
    return [int(w) for w in found if viewable(int(w))]


def game_windows():
    found = subprocess.run(["xdotool", "search", "--class", "numbrel.exe"], capture_output=True,
                           text=True).stdout.split()
    return [int(w) for w in found if viewable(int(w))]


def title(window):
    values = desktop.xprop(window, "_NET_WM_NAME").get("_NET_WM_NAME", [""])
    return ",".join(values).strip('"')


def fixed_size(window):
    """Whether the window asks for one size only (WM_NORMAL_HINTS)."""
    hints = subprocess.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"], capture_output=True,
                           text=True).stdout
    smallest = re.search(r"minimum size: (\d+) by (\d+)", hints)
    largest = re.search(r"maximum size: (\d+) by (\d+)", hints)
    return bool(smallest and largest and smallest.groups() == largest.groups())


def frameless(window):
    """No frame: a window the window manager leaves alone, or one that asks
    for no decorations."""
    if override_redirect(window):
        return True
    decorations, _ = motif(window)
    return decorations is not None and not decorations


def out_of_task_bar(window):
    return override_redirect(window) or SKIP_TASKBAR in window_state(window)


def no_minimize_or_maximize(window):
    _, functions = motif(window)
    return functions is not None and MINIMIZE not in functions and MAXIMIZE not in functions


class Game:
    def __init__(self):
        self.main = None
        self.seen = {}  # every window of the game seen, with its title

    def watch(self):
        for window in game_windows():
            if window not in self.seen:
                self.seen[window] = (title(window), frameless(window), out_of_task_bar(window))
        return self.seen

    def new_window(self, name, timeout=desktop.TIMEOUT):
        before = set(self.seen)

        def appeared():
            self.watch()
            return next((w for w in windows_named("^%s$" % re.escape(name))
                         if w not in before and w != self.main), None)
        try:
            return wait_for("a window %r" % name, appeared, timeout)
        except Failure as failure:
            shown = {w: seen for w, seen in self.watch().items() if viewable(w)}
            raise Failure("%s; the game's windows: %r" % (failure, shown)) from None

    def gone(self, window, what):
        wait_for(what, lambda: not viewable(window))

    def activate_main(self):
        run("xdotool", "windowactivate", "--sync", str(self.main))
        wait_for("the main window to be active", lambda: desktop.active_window() == self.main)

    def click_into(self, window):
        """Wine leaves a window without a frame to itself: it has the
        keyboard once the player clicks it (on no control)."""
        run("xdotool", "mousemove", "--window", str(window), "8", "8", "click", "1")

    def choose_level(self, dialog, level):
        """Types the level into the dialog's level box and presses New."""
        self.click_into(dialog)
        key("ctrl+a")
        type_text(level)
        key("Tab", "space")
        self.gone(dialog, "the dialog to close on New")

    def guesses(self, count):
        """Guesses 0 count times, each with the keys a player presses."""
        for _ in range(count):
            key("0", "Return")


game = Game()


def the_setup_installs_silently():
    done = wine(setup, "/S", timeout=300)
    equal(done.returncode, 0, "the setup program ends well with /S")
    wait_for("the game's folder", lambda: os.path.isfile(os.path.join(installed, "numbrel.exe")),
             SLOW)
    for name in ("numbrel.exe", "COPYING.txt", "Uninstall.exe"):
        check(os.path.isfile(os.path.join(installed, name)), "the setup installs " + name)
    equal(len(start_menu(os.path.join("Numbrel", "Numbrel.lnk"))), 1,
          "one Start-menu shortcut Numbrel")
    entry = registry(uninstall_key) or {}
    equal(entry.get("DisplayName", ("", ""))[1], "Numbrel", "Add/Remove Programs: its name")
    equal(entry.get("DisplayVersion", ("", ""))[1], VERSION, "Add/Remove Programs: its version")
    equal(entry.get("Publisher", ("", ""))[1], PUBLISHER, "Add/Remove Programs: its publisher")
    equal(entry.get("URLInfoAbout", ("", ""))[1], HOMEPAGE, "Add/Remove Programs: its home page")
    check(entry.get("DisplayIcon", ("", ""))[1].lower().endswith(r"numbrel\numbrel.exe"),
          "Add/Remove Programs: the game's icon", repr(entry.get("DisplayIcon")))
    check("Uninstall.exe" in entry.get("UninstallString", ("", ""))[1],
          "Add/Remove Programs: its uninstaller", repr(entry.get("UninstallString")))


def a_whole_game_and_the_next_level():
    try:
        play_from_the_start_menu()
    finally:
        # A game left running would keep the uninstaller from its files.
        if game_running():
            subprocess.run(["pkill", "-f", r"Numbrel\\numbrel\.exe"])
            wait_for("the game to be stopped", lambda: not game_running())


def play_from_the_start_menu():
    # No countdown: waiting for wine must not count as a guess.
    equal(wine("reg", "add", settings_key, "/v", "Timer", "/t", "REG_SZ", "/d", "off",
               "/f").returncode, 0, "the timer is switched off in the registry")
    shortcut = start_menu(os.path.join("Numbrel", "Numbrel.lnk"))[0]
    windows_path = "C:\\" + os.path.relpath(shortcut, drive_c).replace("/", "\\")
    starter = subprocess.Popen([wine64, "start", windows_path], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def main_window():
        # Titled like the splash before it, which has no frame; read afresh,
        # as wine names and frames a window only after it first shows it.
        game.watch()
        return next((w for w in game_windows()
                     if title(w) == "Numbrel" and not frameless(w)
                     and "_NET_WM_WINDOW_TYPE_NORMAL" in window_type(w)), None)
    game.main = wait_for("the main window, started from the Start menu", main_window, SLOW)
    starter.wait(SLOW)
    snapshot("main-window")
    splashes = [w for w, (name, bare, _) in game.seen.items() if name == "Numbrel" and bare]
    if splashes:
        # Seen only where the machine was quick enough to catch it.
        _, _, away = game.seen[splashes[0]]
        check(away, "the splash has no frame and no task-bar button")
    check(not out_of_task_bar(game.main), "the main window has a task-bar button",
          repr(window_state(game.main)))
    check(no_minimize_or_maximize(game.main), "the main window has no minimize or maximize",
          repr(motif(game.main)))
    check(fixed_size(game.main), "the main window keeps its size")

    game.activate_main()
    game.guesses(5)
    box = game.new_window("Numbrel")
    snapshot("message-box")
    check(out_of_task_bar(box), "the message box has no task-bar button of its own",
          repr(window_state(box)))
    key("Return")
    game.gone(box, "the message box to close on Return")

    dialog = game.new_window("New")
    snapshot("new-number")
    check(frameless(dialog), "the new-number dialog has no frame")
    check(out_of_task_bar(dialog), "the new-number dialog has no task-bar button")
    game.choose_level(dialog, "Easy(0-9)")

    # Three wrong guesses end an Easy game.
    game.activate_main()
    game.guesses(3)
    box = game.new_window("Numbrel")
    check(True, "three guesses end the game at the level chosen, Easy")
    key("Return")
    game.gone(box, "the second message box to close")
    game.choose_level(game.new_window("New"), "Medium(0-99)")

    game.activate_main()
    key("alt+h", "a")
    about = game.new_window("About Numbrel")
    snapshot("about")
    check(out_of_task_bar(about), "the About box has no task-bar button")
    check(no_minimize_or_maximize(about), "the About box has no minimize or maximize",
          repr(motif(about)))
    check(fixed_size(about), "the About box keeps its size")
    key("Escape")
    game.gone(about, "the About box to close on Escape")

    # Both options changed, then Ctrl+Q: they are stored as the game ends.
    game.activate_main()
    key("ctrl+t", "ctrl+l", "ctrl+q")
    wait_for("the game to end on Ctrl+Q", lambda: not game_running(), SLOW)
    values = registry(settings_key) or {}
    equal(values.get("Timer"), ("REG_SZ", "on"), "the Timer setting in the registry")
    equal(values.get("List Guesses"), ("REG_SZ", "True"),
          "the List Guesses setting in the registry")


def the_uninstaller_leaves_only_the_settings():
    uninstaller = "C:\\Program Files\\Numbrel\\Uninstall.exe"
    equal(wine(uninstaller, "/S", timeout=300).returncode, 0, "the uninstaller ends well with /S")
    # It copies itself elsewhere and goes on from there, removing the folder,
    # the Start-menu entries and the Add/Remove Programs entry in its own order.
    try:
        wait_for("the uninstaller to finish its work",
                 lambda: not os.path.exists(installed) and not start_menu("Numbrel*")
                 and registry(uninstall_key) is None, SLOW)
    except Failure:
        pass  # the checks below say what is left
    check(not os.path.exists(installed), "no program folder is left")
    equal(start_menu("Numbrel*"), [], "no Start-menu shortcut is left")
    equal(registry(uninstall_key), None, "no Add/Remove Programs entry is left")
    values = registry(settings_key) or {}
    equal(sorted(values), ["List Guesses", "Timer"], "the player's settings stay")


class WineDesktop:
    """openbox on the session's X server, and a wine prefix of the test's own."""

    def __init__(self):
        self.openbox = None

    def start(self):
        if "DISPLAY" not in os.environ:
            raise Failure("no X server: run through tools/session.sh --x")
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout)
        os.makedirs(prefix, exist_ok=True)
        # Its output goes nowhere: it outlives the test's own output.
        subprocess.run([wineserver, "-p"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        done = wine("wineboot", "-i", timeout=300)
        if done.returncode != 0:
            raise Failure("wineboot failed: " + done.stdout[-2000:])

    def stop(self):
        subprocess.run([wineserver, "-k"], capture_output=True)
        if self.openbox:
            self.openbox.terminate()
            self.openbox.wait()


the_desktop = WineDesktop()
runner.run("desktop test under wine", the_desktop, the_desktop.start, [
    ("the setup installs silently", the_setup_installs_silently),
    ("a whole game from the Start menu, then the next level", a_whole_game_and_the_next_level),
    ("the uninstaller leaves only the settings", the_uninstaller_leaves_only_the_settings),
])
