# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop of the tests under wine: openbox on the session's X server
(tools/session.sh --x), and a wine prefix of the test's own in the session's
home folder, where Windows programs run."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop import Failure, wait_for  # noqa: E402

# Starting wine and a static Qt program in a fresh prefix takes a while.
SLOW = 120.0


class WineDesktop:
    def __init__(self, wine64, wineserver):
        self.wine64, self.wineserver = wine64, wineserver
        self.prefix = os.path.join(os.environ["HOME"], "wine")
        self.drive_c = os.path.join(self.prefix, "drive_c")
        os.environ.update(WINEPREFIX=self.prefix, WINELOADER=wine64, WINESERVER=wineserver,
                          WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        # Debian 13's wine 10 aborts as it starts ("free(): invalid pointer")
        # wherever TMPDIR is set; wine keeps its own files in the prefix. The
        # test's own temporary files stay in the session's folder.
        tempfile.tempdir = os.environ.pop("TMPDIR", None)
        self.openbox = None

    def wine(self, *arguments, timeout=SLOW):
        """Runs a Windows program to its end; its output is read from a file,
        as the wine processes it starts on the way (wineserver, services) keep
        a pipe open long after."""
        with tempfile.TemporaryFile("w+") as output:
            done = subprocess.run([self.wine64, *arguments], stdout=output,
                                  stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                  timeout=timeout)
            output.seek(0)
            done.stdout = output.read()
        return done

    def start(self):
        if "DISPLAY" not in os.environ:
            raise Failure("no X server: run through tools/session.sh --x")
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout)
        os.makedirs(self.prefix, exist_ok=True)
        # Its output goes nowhere: it outlives the test's own output.
        subprocess.run([self.wineserver, "-p"], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        done = self.wine("wineboot", "-i", timeout=300)
        if done.returncode != 0:
            raise Failure("wineboot failed: " + done.stdout[-2000:])

    def stop(self):
        subprocess.run([self.wineserver, "-k"], capture_output=True)
        if self.openbox:
            self.openbox.terminate()
            self.openbox.wait()
