# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the system's Orca (/usr/bin/orca) with its own command line, changed
in two ways for a test session:

- Its debug file (--debug-file), where it logs each thing it speaks, is
  written line by line. Orca buffers it, and what it said last would be lost
  or late.
- Orca declines to start while another Orca of the same user runs anywhere on
  the machine. A test session is a desktop of its own, with its own buses, and
  may run beside another one (or beside the developer's own screen reader,
  which it must leave alone).

Both are settled inside Orca's start-up script, which Orca 43 and 48 share:
main() opens the debug file and asks otherOrcas().
"""

import sys

ORCA = "/usr/bin/orca"


def main():
    arguments = sys.argv[1:]
    debug_file = arguments[arguments.index("--debug-file") + 1]

    def open_line_by_line(file, mode="r", *rest, **options):
        if file == debug_file and "w" in mode:
            return open(file, mode, 1)
        return open(file, mode, *rest, **options)

    sys.argv = [ORCA] + arguments
    with open(ORCA) as source:
        code = compile(source.read(), ORCA, "exec")
    script = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, script)
    script["open"] = open_line_by_line
    script["otherOrcas"] = lambda: []
    return script["main"]()


if __name__ == "__main__":
    sys.exit(main())
