; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Simplified Chinese; its standard
; pages are translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString ScopeTitle ${LANG_SIMPCHINESE} "选择用户"
LangString ScopeText ${LANG_SIMPCHINESE} "要为谁安装 ${NAME}？"
LangString ForMe ${LANG_SIMPCHINESE} "仅为我安装(&M)"
LangString ForAll ${LANG_SIMPCHINESE} "为这台计算机上的所有用户安装（需要管理员权限）(&E)"
LangString GameRunning ${LANG_SIMPCHINESE} "${NAME} 正在运行。请将其关闭，然后选择“重试”。"
LangString OlderFailed ${LANG_SIMPCHINESE} "无法删除已安装版本的 ${NAME}。"
