#pragma once
// Every text the calculation run shows, exactly as the user reads it.

namespace orva::mesaj {

inline const char* const kEnAzIkiDeger = "Lütfen en az iki değer giriniz";
inline const char* const kHizVeyaCap = "Lütfen hava hızı veya kanal çapı giriniz.";
inline const char* const kDebiVeyaCap = "Lütfen hava debisi veya kanal çapı giriniz.";
inline const char* const kSifirdanBuyuk = "Lütfen 0 dan büyük bir değer giriniz.";
inline const char* const kDebiVeyaHiz = "Lütfen hava debisi veya hava hızı giriniz.";

// Assessment lines; 0,6 and 2,0 are written with a comma whatever the locale.
inline const char* const kBantDisiIlk =
    "Girilen değerlere göre hesaplanan basınç kaybı değerinin ; ASHRAE Handbook, Fundementals "
    "Volume, 1985 'e göre  0,6 - 2,0 Pa/m arasında olması gerekmektedir.";
inline const char* const kBanttaIlk =
    "Girilen değerlere göre hesaplanan basınç kaybı değeri ; ASHRAE Handbook, Fundementals "
    "Volume, 1985 'e göre  uygundur.";
inline const char* const kBantDisiUygunVar =
    "Lütfen girdiğiniz değerleri kontrol ediniz veya Uygun Alt Değer ve Uygun Üst Değer arasında "
    "bir çap seçiniz.";
inline const char* const kBantDisiUygunYok = "Bu değerlere uygun çapta Flexible Hava Kanalı yoktur.";
inline const char* const kBanttaUygunVar = "Uygun Alt Değer ve Uygun Üst Değer arasında bir çap seçiniz.";
inline const char* const kBanttaUygunYok = "Ancak bu değerlere uygun çapta Flexible Hava Kanalı yoktur.";

// The duct as installed: conditions refused, results given beyond what the
// measurements cover, and a section that tolerates no compression.
inline const char* const kSikismaAraligi =
    "Sıkışma değeri uygun değil. Sıkışma yüzde 0 ile yüzde 100 arasında olmalıdır.";
inline const char* const kRakimAraligi =
    "Rakım değeri uygun değil. Rakım -500 m ile 5000 m arasında olmalıdır.";
inline const char* const kSikismaOlcumDisi =
    "Uyarı: Sıkışma yüzde 45'in üzerinde. Yayımlanmış ölçümler yüzde 0 - 45 arasını kapsar; sonuç bu "
    "aralığın dışında bir tahmindir.";
inline const char* const kCapOlcumDisi =
    "Uyarı: Kanal çapı 150 - 400 mm aralığının dışında. Yayımlanmış ölçümler bu aralığı kapsar; sonuç bu "
    "aralığın dışında bir tahmindir.";
inline const char* const kSikismaSiniriYok = "yok";

} // namespace orva::mesaj
