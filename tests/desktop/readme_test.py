# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""The README's command that starts the game, as a newcomer runs it.

The command is read out of the README, run from the top of the source on
the private desktop, and waited for until the game's main window is shown:
it installs what is missing, builds the game and starts it, which may take
minutes. Then the game is closed with Ctrl+Q, as a player would, and the
command must end with it, successfully.

Usage (through run.sh --readme): readme_test.py SOURCE-FOLDER
"""

import os
import signal
import subprocess
import sys
import time

import desktop
from desktop import Failure

# The heading of the README's section that gives the command.
SECTION = "Build it from source"
# A fresh machine installs packages and builds the game before the window
# shows; on two slow cores that is a few minutes.
BUILD_TIMEOUT = 30 * 60.0


def main_windows():
    """The visible windows titled Numbrel that are normal windows: the main
    window, not the splash that shows before it."""
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--name", "^Numbrel$"],
                           capture_output=True, text=True).stdout.split()
    return [int(window) for window in found
            if desktop.window_type(int(window))[:1] == ["_NET_WM_WINDOW_TYPE_NORMAL"]]


def main():
    source = os.path.abspath(sys.argv[1])
    command = desktop.run("sh", os.path.join(source, "tests", "documented_commands.sh"),
                          os.path.join(source, "README.md"), SECTION)
    log_path = os.path.join(os.environ["TMPDIR"], "readme-command.log")
    runner = desktop.Runner()
    the_desktop = desktop.Desktop()

    def log_tail():
        with open(log_path, errors="replace") as log:
            return "".join(log.readlines()[-20:])

    def start_the_game():
        print("running, in %s:\n%s" % (source, command))
        with open(log_path, "w") as log:
            # A group of its own, so that whatever it started can be stopped.
            process = subprocess.Popen(["sh", "-c", command], cwd=source, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT,
                                       start_new_session=True)
        try:
            # Looked for twice a second: the build needs the processors more.
            end = time.monotonic() + BUILD_TIMEOUT
            while not main_windows():
                if process.poll() is not None:
                    raise Failure("the command ended with %d before the main window showed:\n%s"
                                  % (process.returncode, log_tail()))
                if time.monotonic() > end:
                    raise Failure("no main window after %d s:\n%s" % (BUILD_TIMEOUT, log_tail()))
                time.sleep(0.5)
            window = main_windows()[0]
            runner.check(True, "the command starts the game and shows its main window")
            desktop.activate(window)
            desktop.key("ctrl+q")
            desktop.wait_for("the command to end", lambda: process.poll() is not None)
            runner.check(process.returncode == 0,
                         "Ctrl+Q closes the game, and the command ends successfully",
                         "it ended with %d:\n%s" % (process.returncode, log_tail()))
        finally:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    runner.run("README command", the_desktop, the_desktop.start,
               [("The README's command to start the game", start_the_game)])


if __name__ == "__main__":
    main()
