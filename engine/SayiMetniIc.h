#pragma once
// Inside the number texts, for their tests: not part of what SayiMetni.h offers.

#include <string>

namespace orva {

// The 18 significant digits and the exponent of x > 0 by the fast exact
// division and by the general conversion, when the fast one applies (false
// otherwise).
bool OnSekizRakamKarsilastir(long double x, std::string& hizli, std::string& genel);

} // namespace orva
