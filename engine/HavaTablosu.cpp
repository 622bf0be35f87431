#include "engine/HavaTablosu.h"

#include "engine/Hata.h"
#include "engine/SayiMetni.h"

#include <exception>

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
    metinler_.clear();
    okumaHatasi_ = nullptr;
    kapanisHatasi_ = nullptr;
    ayirici_ = 0;
    try {
        // As every lookup did: open unless a failed one left the reader open,
        // then rewind to the first line. The line after the rows is read
        // too: a lookup that passes the last row meets it.
        if (!okuyucu_.Active())
            okuyucu_.setActive(true);
        okuyucu_.First();
        for (int i = 0; i < kHavaSatirSayisi; ++i) {
            if (i > 0)
                okuyucu_.Next();
            std::array<std::string, 3> satir;
            for (int a = 0; a < 3; ++a)
                satir[static_cast<std::size_t>(a)] = okuyucu_.Fields(a);
            metinler_.push_back(std::move(satir));
        }
        okuyucu_.Next();
    } catch (...) {
        // Left open, as a lookup that fails leaves it; the next look rewinds.
        okumaHatasi_ = std::current_exception();
        return;
    }
    try {
        okuyucu_.setActive(false);
    } catch (...) {
        kapanisHatasi_ = std::current_exception();
    }
}

void HavaTablosu::Cevir(char ayirici)
{
    ayirici_ = ayirici;
    satirlar_.satirlar.clear();
    if (kapanisHatasi_) {
        // Every lookup meets the failed close first.
        satirlar_.son = kapanisHatasi_;
        return;
    }
    // A lookup that meets the end of the file has run out of rows: it found
    // no interval for its temperature, though the user reads that as the end
    // mark read as a number. A line past the end is the mark alone.
    const std::string sonIsareti(1, TCSV::kEofMark);
    for (const std::array<std::string, 3>& metin : metinler_) {
        HavaSatiri satir;
        for (std::size_t a = 0; a < 3; ++a) {
            try {
                satir[a].deger = SayiOku(metin[a], ayirici);
            } catch (const Hata& h) {
                satir[a].hata = a == 0 && metin[0] == sonIsareti
                                    ? std::make_exception_ptr(Hata(HataTuru::AralikYok, h.what()))
                                    : std::current_exception();
            } catch (...) {
                satir[a].hata = std::current_exception();
            }
        }
        satirlar_.satirlar.push_back(std::move(satir));
    }
    // Past the rows: the line that could not be read, or the line after 71
    // rows, which is the end of the table whatever the file holds there, as
    // in a file of 71 lines.
    satirlar_.son = okumaHatasi_;
    if (!satirlar_.son)
        satirlar_.son = std::make_exception_ptr(Hata(HataTuru::AralikYok, OndalikDonusumMetni(sonIsareti)));
}

const HavaSatirlari& HavaTablosu::Satirlar(char ayirici)
{
    if (!bakildi_)
        Bak();
    if (ayirici_ != ayirici)
        Cevir(ayirici);
    return satirlar_;
}

} // namespace orva
