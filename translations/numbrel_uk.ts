<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, гра у вгадування чисел.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Нове число</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Таймер</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Рядок стану</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Список варіантів</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Твій варіант</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Вгадай число:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Вгадати</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Підказка:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Підказки поки немає</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Твої варіанти</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Спроби:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Залишилося спроб</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Зітри</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Спроби: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Лишилося секунд:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Спроби: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Спроби: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Ура, вгадано!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Останній варіант</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Шкода, це було число %1. Спробуй ще раз!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Лишилося секунд: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Менше, майже в ціль!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Менше!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Більше, майже в ціль!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Більше!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, залишилася %n спроба</numerusform>
            <numerusform>%1, залишилося %n спроби</numerusform>
            <numerusform>%1, залишилося %n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Знак питання: підказки ще немає</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Стрілка вгору: загадане число більше</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Стрілка вниз: загадане число менше</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Знак оклику: гру закінчено</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Нове</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Нове число</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Блакитне небо з хмарами</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Складність</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Легкий(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Середній(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Важкий(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Показує відомості про версію.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Застосування: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опції]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо опцій командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Відображає довідку, включно з опціями, специфічними для Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Відомості про систему зараз недоступні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Про &amp;систему...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Значок Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версія 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Гра у вгадування чисел.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Приємної гри! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про програму %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версія %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1, версія %2.%3.%4</translation>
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
        <translation>Значок Numbrel</translation>
    </message>
</context>
</TS>
