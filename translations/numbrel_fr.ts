<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, le jeu du nombre mystère.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Nouveau nombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Minuteur</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d’état</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Liste des propositions</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Ta proposition</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Ta proposition&#xa0;:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Deviner</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Indice&#xa0;:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Pas encore d’indice</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Tes propositions</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Essais restants</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Essais&#xa0;: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Essais&#xa0;: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Essais&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Bravo, tu as trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Dernière chance</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Dommage, le nombre était %1. Réessaie&#xa0;!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Temps restant&#xa0;: %1&#xa0;s</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Plus petit, mais tout près&#xa0;!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Plus petit&#xa0;!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Plus grand, mais tout près&#xa0;!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Plus grand&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, il te reste %n essai</numerusform>
            <numerusform>%1, il te reste %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Point d’interrogation&#xa0;: pas encore d’indice</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Flèche vers le haut&#xa0;: le nombre est plus grand</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Flèche vers le bas&#xa0;: le nombre est plus petit</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Point d’exclamation&#xa0;: la partie est terminée</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Nouveau nombre</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Ciel bleu avec des nuages</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Facile(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Moyen(0-99)</translation>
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
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;système...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Icône de Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Le jeu du nombre mystère.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>Amuse-toi bien&#xa0;! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 version %2.%3.%4</translation>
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
        <translation>Icône de Numbrel</translation>
    </message>
</context>
</TS>
