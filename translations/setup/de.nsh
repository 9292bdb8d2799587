; SPDX-FileCopyrightText: 2026 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in German; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "German"
LangString ScopeTitle ${LANG_GERMAN} "Benutzer wählen"
LangString ScopeText ${LANG_GERMAN} "Für wen soll ${NAME} installiert werden?"
LangString ForMe ${LANG_GERMAN} "&Nur für mich"
LangString ForAll ${LANG_GERMAN} "&Für alle Benutzer dieses Computers (erfordert einen Administrator)"
LangString GameRunning ${LANG_GERMAN} "${NAME} läuft noch. Beenden Sie es und wählen Sie dann Wiederholen."
LangString OlderFailed ${LANG_GERMAN} "Die installierte Version von ${NAME} konnte nicht entfernt werden."
