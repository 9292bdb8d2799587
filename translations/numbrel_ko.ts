<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel: 숫자 맞히기 게임.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>새 숫자(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>타이머(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>추측 목록(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>내 추측</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>숫자 맞히기:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>추측</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>힌트:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>아직 힌트 없음</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>내 추측 목록</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>시도:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>남은 시도</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>시도: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>시도: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>시도: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>와, 맞혔어요!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  마지막 추측</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>아쉽네요, 정답은 %1! 다시 해 보세요!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>남은 시간: %1초</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>더 작지만 아주 가까워요!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>더 작아요!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>더 크지만 아주 가까워요!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>더 커요!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, 남은 시도: %n번</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>물음표: 아직 힌트 없음</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>위쪽 화살표: 숫자가 더 커요</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>아래쪽 화살표: 숫자가 더 작아요</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>느낌표: 게임이 끝났어요</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>새 숫자</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>구름이 떠 있는 파란 하늘</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>난이도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>쉬움(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>보통(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>어려움(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>사용 방법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>현재 시스템 정보를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>시스템 정보(&amp;S)</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel 아이콘</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>버전 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>숫자 맞히기 게임.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>즐겁게 플레이하세요! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>버전 %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 버전 %2.%3.%4</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Tamblor</source>
        <translation>Tamblor</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel 아이콘</translation>
    </message>
</context>
</TS>
