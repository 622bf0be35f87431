#pragma once
// Every text the calculator window shows, exactly as the user reads it.

namespace hesap {

namespace metinler {

inline constexpr const char* kUygulamaBasligi = "ORVA - BASINÇ KAYBI HESAP PROGRAMI";
inline constexpr const char* kPencereBasligi = "VELDRA - BASINÇ KAYBI HESAP PROGRAMI";

inline constexpr const char* kSicaklikBasligi = "T ( Sıcaklık )";
inline constexpr const char* kDebiBasligi = "Q (Hava Debisi)";
inline constexpr const char* kHizBasligi = "V ( Hava Hızı )";
inline constexpr const char* kCapBasligi = "D ( Kanal Çapı )";
inline constexpr const char* kSicaklikBirimi = "° C";
inline constexpr const char* kDebiBirimi = "m³/h";
inline constexpr const char* kHizBirimi = "m/s";
inline constexpr const char* kCapBirimi = "mm";

inline constexpr const char* kSonucBasligi = "SONUÇ";
inline constexpr const char* kTeorikBasligi = "TEORİK DEĞER";
inline constexpr const char* kUygunAltBasligi = "UYGUN ALT DEĞER";
inline constexpr const char* kUygunUstBasligi = "UYGUN ÜST DEĞER";
inline constexpr const char* kDegerlendirmeBasligi = "DEĞERLENDİRME";

// Row captions of the result table, blanks included.
inline constexpr const char* kSatirBasliklari[9] = {
    "SICAKLIK              (°C) ",
    "DEBİ                   (m³/h) ",
    "HIZ                      (m/s) ",
    "KANAL ÇAPI      (mm)",
    "BASINÇ KAYBI (Pa/m) ",
    "90° DİRSEK   (Pa)",
    "45° DİRSEK   (Pa)",
    "S PARÇASI  (Pa)",
    "U PARÇASI  (Pa)",
};

// What a screen reader is told of controls that show a picture, not a text:
// the words painted on the command buttons, and the product picture.
inline constexpr const char* kHesaplaDugmesi = "HESAPLA";
inline constexpr const char* kYeniDugmesi = "YENİ";
inline constexpr const char* kYazdirDugmesi = "YAZDIR";
inline constexpr const char* kKatalogDugmesi = "KATALOG";
inline constexpr const char* kUrunResmi = "Ürün resmi";

inline constexpr const char* kSicaklikGiriniz = "Lütfen bir sıcaklık değeri giriniz.";

// Placeholder of every result cell until the first clearing.
inline constexpr const char* kHucreYerTutucu = "0000000000000";

// --- The printed report ---

inline constexpr const char* kRaporBasligi = "BASINÇ KAYBI HESABI";
inline constexpr const char* kRaporGirdiler = "GİRDİLER";
inline constexpr const char* kRaporSonuc = "SONUÇ";
inline constexpr const char* kRaporDegerlendirme = "DEĞERLENDİRME";
inline constexpr const char* kRaporTeorik = "Teorik değer";
inline constexpr const char* kRaporUygunAlt = "Uygun alt değer";
inline constexpr const char* kRaporUygunUst = "Uygun üst değer";

// Captions of the report's inputs table, blanks included. T and Q have one
// blank more than the same rows of its results table.
inline constexpr const char* kRaporGirdiBasliklari[4] = {
    " (T) Sıcaklık                (°C) ",
    " (Q) Debi               (m³/h) ",
    " (V) Hız                   (m/s) ",
    " (D) Kanal Çapı       (mm)",
};

// Captions of the report's results table, blanks included; the six leading
// blanks of rows 6 to 9 leave room for the fitting pictograms.
inline constexpr const char* kRaporSatirBasliklari[9] = {
    " (T) Sıcaklık               (°C) ", " (Q) Debi              (m³/h) ",
    " (V) Hız                   (m/s) ", " (D) Kanal Çapı       (mm)",
    " Basınç Kaybı        (Pa/m) ",      "      90° Dirsek          (Pa)",
    "      45° Dirsek          (Pa)",    "      S Parçası           (Pa)",
    "      U Parçası          (Pa)",
};

// An input the user did not type.
inline constexpr const char* kRaporGirilmedi = "? ";
// The footer: the date the page was made, the program and its version.
inline constexpr const char* kRaporTarihBicimi = "dd.MM.yyyy HH:mm";
inline constexpr const char* kRaporSurumu = "ORVA %1";
// The PDF file's description of itself.
inline constexpr const char* kRaporKonusu = "Esnek hava kanalında basınç kaybı";
inline constexpr const char* kRaporYazari = "ORVA - BASINÇ KAYBI HESAP PROGRAMI";
// YAZDIR while the results do not belong to the fields.
inline constexpr const char* kHesaplaGerekli =
    "Sonuçlar girilen değerlere ait değil. Lütfen önce HESAPLA düğmesine basınız.";

// The result cells' menu.
inline constexpr const char* kKopyala = "Kopyala";
inline constexpr const char* kTumSonuclariKopyala = "Tüm sonuçları kopyala";

// The print preview.
inline constexpr const char* kOnizlemeBasligi = "BASINÇ KAYBI HESABI - Baskı Önizleme";
inline constexpr const char* kPdfKaydet = "PDF olarak kaydet…";
inline constexpr const char* kPdfKaydetIpucu = "Raporu PDF dosyası olarak kaydet";
inline constexpr const char* kPdfSuzgeci = "PDF dosyası (*.pdf)";
inline constexpr const char* kPdfDosyaAdi = "basinc_kaybi.pdf";
inline constexpr const char* kPdfYazilamadi = "PDF dosyası yazılamadı:";
inline constexpr const char* kOnizlemeKapat = "Kapat";

// The installed conditions: the command (in the window's system menu, and
// its shortcut), its dialog, and the line over the results while they are in force.
inline constexpr const char* kKurulumKomutu = "Kurulum koşulları…";
inline constexpr const char* kKurulumKisayolu = "Ctrl+K";
inline constexpr const char* kKurulumBasligi = "Kurulum Koşulları";
inline constexpr const char* kKurulumAciklamasi =
    "Kanalın kurulduğu durum: sıkışma ve rakım. Boş bırakılan alan 0 sayılır; "
    "ikisi de boşsa tam gergin kanal, deniz seviyesi (standart yöntem).";
inline constexpr const char* kSikismaEtiketi = "&Sıkışma (%)";
inline constexpr const char* kRakimEtiketi = "&Rakım (m)";
inline constexpr const char* kStandartYontem = "S&tandart yönteme dön";
// %1 the compression with its percent sign before it, %2 the altitude.
inline constexpr const char* kKuruluDurum = "Kurulu durum: %1 sıkışma, %2 m";
inline constexpr const char* kKuruluDurumIpucu =
    "Sonuçlar sıkıştırılmış kanal ve rakım için hesaplanır. Değiştirmek için: "
    "pencere menüsü › Kurulum koşulları… (Ctrl+K)";
// After the line's text when the results lie beyond the published
// measurements; the warnings themselves follow in its tool tip.
inline constexpr const char* kKuruluDurumOlcumDisi = " · ölçüm aralığı dışında";
// The report's lines: the conditions, and each shown column's tolerance.
inline constexpr const char* kRaporKuruluDurum = "Kurulu durum: %1 sıkışma, %2 m rakım";
inline constexpr const char* kRaporSikismaSiniri = "Sıkışma sınırı (%):";

// Where the skin is looked for first.
#if defined(_WIN32)
inline constexpr const char* kTemaSabitYolu =
    "C:\\Program Files\\KORDEX\\Orva_2006\\basinc_kaybi\\ORVA tr\\orva.sui";
#else
inline constexpr const char* kTemaSabitYolu = "/etc/orva/basinc_kaybi/orva.sui";
#endif

} // namespace metinler

} // namespace hesap
