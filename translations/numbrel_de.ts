<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, ein Zahlenratespiel.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Neue Zahl</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Zeitlimit</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Liste der Tipps</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Dein Tipp</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Rate eine Zahl:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Noch kein Hinweis</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Deine Tipps</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Verbleibende Versuche</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Versuche: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Sekunden übrig:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Versuche: %1/%2</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Sekunden übrig: %1</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Wow, erraten!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Letzter Tipp</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Schade, die Zahl war %1. Noch einmal!</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Niedriger, aber ganz nah!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Niedriger!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Höher, aber ganz nah!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Höher!</translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Fragezeichen: noch kein Hinweis</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Pfeil nach oben: die Zahl ist höher</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Pfeil nach unten: die Zahl ist niedriger</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Ausrufezeichen: das Spiel ist aus</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Versuche: 0/%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, verbleibende Versuche: %n</numerusform>
            <numerusform>%1, verbleibende Versuche: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Leicht(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Mittel(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Schwer(0-999)</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Blauer Himmel mit Wolken</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Neue Zahl</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel-Symbol</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Ein Zahlenratespiel.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Viel Spaß! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 Version %2.%3.%4</translation>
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
        <translation>Numbrel-Symbol</translation>
    </message>
</context>
</TS>
