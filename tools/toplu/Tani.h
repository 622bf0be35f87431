#pragma once
// What orva-hesap's messages on standard error show of its input. They go to
// a terminal more often than not, where a raw control character would act
// (an escape sequence retitles or clears it, a CR overwrites the message)
// instead of being seen.

#include <string>
#include <string_view>

namespace orva::toplu {

// The text with every control character written out: NUL as \0, the other
// ASCII controls and DEL as \xHH, a C1 control as \u0080..\u009F when it is a
// UTF-8 character and as \x80..\x9F when it is a byte of its own. Everything
// else, UTF-8 or not, is left as it is.
std::string Gorunur(std::string_view metin);

// Why a bad line is likely bad beyond what its message says: the input is
// UTF-16 text (a NUL beside every character, or its byte order mark before
// the first line), or its lines end in a CR alone and so read as one.
enum class OlasiNeden { Yok, Utf16, YalnizCr };
OlasiNeden NedenBul(std::string_view satir, bool ilkSatir);

} // namespace orva::toplu
