; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Ukrainian; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Ukrainian"
LangString ScopeTitle ${LANG_UKRAINIAN} "Вибір користувачів"
LangString ScopeText ${LANG_UKRAINIAN} "Для кого встановити ${NAME}?"
LangString ForMe ${LANG_UKRAINIAN} "Лише для &мене"
LangString ForAll ${LANG_UKRAINIAN} "Для &всіх користувачів цього комп’ютера (потрібні права адміністратора)"
LangString GameRunning ${LANG_UKRAINIAN} "Програму ${NAME} запущено. Закрийте її та натисніть «Повторити»."
LangString OlderFailed ${LANG_UKRAINIAN} "Не вдалося видалити встановлену версію ${NAME}."
