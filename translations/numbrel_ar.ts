<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel، لعبة لتخمين الأرقام.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>ملف (&amp;م)</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;رقم جديد</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إنها&amp;ء</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>خيا&amp;رات</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>مؤقت (&amp;م)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط الحالة (&amp;ش)</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>قائمة التخمينا&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليما&amp;ت</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>حو&amp;ل...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>تخمينك</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>خمّن رقمًا:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>خمّن</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>تلميح:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>لا تلميح بعد</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>تخميناتك</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>محاولات:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>المحاولات المتبقية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>المحاولات: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>الثواني المتبقية:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>المحاولات: 0 من %1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>المحاولات: %1 من %2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>رائع، أصبت!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  آخر تخمين</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>للأسف، كان الرقم %1. حاول مرة أخرى!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>الثواني المتبقية: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>أصغر، لكنك قريب جدًا!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>أصغر!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>أكبر، لكنك قريب جدًا!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>أكبر!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1، بقيت %n محاولة</numerusform>
            <numerusform>%1، بقيت محاولة %n</numerusform>
            <numerusform>%1، بقيت محاولتان %n</numerusform>
            <numerusform>%1، بقيت %n محاولات</numerusform>
            <numerusform>%1، بقيت %n محاولة</numerusform>
            <numerusform>%1، بقيت %n محاولة</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>علامة استفهام: لا تلميح بعد</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>سهم لأعلى: الرقم أكبر</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>سهم لأسفل: الرقم أصغر</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>علامة تعجب: انتهت اللعبة</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>رقم جديد</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>سماء زرقاء فيها غيوم</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>مستوى الصعوبة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>سهل (0–9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>متوسط (0–99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>صعب (0–999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>‎الاستخدام:‎ %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>خيارات:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة بما فيها خيارات Qt الخاصة.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>بيانات النظام غير متاحة حاليًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>النظام (&amp;ن)...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>أيقونة Numbrel</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>الإصدار 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>لعبة لتخمين الأرقام.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>استمتع باللعب! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1 الإصدار %2.%3.%4</translation>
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
        <translation>أيقونة Numbrel</translation>
    </message>
</context>
</TS>
