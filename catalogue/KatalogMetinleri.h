#pragma once
// Every text the catalogue shows, exactly as the user reads it (UTF-8).

namespace katalog::metin {

inline constexpr const char* kPencereBasligi = "ORVA Ürün Kataloğu";
inline constexpr const char* kWebAdresi = "www.veldra.com.tr";

// Side panel: the pin's tool tip says what a click does, released and pinned.
inline constexpr const char* kRaptiyeIpucu = "Paneli sabitle";
inline constexpr const char* kRaptiyeCozIpucu = "Panelin sabitlemesini kaldır";
// What a screen reader is told of the buttons, the panel and the logo.
inline constexpr const char* kVeriSayfasiniAcar = "Veri sayfasını açar";
inline constexpr const char* kUrunPaneli = "Ürünler";
inline constexpr const char* kLogo = "Ürün ailesinin logosu";
inline constexpr const char* kBelgeGorunumu = "Veri sayfası";

// The viewer's toolbar.
inline constexpr const char* kOncekiSayfa = "Önceki sayfa";
inline constexpr const char* kSonrakiSayfa = "Sonraki sayfa";
inline constexpr const char* kSayfaNumarasi = "Sayfa numarası (Enter ile gidilir)";
inline constexpr const char* kUzaklastir = "Uzaklaştır";
inline constexpr const char* kYakinlastir = "Yakınlaştır";
inline constexpr const char* kSayfaGenisligi = "Sayfa genişliğine sığdır";
inline constexpr const char* kTumSayfa = "Sayfanın tamamını göster";
inline constexpr const char* kYazdir = "Yazdır";
// When printing fails: the path or the printer's name follows, and on a new
// line the system's reason where there is one.
inline constexpr const char* kPdfYazilamadi = "PDF dosyası yazılamadı:";
inline constexpr const char* kYazdirilamadi = "Belge yazdırılamadı:";

// What the viewer says in place of a document it cannot show: the first line
// with the path as it was asked for, the reason on the second.
inline constexpr const char* kBelgeAcilamadi = "Belge açılamadı: %1";
inline constexpr const char* kDosyaBulunamadi = "dosya bulunamadı";
inline constexpr const char* kBaglantiDongusu = "sembolik bağlantılar döngü oluşturuyor";
inline constexpr const char* kDosyaOkunamadi = "dosya okunamadı"; // there, but not readable
inline constexpr const char* kDosyaBozuk = "dosya bozuk veya PDF değil";
inline constexpr const char* kParolaKorumali = "belge parola korumalı";
inline constexpr const char* kGuvenlikDesteklenmiyor = "belgenin güvenlik yöntemi desteklenmiyor";
inline constexpr const char* kDosyaDegil = "normal bir dosya değil"; // a pipe, a device
inline constexpr const char* kSayfaYok = "belgede sayfa yok";
inline constexpr const char* kCokBuyuk = "belge çok büyük veya çok karmaşık";
inline constexpr const char* kCokUzun = "belgenin açılması çok uzun sürdü";
inline constexpr const char* kDenetlenemedi = "belge denetlenemedi"; // the checker did not start
inline constexpr const char* kBilinmeyenHata = "bilinmeyen hata";
inline constexpr const char* kBelgeYok = "Gösterilecek belge yok";

// Where the skin is looked for first.
#if defined(_WIN32)
inline constexpr const char* kTemaSabitYolu = "C:\\Program Files\\KORDEX\\Orva_2006\\Katalog\\orva.sui";
#else
inline constexpr const char* kTemaSabitYolu = "/etc/orva/Katalog/orva.sui";
#endif

} // namespace katalog::metin
