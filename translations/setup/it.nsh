; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Italian; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Italian"
LangString ScopeTitle ${LANG_ITALIAN} "Scelta degli utenti"
LangString ScopeText ${LANG_ITALIAN} "Per chi si desidera installare ${NAME}?"
LangString ForMe ${LANG_ITALIAN} "Solo per &me"
LangString ForAll ${LANG_ITALIAN} "Per &tutti gli utenti di questo computer (richiede un amministratore)"
LangString GameRunning ${LANG_ITALIAN} "${NAME} è in esecuzione. Chiuderlo, quindi scegliere Riprova."
LangString OlderFailed ${LANG_ITALIAN} "Impossibile rimuovere la versione installata di ${NAME}."
