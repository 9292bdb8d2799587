; SPDX-FileCopyrightText: 2027 Tamblor
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program's own texts in Korean; its standard pages are
; translated by NSIS's language file.
!insertmacro MUI_LANGUAGE "Korean"
LangString ScopeTitle ${LANG_KOREAN} "사용자 선택"
LangString ScopeText ${LANG_KOREAN} "누구를 위해 ${NAME}을(를) 설치하시겠습니까?"
LangString ForMe ${LANG_KOREAN} "나만 사용(&M)"
LangString ForAll ${LANG_KOREAN} "이 컴퓨터의 모든 사용자 (관리자 권한 필요)(&E)"
LangString GameRunning ${LANG_KOREAN} "${NAME}이(가) 실행 중입니다. 프로그램을 닫은 후 [다시 시도]를 선택하십시오."
LangString OlderFailed ${LANG_KOREAN} "설치된 버전의 ${NAME}을(를) 제거하지 못했습니다."
