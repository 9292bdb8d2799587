; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Brazilian Portuguese; its standard
; pages are translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "PortugueseBR"
LangString ScopeTitle ${LANG_PORTUGUESEBR} "Escolher usuários"
LangString ScopeText ${LANG_PORTUGUESEBR} "Para quem você deseja instalar o ${NAME}?"
LangString ForMe ${LANG_PORTUGUESEBR} "Somente para &mim"
LangString ForAll ${LANG_PORTUGUESEBR} "Para &todos os usuários deste computador (requer um administrador)"
LangString GameRunning ${LANG_PORTUGUESEBR} "O ${NAME} está em execução. Feche-o e escolha Repetir."
LangString OlderFailed ${LANG_PORTUGUESEBR} "Não foi possível remover a versão instalada do ${NAME}."
