#pragma once
// Reading a whole file the user's folder holds (a data sheet, a product
// picture) without trusting what stands at its path: a pipe, a device or a
// file that grows without end must neither block nor exhaust the program.

#include <QByteArray>
#include <QString>

namespace bilesen {

namespace dosya {

enum class Okuma {
    Tamam,
    Yok,        // nothing at the path, or a folder
    Dongu,      // links that lead back to themselves
    Okunamadi,  // there, but it cannot be opened or read
    DosyaDegil, // a pipe, a device, a socket: no file to read
    CokBuyuk,   // more than enFazla bytes
};

// Reads the whole file at yol into veri (empty unless Tamam). Anything that
// is not a regular file is refused without being opened for reading; a pipe
// put in the file's place between the look and the open cannot block either.
Okuma Oku(const QString& yol, qint64 enFazla, QByteArray& veri);

// As Oku, for a reader that looks at no more than the beginning of a file: at
// most enFazla bytes, whatever the file's size (never CokBuyuk); tamami tells
// whether the file ended within them.
Okuma BasiniOku(const QString& yol, qint64 enFazla, QByteArray& veri, bool& tamami);

} // namespace dosya

} // namespace bilesen
