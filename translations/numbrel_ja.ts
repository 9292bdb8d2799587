<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel: 数当てゲーム。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>新しい数(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>タイマー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>予想の一覧(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>あなたの予想</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>数を当てよう:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>予想する</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>まだヒントなし</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>これまでの予想</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>残り回数:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>残り回数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>回数: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>回数: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>回数: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>すごい、当たり！</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  最後の予想</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>残念、答えは%1だったよ。またやってみて！</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>残り時間: %1 秒</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>もっと小さい、でも惜しい！</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>もっと小さい！</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>もっと大きい、でも惜しい！</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>もっと大きい！</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1、残り %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>疑問符: まだヒントなし</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>上向きの矢印: 数はもっと大きい</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>下向きの矢印: 数はもっと小さい</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>感嘆符: ゲーム終了</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>新しい数</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>雲が浮かぶ青空</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>初級(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>中級(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>上級(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドライン オプションのヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在、システム情報は利用できません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム(&amp;S)...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel のアイコン</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>バージョン 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>数当てゲーム。</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>楽しんでね！ </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 バージョン %2.%3.%4</translation>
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
        <translation>Numbrel のアイコン</translation>
    </message>
</context>
</TS>
