#include "tools/toplu/Tani.h"

#include <algorithm>
#include <cstddef>

namespace orva::toplu {

namespace {

bool Devam(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `s`, or 0.
std::size_t Utf8Uzunlugu(std::string_view s)
{
    auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c >= 0xC2 && c <= 0xDF)
        return s.size() >= 2 && Devam(b(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (s.size() < 3 || !Devam(b(1)) || !Devam(b(2)))
            return 0;
        if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F))
            return 0; // overlong, or a UTF-16 surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (s.size() < 4 || !Devam(b(1)) || !Devam(b(2)) || !Devam(b(3)))
            return 0;
        if ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) > 0x8F))
            return 0; // overlong, or beyond U+10FFFF
        return 4;
    }
    return 0;
}

void Onaltili(std::string& s, const char* onek, unsigned deger, int basamak)
{
    static const char kRakam[] = "0123456789ABCDEF";
    s += onek;
    for (int i = basamak - 1; i >= 0; --i)
        s.push_back(kRakam[(deger >> (4 * i)) & 0xF]);
}

} // namespace

std::string Gorunur(std::string_view metin)
{
    std::string s;
    s.reserve(metin.size());
    for (std::size_t i = 0; i < metin.size();) {
        const auto c = static_cast<unsigned char>(metin[i]);
        if (c == 0) {
            s += "\\0";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            Onaltili(s, "\\x", c, 2);
            ++i;
        } else if (c < 0x80) {
            s.push_back(static_cast<char>(c));
            ++i;
        } else if (const std::size_t n = Utf8Uzunlugu(metin.substr(i))) {
            const auto ikinci = static_cast<unsigned char>(metin[i + 1]);
            if (c == 0xC2 && ikinci < 0xA0)
                Onaltili(s, "\\u", ikinci, 4); // U+0080..U+009F
            else
                s.append(metin.substr(i, n));
            i += n;
        } else {
            // A byte that is no part of a UTF-8 character: 0x80..0x9F act as
            // controls on a terminal that takes eight-bit codes.
            if (c <= 0x9F)
                Onaltili(s, "\\x", c, 2);
            else
                s.push_back(static_cast<char>(c));
            ++i;
        }
    }
    return s;
}

OlasiNeden NedenBul(std::string_view satir, bool ilkSatir)
{
    // UTF-16 puts a NUL beside every ASCII character, and its byte order mark
    // in front of the first line.
    const auto nul = static_cast<std::size_t>(std::count(satir.begin(), satir.end(), '\0'));
    if ((ilkSatir && (satir.starts_with("\xFF\xFE") || satir.starts_with("\xFE\xFF")))
        || (nul > 0 && 2 * nul + 1 >= satir.size()))
        return OlasiNeden::Utf16;
    // A CR ending a line is removed; one inside it ends a line elsewhere.
    std::string_view govde = satir;
    if (govde.ends_with('\r'))
        govde.remove_suffix(1);
    if (govde.find('\r') != std::string_view::npos)
        return OlasiNeden::YalnizCr;
    return OlasiNeden::Yok;
}

} // namespace orva::toplu
