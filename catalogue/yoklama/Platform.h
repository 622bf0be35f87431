#pragma once
// The checker's seam to the operating system: its own limits. (The window
// reads a sheet through dosya::Oku, which trusts nothing at the path.)

namespace katalog::platform {

// In the checker, before it touches a document: at most bellek bytes of
// address space and islemciSaniye seconds of processor time. Sanitizer builds
// set no address-space limit: their shadow memory alone reserves terabytes.
void SinirlariKoy(unsigned long long bellek, int islemciSaniye);

// Whether this build runs under AddressSanitizer. Its checker then takes its
// memory limit from the sanitizer's options, which the window sets.
bool AdresDenetimli();

} // namespace katalog::platform
