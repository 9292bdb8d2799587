<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, gra w zgadywanie liczb.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Nowa liczba</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>Limit &amp;czasu</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Pasek stanu</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Lista strzałów</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Twój strzał</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Zgadnij liczbę:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Zgadnij</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Podpowiedź:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Brak podpowiedzi</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Twoje strzały</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Próby:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Pozostałe próby</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Próby: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Zostało sekund:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Próby: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Próby: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Brawo, trafione!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Ostatni strzał</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Szkoda, to była liczba %1. Spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Zostało sekund: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Mniej, ale bardzo blisko!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Mniej!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Więcej, ale bardzo blisko!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Więcej!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, pozostała %n próba</numerusform>
            <numerusform>%1, pozostały %n próby</numerusform>
            <numerusform>%1, pozostało %n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Znak zapytania: jeszcze brak podpowiedzi</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Strzałka w górę: liczba jest większa</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Strzałka w dół: liczba jest mniejsza</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Wykrzyknik: koniec gry</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Nowa liczba</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Błękitne niebo z chmurami</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Łatwy(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Normalny(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Trudny(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc, łącznie z opcjami specyficznymi dla Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;systemu...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Ikona programu Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Wersja 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Gra w zgadywanie liczb.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Miłej zabawy! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1, wersja %2.%3.%4</translation>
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
        <translation>Ikona programu Numbrel</translation>
    </message>
</context>
</TS>
