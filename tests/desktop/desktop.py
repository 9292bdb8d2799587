# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop the tests play on, and the player's hands and eyes.

A private X server (Xvfb) with openbox as window manager and an accessibility
bus; the real program started in it; real key presses and clicks sent from
outside through XTEST (xdotool); what the player sees read back through the
accessibility bus (AT-SPI, which is also what a screen reader gets) and
through the window properties (xprop).

Runs in a private session (tools/session.sh, through run.sh): the X server,
the session bus and the empty home are there; the window manager and the
accessibility bus are started here.
"""

import contextlib
import os
import re
import signal
import subprocess
import sys
import time

# Seconds to wait for anything the program should do at once. Generous: a
# machine busy with the test command's other stages can hold the program, the
# X server or the accessibility bus up for seconds; a wait ends as soon as
# what it waits for is there.
TIMEOUT = 30.0


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=TIMEOUT):
    """Waits until condition() gives a true value and returns it."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLibErrorTypes:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


def settle(seconds=0.3):
    """Gives the program a moment to show a second reaction it should not have."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        time.sleep(0.02)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Locale:
    """A locale for programs on the desktop, named as LANG names it
    ("es_ES.UTF-8"). A desktop set up for a language has its locale made;
    the machine need not have: it is made in the session's own folder
    (localedef, from the sources in the package locales), beginning at once.
    A program that cannot set the locale LANG names may refuse to start:
    speech-dispatcher does."""

    def __init__(self, name):
        self.name = name
        self.folder = os.path.join(os.environ["TMPDIR"], "locales")
        os.makedirs(self.folder, exist_ok=True)
        language, _, charmap = name.partition(".")
        self.making = subprocess.Popen(
            ["localedef", "-i", language, "-f", charmap, os.path.join(self.folder, name)],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def environment(self):
        """The variables that set a program up for the locale, once it is
        made."""
        output = self.making.communicate()[0]
        if self.making.returncode != 0:
            raise Failure("localedef cannot make %s (is the package locales installed?): %s"
                          % (self.name, output.strip()))
        return {"LANG": self.name, "LOCPATH": self.folder}


# ---------------------------------------------------------------------------
# The window manager and the accessibility bus, on the session's X server


class Desktop:
    def __init__(self):
        self.processes = []
        self.log = open(os.path.join(os.environ["TMPDIR"], "desktop.log"), "w")

    def start(self):
        if "DISPLAY" not in os.environ or "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise Failure("no X server or session bus: run through tools/session.sh --x --bus")
        self.start_accessibility_bus()
        self.spawn(["openbox", "--sm-disable"])
        wait_for("openbox", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout)
        # The keypad types digits: a fresh X server starts with Num Lock off.
        run("xdotool", "key", "Num_Lock")

    def start_accessibility_bus(self):
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0)

    def spawn(self, command, environment=None):
        """Starts a program on the desktop; environment: variables set for
        it over the session's."""
        process = subprocess.Popen(command, stdout=self.log, stderr=self.log,
                                   env=dict(os.environ, **(environment or {})))
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


# ---------------------------------------------------------------------------
# Accessibility: loaded once the accessibility bus is up

Atspi = None
GLib = None
GLibErrorTypes = ()


def load_atspi():
    global Atspi, GLib, GLibErrorTypes
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi as atspi, GLib as glib
    Atspi, GLib = atspi, glib
    GLibErrorTypes = (glib.GError,)


def pump():
    if GLib is not None:
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


class _Roles:
    """Atspi.Role, to be named before the library is loaded. Roles are compared
    by value: their names differ between versions of at-spi2-core."""

    def __getattr__(self, member):
        return getattr(Atspi.Role, member)


Role = _Roles()


def role(accessible):
    return accessible.get_role()


def role_name(accessible):
    return accessible.get_role_name()


def name(accessible):
    return accessible.get_name()


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def text(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def showing(accessible):
    return has_state(accessible, Atspi.StateType.SHOWING)


def focused(accessible):
    return has_state(accessible, Atspi.StateType.FOCUSED)


def find(root, role_value, name_text=None, visible_only=True):
    """The first descendant with this role (and name), or None."""
    for accessible in descendants(root):
        if role(accessible) == role_value and (name_text is None or name(accessible) == name_text):
            if not visible_only or showing(accessible):
                return accessible
    return None


def describe(root, depth=0):
    """The tree as a screen reader walks it: role, name and text of each object."""
    lines = []
    for child in children(root):
        line = "  " * depth + role_name(child) + " " + repr(name(child))
        if child.get_text_iface() is not None:
            line += " text=" + repr(text(child))
        if not showing(child):
            line += " (hidden)"
        lines.append(line)
        lines += describe(child, depth + 1)
    return lines


class Events:
    """Accessibility events as a screen reader is told of them."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._record)
        self.kinds = kinds
        for kind in kinds:
            self.listener.register(kind)
        settle(0.2)  # the program learns of new listeners through the registry

    def _record(self, event):
        try:
            source = event.source
            data = event.any_data if isinstance(event.any_data, str) else None
            if event.type == "object:property-change:accessible-name":
                # Qt 6.8 sends the new name as the event's data; Qt 6.4
                # sends a reference, and the source has the new name by now.
                new_name = data if data is not None else name(source)
                self.seen.append((event.type, role(source), new_name, None))
            else:
                self.seen.append((event.type, role(source), name(source), data))
        except GLibErrorTypes:
            pass

    def clear(self):
        pump()
        self.seen = []

    def stop(self):
        for kind in self.kinds:
            self.listener.deregister(kind)


# ---------------------------------------------------------------------------
# Windows, as the window manager sees them


def xprop(window, *properties):
    """The properties of a window, each as a list of its values."""
    output = subprocess.run(["xprop", "-id", str(window), "-notype", *properties],
                            capture_output=True, text=True).stdout  # empty once it has gone
    values = {}
    for line in output.splitlines():
        match = re.match(r"(\w+)\s*(?:=|:)\s*(.*)", line)
        if match and "not found" not in match.group(2):
            values[match.group(1)] = [v.strip() for v in match.group(2).split(",")
                                      if v.strip()]
    return values


def root_property(name_text):
    output = run("xprop", "-root", name_text)
    return re.findall(r"0x[0-9a-f]+", output)


def stacking():
    """The managed windows from bottom to top."""
    return [int(w, 16) for w in root_property("_NET_CLIENT_LIST_STACKING")]


def active_window():
    found = root_property("_NET_ACTIVE_WINDOW")
    return int(found[0], 16) if found else 0


MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_TITLE, MWM_DECOR_MENU = 1, 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64


def motif(window):
    """What a window asks the window manager for through its Motif hints:
    (decorations, functions) as sets of flags, None where it leaves it open."""
    values = xprop(window, "_MOTIF_WM_HINTS").get("_MOTIF_WM_HINTS")
    if not values:
        return None, None
    flags, functions, decorations = (int(v, 0) for v in values[:3])

    def expand(bits, all_bit, every):
        if bits & all_bit:  # "all but these"
            return {b for b in every if not bits & b}
        return {b for b in every if bits & b}

    every_decoration = [MWM_DECOR_TITLE, MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE]
    every_function = [MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE]
    return (expand(decorations, MWM_DECOR_ALL, every_decoration)
            if flags & MWM_HINTS_DECORATIONS else None,
            expand(functions, MWM_FUNC_ALL, every_function)
            if flags & MWM_HINTS_FUNCTIONS else None)


def frame_width(window, client_width):
    """The width of a window as openbox frames it, borders included."""
    extents = xprop(window, "_NET_FRAME_EXTENTS").get("_NET_FRAME_EXTENTS")
    if not extents:
        raise Failure("no frame extents on window %d" % window)
    left, right = int(extents[0]), int(extents[1])
    return client_width + left + right


def frame_geometry(window):
    """Where a window is on the screen, the frame openbox gives it included:
    (x, y, width, height). A window without a frame has extents of 0."""
    extents = wait_for("the frame extents of window %d" % window, lambda: xprop(
        window, "_NET_FRAME_EXTENTS").get("_NET_FRAME_EXTENTS"))
    left, right, top, bottom = (int(v) for v in extents[:4])
    output = run("xwininfo", "-id", str(window))

    def field(label):
        return int(re.search(r"%s:\s+(-?\d+)" % label, output).group(1))
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def title_room(title):
    """The width a window needs for openbox to show its title whole, with
    Pango as openbox draws it: the title in its font (rc.xml: sans 8 points
    bold) and, in its theme (Clearlooks), the window's icon, minimize,
    maximize and close, each as wide as the bar is high (the font's height
    and twice 2 pixels of padding), 3 pixels between them and at the ends,
    and a border of 1 on each side."""
    import gi
    gi.require_version("Pango", "1.0")
    gi.require_version("PangoFT2", "1.0")
    from gi.repository import Pango, PangoFT2
    dpi = float(re.search(r"resolution:\s+(\d+)x", run("xdpyinfo")).group(1))
    font_map = PangoFT2.FontMap.new()
    font_map.set_resolution(dpi, dpi)
    context = Pango.Context()
    context.set_font_map(font_map)
    layout = Pango.Layout.new(context)
    layout.set_font_description(Pango.FontDescription.from_string("sans Bold 8"))
    layout.set_text(title, -1)
    width, height = layout.get_pixel_size()
    bar = height + 2 * 2
    return width + 4 * bar + 6 * 3 + 2 * 1


def window_type(window):
    return xprop(window, "_NET_WM_WINDOW_TYPE").get("_NET_WM_WINDOW_TYPE", [])


def window_state(window):
    return xprop(window, "_NET_WM_STATE").get("_NET_WM_STATE", [])


# ---------------------------------------------------------------------------
# The player's hands


def key(*keys):
    run("xdotool", "key", "--delay", "20", *keys)


def type_text(characters):
    run("xdotool", "type", "--delay", "20", characters)


def activate(window):
    run("xdotool", "windowactivate", "--sync", str(window))
    wait_for("window %d to be active" % window, lambda: active_window() == window)


def snapshot(label, window=None):
    """Saves a picture of the screen where NUMBREL_DESKTOP_SHOTS names a
    folder (with ImageMagick's import), to look at what the player saw; of
    one window alone, its frame included, where one is given."""
    folder = os.environ.get("NUMBREL_DESKTOP_SHOTS")
    if not folder:
        return
    crop = []
    if window is not None:
        x, y, width, height = frame_geometry(window)
        crop = ["-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage"]
    run("import", "-window", "root", *crop, os.path.join(folder, label + ".png"))


def click_at(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def screen_extents(accessible):
    box = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


# ---------------------------------------------------------------------------
# The program


class Numbrel:
    """One run of the program, with the settings it starts from."""

    def __init__(self, desktop, executable, settings=None, errors=None, environment=None):
        """errors: a file for the program's standard error; the desktop's
        log where not given. environment: variables set for the program
        over the session's."""
        folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Numbrel")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Numbrel.conf"), "w") as store:
            store.write("[Settings]\n")
            for key_name, value in (settings or {}).items():
                store.write("%s=%s\n" % (key_name.replace(" ", "%20"), value))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           **(environment or {}))
        self.process = subprocess.Popen([executable], env=environment, stdout=desktop.log,
                                        stderr=errors or desktop.log)
        self.application = wait_for("the program on the accessibility bus", self._find)

    def _find(self):
        desk = Atspi.get_desktop(0)
        for application in children(desk):
            if application is not None and application.get_process_id() == self.process.pid:
                application.set_cache_mask(Atspi.Cache.NONE)
                return application
        return None

    def windows(self, title=None):
        """The program's visible windows (X ids), optionally by exact title."""
        command = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid)]
        if title is not None:
            command += ["--name", "^%s$" % re.escape(title)]
        result = subprocess.run(command, capture_output=True, text=True)
        return [int(w) for w in result.stdout.split()]

    def window(self, title, kind=None):
        """Waits for a visible window with this title (and window type)."""
        def look():
            return [w for w in self.windows(title)
                    if kind is None or window_type(w)[:1] == [kind]]
        return wait_for("the window %r" % title, look)[0]

    def accessible_window(self, title, role_value=None):
        """Waits for the top-level accessible object of a shown window."""
        def look():
            for window in children(self.application):
                if name(window) == title and showing(window):
                    if role_value is None or role(window) == role_value:
                        return window
            return None
        return wait_for("the window %r on the accessibility bus" % title, look)

    def focus(self, accessible):
        """Puts the keyboard focus on a control, as Tab would."""
        Atspi.Component.grab_focus(accessible)
        wait_for("the focus on %s %r" % (role_name(accessible), name(accessible)),
                 lambda: focused(accessible))

    @contextlib.contextmanager
    def held(self):
        """Holds the program still (SIGSTOP) for what only the X server and
        the window manager are asked: its windows stay as they are, a window
        its own timer would close among them, until it goes on (SIGCONT)."""
        os.kill(self.process.pid, signal.SIGSTOP)
        try:
            yield
        finally:
            os.kill(self.process.pid, signal.SIGCONT)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


# ---------------------------------------------------------------------------
# A small runner: each check reports on its own line; the last line counts.


class Runner:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, condition, what, detail=""):
        if condition:
            self.passed += 1
            print("ok      " + what)
        else:
            self.failed += 1
            print("FAILED  " + what + (": " + detail if detail else ""))
        sys.stdout.flush()
        return condition

    def equal(self, actual, expected, what):
        return self.check(actual == expected, what,
                          "got %r, expected %r" % (actual, expected))

    def run(self, report, the_desktop, start, scenarios):
        """Starts the desktop, plays the scenarios (title, body) on it, stops
        it, reports the count and ends the test: failed where any check failed
        or none passed."""
        started = time.monotonic()
        try:
            start()
            load_atspi()
            for title, body in scenarios:
                self.scenario(title, body)
        except Failure as failure:
            self.check(False, "the desktop starts", str(failure))
        finally:
            the_desktop.stop()
        print("took %.1f s" % (time.monotonic() - started))
        print("%s: %d passed, %d failed" % (report, self.passed, self.failed))
        sys.exit(1 if self.failed or not self.passed else 0)

    def scenario(self, title, body):
        print("== " + title)
        started = time.monotonic()
        try:
            body()
        except Failure as failure:
            self.check(False, title, str(failure))
        except Exception as error:  # a broken step must not hide the others
            self.check(False, title, "%s: %s" % (type(error).__name__, error))
        print("   (%.1f s)" % (time.monotonic() - started))
