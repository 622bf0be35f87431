#pragma once
// Every text the calculator window shows, exactly as the user reads it.

namespace metin {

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

inline constexpr const char* kSicaklikGiriniz = "Lütfen bir sıcaklık değeri giriniz.";

// Placeholder of every result cell until the first clearing.
inline constexpr const char* kHucreYerTutucu = "0000000000000";

// Where the skin is looked for first.
#if defined(_WIN32)
inline constexpr const char* kTemaSabitYolu = "C:\\Program Files\\KORDEX\\Orva_2006\\basinc_kaybi\\ORVA tr\\orva.sui";
#else
inline constexpr const char* kTemaSabitYolu = "/etc/orva/basinc_kaybi/orva.sui";
#endif

} // namespace metin
