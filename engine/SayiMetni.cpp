#include "engine/SayiMetni.h"
#include "engine/SayiMetniIc.h"

#include "engine/Hata.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <locale.h>

namespace orva {
namespace {

// strtold in the "C" locale, whatever the process locale is. The texts given
// to it have no decimal point, so that the locale could not change them where
// a C library has no strtold_l (mingw-w64's own strtold, the one that knows
// the 80-bit type, reads the decimal point of the process locale).
long double CYerelStrtold(const char* s, char** son)
{
#if defined(_WIN32)
    return std::strtold(s, son);
#else
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtold_l(s, son, c);
#endif
}

bool Rakam(char c) { return c >= '0' && c <= '9'; }

// More significant digits than this cannot change the rounded value beyond
// what a sticky last digit keeps; the cap keeps a pasted megabyte of digits cheap.
constexpr std::size_t kEnFazlaRakam = 800;
// Beyond this decimal exponent a value is surely out of range (or zero).
constexpr long kUsSiniri = 6000;

// Exact powers of ten: 10^k fits the 64-bit mantissa of long double up to
// k = 27 (5^27 < 2^63).
constexpr int kTamUsSiniri = 27;
constexpr auto kOnunKuvvetleri = [] {
    std::array<long double, kTamUsSiniri + 1> t{};
    long double k = 1.0L;
    for (auto& e : t) {
        e = k;
        k *= 10.0L;
    }
    return t;
}();

// The common case without the general conversion: at most 19 digits, read as
// an integer, are exact in long double, and so is 10^k for k <= 27; one
// multiplication or division of two exact operands is rounded correctly, so
// the result is the one strtold gives. Returns false where that does not hold.
bool HizliOku(const std::string& rakamlar, long ondalikUs, bool negatif, long double& deger)
{
#if LDBL_MANT_DIG == 64
    // The x87 unit rounds to its full 64 bits unless a library has lowered
    // its precision; then the general conversion does the work.
    static const bool tamHassasiyet = [] {
        volatile long double bir = 1.0L, kucuk = 0x1p-63L;
        return bir + kucuk != bir;
    }();
    if (!tamHassasiyet || rakamlar.size() > 19)
        return false;
    const long k = ondalikUs - static_cast<long>(rakamlar.size()); // value = m x 10^k
    if (k < -kTamUsSiniri || k > kTamUsSiniri)
        return false;
    std::uint64_t m = 0;
    for (char c : rakamlar)
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    const long double t = static_cast<long double>(m);
    deger = k < 0 ? t / kOnunKuvvetleri[static_cast<std::size_t>(-k)]
                  : t * kOnunKuvvetleri[static_cast<std::size_t>(k)];
    if (negatif)
        deger = -deger;
    return true;
#else
    (void)rakamlar, (void)ondalikUs, (void)negatif, (void)deger;
    return false;
#endif
}

// Decimal digits of a value: value = 0.d1d2d3... x 10^us, digits without
// leading zeros. An empty digit string means zero.
struct Ondalik {
    bool negatif = false;
    std::string rakamlar;
    int us = 0;
};

// The common case of OnSekizRakam without the general conversion: for x from
// about 0.01 to 1e18 the 18-digit value N = x * 10^p lies in [1e17, 1e18), and
// x * 10^p = m * 10^p / 2^s with the 64-bit mantissa m is one exact division
// in 128 bits, its remainder deciding the rounding. An exact tie (to even in
// the general conversion) and anything out of that range return false.
constexpr auto kOnunKuvvetleri64 = [] {
    std::array<std::uint64_t, 20> t{};
    std::uint64_t k = 1;
    for (auto& e : t) {
        e = k;
        k *= 10;
    }
    return t;
}();

bool HizliOnSekizRakam(long double x, Ondalik& o)
{
#if LDBL_MANT_DIG == 64 && defined(__SIZEOF_INT128__)
    using u128 = unsigned __int128;
    // The x87 format: a 64-bit mantissa with its leading bit, then the
    // biased exponent.
    std::uint64_t m = 0;
    std::uint16_t ust = 0;
    std::memcpy(&m, &x, sizeof m);
    std::memcpy(&ust, reinterpret_cast<const char*>(&x) + sizeof m, sizeof ust);
    if ((m >> 63) == 0)
        return false;                      // denormal (or not a normal number at all)
    const int e2 = (ust & 0x7FFF) - 16382; // x = m / 2^64 * 2^e2
    const int s = 64 - e2;                 // x = m / 2^s
    if (s <= 0 || s >= 127)
        return false;
    constexpr std::uint64_t kAlt = 100000000000000000ULL;  // 1e17
    constexpr std::uint64_t kUst = 1000000000000000000ULL; // 1e18
    // p from the binary exponent, then corrected by the quotient's size:
    // floor((e2 - 1) log10 2) in integers (78913 / 2^18 is log10 2 to well
    // within what |e2| < 64 needs; the shift of a negative number floors).
    int p = 17 - (((e2 - 1) * 78913) >> 18);
    for (int deneme = 0; deneme < 3; ++deneme) {
        if (p < 0 || p > 19)
            return false;
        const u128 pay = static_cast<u128>(m) * kOnunKuvvetleri64[static_cast<std::size_t>(p)];
        const u128 bolum = pay >> s;
        if (bolum < kAlt) {
            ++p;
            continue;
        }
        if (bolum >= kUst) {
            --p;
            continue;
        }
        const u128 kalan = pay - (bolum << s);
        const u128 yarim = static_cast<u128>(1) << (s - 1);
        if (kalan == yarim)
            return false;
        std::uint64_t N = static_cast<std::uint64_t>(bolum) + (kalan > yarim ? 1 : 0);
        int us = 18 - p;
        if (N == kUst) {
            N = kAlt;
            ++us;
        }
        char rakam[18];
        for (int i = 17; i >= 0; --i) {
            rakam[i] = static_cast<char>('0' + N % 10);
            N /= 10;
        }
        o.rakamlar.assign(rakam, 18);
        o.us = us;
        return true;
    }
    return false;
#else
    (void)x, (void)o;
    return false;
#endif
}

// The value to 18 significant digits by the general conversion.
Ondalik GenelOnSekizRakam(long double x)
{
    Ondalik o;

    o.negatif = std::signbit(x);
    if (x == 0)
        return o;
    // to_chars ignores the process locale, whatever a window library set.
    char tampon[64];
    const auto sonuc =
        std::to_chars(tampon, tampon + sizeof tampon - 1, std::fabs(x), std::chars_format::scientific, 17);
    *sonuc.ptr = '\0';
    // "d.ddddddddddddddddde[+-]xx"
    o.rakamlar.push_back(tampon[0]);
    const char* p = tampon + 2;
    while (Rakam(*p))
        o.rakamlar.push_back(*p++);
    o.us = std::atoi(p + 1) + 1;
    return o;
}

// The value to 18 significant digits, rounded correctly from its binary form.
Ondalik OnSekizRakam(long double x)
{
    if (x != 0 && std::isfinite(x)) {
        Ondalik o;
        o.negatif = std::signbit(x);
        if (HizliOnSekizRakam(std::fabs(x), o))
            return o;
    }
    return GenelOnSekizRakam(x);
}

// Keeps `adet` leading digits, rounding the rest half away from zero.
void Yuvarla(Ondalik& o, int adet)
{
    if (o.rakamlar.empty() || adet >= static_cast<int>(o.rakamlar.size()))
        return;
    if (adet < 0) {
        o.rakamlar.clear();
        return;
    }
    bool yukari = o.rakamlar[adet] >= '5';
    o.rakamlar.resize(adet);
    if (yukari) {
        int i = adet - 1;
        while (i >= 0 && o.rakamlar[i] == '9')
            o.rakamlar[i--] = '0';
        if (i >= 0)
            ++o.rakamlar[i];
        else {
            o.rakamlar.insert(o.rakamlar.begin(), '1');
            ++o.us;
        }
    }
    while (!o.rakamlar.empty() && o.rakamlar.back() == '0')
        o.rakamlar.pop_back();
    if (o.rakamlar.empty())
        o.us = 0;
}

char RakamAt(const std::string& r, int i) { return i >= 0 && i < static_cast<int>(r.size()) ? r[i] : '0'; }

std::string Sabit(const Ondalik& o, int ondalikSayisi, bool sifirlariAt, char ayirici)
{
    std::string s;
    if (o.negatif && !o.rakamlar.empty())
        s.push_back('-');
    if (o.us <= 0)
        s.push_back('0');
    for (int i = 0; i < o.us; ++i)
        s.push_back(RakamAt(o.rakamlar, i));
    std::string kesir;
    for (int i = 0; i < ondalikSayisi; ++i)
        kesir.push_back(RakamAt(o.rakamlar, o.us + i));
    if (sifirlariAt)
        while (!kesir.empty() && kesir.back() == '0')
            kesir.pop_back();
    if (!kesir.empty()) {
        s.push_back(ayirici);
        s += kesir;
    }
    return s;
}

std::string Bilimsel(const Ondalik& o, char ayirici)
{
    std::string s;
    if (o.negatif)
        s.push_back('-');
    s.push_back(o.rakamlar[0]);
    if (o.rakamlar.size() > 1) {
        s.push_back(ayirici);
        s.append(o.rakamlar, 1);
    }
    s.push_back('E');
    s += std::to_string(o.us - 1);
    return s;
}

// The engine never lets a non-finite value through; should one come anyway,
// it is named rather than misprinted.
const char* SonsuzMetni(long double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

} // namespace

bool OnSekizRakamKarsilastir(long double x, std::string& hizli, std::string& genel)
{
    Ondalik h;
    if (!HizliOnSekizRakam(x, h))
        return false;
    const Ondalik g = GenelOnSekizRakam(x);
    hizli = h.rakamlar + "e" + std::to_string(h.us);
    genel = g.rakamlar + "e" + std::to_string(g.us);
    return true;
}

// One pass over the number's grammar, each part where the text has it; split
// up, the parts would pass the scan's whole state between them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
long double SayiOku(const std::string& metin, char ayirici)
{
    const std::size_t n = metin.size();
    std::size_t i = 0;
    while (i < n && metin[i] == ' ')
        ++i;
    bool negatif = false;
    if (i < n && (metin[i] == '+' || metin[i] == '-'))
        negatif = metin[i++] == '-';

    // Mantissa digits, significant ones only, and the decimal exponent they imply.
    std::string rakamlar;
    bool yapiskan = false; // a non-zero digit was cut off
    long tamKisim = 0;     // digits before the separator, after leading zeros
    long basSifir = 0;     // zeros after the separator before the first significant digit
    bool rakamVar = false;
    bool ayiriciGecti = false;
    for (; i < n; ++i) {
        char c = metin[i];
        if (Rakam(c)) {
            rakamVar = true;
            if (rakamlar.empty() && c == '0') {
                if (ayiriciGecti)
                    ++basSifir;
                continue;
            }
            if (!ayiriciGecti)
                ++tamKisim;
            if (rakamlar.size() < kEnFazlaRakam)
                rakamlar.push_back(c);
            else if (c != '0')
                yapiskan = true;
        } else if (c == ayirici && !ayiriciGecti) {
            ayiriciGecti = true;
        } else {
            break;
        }
    }
    if (!rakamVar)
        OndalikDonusumHatasi(metin);

    long us = 0;
    if (i < n && (metin[i] == 'E' || metin[i] == 'e')) {
        ++i;
        bool usNegatif = false;
        if (i < n && (metin[i] == '+' || metin[i] == '-'))
            usNegatif = metin[i++] == '-';
        if (i >= n || !Rakam(metin[i]))
            OndalikDonusumHatasi(metin);
        for (; i < n && Rakam(metin[i]); ++i)
            if (us < kUsSiniri * 10)
                us = us * 10 + (metin[i] - '0');
        if (usNegatif)
            us = -us;
    }
    while (i < n && metin[i] == ' ')
        ++i;
    if (i != n)
        OndalikDonusumHatasi(metin);

    if (rakamlar.empty())
        return negatif ? -0.0L : 0.0L;
    if (yapiskan)
        rakamlar.push_back('1');
    long ondalikUs = us + tamKisim - basSifir; // value = 0.rakamlar x 10^ondalikUs
    if (ondalikUs > kUsSiniri)
        OndalikDonusumHatasi(metin);
    if (ondalikUs < -kUsSiniri)
        return negatif ? -0.0L : 0.0L;

    long double deger;
    if (HizliOku(rakamlar, ondalikUs, negatif, deger))
        return deger;

    // The same value as an integer times a power of ten: "-ddd...e-n".
    std::string c = negatif ? "-" : "";
    c += rakamlar;
    c += 'e';
    c += std::to_string(ondalikUs - static_cast<long>(rakamlar.size()));
    deger = CYerelStrtold(c.c_str(), nullptr);
    if (std::isinf(deger))
        OndalikDonusumHatasi(metin);
    return deger;
}

std::int32_t TamsayiOku(const std::string& metin)
{
    const std::size_t n = metin.size();
    std::size_t i = 0;
    while (i < n && metin[i] == ' ')
        ++i;
    bool negatif = false;
    if (i < n && (metin[i] == '+' || metin[i] == '-'))
        negatif = metin[i++] == '-';
    if (i >= n || !Rakam(metin[i]))
        TamsayiDonusumHatasi(metin);
    long long deger = 0;
    for (; i < n && Rakam(metin[i]); ++i) {
        deger = deger * 10 + (metin[i] - '0');
        if (deger > static_cast<long long>(INT32_MAX) + 1)
            TamsayiDonusumHatasi(metin);
    }
    while (i < n && metin[i] == ' ')
        ++i;
    if (i != n)
        TamsayiDonusumHatasi(metin);
    if (negatif)
        deger = -deger;
    if (deger > INT32_MAX || deger < INT32_MIN)
        TamsayiDonusumHatasi(metin);
    return static_cast<std::int32_t>(deger);
}

std::string IkiOndalik(long double deger, char ayirici)
{
    if (!std::isfinite(deger))
        return SonsuzMetni(deger);
    Ondalik o = OnSekizRakam(deger);
    // Beyond 18 integer digits the fixed pattern has nothing left to show.
    if (o.us > 18)
        return GenelBicim(deger, ayirici);
    Yuvarla(o, o.us + 2);
    return Sabit(o, 2, false, ayirici);
}

long double GenelBicimDegeri(long double deger, char ayirici)
{
    // The text's digits are the rounded digits; read them as SayiOku would
    // read the text, without writing it, where the exact reading applies.
    if (std::isfinite(deger) && deger != 0) {
        Ondalik o = OnSekizRakam(deger);
        Yuvarla(o, 15);
        long double sonuc;
        if (!o.rakamlar.empty() && HizliOku(o.rakamlar, o.us, o.negatif, sonuc))
            return sonuc;
    }
    return SayiOku(GenelBicim(deger, ayirici), ayirici);
}

std::string GenelBicim(long double deger, char ayirici)
{
    if (!std::isfinite(deger))
        return SonsuzMetni(deger);
    Ondalik o = OnSekizRakam(deger);
    Yuvarla(o, 15);
    if (o.rakamlar.empty())
        return "0";
    if (o.us < -4 || o.us > 15)
        return Bilimsel(o, ayirici);
    const int kesir = static_cast<int>(o.rakamlar.size()) - o.us;
    return Sabit(o, kesir > 0 ? kesir : 0, true, ayirici);
}

} // namespace orva
