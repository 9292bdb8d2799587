#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows resources of the executable: its manifest, its icon and
# its version record, read back with icoutils' wrestool and icotool.
#   windows_resources.sh <windres> <numbrel.rc> <scratch folder>
#       compiles numbrel.rc with mingw-w64 into a program file of resources
#       alone, and checks that
#   windows_resources.sh --exe <numbrel.exe> <scratch folder>
#       checks the built program (the Windows stage, tools/windows.sh)
#   windows_resources.sh --setup <setup.exe> <scratch folder>
#       checks the setup program's manifest, which must not ask for an
#       administrator, and its icon
set -eu
fail() {
    echo "FAIL: $*"
    exit 1
}

# The icon, with every size Windows asks for (20 and 40 for a scale of
# 125%), each in full colour.
check_icon() { # FILE
    wrestool --list --type=14 "$1" > "$out/icons.txt"
    [ "$(wc -l < "$out/icons.txt")" -ge 1 ] || fail "no icon"
    # The first group icon's name, which wrestool lists quoted where it is text.
    name=$(sed -n "1s/.*--name=\\([^ ]*\\) .*/\\1/p" "$out/icons.txt" | tr -d "'")
    wrestool --extract --type=14 --name="$name" "$1" > "$out/icon.ico"
    icotool --list "$out/icon.ico" > "$out/icon-sizes.txt"
    sizes=$(sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32 .*/\1x\2/p' \
        "$out/icon-sizes.txt" | tr '\n' ' ')
    [ "$sizes" = "16x16 20x20 24x24 32x32 40x40 48x48 64x64 256x256 " ] ||
        fail "the icon's 32-bit sizes are \"$sizes\": $(cat "$out/icon-sizes.txt")"
}

if [ "$1" = --setup ]; then
    file=$2
    out=$3
    mkdir -p "$out"
    wrestool --list --type=24 "$file" > "$out/manifests.txt"
    [ "$(wc -l < "$out/manifests.txt")" -eq 1 ] || fail "not one manifest: $(cat "$out/manifests.txt")"
    wrestool --extract --raw --type=24 "$file" > "$out/setup.manifest"
    python3 -I - "$out/setup.manifest" << 'PYTHON' || fail "the setup's manifest asks for more"
import sys
import xml.etree.ElementTree as ET

ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
root = ET.parse(sys.argv[1]).getroot()
level = f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel"
found = [(e.get("level"), e.get("uiAccess")) for e in root.findall(level)]
if found != [("asInvoker", "false")]:
    print(f"setup manifest: the execution level is {found!r}, not [('asInvoker', 'false')]")
    sys.exit(1)
PYTHON
    check_icon "$file"
    echo "ok: the setup program runs as the player (asInvoker), with the icon 16 to 256 pixels"
    exit 0
fi

if [ "$1" = --exe ]; then
    file=$2
    out=$3
    mkdir -p "$out"
else
    windres=$1
    rc=$2
    out=$3
    mkdir -p "$out"
    "$windres" --input "$rc" --output-format res --output "$out/numbrel.res"
    "$windres" --input "$rc" --output-format coff --output "$out/numbrel-res.o"
    # The linker beside windres makes a DLL of the resources, with no code:
    # wrestool reads resources from program files only.
    "${windres%windres}ld" --dll -e 0 --output "$out/resources.dll" "$out/numbrel-res.o"
    file=$out/resources.dll

    # Version texts are stored as UTF-16.
    texts=$(strings -e l "$out/numbrel.res")
    for expected in "1.02.0007" "Numbrel" "numbrel.exe"; do
        printf '%s\n' "$texts" | grep -qx "$expected" || fail "no \"$expected\" in the version record"
    done
    # The fixed part holds 1.2.0.7 as the words 2, 1, 7, 0 (minor, major, revision, build).
    od -An -tx1 -v "$out/numbrel.res" | tr -d ' \n' | grep -q "0200010007000000" ||
        fail "file version 1.2.0.7 not found"
fi

# One version record, with 1.2.7 in it; the program file's own texts need
# not be Numbrel's alone (the linker's and Qt's are there too).
wrestool --list --type=16 "$file" > "$out/versions.txt"
[ "$(wc -l < "$out/versions.txt")" -eq 1 ] || fail "not one version record: $(cat "$out/versions.txt")"
wrestool --extract --raw --type=16 "$file" | strings -e l | grep -qx "1.02.0007" ||
    fail "the version record has no 1.02.0007"

# One manifest, resource 1 of type 24: a second one (the linker's default)
# would leave Windows to pick.
wrestool --list --type=24 "$file" > "$out/manifests.txt"
grep -q -- "--type=24 --name=1 " "$out/manifests.txt" || fail "no manifest with id 1"
[ "$(wc -l < "$out/manifests.txt")" -eq 1 ] || fail "more than one manifest: $(cat "$out/manifests.txt")"
wrestool --extract --raw --type=24 --name=1 "$file" > "$out/numbrel.manifest"
python3 -I - "$out/numbrel.manifest" << 'PYTHON' || fail "the manifest is not what Windows should read"
import sys
import xml.etree.ElementTree as ET

ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WS2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WS2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
root = ET.parse(sys.argv[1]).getroot()
failed = False


def check(what, found, expected):
    global failed
    if found != expected:
        print(f"manifest: {what} is {found!r}, not {expected!r}")
        failed = True


def texts(path):
    return [e.text.strip() if e.text else "" for e in root.findall(path)]


def attributes(path, name):
    return [e.get(name) for e in root.findall(path)]


check("the root", root.tag, ASM1 + "assembly")
check("manifestVersion", root.get("manifestVersion"), "1.0")
level = f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel"
check("the execution level", attributes(level, "level"), ["asInvoker"])
check("uiAccess", attributes(level, "uiAccess"), ["false"])
check(
    "the supported systems",
    attributes(f"{COMPAT}compatibility/{COMPAT}application/{COMPAT}supportedOS", "Id"),
    ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"],
)
settings = f"{ASM3}application/{ASM3}windowsSettings/"
check("dpiAwareness", texts(settings + WS2016 + "dpiAwareness"), ["PerMonitorV2, PerMonitor"])
check("dpiAware", texts(settings + WS2005 + "dpiAware"), ["true/pm"])
check("activeCodePage", texts(settings + WS2019 + "activeCodePage"), ["UTF-8"])
identities = root.findall(f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity")
check("the number of dependencies", len(identities), 1)
for identity in identities:
    check("the dependency's type", identity.get("type"), "win32")
    check("the dependency's name", identity.get("name"), "Microsoft.Windows.Common-Controls")
    check("the dependency's version", identity.get("version"), "6.0.0.0")
    if identity.get("processorArchitecture") not in ("amd64", "*"):
        print(f"manifest: the dependency is for {identity.get('processorArchitecture')!r}")
        failed = True
    check("the dependency's key", identity.get("publicKeyToken"), "6595b64144ccf1df")
sys.exit(1 if failed else 0)
PYTHON

# One icon, the program's.
wrestool --list --type=14 "$file" > "$out/icons.txt"
[ "$(wc -l < "$out/icons.txt")" -eq 1 ] || fail "not one icon: $(cat "$out/icons.txt")"
check_icon "$file"
echo "ok: manifest, icon (16 to 256 pixels) and version record 1.2.0.7 (1.02.0007)"
