#pragma once
// Checked extended-precision arithmetic. The floating-point unit is not
// trapped; instead every step that can fault is tested, and the fault is
// raised with the text the user is shown:
//   x / 0 (x != 0), ln 0          -> "Floating point division by zero"
//   0 / 0, ln or root of x < 0    -> "Invalid floating point operation"
//   a finite step giving infinity -> "Floating point overflow"
// Underflow is silent: tiny results become denormals or zero.

#include "engine/Hata.h"

#include <cmath>

namespace orva::aritmetik {

inline long double Denetle(long double x)
{
    if (std::isnan(x))
        throw Hata(HataTuru::GecersizIslem, kGecersizIslem);
    if (std::isinf(x))
        throw Hata(HataTuru::Tasma, kTasma);
    return x;
}

inline long double Topla(long double a, long double b) { return Denetle(a + b); }
inline long double Cikar(long double a, long double b) { return Denetle(a - b); }
inline long double Carp(long double a, long double b) { return Denetle(a * b); }

inline long double Bol(long double a, long double b)
{
    if (b == 0) {
        if (a == 0)
            throw Hata(HataTuru::GecersizIslem, kGecersizIslem);
        throw Hata(HataTuru::SifiraBolme, kSifiraBolme);
    }
    return Denetle(a / b);
}

inline long double Ln(long double x)
{
    if (x < 0)
        throw Hata(HataTuru::GecersizIslem, kGecersizIslem);
    if (x == 0)
        throw Hata(HataTuru::SifiraBolme, kSifiraBolme);
    return Denetle(std::log(x));
}

inline long double Karekok(long double x)
{
    if (x < 0)
        throw Hata(HataTuru::GecersizIslem, kGecersizIslem);
    return std::sqrt(x);
}

inline long double Exp(long double x) { return Denetle(std::exp(x)); }

// base^us for a non-zero exponent, as exp(us * ln base); 0^us is 0.
inline long double Us(long double taban, long double us)
{
    if (taban == 0)
        return 0;
    return Denetle(std::exp(Carp(us, Ln(taban))));
}

} // namespace orva::aritmetik
