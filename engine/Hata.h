#pragma once
// The engine's errors. Every message is exactly the text the user reads in the
// general error display, so callers never reword them.

#include <stdexcept>
#include <string>

namespace orva {

enum class HataTuru {
    Donusum,       // a text that is not a number
    AralikYok,     // the air table has no interval (or row) for the temperature
    SifiraBolme,   // "Floating point division by zero"
    GecersizIslem, // "Invalid floating point operation"
    Tasma,         // "Floating point overflow"
    GirdiCikti,    // the file layer ("File not found", ...)
    Bilesen,       // misuse of a component (TCSV)
};

class Hata : public std::runtime_error {
public:
    Hata(HataTuru tur, const std::string& metin) : std::runtime_error(metin), tur_(tur) {}
    HataTuru tur() const noexcept { return tur_; }

private:
    HataTuru tur_;
};

inline const char* const kSifiraBolme = "Floating point division by zero";
inline const char* const kGecersizIslem = "Invalid floating point operation";
inline const char* const kTasma = "Floating point overflow";

// The text as an error message can hold it: a message is a C string, so a NUL
// would end it right there and hide the rest; it shows as \0 instead.
inline std::string NulGorunur(const std::string& metin)
{
    std::string s;
    s.reserve(metin.size());
    for (char c : metin) {
        if (c == '\0')
            s += "\\0";
        else
            s.push_back(c);
    }
    return s;
}

inline std::string OndalikDonusumMetni(const std::string& metin)
{
    return "'" + NulGorunur(metin) + "' is not a valid floating point value";
}

[[noreturn]] inline void OndalikDonusumHatasi(const std::string& metin)
{
    throw Hata(HataTuru::Donusum, OndalikDonusumMetni(metin));
}

[[noreturn]] inline void TamsayiDonusumHatasi(const std::string& metin)
{
    throw Hata(HataTuru::Donusum, "'" + NulGorunur(metin) + "' is not a valid integer value");
}

// The general error display shows the text with a full stop appended when its
// last character sorts after the full stop ("File not found" -> "File not found.").
// Any unit of a character beyond ASCII, UTF-8 byte or UTF-16, sorts after it.
inline bool GenelHataNoktasi(char32_t sonBirim) { return sonBirim > U'.'; }

inline std::string GenelHataMetni(const std::string& metin)
{
    if (!metin.empty() && GenelHataNoktasi(static_cast<unsigned char>(metin.back())))
        return metin + ".";
    return metin;
}

} // namespace orva
