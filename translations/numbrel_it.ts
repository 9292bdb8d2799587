<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, un gioco per indovinare numeri.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Nuovo numero</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Limite di tempo</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra di stato</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Elenco delle risposte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Prova un numero:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Indovina</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Indizio:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Ancora nessun indizio</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Le tue risposte</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Tentativi rimasti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Tentativi: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Secondi rimasti:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Tentativi: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Tentativi: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Evviva, hai indovinato!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Ultima risposta</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Peccato, il numero era %1. Riprova!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Secondi rimasti: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Più basso, ma molto vicino!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Più basso!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Più alto, ma molto vicino!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Più alto!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, ti resta %n tentativo</numerusform>
            <numerusform>%1, ti restano %n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Punto interrogativo: ancora nessun indizio</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Freccia in su: il numero è più alto</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Freccia in giù: il numero è più basso</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Punto esclamativo: la partita è finita</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Nuovo numero</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Cielo azzurro con nuvole</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Facile(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Medio(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Difficile(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, incluse le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Icona di Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versione 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Un gioco per indovinare numeri.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Buon divertimento! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 versione %2.%3.%4</translation>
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
        <translation>Icona di Numbrel</translation>
    </message>
</context>
</TS>
