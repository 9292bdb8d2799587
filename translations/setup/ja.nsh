; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Japanese; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Japanese"
LangString ScopeTitle ${LANG_JAPANESE} "ユーザーの選択"
LangString ScopeText ${LANG_JAPANESE} "${NAME} をどのユーザー用にインストールしますか?"
LangString ForMe ${LANG_JAPANESE} "自分のみ(&M)"
LangString ForAll ${LANG_JAPANESE} "このコンピューターのすべてのユーザー (管理者権限が必要)(&E)"
LangString GameRunning ${LANG_JAPANESE} "${NAME} が実行中です。終了してから [再試行] を選択してください。"
LangString OlderFailed ${LANG_JAPANESE} "インストールされているバージョンの ${NAME} を削除できませんでした。"
