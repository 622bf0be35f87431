#pragma once
// The places a calculation's texts are shown in: the four input fields and
// the 27 cells of the result table.

#include <array>

namespace orva {

// The four input fields.
enum class Alan { Sicaklik, HavaDebisi, HavaHizi, KanalCapi };

// The 27 cells of SonucTablosu, column by column: theoretical, suitable lower,
// suitable upper; rows T, Q, V, D, loss per metre, 90 deg elbow, 45 deg
// elbow, S piece, U piece.
enum class Hucre : int {
    Te1,
    Te2,
    Te3,
    Te4,
    Te5,
    Te6,
    Te7,
    Te8,
    te9,
    Ua1,
    Ua2,
    Ua3,
    Ua4,
    Ua5,
    Ua6,
    Ua7,
    Ua8,
    ua9,
    Uu1,
    Uu2,
    Uu3,
    Uu4,
    Uu5,
    Uu6,
    Uu7,
    Uu8,
    Uu9,
};
constexpr int kHucreSayisi = 27;
constexpr int kSatirSayisi = 9;

enum class Sutun : int { Teorik = 0, UygunAlt = 1, UygunUst = 2 };

// Cell of a column by row 1..9.
constexpr Hucre HucreAt(Sutun s, int satir)
{
    return static_cast<Hucre>(static_cast<int>(s) * kSatirSayisi + satir - 1);
}

inline constexpr std::array<const char*, kHucreSayisi> kHucreAdlari = {
    "Te1", "Te2", "Te3", "Te4", "Te5", "Te6", "Te7", "Te8", "te9", "Ua1", "Ua2", "Ua3", "Ua4", "Ua5",
    "Ua6", "Ua7", "Ua8", "ua9", "Uu1", "Uu2", "Uu3", "Uu4", "Uu5", "Uu6", "Uu7", "Uu8", "Uu9",
};

} // namespace orva
