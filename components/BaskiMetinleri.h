#pragma once
// What both programs say when a page does not reach the paper: the text,
// then the printer's name, then on the next line the scheduler's own words
// where it gave any. One place for both, as the printing itself is one.

namespace bilesen::baski::metin {

// The queue, looked at before the page goes.
inline constexpr const char* kYaziciYok = "Yazıcı bulunamadı:";
inline constexpr const char* kYaziciDurmus = "Yazıcı durdurulmuş, sayfa gönderilmedi:";
// Printing through the queue: the job refused, or followed to a bad end.
inline constexpr const char* kYaziciIsAlmiyor = "Yazıcı iş kabul etmiyor, sayfa gönderilmedi:";
inline constexpr const char* kYaziciSunucusuYok = "Yazdırma sunucusuna ulaşılamadı, sayfa gönderilmedi:";
inline constexpr const char* kBaskiReddedildi = "Yazdırma sunucusu baskı işini reddetti:";
inline constexpr const char* kBaskiIptalEdildi = "Baskı işi iptal edildi:";
inline constexpr const char* kBaskiKesildi = "Baskı işi yarıda kesildi:";
inline constexpr const char* kYaziciDurdu = "Yazıcı durdu, baskı işi kuyrukta bekliyor:";
inline constexpr const char* kYaziciSunucusuGitti =
    "Yazdırma sunucusu kapandı, baskı işinin sonu bilinmiyor:";

} // namespace bilesen::baski::metin
