#include "HavaTablosu.h"

#include "SayiMetni.h"

namespace orva {

void HavaTablosu::Bak()
{
    bakildi_ = true;
    const std::string& ad = okuyucu_.Filename();
    // Taken before the identity, so a change racing with the reading below is
    // seen as recent and the copy is not trusted.
    const std::int64_t simdi = DosyaSaati();
    const std::optional<DosyaKimligi> kimlik = kimlikIslevi_(ad);
    if (kimlik_ && kimlik && *kimlik_ == *kimlik && ad_ == ad && !kapanisHatasi_)
        return;
    Doldur();
    ad_ = ad;
    // A copy that met a read error is not kept: the error may pass.
    kimlik_ =
        kimlik && !okumaHatasi_ && simdi - kimlik->durum > kDamgaPayi && simdi - kimlik->degisme > kDamgaPayi
            ? kimlik
            : std::nullopt;
}

void HavaTablosu::Doldur()
{
    ++okumaSayisi_;
    satirlar_.clear();
    okumaHatasi_ = nullptr;
    kapanisHatasi_ = nullptr;
    ayirici_ = 0;
    try {
        // As every lookup did: open unless a failed one left the reader open,
        // then rewind to the first line.
        if (!okuyucu_.Active())
            okuyucu_.SetActive(true);
        okuyucu_.First();
        for (int i = 0; i < kSatirSayisi; ++i) {
            if (i > 0)
                okuyucu_.Next();
            Satir s;
            for (int a = 0; a < 3; ++a)
                s.metin[static_cast<std::size_t>(a)] = okuyucu_.Fields(a);
            satirlar_.push_back(std::move(s));
        }
    } catch (...) {
        // Left open, as a lookup that fails leaves it; the next look rewinds.
        okumaHatasi_ = std::current_exception();
        return;
    }
    try {
        okuyucu_.SetActive(false);
    } catch (...) {
        kapanisHatasi_ = std::current_exception();
    }
}

void HavaTablosu::Oku(int satir)
{
    if (!bakildi_)
        Bak();
    if (kapanisHatasi_)
        std::rethrow_exception(kapanisHatasi_);
    if (satir >= static_cast<int>(satirlar_.size()))
        std::rethrow_exception(okumaHatasi_);
}

long double HavaTablosu::Deger(int satir, int alan, char ayirici)
{
    Oku(satir);
    if (ayirici != ayirici_) {
        // The separator in force changed: numbers read with the old one do not count.
        for (Satir& s : satirlar_)
            s.sayi = {};
        ayirici_ = ayirici;
    }
    Satir& s = satirlar_[static_cast<std::size_t>(satir)];
    Sayi& sayi = s.sayi[static_cast<std::size_t>(alan)];
    switch (sayi.durum) {
    case Sayi::Durum::Deger: return sayi.deger;
    case Sayi::Durum::Hata: std::rethrow_exception(sayi.hata);
    case Sayi::Durum::Cevrilmedi: break;
    }
    try {
        sayi.deger = SayiOku(s.metin[static_cast<std::size_t>(alan)], ayirici);
        sayi.durum = Sayi::Durum::Deger;
        return sayi.deger;
    } catch (...) {
        sayi.hata = std::current_exception();
        sayi.durum = Sayi::Durum::Hata;
        throw;
    }
}

} // namespace orva
