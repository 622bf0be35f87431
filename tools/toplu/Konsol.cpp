#include "tools/toplu/Konsol.h"

#include "tools/toplu/Toplu.h"

#if defined(_WIN32)
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <clocale>
#include <cstdlib>
#include <unistd.h>
#endif

#include <string>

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

// The user's regional settings, the separator taken whole: one the number
// texts cannot hold gets the point.
char YerelAyirici()
{
    wchar_t ayirici[8] = {};
    const int n = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, ayirici, 8);
    if (n == 2 && ayirici[0] > 0 && ayirici[0] < 0x80) // one character and its NUL
        return AyiriciSec(std::string(1, static_cast<char>(ayirici[0])));
    return '.';
}

Dil YerelDil()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_TURKISH ? Dil::Turkce : Dil::Ingilizce;
}

bool GirdiUcbirim() { return Konsol(STD_INPUT_HANDLE); }
bool HataUcbirim() { return Konsol(STD_ERROR_HANDLE); }

#else

void AkislariHazirla() {}

char YerelAyirici()
{
    std::setlocale(LC_ALL, "");
    // Taken whole: a separator of more than one byte (ps_AF's U+066B) is not
    // one of its bytes.
    const char ayirici = AyiriciSec(std::localeconv()->decimal_point);
    // Only the separator is taken from the locale. Anything else left under
    // it would change the results or the messages' system reasons.
    std::setlocale(LC_ALL, "C");
    return ayirici;
}

Dil YerelDil() { return DilBul(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")); }

bool GirdiUcbirim() { return ::isatty(0) == 1; }
bool HataUcbirim() { return ::isatty(2) == 1; }

#endif

} // namespace orva::toplu
