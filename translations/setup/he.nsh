; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Hebrew; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Hebrew"
LangString ScopeTitle ${LANG_HEBREW} "בחירת משתמשים"
LangString ScopeText ${LANG_HEBREW} "עבור מי להתקין את ${NAME}?"
LangString ForMe ${LANG_HEBREW} "&רק עבורי"
LangString ForAll ${LANG_HEBREW} "עבור &כל המשתמשים במחשב זה (דורש הרשאות של מנהל מערכת)"
LangString GameRunning ${LANG_HEBREW} "התוכנית ${NAME} עדיין פועלת. יש לסגור אותה ולאחר מכן לבחור 'נסה שוב'."
LangString OlderFailed ${LANG_HEBREW} "לא ניתן היה להסיר את הגרסה המותקנת של ${NAME}."
