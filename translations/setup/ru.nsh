; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Russian; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Russian"
LangString ScopeTitle ${LANG_RUSSIAN} "Выбор пользователей"
LangString ScopeText ${LANG_RUSSIAN} "Для кого установить ${NAME}?"
LangString ForMe ${LANG_RUSSIAN} "Только для &меня"
LangString ForAll ${LANG_RUSSIAN} "Для &всех пользователей этого компьютера (нужны права администратора)"
LangString GameRunning ${LANG_RUSSIAN} "Программа ${NAME} запущена. Закройте её и нажмите «Повторить»."
LangString OlderFailed ${LANG_RUSSIAN} "Не удалось удалить установленную версию ${NAME}."
