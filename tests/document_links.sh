#!/bin/sh
# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the links between the project's documents: every relative link in
# them names a file or folder that is there, and every #anchor a heading of
# the document it points into, named as GitHub names a heading's anchor.
# Links to other sites (https:, mailto:) are left alone, and so is what
# stands in code, fenced or inline.
#
#   sh tests/document_links.sh FOLDER [DOCUMENT...]
#
# The documents are paths relative to FOLDER: by default README.md,
# INSTALL.md, CONTRIBUTING.md and docs/*.md. Each broken link is printed as
# DOCUMENT:LINE: TARGET: and what is wrong; it fails if there is one, and
# when the documents hold no relative link at all.
set -eu
[ $# -ge 1 ] || {
    echo "usage: tests/document_links.sh FOLDER [DOCUMENT...]" >&2
    exit 2
}
cd "$1"
shift
[ $# -gt 0 ] || set -- README.md INSTALL.md CONTRIBUTING.md docs/*.md
for document in "$@"; do
    [ -f "$document" ] || {
        echo "$document: no such document" >&2
        exit 1
    }
done

# Two passes over the documents: the headings' anchors first, then the links.
awk '
    # A fence opens and closes a block of code.
    FNR == 1 { fenced = 0 }
    /^ ? ? ?(```|~~~)/ { fenced = !fenced; next }
    fenced { next }

    # GitHub: the heading as text, in small letters, without punctuation,
    # each blank a hyphen; a second heading of the same text gets "-1".
    function anchor(heading,   text) {
        text = heading
        sub(/^#+[ \t]+/, "", text)
        sub(/[ \t]+#*[ \t]*$/, "", text)
        gsub(/\]\([^)]*\)/, "", text)
        text = tolower(text)
        gsub(/[!-,.\/:-@[-^`{-~]/, "", text)
        gsub(/ /, "-", text)
        return text
    }
    pass == 1 && /^#+[ \t]/ {
        name = anchor($0)
        seen = count[FILENAME, name]++
        if (seen) name = name "-" seen
        anchors[FILENAME, name] = 1
        documents[FILENAME] = 1
        next
    }
    pass == 1 { documents[FILENAME] = 1; next }

    # The path of TARGET from the folder, as the documents are named.
    function resolve(document, target,   parts, n, i, out, k, path) {
        path = document
        if (path ~ /\//) sub(/[^\/]*$/, "", path); else path = ""
        n = split(path target, parts, "/")
        k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
            out[++k] = parts[i]
        }
        path = ""
        for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
        return path
    }
    function broken(target, what) {
        printf "%s:%d: %s: %s\n", FILENAME, FNR, target, what
        failed = 1
    }
    function check(target,   file, name, hash, path) {
        if (target ~ /^[A-Za-z][A-Za-z0-9+.-]*:/) return
        checked++
        hash = index(target, "#")
        file = hash ? substr(target, 1, hash - 1) : target
        name = hash ? substr(target, hash + 1) : ""
        path = file == "" ? FILENAME : resolve(FILENAME, file)
        if (file != "" && system("test -e \"" path "\"") != 0) {
            broken(target, "no file " path)
            return
        }
        if (name == "") return
        if (!(path in documents)) broken(target, path " is not one of the documents checked")
        else if (!((path, name) in anchors)) broken(target, "no heading #" name " in " path)
    }
    pass == 2 {
        line = $0
        gsub(/`[^`]*`/, "", line)
        # A reference: [name]: target
        if (match(line, /^ ? ? ?\[[^]]+\]:[ \t]+[^ \t]+/)) {
            target = substr(line, RSTART, RLENGTH)
            sub(/^[^]]*\]:[ \t]+/, "", target)
            check(target)
            next
        }
        # Links and pictures: [text](target) and [text](target "title")
        while (match(line, /\]\([^) \t]*/)) {
            check(substr(line, RSTART + 2, RLENGTH - 2))
            line = substr(line, RSTART + RLENGTH)
        }
    }
    END {
        if (!checked) {
            print "no relative link in the documents" > "/dev/stderr"
            exit 1
        }
        exit failed
    }
' pass=1 "$@" pass=2 "$@"
