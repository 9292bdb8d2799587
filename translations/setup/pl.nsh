; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Polish; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Polish"
LangString ScopeTitle ${LANG_POLISH} "Wybierz użytkowników"
LangString ScopeText ${LANG_POLISH} "Dla kogo ma zostać zainstalowany program ${NAME}?"
LangString ForMe ${LANG_POLISH} "Tylko dla &mnie"
LangString ForAll ${LANG_POLISH} "Dla &wszystkich użytkowników tego komputera (wymaga praw administratora)"
LangString GameRunning ${LANG_POLISH} "Program ${NAME} jest uruchomiony. Zamknij go, a następnie wybierz Ponów próbę."
LangString OlderFailed ${LANG_POLISH} "Nie można usunąć zainstalowanej wersji programu ${NAME}."
