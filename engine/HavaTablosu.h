#pragma once
// The air property file as the lookups see it: its first 72 lines, read
// through the window's reader TCSV, with each field converted to a number on
// first use. The file is looked at again at every calculation (Yenile): when
// the file system reports it unchanged, the lines and the numbers of the last
// look are used again, otherwise it is read anew. So an edited, replaced or
// removed table counts from the next calculation, and a calculation reads it
// once instead of twice per diameter it tries.
//
// Every error comes back exactly where the line-by-line reading met it: a
// line that could not be read, or a field that is not a number, throws when a
// lookup reaches it and not before, so damage below the rows a calculation
// needs changes nothing for it.

#include "Csv.h"
#include "DosyaKimligi.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace orva {

// Air table file names, chosen by the decimal separator the numbers are
// written with.
inline const char* const kHavaDosyasiVirgul = "havatur.csv";
inline const char* const kHavaDosyasiNokta = "havaen.csv";
inline const char* HavaDosyasi(char ondalikAyirici)
{
    return ondalikAyirici == ',' ? kHavaDosyasiVirgul : kHavaDosyasiNokta;
}

class HavaTablosu {
public:
    // Lines a lookup can reach: 71 rows and the line after the last.
    static constexpr int kSatirSayisi = 72;

    // Reads the file named by the reader's Filename. The reader must be in
    // read mode with room for three fields.
    explicit HavaTablosu(TCSV& okuyucu) : okuyucu_(okuyucu) {}
    HavaTablosu(const HavaTablosu&) = delete;
    HavaTablosu& operator=(const HavaTablosu&) = delete;

    // The next access looks at the file again.
    void Yenile()
    {
        if (!disaridan_)
            bakildi_ = false;
    }
    // The same, and from now on only this call does it: Yenile no longer
    // does. For a caller that runs many calculations for one moment, such as
    // orva-hesap over the lines that one read of its input brought.
    void DisaridanYenile()
    {
        disaridan_ = true;
        bakildi_ = false;
    }

    // Field `alan` (0 to 2) of line `satir` (0 to 71) as a number with the
    // separator given. Throws what reading up to that line threw, or the
    // conversion error of the field.
    long double Deger(int satir, int alan, char ayirici);
    // Throws what reading up to line `satir` threw, if anything.
    void Oku(int satir);

    // How often the file was read since construction (for tests).
    long OkumaSayisi() const { return okumaSayisi_; }
    // For tests: what the file system reports, in place of DosyaKimligiAl.
    using KimlikIslevi = std::optional<DosyaKimligi> (*)(const std::string& ad);
    void KimlikIsleviAta(KimlikIslevi islev) { kimlikIslevi_ = islev; }

private:
    struct Sayi {
        enum class Durum : std::uint8_t { Cevrilmedi, Deger, Hata } durum = Durum::Cevrilmedi;
        long double deger = 0;
        std::exception_ptr hata;
    };
    struct Satir {
        std::array<std::string, 3> metin;
        std::array<Sayi, 3> sayi;
    };

    void Bak();
    void Doldur();

    TCSV& okuyucu_;
    bool bakildi_ = false;
    bool disaridan_ = false; // only DisaridanYenile looks again
    // Identity of the file the lines came from, when it may be trusted.
    std::optional<DosyaKimligi> kimlik_;
    std::string ad_;
    std::vector<Satir> satirlar_;      // the lines read, from the first
    std::exception_ptr okumaHatasi_;   // what reading line satirlar_.size() threw
    std::exception_ptr kapanisHatasi_; // closing the file after reading
    char ayirici_ = 0;                 // of the numbers converted so far
    long okumaSayisi_ = 0;
    KimlikIslevi kimlikIslevi_ = &DosyaKimligiAl;
};

} // namespace orva
