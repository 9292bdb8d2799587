; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Spanish; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Spanish"
LangString ScopeTitle ${LANG_SPANISH} "Elegir usuarios"
LangString ScopeText ${LANG_SPANISH} "¿Para quién desea instalar ${NAME}?"
LangString ForMe ${LANG_SPANISH} "Solo para &mí"
LangString ForAll ${LANG_SPANISH} "Para &todos los usuarios de este equipo (requiere un administrador)"
LangString GameRunning ${LANG_SPANISH} "${NAME} se está ejecutando. Ciérrelo y, a continuación, elija Reintentar."
LangString OlderFailed ${LANG_SPANISH} "No se pudo quitar la versión instalada de ${NAME}."
