# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Numbrel for Windows as a player meets it, under wine: the setup program
installed silently for the player alone and for everyone, over an older
version and while the game runs, each install read back (files, shortcut,
Add/Remove Programs entry, settings kept) and uninstalled; --version with its
output to a file, as cmd.exe sends it; the game started from its Start-menu
shortcut, played
with real key presses under openbox, its windows read back through the X
properties wine gives them, its settings found in the registry, and the
uninstaller run. In the About box, System Info... starts the system's
information tool that the registry names (a stand-in that leaves a mark),
and without one shows its message, read back from the clipboard. Started
for a Japanese and an Arabic player, the game titles its windows in their
languages; started for a French one, the setup program its pages.

Wine offers a Windows program no accessibility bus, so the windows are told
apart by their titles and properties, and the game's state by the windows it
opens: the message box comes after the last try of a game, which is the
third at the Easy level and the fifth at the Medium one; 0 is never the
secret number.

Usage, in a private session with an X server (tools/session.sh --x):
    desktop_test.py SETUP.exe WINE64 WINESERVER HELPERS OLDER_SETUP.exe
HELPERS is the folder with markme.exe and clipboardtext.exe, built for
Windows from tests/wine. OLDER_SETUP.exe is the setup of the same sources
with a lower version number. Beside each setup is its zip, which holds the
program it installs. Where NUMBREL_DESKTOP_SHOTS names a folder,
screenshots go there.
"""

import glob
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
import desktop  # noqa: E402
from desktop import (Failure, key, motif, run, snapshot, type_text, wait_for,  # noqa: E402
                     window_state, window_type)
from winedesktop import SLOW, WineDesktop  # noqa: E402

setup, wine64, wineserver, helpers, older_setup = sys.argv[1:6]
source = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
runner = desktop.Runner()
check, equal = runner.check, runner.equal

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
MINIMIZE, MAXIMIZE = desktop.MWM_FUNC_MINIMIZE, desktop.MWM_FUNC_MAXIMIZE

the_desktop = WineDesktop(wine64, wineserver)
prefix, wine = the_desktop.prefix, the_desktop.wine
drive_c = the_desktop.drive_c
settings_key = r"HKCU\Software\Numbrel\Settings"


def project_setting(path, pattern):
    with open(os.path.join(source, path), encoding="utf-8") as file:
        return re.search(pattern, file.read()).group(1)


VERSION = re.search(r"numbrel-([0-9.]+)-win64-setup\.exe$", setup).group(1)
OLDER_VERSION = re.search(r"numbrel-([0-9.]+)-win64-setup\.exe$", older_setup).group(1)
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


def game_processes():
    found = subprocess.run(["pgrep", "-f", r"Numbrel\\numbrel\.exe"], capture_output=True,
                           text=True).stdout.split()
    return [int(pid) for pid in found]


def game_running():
    return bool(game_processes())


def eventually(condition, timeout=desktop.TIMEOUT):
    """Whether condition() comes true within the time."""
    try:
        return wait_for("", condition, timeout)
    except Failure:
        return False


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


def windows_of(program):
    """The windows shown of a program, by the class wine gives them: the
    name of its file."""
    found = subprocess.run(["xdotool", "search", "--class", program], capture_output=True,
                           text=True).stdout.split()
    return [int(w) for w in found if viewable(int(w))]


def game_windows():
    return windows_of("numbrel.exe")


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


def window_class(window):
    return desktop.xprop(window, "WM_CLASS").get("WM_CLASS", [])


def main_window_shown():
    """The game's main window, once it shows: titled like the splash before
    it, which has no frame. Read afresh, as wine names and frames a window
    only after it first shows it."""
    game.watch()
    return next((w for w in game_windows()
                 if title(w) == "Numbrel" and not frameless(w)
                 and "_NET_WM_WINDOW_TYPE_NORMAL" in window_type(w)), None)


def geometry(window):
    """Where a window's own area is on the screen: (x, y, width, height);
    None once it has gone."""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True,
                          text=True).stdout
    found = [re.search(r"%s:\s+(-?\d+)" % field, info)
             for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    return tuple(int(match.group(1)) for match in found) if all(found) else None


def screen_size():
    info = run("xwininfo", "-root")
    return tuple(int(re.search(r"%s:\s+(\d+)" % field, info).group(1))
                 for field in ("Width", "Height"))


def frame_extents(window):
    """The frame openbox draws around a window: (left, right, top, bottom)."""
    extents = desktop.xprop(window, "_NET_FRAME_EXTENTS").get("_NET_FRAME_EXTENTS")
    return tuple(int(e) for e in extents) if extents else (0, 0, 0, 0)


def off_centre(box, frame=(0, 0, 0, 0)):
    """How far the middle of a window, with the frame around it, lies from
    the middle of the screen: (across, down), in pixels."""
    x, y, width, height = box
    left, right, top, bottom = frame
    screen_width, screen_height = screen_size()
    return ((2 * (x - left) + width + left + right - screen_width) / 2,
            (2 * (y - top) + height + top + bottom - screen_height) / 2)


# Qt centres a window by its frame as Windows describes it. A window without
# a frame lies in the middle to the pixel, but for the half pixel of an odd
# size: 1 pixel. Around a window with a frame, Qt reckons with wine's caption
# and borders, while openbox draws its own, a few pixels smaller (3 in
# height here: the main window lies 1.5 pixels low): 4 pixels. A window
# centred without its frame lies half openbox's title bar (20 pixels) off.
CENTRED_BARE = 1
CENTRED_FRAMED = 4


def check_centred(window, what, box=None, frame=(0, 0, 0, 0), tolerance=CENTRED_BARE):
    box = box or geometry(window)
    if not box:
        check(False, what + " opens in the middle of the screen", "it has gone")
        return
    across, down = off_centre(box, frame)
    check(abs(across) <= tolerance and abs(down) <= tolerance,
          what + " opens in the middle of the screen",
          "its area %r, frame %r on a screen of %r: %+g across, %+g down, more than %d pixels"
          % (box, frame, screen_size(), across, down, tolerance))


class Sighting:
    """A window of the game as it was when the X server mapped it."""

    def __init__(self, window, order):
        self.order = order
        self.title = title(window)
        self.frameless = frameless(window)
        self.away = out_of_task_bar(window)
        self.geometry = geometry(window)

    def __repr__(self):
        return "<%r frameless=%s away=%s at %r>" % (self.title, self.frameless, self.away,
                                                   self.geometry)


class MapWatch:
    """Every window the game shows, read at the moment the X server shows it.

    xev, listening on the root window before the game starts, reports each
    window that is mapped there or that openbox takes into a frame of its
    own; the game is stopped (SIGSTOP) while such a window of its own is
    read, so that one that shows only for a moment, as the splash does for
    two seconds, is read whatever the machine's load."""

    READY = "NUMBREL_WATCH_READY"

    def __init__(self):
        self.sightings = {}  # window -> Sighting
        self.problems = []
        self.ready = threading.Event()
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure",
                                     "-event", "property"], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # xev says nothing when it starts listening: a property set on the
        # root window after that is the sign.
        wait_for("xev to listen on the root window", self._ready_yet)

    def _ready_yet(self):
        run("xprop", "-root", "-f", self.READY, "8s", "-set", self.READY, "yes")
        return self.ready.wait(0.2)

    def _read(self):
        event = None
        for line in self.xev.stdout:
            if self.READY in line:
                self.ready.set()
            started = re.match(r"(\w+) event,", line)
            if started:
                event = started.group(1)
                continue
            found = re.search(r"\bwindow (0x[0-9a-fA-F]+)", line)
            if event in ("MapNotify", "ReparentNotify") and found:
                try:
                    self._look(int(found.group(1), 16))
                except Exception as error:  # reported by the test, not lost in the thread
                    self.problems.append("%s: %s" % (type(error).__name__, error))
            event = None

    def _look(self, window):
        if window in self.sightings or "numbrel.exe" not in ",".join(window_class(window)):
            return
        held = game_processes()
        for pid in held:
            os.kill(pid, signal.SIGSTOP)
        try:
            self.sightings[window] = Sighting(window, len(self.sightings))
        finally:
            for pid in held:
                os.kill(pid, signal.SIGCONT)

    def stop(self):
        self.xev.terminate()
        self.xev.wait()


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
        self.activate(self.main)

    def activate(self, window):
        desktop.activate(window)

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


# ---------------------------------------------------------------------------
# Installing, upgrading and uninstalling

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Numbrel"
# What a silent setup or uninstaller ends with while the game runs.
GAME_RUNNING = 2


def wine_user():
    """The prefix's user, whose folders are under C:\\users."""
    users = [name for name in os.listdir(os.path.join(drive_c, "users"))
             if name.lower() != "public"]
    if len(users) != 1:
        raise Failure("not one user in the wine prefix: %r" % users)
    return users[0]


class Scope:
    """Where the setup installs, for the player alone or for everyone: the
    program's folder, the Start menu's and the Add/Remove Programs entry's
    hive, each as Windows names it under drive C."""

    def __init__(self, name, switches, hive, folder, start_menu):
        self.name, self.switches, self.hive = name, switches, hive
        self._folder, self._start_menu = folder, start_menu

    @property
    def key(self):
        return self.hive + "\\" + UNINSTALL

    @property
    def windows_folder(self):
        return "C:\\" + "\\".join(self._folder())

    @property
    def folder(self):
        return os.path.join(drive_c, *self._folder())

    @property
    def shortcut(self):
        return os.path.join(drive_c, *self._start_menu(), "Numbrel", "Numbrel.lnk")

    def __repr__(self):
        return self.name


FOR_ME = Scope("for the player alone", [], "HKCU",
               lambda: ["users", wine_user(), "AppData", "Local", "Programs", "Numbrel"],
               lambda: ["users", wine_user(), "AppData", "Roaming", "Microsoft", "Windows",
                        "Start Menu", "Programs"])
FOR_EVERYONE = Scope("for everyone", ["/AllUsers"], "HKLM", lambda: ["Program Files", "Numbrel"],
                     lambda: ["ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"])
SCOPES = [FOR_ME, FOR_EVERYONE]
# The certificate the programs are signed with, where the build signed them.
SIGNED_BY = os.environ.get("NUMBREL_SIGNED_BY")


def digest(data):
    return hashlib.sha256(data).hexdigest()


def program_of(setup_path):
    """The digest of the numbrel.exe that a setup installs: the one in the
    zip made beside it, numbrel-<version>-win64.zip."""
    with zipfile.ZipFile(setup_path.replace("-setup.exe", ".zip")) as archive:
        names = [name for name in archive.namelist() if name.split("/")[-1] == "numbrel.exe"]
        if len(names) != 1:
            raise Failure("not one numbrel.exe in the zip beside %s: %r" % (setup_path, names))
        return digest(archive.read(names[0]))


def installed_program(scope):
    with open(os.path.join(scope.folder, "numbrel.exe"), "rb") as file:
        return digest(file.read())


def settings():
    return registry(settings_key)


def run_setup(setup_path, scope, what, expected=0):
    done = wine(setup_path, "/S", *scope.switches, timeout=300)
    equal(done.returncode, expected, "%s: the setup %s, silently, ends with %d"
          % (what, " ".join(["/S"] + scope.switches), expected))


def run_uninstaller(scope, what, expected=0, in_place=False):
    """The uninstaller, silently. It copies itself elsewhere and ends, and the
    copy does the work; in place (_?=) it does the work itself, and its exit
    code tells how that went."""
    arguments = ["/S"] + (["_?=" + scope.windows_folder] if in_place else [])
    done = wine(scope.windows_folder + "\\Uninstall.exe", *arguments, timeout=300)
    equal(done.returncode, expected, "%s: the uninstaller %s ends with %d"
          % (what, " ".join(arguments), expected))


def check_installed(scope, version, program, kept, what):
    """The program's files in the scope's folder, one shortcut and one
    Add/Remove Programs entry, the scope's, and the player's settings as
    they were."""
    for name in ("numbrel.exe", "COPYING.txt", "Uninstall.exe"):
        check(os.path.isfile(os.path.join(scope.folder, name)),
              "%s: %s in %s" % (what, name, scope.windows_folder))
    if os.path.isfile(os.path.join(scope.folder, "numbrel.exe")):
        equal(installed_program(scope), program, what + ": numbrel.exe is version " + version + "'s")
    if SIGNED_BY:
        for name in ("numbrel.exe", "Uninstall.exe"):
            verified = subprocess.run(["osslsigncode", "verify", "-CAfile", SIGNED_BY, "-in",
                                       os.path.join(scope.folder, name)], capture_output=True,
                                      text=True)
            check(verified.returncode == 0, "%s: %s is signed" % (what, name),
                  verified.stdout[-500:] + verified.stderr[-500:])
    equal(start_menu(os.path.join("Numbrel*", "*")), [scope.shortcut],
          what + ": one Start-menu shortcut, the scope's")
    for other in SCOPES:
        if other is not scope:
            check(not os.path.exists(other.folder), what + ": nothing in " + other.windows_folder)
            equal(registry(other.key), None, what + ": no entry under " + other.hive)
    entry = registry(scope.key) or {}
    folder = scope.windows_folder
    expected = {
        "DisplayName": ("REG_SZ", "Numbrel"),
        "DisplayVersion": ("REG_SZ", version),
        "Publisher": ("REG_SZ", PUBLISHER),
        "URLInfoAbout": ("REG_SZ", HOMEPAGE),
        "HelpLink": ("REG_SZ", HOMEPAGE),
        "InstallLocation": ("REG_SZ", folder),
        "DisplayIcon": ("REG_SZ", folder + "\\numbrel.exe"),
        "UninstallString": ("REG_SZ", '"%s\\Uninstall.exe"' % folder),
        "QuietUninstallString": ("REG_SZ", '"%s\\Uninstall.exe" /S' % folder),
        "NoModify": ("REG_DWORD", "0x1"),
        "NoRepair": ("REG_DWORD", "0x1"),
    }
    for name, (kind, data) in expected.items():
        # Windows' paths are the same in any case.
        found = entry.get(name, ("", ""))
        equal((found[0], found[1].lower()), (kind, data.lower()),
              "%s: Add/Remove Programs %s" % (what, name))
    size = entry.get("EstimatedSize", ("", "0x0"))
    files = sum(os.path.getsize(os.path.join(top, name))
                for top, _, names in os.walk(scope.folder) for name in names)
    check(size[0] == "REG_DWORD" and abs(int(size[1], 16) - files // 1024) <= 4,
          what + ": Add/Remove Programs EstimatedSize, a number, the files' size in KiB",
          "%r for %d bytes" % (size, files))
    equal(settings(), kept, what + ": the player's settings as they were")


def check_removed(scope, kept, what):
    """Nothing left of the game but the player's settings."""
    # The uninstaller copies itself elsewhere and goes on from there, in its
    # own order.
    try:
        wait_for("the uninstaller to finish its work",
                 lambda: not os.path.exists(scope.folder) and not start_menu("Numbrel*")
                 and registry(scope.key) is None, SLOW)
    except Failure:
        pass  # the checks below say what is left
    check(not os.path.exists(scope.folder), what + ": no program folder is left")
    equal(start_menu("Numbrel*"), [], what + ": no Start-menu shortcut is left")
    equal(registry(scope.key), None, what + ": no Add/Remove Programs entry is left")
    equal(settings(), kept, what + ": the player's settings stay")


def installs_and_uninstalls(scope):
    def row():
        what = "installed " + scope.name
        kept = settings()
        run_setup(setup, scope, what)
        check_installed(scope, VERSION, program_of(setup), kept, what)
        run_uninstaller(scope, what)
        check_removed(scope, kept, what)
    return row


def upgrades(scope):
    def row():
        what = "upgraded " + scope.name
        kept = settings()
        run_setup(older_setup, scope, what + ", the older version")
        check_installed(scope, OLDER_VERSION, program_of(older_setup), kept,
                        what + ", the older version")
        run_setup(setup, scope, what)
        check_installed(scope, VERSION, program_of(setup), kept, what)
        run_uninstaller(scope, what)
        check_removed(scope, kept, what)
    return row


def an_upgrade_waits_for_the_game():
    scope, what = FOR_ME, "while the game runs"
    # No countdown: nothing happens in the game while it waits.
    reg_set(settings_key, "Timer", "off")
    kept = settings()
    run_setup(older_setup, scope, what + ", the older version")
    older = program_of(older_setup)
    starter = subprocess.Popen([wine64, scope.windows_folder + "\\numbrel.exe"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    main = wait_for("the game's main window", main_window_shown, SLOW)
    run_setup(setup, scope, what, expected=GAME_RUNNING)
    check_installed(scope, OLDER_VERSION, older, kept, what + ": nothing replaced")
    run_uninstaller(scope, what, expected=GAME_RUNNING, in_place=True)
    check_installed(scope, OLDER_VERSION, older, kept, what + ": nothing removed")

    game.activate(main)
    key("ctrl+q")
    wait_for("the game to end on Ctrl+Q", lambda: not game_running(), SLOW)
    starter.wait(SLOW)
    run_setup(setup, scope, what + ", once it has ended")
    check_installed(scope, VERSION, program_of(setup), kept, what + ", once it has ended")
    run_uninstaller(scope, what)
    check_removed(scope, kept, what)


def the_setup_installs_for_the_player_alone():
    what = "installed " + FOR_ME.name
    run_setup(setup, FOR_ME, what)
    check_installed(FOR_ME, VERSION, program_of(setup), None, what)


def the_version_in_a_file():
    """numbrel.exe --version as cmd.exe starts it, with its output sent to a
    file: the text goes there, and no window opens."""
    out = os.path.join(drive_c, "version.txt")
    # As typed at the prompt (the folder has no blank in it).
    done = wine("cmd", "/c", "%s\\numbrel.exe --version > C:\\version.txt"
                % FOR_ME.windows_folder)
    equal(done.returncode, 0, "numbrel.exe --version > C:\\version.txt ends well")
    with open(out, encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    os.remove(out)
    equal(lines, ["Numbrel " + VERSION, "License GPL-3.0-or-later: GNU GPL version 3 or later "
                  "<https://gnu.org/licenses/gpl.html>."],
          "--version writes the version and the licence into the file")
    equal([w for w in game_windows() if viewable(w)], [], "--version opens no window")


def stop_a_game_left_running():
    """A game left running would keep the uninstaller from its files."""
    if game_running():
        subprocess.run(["pkill", "-f", r"Numbrel\\numbrel\.exe"])
        wait_for("the game to be stopped", lambda: not game_running())


def a_whole_game_and_the_next_level():
    try:
        play_from_the_start_menu()
    finally:
        stop_a_game_left_running()


def the_splash_then_the_main_window(watch):
    """The splash, read as it shows, whatever the machine's speed; then the
    main window."""
    def first_window():
        if watch.problems:
            raise Failure("reading the game's windows: " + "; ".join(watch.problems))
        return next((w for w, seen in list(watch.sightings.items()) if seen.order == 0), None)
    splash = wait_for("the game's first window, started from the Start menu", first_window, SLOW)
    seen = watch.sightings[splash]
    check(seen.title == "Numbrel" and seen.frameless,
          "the game's first window is the splash: titled Numbrel, without a frame", repr(seen))
    check(seen.away, "the splash has no task-bar button", repr(seen))
    check_centred(splash, "the splash", box=seen.geometry)

    game.main = wait_for("the main window after the splash", main_window_shown, SLOW)
    snapshot("main-window")
    check(eventually(lambda: not viewable(splash)), "the splash goes once the main window shows")
    check_centred(game.main, "the main window", frame=frame_extents(game.main),
                  tolerance=CENTRED_FRAMED)


def play_from_the_start_menu():
    # No countdown: waiting for wine must not count as a guess.
    equal(wine("reg", "add", settings_key, "/v", "Timer", "/t", "REG_SZ", "/d", "off",
               "/f").returncode, 0, "the timer is switched off in the registry")
    shortcut = start_menu(os.path.join("Numbrel", "Numbrel.lnk"))[0]
    windows_path = "C:\\" + os.path.relpath(shortcut, drive_c).replace("/", "\\")
    # The tool that System Info... starts leaves its mark there; the game
    # hands its environment on to it.
    os.makedirs(marks, exist_ok=True)
    os.environ["NUMBREL_MARK_DIR"] = MARKS_WINDOWS
    watch = MapWatch()
    try:
        starter = subprocess.Popen([wine64, "start", windows_path], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        the_splash_then_the_main_window(watch)
        starter.wait(SLOW)
    finally:
        watch.stop()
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
    check_centred(dialog, "the new-number dialog", frame=frame_extents(dialog))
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
    system_info_starts_the_tool_the_registry_names(about)
    for case, arrange in WITHOUT_THE_TOOL:
        system_info_without_the_tool(about, case, arrange)
    game.activate(about)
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


# System Info... starts the tool that the registry names where Windows names
# it; wine's own registry has that key, without the value.
MSINFO_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
LOCATION_KEY = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"
TOOL = r"C:\Program Files\Common Files\Microsoft Shared\MSInfo\msinfo32.exe"
UNAVAILABLE = ["Numbrel", "System Information Is Unavailable At This Time", "OK"]
MARKS_WINDOWS = r"C:\numbrel marks"
marks = os.path.join(drive_c, "numbrel marks")


def unix_path(windows_path):
    return os.path.join(drive_c, *windows_path[3:].split("\\"))


def marks_left():
    return sorted(name for name in os.listdir(marks) if name.endswith(".txt"))


def reg_set(key_path, name, data):
    equal(wine("reg", "add", key_path, "/v", name, "/t", "REG_SZ", "/d", data,
               "/f").returncode, 0, "reg add %s /v %s /d %s" % (key_path, name, data))


def reg_delete(key_path, name=None):
    """Removes the value, or the whole key; what is not there is fine."""
    wine("reg", "delete", key_path, *(["/v", name] if name else []), "/f")
    if name:
        check(name not in (registry(key_path) or {}), "no value %s in %s" % (name, key_path))
    else:
        equal(registry(key_path), None, "no key " + key_path)


def message_text():
    """The text of the message box that has the keyboard: Ctrl+C puts its
    title, text and buttons on the clipboard, between rules of dashes."""
    copied = os.path.join(drive_c, "clipboard.txt")

    def copy():
        key("ctrl+c")
        done = wine(os.path.join(helpers, "clipboardtext.exe"), "Z:" + copied.replace("/", "\\"))
        return done.returncode == 0 and os.path.isfile(copied)
    wait_for("the message box's text on the clipboard", copy, SLOW)
    with open(copied, encoding="utf-8") as file:
        lines = [line.strip() for line in file.read().splitlines()]
    os.remove(copied)
    return [line for line in lines if line and line.strip("-")]


def system_info_starts_the_tool_the_registry_names(about):
    os.makedirs(os.path.dirname(unix_path(TOOL)), exist_ok=True)
    shutil.copy(os.path.join(helpers, "markme.exe"), unix_path(TOOL))
    reg_set(MSINFO_KEY, "PATH", TOOL)
    reg_delete(LOCATION_KEY)
    before = marks_left()
    game.activate(about)
    key("alt+s")
    new = wait_for("the tool's mark", lambda: [m for m in marks_left() if m not in before], SLOW)
    equal(len(new), 1, "System Info... starts the tool once")
    # The next keys go to the About box only once the tool has gone.
    wait_for("the tool to end", lambda: subprocess.run(
        ["pgrep", "-f", r"msinfo32\.exe"], stdout=subprocess.DEVNULL).returncode != 0, SLOW)
    with open(os.path.join(marks, new[0]), encoding="utf-8", errors="replace") as file:
        started, command_line = (file.read().splitlines() + ["", ""])[:2]
    equal(started.lower(), TOOL.lower(), "System Info... starts the tool that the registry names")
    equal(command_line, '"%s"' % TOOL, "the tool gets its own path, quoted, as command line")
    check(viewable(about), "the About box stays open")


def without_a_path():
    reg_delete(MSINFO_KEY, "PATH")


def with_a_path_to_nothing():
    reg_set(MSINFO_KEY, "PATH", r"C:\Program Files\Common Files\Microsoft Shared\MSInfo\none.exe")


WITHOUT_THE_TOOL = [
    ("the registry names no tool", without_a_path),
    ("the registry names a tool that is not there", with_a_path_to_nothing),
]


def system_info_without_the_tool(about, case, arrange):
    arrange()
    before = marks_left()
    game.activate(about)
    key("alt+s")
    box = game.new_window("Numbrel")
    snapshot("system-info-" + "-".join(case.split()[3:]))
    equal(message_text(), UNAVAILABLE, case + ": System Info... says so in a message box")
    key("Return")
    game.gone(box, case + ": the message box to close on Return")
    equal([m for m in marks_left() if m not in before], [], case + ": no tool starts")
    check(viewable(about), case + ": the About box stays open")


# ---------------------------------------------------------------------------
# Other languages

# A player whose Windows speaks another language. Wine gives a program the
# user's language from LANG and LC_ALL, as Windows gives it the account's
# display language: the game speaks the nearest language it ships, and the
# setup program shows its pages in it. The windows' titles, which are
# translated, are read back; the screenshots keep what the player saw.


def in_language(locale):
    """The environment of a program started for a player of that locale."""
    return dict(os.environ, LANG=locale, LC_ALL=locale)


# The locale, and the new-number dialog's title in its language: F2 opens
# the dialog whatever the menus' access keys are.
GAME_LANGUAGES = [
    ("ja_JP.UTF-8", "はじめる"),
    ("ar_EG.UTF-8", "جديد"),
]


def the_game_in_japanese_and_arabic():
    # No countdown: waiting for wine must not count as a guess.
    reg_set(settings_key, "Timer", "off")
    for locale, new_title in GAME_LANGUAGES:
        language = locale.split("_")[0]
        starter = subprocess.Popen([wine64, FOR_ME.windows_folder + "\\numbrel.exe"],
                                   env=in_language(locale), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            game.main = wait_for("the main window in " + locale, main_window_shown, SLOW)
            # The dialog is told by its frame: none, unlike the main window;
            # the splash, which has none either, has gone first.
            wait_for("the splash to go", lambda: game_windows() == [game.main])
            game.activate_main()
            snapshot("main-window-" + language)
            key("F2")
            dialog = wait_for("the new-number dialog on F2", lambda: next(
                (w for w in game_windows() if w != game.main and frameless(w)), None))
            snapshot("new-number-" + language)
            equal(title(dialog), new_title,
                  "started in %s, the game titles its new-number dialog in its language" % locale)
            # Cancel: two tabs on from the level box, past New.
            game.click_into(dialog)
            key("Tab", "Tab", "space")
            game.gone(dialog, "the new-number dialog to close on Cancel")
            game.activate_main()
            key("ctrl+q")
            wait_for("the game to end on Ctrl+Q", lambda: not game_running(), SLOW)
        finally:
            stop_a_game_left_running()
        starter.wait(SLOW)
    game.main = None


# NSIS's French caption of a setup program's windows, its pages' and its
# questions'; the pages' ends with a blank.
SETUP_CAPTION_FR = "Installation de Numbrel"


def the_setup_shows_its_pages_in_french():
    what = "the setup started in French"
    program = os.path.basename(setup).lower()
    starter = subprocess.Popen([wine64, setup], env=in_language("fr_FR.UTF-8"),
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        page = wait_for("the setup's first page", lambda: next(iter(windows_of(program)), None),
                        SLOW)
        snapshot("setup-fr")
        equal(title(page).rstrip(), SETUP_CAPTION_FR, what + ": its window is titled in French")
        game.activate(page)
        key("Escape")
        # Asked whether to leave the setup: yes, the default.
        question = wait_for("the setup to ask whether to leave it", lambda: next(
            (w for w in windows_of(program) if w != page), None))
        snapshot("setup-fr-leave")
        equal(title(question).rstrip(), SETUP_CAPTION_FR,
              what + ": its question is titled in French")
        game.activate(question)
        key("Return")
        equal(starter.wait(SLOW), 1, what + ": cancelled on its first page, it ends with 1")
    finally:
        if starter.poll() is None:
            starter.kill()
            starter.wait()
    for scope in SCOPES:
        equal(registry(scope.key), None, what + ": nothing installed " + scope.name)


def the_uninstaller_leaves_only_the_settings():
    what = "uninstalled " + FOR_ME.name
    kept = settings() or {}
    equal(sorted(kept), ["List Guesses", "Timer"], "the game has stored its settings")
    run_uninstaller(FOR_ME, what)
    check_removed(FOR_ME, kept, what)


runner.run("desktop test under wine", the_desktop, the_desktop.start, [
    ("the setup installs for the player alone", the_setup_installs_for_the_player_alone),
    ("--version, with its output in a file", the_version_in_a_file),
    ("a whole game from the Start menu, then the next level", a_whole_game_and_the_next_level),
    ("the game in Japanese and in Arabic", the_game_in_japanese_and_arabic),
    ("the uninstaller leaves only the settings", the_uninstaller_leaves_only_the_settings),
] + [("installed and uninstalled " + scope.name, installs_and_uninstalls(scope))
     for scope in SCOPES] + [
    ("upgraded " + scope.name, upgrades(scope)) for scope in SCOPES] + [
    ("an upgrade waits while the game runs", an_upgrade_waits_for_the_game),
    ("the setup's pages in French, cancelled", the_setup_shows_its_pages_in_french),
])
