<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, משחק ניחוש מספרים.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;מספר חדש</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;טיימר</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;שורת מצב</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;רשימת ניחושים</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>הניחוש שלך</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>נחשו מספר:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>ניחוש</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>רמז:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>אין רמז עדיין</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>הניחושים שלך</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>ניסיונות:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>ניסיונות שנותרו</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>זמן נותר:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>זמן שנותר</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>ניסיונות: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>שניות שנותרו:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>ניסיונות: 0 מתוך %1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>ניסיונות: %1 מתוך %2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>וואו, ניחוש נכון!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  ניחוש אחרון</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>חבל, המספר היה %1. נסו שוב!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>לא זמין</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>שניות שנותרו: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>נמוך יותר, אבל קרוב מאוד!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>נמוך יותר!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>גבוה יותר, אבל קרוב מאוד!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>גבוה יותר!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, נותר ניסיון %n</numerusform>
            <numerusform>%1, נותרו %n ניסיונות</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>סימן שאלה: אין רמז עדיין</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>חץ למעלה: המספר גבוה יותר</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>חץ למטה: המספר נמוך יותר</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>סימן קריאה: המשחק נגמר</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>מספר חדש</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>שמיים כחולים עם עננים</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>רמת קושי</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>קל (0–9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>בינוני (0–99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>קשה (0–999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>מציג מידע על הגרסה.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>מציג עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>מציג עזרה כולל אפשרויות ייחודיות ל־Qt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע המערכת אינו זמין כעת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;מידע מערכת...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>סמל Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>גרסה 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>משחק ניחוש מספרים.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>שיהיה כיף! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>גרסה %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 גרסה %2.%3.%4</translation>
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
        <translation>סמל Numbrel</translation>
    </message>
</context>
</TS>
