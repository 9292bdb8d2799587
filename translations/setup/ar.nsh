; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Arabic; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Arabic"
LangString ScopeTitle ${LANG_ARABIC} "اختيار المستخدمين"
LangString ScopeText ${LANG_ARABIC} "لمن سيتم تثبيت ${NAME}؟"
LangString ForMe ${LANG_ARABIC} "&لي فقط"
LangString ForAll ${LANG_ARABIC} "لجميع &مستخدمي هذا الكمبيوتر (يتطلب صلاحيات المسؤول)"
LangString GameRunning ${LANG_ARABIC} "لا يزال ${NAME} قيد التشغيل. يُرجى إغلاقه ثم اختيار «إعادة المحاولة»."
LangString OlderFailed ${LANG_ARABIC} "تعذّرت إزالة الإصدار المثبّت من ${NAME}."
