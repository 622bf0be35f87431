#pragma once
// The air property file as the lookups see it: its 71 rows and the line after
// them, read through the window's reader TCSV, each field converted to a
// number, given to the lookups as a snapshot (HavaSatirlari). The file is
// looked at again at every calculation (Yenile): when the file system reports
// it unchanged, the snapshot of the last look is used again, otherwise the
// file is read anew. So an edited, replaced or removed table counts from the
// next calculation, and a calculation reads it once instead of twice per
// diameter it tries.
//
// Every error comes back exactly where the line-by-line reading met it: a
// line that could not be read, or a field that is not a number, throws when a
// lookup reaches it and not before, so damage below the rows a calculation
// needs changes nothing for it.

#include "engine/Cekirdek.h"
#include "engine/Csv.h"
#include "engine/DosyaKimligi.h"

#include <array>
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
    // What the file system reports about a file; DosyaKimligiAl unless a test
    // stands in for it.
    using KimlikIslevi = std::optional<DosyaKimligi> (*)(const std::string& ad);

    // Reads the file named by the reader's Filename. The reader must be in
    // read mode with room for three fields.
    explicit HavaTablosu(TCSV& okuyucu, KimlikIslevi kimlik = &DosyaKimligiAl)
        : okuyucu_(okuyucu), kimlikIslevi_(kimlik)
    {
    }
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

    // The rows with their numbers read with the separator given.
    const HavaSatirlari& Satirlar(char ayirici);

    // How often the file was read since construction.
    long okumaSayisi() const { return okumaSayisi_; }
    // Whether the reader is left open (a failed look leaves it so).
    bool okuyucuAcik() const { return okuyucu_.Active(); }

private:
    void Bak();
    void Doldur();
    void Cevir(char ayirici);

    TCSV& okuyucu_;
    KimlikIslevi kimlikIslevi_;
    bool bakildi_ = false;
    bool disaridan_ = false; // only DisaridanYenile looks again
    // Identity of the file the lines came from, when it may be trusted.
    std::optional<DosyaKimligi> kimlik_;
    std::string ad_;
    std::vector<std::array<std::string, 3>> metinler_; // the rows read, from the first
    std::exception_ptr okumaHatasi_;                   // what reading the line after them threw
    std::exception_ptr kapanisHatasi_;                 // closing the file after reading
    HavaSatirlari satirlar_;
    char ayirici_ = 0; // of satirlar_; none yet after a reading
    long okumaSayisi_ = 0;
};

} // namespace orva
