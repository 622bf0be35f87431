#pragma once
// A shared library opened when it is first needed instead of at start-up,
// its functions resolved by name into pointers of their declared types.
//
// The printing libraries (CUPS, qpdf) bring a TLS stack with them whose
// loading and set-up cost every start of both programs about 5 ms and 4 MB,
// for something done only when printing. Their headers still declare the
// functions: a pointer is typed from the declaration (decltype(&::name)), so
// a call through it is checked as a direct call would be.
//
// A library once opened stays open for the rest of the run (QLibrary does
// not unload on destruction), so the pointers stay good.

#include <QLibrary>
#include <QString>

namespace bilesen::kitaplik {

// Opens the library named ad (a file name such as "libcups.so.2", looked up
// as the dynamic linker looks it up); false, with the reason, when it
// cannot be opened.
inline bool Ac(QLibrary& kitaplik, const QString& ad, QString& neden)
{
    kitaplik.setFileName(ad);
    if (kitaplik.load())
        return true;
    neden = kitaplik.errorString();
    return false;
}

// islev resolved by its name in the opened library; false, with the
// reason, when the library lacks it.
template <typename Islev> bool Coz(QLibrary& kitaplik, Islev& islev, const char* ad, QString& neden)
{
    islev = reinterpret_cast<Islev>(kitaplik.resolve(ad));
    if (islev)
        return true;
    neden = kitaplik.errorString();
    return false;
}

} // namespace bilesen::kitaplik
