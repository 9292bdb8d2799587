<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, een spel om een getal te raden.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Nieuw getal</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Tijdslimiet</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Lijst met gokken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Je gok</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Raad een getal:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Raden</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Nog geen tip</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Je gokken</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Pogingen:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Resterende pogingen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Resttijd:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Pogingen: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Seconden over:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Pogingen: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Pogingen: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Wauw, geraden!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Laatste gok</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Jammer, het getal was %1. Probeer opnieuw!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Seconden over: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Lager, maar heel dichtbij!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Lager!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Hoger, maar heel dichtbij!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Hoger!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, nog %n poging over</numerusform>
            <numerusform>%1, nog %n pogingen over</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Vraagteken: nog geen tip</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Pijl omhoog: het getal is hoger</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Pijl omlaag: het getal is lager</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Uitroepteken: het spel is afgelopen</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Nieuw getal</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Blauwe lucht met wolken</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Makkelijk(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Gemiddeld(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Moeilijk(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Help tonen over de opties voor de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Help tonen inclusief Qt specifieke opties.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel-pictogram</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versie 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Een spel om een getal te raden.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Veel plezier! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 versie %2.%3.%4</translation>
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
        <translation>Numbrel-pictogram</translation>
    </message>
</context>
</TS>
