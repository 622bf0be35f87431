#pragma once
// The checker's seam to the operating system: its own limits, and which
// library file it runs. (The window reads a sheet through dosya::Oku, which
// trusts nothing at the path.)

#include <QByteArray>
#include <QString>

namespace katalog::platform {

// In the checker, before it touches a document: at most bellek bytes of
// address space and islemciSaniye seconds of processor time. Sanitizer builds
// set no address-space limit: their shadow memory alone reserves terabytes.
void SinirlariKoy(unsigned long long bellek, int islemciSaniye);

// Whether this build runs under AddressSanitizer. Its checker then takes its
// memory limit from the sanitizer's options, which the window sets.
bool AdresDenetimli();

// The file of the shared library that holds adres (a symbol of it), where
// the system says; empty otherwise.
QString KutuphaneDosyasi(const void* adres);
// That file's name, size and time of change, as one text: what tells one
// build of the library from another. Empty where the system does not say.
QByteArray KutuphaneKimligi(const void* adres);

} // namespace katalog::platform
