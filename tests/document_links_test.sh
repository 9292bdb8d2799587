#!/bin/sh
# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The link check (document_links.sh) on documents made here: each case's
# documents, the status it must end with and the very lines it must print.
#   document_links_test.sh <document_links.sh>
set -eu
check=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-links.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
failed=0

# case NAME STATUS EXPECTED DOCUMENT...: runs the check on the documents
# written into a folder of the case's own and compares.
case_() {
    name=$1 status=$2 expected=$3
    shift 3
    got=0
    (cd "$scratch/$name" && sh "$check" . "$@") > "$scratch/$name.out" 2>&1 || got=$?
    if [ "$got" -ne "$status" ] || [ "$(cat "$scratch/$name.out")" != "$expected" ]; then
        echo "FAIL: $name: ended with $got, not $status, and printed:"
        sed 's/^/    /' "$scratch/$name.out"
        echo "  where it should have printed:"
        printf '%s\n' "$expected" | sed 's/^/    /'
        failed=1
    else
        echo "ok: $name"
    fi
}

# Every kind of link that resolves: to a file, a folder, a picture, a
# heading of another document and of its own, headings with code,
# punctuation and the same text twice, a path through "..", a reference;
# and what is no link: code, fenced or inline, and other sites.
mkdir -p "$scratch/good/docs/pictures"
touch "$scratch/good/docs/pictures/shot.png"
cat > "$scratch/good/README.md" << 'EOF'
# Numbrel

## Get it

## Get it

## With `code`, and: punctuation (yes)!

See [the guide](docs/guide.md), [its keys](docs/guide.md#the-keys), [the
second](#get-it-1), [the first](#get-it) and [this](#with-code-and-punctuation-yes).
![A picture](docs/pictures/shot.png "a title") in [a folder](docs/pictures/).
Not links: `[code](missing.md)`, [a site](https://example.org/missing.md#none),
[mail](mailto:someone@example.org).

```sh
echo "[fenced](missing.md)"
```

[guide]: docs/guide.md#numbrels-guide
EOF
cat > "$scratch/good/docs/guide.md" << 'EOF'
# Numbrel's guide

### The keys

Back to [the README](../README.md#numbrel) and [itself](../docs/./guide.md).
EOF
case_ good 0 "" README.md docs/guide.md

# Each kind of broken link, named with its line.
mkdir -p "$scratch/broken/docs"
cat > "$scratch/broken/README.md" << 'EOF'
# Numbrel

## Get it

[A missing file](docs/missing.md) and [a heading](docs/guide.md#no-such-heading).
[A second of one](#get-it-1), and [outside](NEWS.md#news).

[reference]: docs/gone.md
EOF
cat > "$scratch/broken/docs/guide.md" << 'EOF'
# Guide

[Up too far](../../README.md) and [a picture](shot.png).
EOF
touch "$scratch/broken/NEWS.md"
case_ broken 1 "README.md:5: docs/missing.md: no file docs/missing.md
README.md:5: docs/guide.md#no-such-heading: no heading #no-such-heading in docs/guide.md
README.md:6: #get-it-1: no heading #get-it-1 in README.md
README.md:6: NEWS.md#news: NEWS.md is not one of the documents checked
README.md:8: docs/gone.md: no file docs/gone.md
docs/guide.md:3: ../../README.md: no file ../README.md
docs/guide.md:3: shot.png: no file docs/shot.png" README.md docs/guide.md

# Documents without one relative link: nothing was checked.
mkdir -p "$scratch/none"
printf '# Numbrel\n\nAt [its home](https://example.org).\n' > "$scratch/none/README.md"
case_ none 1 "no relative link in the documents" README.md

# A document that is not there.
mkdir -p "$scratch/missing"
case_ missing 1 "INSTALL.md: no such document" INSTALL.md

exit "$failed"
