<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel，一款猜数字游戏。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>新数字(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>计时器(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>猜测列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>你的猜测</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>猜一个数字:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>猜测</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>提示:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>还没有提示</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>你的猜测列表</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>剩余次数:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>剩余次数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>次数: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>次数: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>次数: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>哇，猜中了！</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  最后一次猜测</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>很遗憾，这个数是 %1。再试一次吧！</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>剩余时间: %1 秒</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>猜大了，但已经很接近了！</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>猜大了！</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>猜小了，但已经很接近了！</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>猜小了！</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1，剩余次数：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>问号：还没有提示</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>向上箭头：这个数更大</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>向下箭头：这个数更小</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>感叹号：游戏结束</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>新数字</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>飘着白云的蓝天</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>简单(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>中等(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>困难(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>当前无法获取系统信息。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel 图标</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>一款猜数字游戏。</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>祝你玩得开心！ </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 版本 %2.%3.%4</translation>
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
        <translation>Numbrel 图标</translation>
    </message>
</context>
</TS>
