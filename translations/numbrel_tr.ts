<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Numbrel, a number guessing game.</source>
        <translation>Numbrel, bir sayı tahmin oyunu.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New Number</source>
        <translation>&amp;Yeni Sayı</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Timer</source>
        <translation>&amp;Zamanlayıcı</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>&amp;List Guesses</source>
        <translation>&amp;Tahmin Listesi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>Your guess</source>
        <translation>Tahminin</translation>
    </message>
    <message>
        <source>Guess A Number:</source>
        <translation>Sayı tahmin et:</translation>
    </message>
    <message>
        <source>Guess</source>
        <translation>Tahmin et</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Tüyo:</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Henüz ipucu yok</translation>
    </message>
    <message>
        <source>Your guesses</source>
        <translation>Tahminlerin</translation>
    </message>
    <message>
        <source>Tries Left:</source>
        <translation>Deneme:</translation>
    </message>
    <message>
        <source>Tries left</source>
        <translation>Kalan deneme</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Time Left:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Tries: </source>
        <translation>Deneme: </translation>
    </message>
    <message>
        <source>Seconds Left:</source>
        <translation>Kalan saniye:</translation>
    </message>
    <message>
        <source>Tries: 0/%1</source>
        <translation>Deneme: 0/%1</translation>
    </message>
    <message>
        <source>Tries: %1/%2</source>
        <translation>Deneme: %1/%2</translation>
    </message>
    <message>
        <source>Wow, you got it!</source>
        <translation>Vay, bildin!</translation>
    </message>
    <message>
        <source>  Last Guess</source>
        <translation>  Son tahmin</translation>
    </message>
    <message>
        <source>Sorry, the number was %1. Please try again!</source>
        <translation>Maalesef, sayı %1 idi. Lütfen yeniden dene!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Seconds Left: %1</source>
        <translation>Kalan saniye: %1</translation>
    </message>
    <message>
        <source>Lower, but very close!</source>
        <translation>Daha küçük, ama çok yakın!</translation>
    </message>
    <message>
        <source>Lower!</source>
        <translation>Daha küçük!</translation>
    </message>
    <message>
        <source>Higher, but very close!</source>
        <translation>Daha büyük, ama çok yakın!</translation>
    </message>
    <message>
        <source>Higher!</source>
        <translation>Daha büyük!</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, tries left: %n</source>
        <translation>
            <numerusform>%1, kalan deneme: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Question mark: no suggestion yet</source>
        <translation>Soru işareti: henüz ipucu yok</translation>
    </message>
    <message>
        <source>Up arrow: the number is higher</source>
        <translation>Yukarı ok: sayı daha büyük</translation>
    </message>
    <message>
        <source>Down arrow: the number is lower</source>
        <translation>Aşağı ok: sayı daha küçük</translation>
    </message>
    <message>
        <source>Exclamation mark: the game is over</source>
        <translation>Ünlem işareti: oyun bitti</translation>
    </message>
</context>
<context>
    <name>NewNumber</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>New Number</source>
        <translation>Yeni Sayı</translation>
    </message>
    <message>
        <source>Blue sky with clouds</source>
        <translation>Bulutlu mavi gökyüzü</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Zorluk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Easy(0-9)</source>
        <translation>Kolay(0-9)</translation>
    </message>
    <message>
        <source>Medium(0-99)</source>
        <translation>Orta(0-99)</translation>
    </message>
    <message>
        <source>Hard(0-999)</source>
        <translation>Zor(0-999)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgilerini gösterir.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleriyle ilgili yardımı görüntüler.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekleri içeren yardımı görüntüler.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Sistem bilgisi şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistem Bilgisi...</translation>
    </message>
    <message>
        <source>Numbrel icon</source>
        <translation>Numbrel simgesi</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Sürüm 1.0</translation>
    </message>
    <message>
        <source>A number guessing game.</source>
        <translation>Bir sayı tahmin oyunu.</translation>
    </message>
    <message>
        <source>Please have fun! </source>
        <translation>İyi eğlenceler! </translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 version %2.%3.%4</source>
        <translation>%1, sürüm %2.%3.%4</translation>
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
        <translation>Numbrel simgesi</translation>
    </message>
</context>
</TS>
