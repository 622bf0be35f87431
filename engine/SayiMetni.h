#pragma once
// Number texts: reading a typed number and the two formats the window shows.
// The decimal separator is always passed in; nothing here looks at a global
// locale, so a test, the batch tool and the window all get the same texts.

#include <cstdint>
#include <string>

namespace orva {

// A decimal number: optional blanks, optional sign, digits with at most one
// separator (at least one digit), optional exponent (E or e, optional sign,
// digits), optional blanks. Anything else, and a value beyond the range of
// long double, throws "'%s' is not a valid floating point value".
long double SayiOku(const std::string& metin, char ayirici);

// A whole number in the 32-bit range: optional blanks, optional sign, digits,
// optional blanks. Anything else throws "'%s' is not a valid integer value".
std::int32_t TamsayiOku(const std::string& metin);

// Pattern "0.00": the value taken to 18 significant digits, then rounded at
// the second decimal, halves away from zero (1.005 -> "1,01").
std::string IkiOndalik(long double deger, char ayirici);

// The general format: at most 15 significant digits (same rounding), trailing
// zeros dropped; fixed point unless below 0.00001 or more than 15 integer
// digits, then scientific ("1,5E20", "2,5E-6").
std::string GenelBicim(long double deger, char ayirici);
// The value of that text as SayiOku reads it, bit for bit, mostly without
// writing the text.
long double GenelBicimDegeri(long double deger, char ayirici);

} // namespace orva
