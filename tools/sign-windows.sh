#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs a Windows program in place with osslsigncode (Authenticode, SHA-256),
# where a certificate is given; without one it does nothing and succeeds.
# The Windows build runs it on numbrel.exe as it packs, and makensis on the
# uninstaller and the setup program as it makes them
# (cmake/install-windows.cmake).
#
#   sign-windows.sh FILE DESCRIPTION URL
#
# NUMBREL_SIGN_CERTIFICATE  the certificate with its chain (PEM or DER)
# NUMBREL_SIGN_KEY          its private key
# NUMBREL_SIGN_PASSWORD_FILE the key's password, where it has one (optional)
# NUMBREL_SIGN_TIMESTAMP_URL an RFC 3161 time-stamping server (optional), so
#                           that the signature outlives the certificate
# The signing time is SOURCE_DATE_EPOCH where it is set: the same sources
# signed with the same certificate give the same bytes.
set -eu
[ $# -eq 3 ] || { echo "usage: sign-windows.sh FILE DESCRIPTION URL" >&2; exit 2; }
file=$1
certificate=${NUMBREL_SIGN_CERTIFICATE:-}
key=${NUMBREL_SIGN_KEY:-}
if [ -z "$certificate" ] && [ -z "$key" ]; then
    exit 0
fi
if [ -z "$certificate" ] || [ -z "$key" ]; then
    echo "sign-windows.sh: NUMBREL_SIGN_CERTIFICATE and NUMBREL_SIGN_KEY go together" >&2
    exit 1
fi
set -- -certs "$certificate" -key "$key" -h sha256 -n "$2" -i "$3"
if [ -n "${NUMBREL_SIGN_PASSWORD_FILE:-}" ]; then
    set -- "$@" -readpass "$NUMBREL_SIGN_PASSWORD_FILE"
fi
if [ -n "${NUMBREL_SIGN_TIMESTAMP_URL:-}" ]; then
    set -- "$@" -ts "$NUMBREL_SIGN_TIMESTAMP_URL"
fi
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    set -- "$@" -time "$SOURCE_DATE_EPOCH"
fi
signed=$file.signed
rm -f "$signed"
osslsigncode sign "$@" -in "$file" -out "$signed" > /dev/null || {
    rm -f "$signed"
    echo "sign-windows.sh: osslsigncode could not sign $file" >&2
    exit 1
}
mv -f "$signed" "$file"
