; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in French; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "French"
LangString ScopeTitle ${LANG_FRENCH} "Choisir les utilisateurs"
LangString ScopeText ${LANG_FRENCH} "Pour qui voulez-vous installer ${NAME} ?"
LangString ForMe ${LANG_FRENCH} "&Uniquement pour moi"
LangString ForAll ${LANG_FRENCH} "Pour &tous les utilisateurs de cet ordinateur (nécessite un administrateur)"
LangString GameRunning ${LANG_FRENCH} "${NAME} est en cours d’exécution. Fermez-le, puis choisissez Recommencer."
LangString OlderFailed ${LANG_FRENCH} "Impossible de supprimer la version installée de ${NAME}."
