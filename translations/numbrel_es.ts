<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, un juego de adivinar números.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Nuevo número</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Temporizador</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Lista de jugadas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Tu jugada</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Elige un número:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Adivinar</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Aún no hay pistas</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Tus jugadas</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Intentos restantes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Intentos: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Segundos restantes:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Intentos: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Intentos: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>¡Genial, lo adivinaste!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Última jugada</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>¡Vaya! El número era %1. ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>¡Más bajo, pero muy cerca!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>¡Más bajo!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>¡Más alto, pero muy cerca!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>¡Más alto!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, queda %n intento</numerusform>
            <numerusform>%1, quedan %n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Signo de interrogación: aún no hay pistas</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Flecha hacia arriba: el número es más alto</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Flecha hacia abajo: el número es más bajo</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Signo de exclamación: la partida ha terminado</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Nuevo número</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Cielo azul con nubes</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Fácil(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Medio(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Difícil(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Icono de Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Un juego de adivinar números.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>¡Que te diviertas! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 versión %2.%3.%4</translation>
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
        <translation>Icono de Numbrel</translation>
    </message>
</context>
</TS>
