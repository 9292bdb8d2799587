<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, um jogo de adivinhar números.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Novo número</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Temporizador</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de status</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Lista de palpites</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Seu palpite</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Dê um palpite:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Adivinhar</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Dica:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Ainda sem dica</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Seus palpites</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Chances:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Chances restantes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Chances: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Segundos restantes:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Chances: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Chances: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Uau, você acertou!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Último palpite</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Que pena, o número era %1. Tente de novo!</translation>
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
        <translation>Menor, mas bem perto!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Menor!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Maior, mas bem perto!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Maior!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, chances restantes: %n</numerusform>
            <numerusform>%1, chances restantes: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Ponto de interrogação: ainda sem dica</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Seta para cima: o número é maior</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Seta para baixo: o número é menor</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Ponto de exclamação: a partida acabou</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Novo número</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Céu azul com nuvens</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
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
        <translation>Médio(0-99)</translation>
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
        <translation>Exibe informações sobre a versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda nas opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Ícone do Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Um jogo de adivinhar números.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Divirta-se! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 versão %2.%3.%4</translation>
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
        <translation>Ícone do Numbrel</translation>
    </message>
</context>
</TS>
