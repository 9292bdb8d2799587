# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# mirror_of SUITE: the first http(s) address apt fetches SUITE from, in
# sources.list or deb822 form. Sourced by the scripts that make an apt of
# their own beside the system's (tools/debian13.sh, tools/qt-windows.sh).
mirror_of() {
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] &&
            sed -n "s|^deb *\(\[[^]]*\]\)\{0,1\} *\([^ ]*\) $1 .*|\2|p" "$list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] && awk -v suite="$1" '
            function stanza() {
                if (types ~ / deb( |$)/ && suites ~ (" " suite "( |$)") && enabled != " no")
                    print uris
                types = suites = uris = enabled = ""
            }
            /^#/ { next }
            /^[ \t]*$/ { stanza(); next }
            { field = tolower($1); $1 = "" }
            field == "types:" { types = $0 }
            field == "suites:" { suites = $0 }
            field == "uris:" { uris = $2 }
            field == "enabled:" { enabled = tolower($0) }
            END { stanza() }' "$list"
    done | head -n 1
}
