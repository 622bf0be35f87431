#include "tools/hesap/Konsol.h"

#include "tools/hesap/Toplu.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <clocale>
#endif

namespace orva::toplu {

#if defined(_WIN32)

namespace {

UINT eskiKodSayfasi = 0;

void KodSayfasiniGeriVer() { ::SetConsoleOutputCP(eskiKodSayfasi); }

bool Konsol(DWORD akis)
{
    DWORD kip = 0;
    const HANDLE h = ::GetStdHandle(akis);
    return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetFileType(h) == FILE_TYPE_CHAR
           && ::GetConsoleMode(h, &kip);
}

} // namespace

void AkislariHazirla()
{
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // The console's code page outlives the program, so the old one is put
    // back at the end; a file or a pipe gets the bytes whatever it is.
    if (Konsol(STD_OUTPUT_HANDLE) || Konsol(STD_ERROR_HANDLE)) {
        eskiKodSayfasi = ::GetConsoleOutputCP();
        if (eskiKodSayfasi != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8))
            std::atexit(KodSayfasiniGeriVer);
    }
}

// The user's regional settings. A separator that is not one ASCII character
// cannot be typed into a number here; the point stands in for it.
char YerelAyirici()
{
    wchar_t ayirici[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, ayirici, 8) == 2 && ayirici[0] > 0
        && ayirici[0] < 0x80)
        return static_cast<char>(ayirici[0]);
    return '.';
}

#else

void AkislariHazirla() {}

char YerelAyirici()
{
    std::setlocale(LC_ALL, "");
    const char ayirici = std::localeconv()->decimal_point[0];
    // Only the separator is taken from the locale. Anything else left under
    // it would change the results: a Turkish locale upper-cases 'i' to a
    // dotted capital, so product names would no longer match.
    std::setlocale(LC_ALL, "C");
    return ayirici;
}

#endif

} // namespace orva::toplu
