<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, игра в угадывание чисел.</translation>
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
        <translation>&amp;Новое число</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Таймер</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>Список &amp;вариантов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Твой вариант</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Угадай число:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Угадать</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Подсказка:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Подсказок пока нет</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Твои варианты</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Попытки:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Осталось попыток</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбр.</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Попытки: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Осталось секунд:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Попытки: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Попытки: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Ура, угадано!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Последний вариант</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Увы, это было число %1. Попробуй ещё раз!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Осталось секунд: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Меньше, почти в точку!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Меньше!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Больше, почти в точку!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Больше!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, осталась %n попытка</numerusform>
            <numerusform>%1, осталось %n попытки</numerusform>
            <numerusform>%1, осталось %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Вопросительный знак: подсказки пока нет</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Стрелка вверх: загаданное число больше</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Стрелка вниз: загаданное число меньше</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Восклицательный знак: игра окончена</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Новое число</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Голубое небо с облаками</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Лёгкий(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Средний(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Сложный(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки с особыми параметрами Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>О &amp;системе...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Значок Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Игра в угадывание чисел.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Приятной игры! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1, версия %2.%3.%4</translation>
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
