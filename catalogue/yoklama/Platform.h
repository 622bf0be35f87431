#pragma once
// The catalogue's one seam to the operating system: reading a data sheet
// without trusting what stands at its path, and the checker's own limits.

#include <QByteArray>
#include <QString>

namespace katalog::platform {

enum class Okuma {
    Tamam,
    Yok,        // nothing at the path, or a folder
    Okunamadi,  // there, but it cannot be opened or read
    DosyaDegil, // a pipe, a device, a socket: no file to read
    CokBuyuk,   // more than enFazla bytes
};

// Reads the whole file at yol into veri. Anything that is not a regular file
// is refused without being opened for reading; a pipe put in the file's place
// between the look and the open cannot block either.
Okuma DosyaOku(const QString& yol, qint64 enFazla, QByteArray& veri);

// In the checker, before it touches a document: at most bellek bytes of
// address space and islemciSaniye seconds of processor time. Sanitizer builds
// set no address-space limit: their shadow memory alone reserves terabytes.
void SinirlariKoy(unsigned long long bellek, int islemciSaniye);

// Whether this build runs under AddressSanitizer. Its checker then takes its
// memory limit from the sanitizer's options, which the window sets.
bool AdresDenetimli();

} // namespace katalog::platform
