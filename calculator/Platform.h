#pragma once
// The calculator's one seam to the operating system: file names and starting
// the catalogue.

#include <QString>

namespace hesap {

namespace sistem {

// A program-relative name as the product table writes it ("imaj\x.jpg") in
// the form this system opens.
QString YerelYol(const QString& ad);

// The catalogue program's file name on this system.
QString KatalogProgrami();

// Starts the catalogue without arguments, without waiting, in the current
// working directory: from `programKlasoru` first, then the search path.
// Silent when it cannot be started; returns whether it started.
bool KatalogBaslat(const QString& programKlasoru);

} // namespace sistem

} // namespace hesap
