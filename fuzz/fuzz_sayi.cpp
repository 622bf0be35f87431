// Number texts: reading never fails other than with a conversion error, and
// whatever a format writes reads back to a value that formats to the same
// text again.

#include "engine/Hata.h"
#include "engine/SayiMetni.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace orva;

namespace denetim {
namespace {

void GidisDonus(long double x, char a)
{
    const std::string genel = GenelBicim(x, a);
    const long double g = SayiOku(genel, a);
    if (GenelBicim(g, a) != genel)
        std::abort();
    const std::string iki = IkiOndalik(x, a);
    const long double i = SayiOku(iki, a);
    if (IkiOndalik(i, a) != iki || SayiOku(IkiOndalik(i, a), a) != i)
        std::abort();
}

} // namespace
} // namespace denetim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    if (boyut == 0)
        return 0;
    const char a = (veri[0] & 1) ? ',' : '.';
    const std::string metin(reinterpret_cast<const char*>(veri + 1), boyut - 1);

    try {
        const long double x = SayiOku(metin, a);
        if (!std::isfinite(x))
            std::abort(); // reading never yields infinity or NaN
        denetim::GidisDonus(x, a);
    } catch (const Hata& h) {
        if (h.tur() != HataTuru::Donusum)
            std::abort();
    }
    try {
        TamsayiOku(metin);
    } catch (const Hata& h) {
        if (h.tur() != HataTuru::Donusum)
            std::abort();
    }

    // The bytes as a long double bit pattern: every finite value round-trips.
    if (boyut >= 11) {
        long double x = 0;
        std::memcpy(&x, veri + 1, 10);
        if (std::isfinite(x))
            denetim::GidisDonus(x, a);
    }
    return 0;
}
