; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Turkish; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Turkish"
LangString ScopeTitle ${LANG_TURKISH} "Kullanıcıları Seçin"
LangString ScopeText ${LANG_TURKISH} "${NAME} kimin için kurulsun?"
LangString ForMe ${LANG_TURKISH} "Yalnızca &benim için"
LangString ForAll ${LANG_TURKISH} "Bu bilgisayardaki &herkes için (yönetici gerektirir)"
LangString GameRunning ${LANG_TURKISH} "${NAME} çalışıyor. Kapatın, ardından Yeniden Dene’yi seçin."
LangString OlderFailed ${LANG_TURKISH} "${NAME} uygulamasının yüklü sürümü kaldırılamadı."
