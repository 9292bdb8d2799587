; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Dutch; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Dutch"
LangString ScopeTitle ${LANG_DUTCH} "Gebruikers kiezen"
LangString ScopeText ${LANG_DUTCH} "Voor wie wilt u ${NAME} installeren?"
LangString ForMe ${LANG_DUTCH} "Alleen voor &mij"
LangString ForAll ${LANG_DUTCH} "Voor &iedereen op deze computer (vereist een beheerder)"
LangString GameRunning ${LANG_DUTCH} "${NAME} wordt nog uitgevoerd. Sluit het af en kies daarna Opnieuw."
LangString OlderFailed ${LANG_DUTCH} "De geïnstalleerde versie van ${NAME} kon niet worden verwijderd."
