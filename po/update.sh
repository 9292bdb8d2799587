#!/bin/sh
# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the desktop entry's and the AppStream file's translations up to date
# with their English texts: extracts those into po/numbrel.pot with xgettext,
# then merges it into each language's .po with msgmerge. The program's own
# texts are in translations/ (Qt Linguist), updated by the build's
# update_translations target, which runs this too.
#
#   sh po/update.sh [SOURCE_DIR]
set -eu
top=${1:-$(dirname "$0")/..}
po=$top/po
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The templates carry CMake's @VARIABLES@, which are no text to translate;
# xgettext knows the files by their final names. The program's name is
# never translated: the desktop entry's Name is left out here, and the
# AppStream file marks its name translate="no".
cp "$top/data/numbrel.desktop.in" "$scratch/numbrel.desktop"
cp "$top/data/numbrel.metainfo.xml.in" "$scratch/numbrel.metainfo.xml"
(
    cd "$scratch"
    xgettext --no-location --from-code=UTF-8 --package-name=Numbrel -L Desktop -k --keyword=GenericName \
        --keyword=Comment --keyword=Keywords -o desktop.pot numbrel.desktop
    xgettext --no-location --from-code=UTF-8 --package-name=Numbrel --its=/usr/share/gettext/its/metainfo.its \
        -o metainfo.pot numbrel.metainfo.xml
    msgcat --no-location desktop.pot metainfo.pot -o both.pot
)
# Without the date it was made: the template changes only with the texts.
{
    # (Split, so that licence checkers do not take it for this file's.)
    printf '# SPDX-%s: %s\n' FileCopyrightText "2027 Tamblor" License-Identifier GPL-3.0-or-later
    echo "# The texts of Numbrel's desktop entry and AppStream file (po/update.sh)."
    sed -n '/^msgid ""$/,$p' "$scratch/both.pot" | sed '/^"POT-Creation-Date:/d'
} > "$scratch/numbrel.pot"
cmp -s "$scratch/numbrel.pot" "$po/numbrel.pot" || cp "$scratch/numbrel.pot" "$po/numbrel.pot"

for language in $(grep -v '^#' "$po/LINGUAS"); do
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location \
        "$po/$language.po" "$po/numbrel.pot"
done
