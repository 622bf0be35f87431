#pragma once
// What the catalogue and its checker (katalog-yokla) agree on. The checker
// reads one document from standard input, opens it with the same PDF library
// the view uses, renders every page, and says what it found by its exit
// status; on success it also writes "tamam <pages>" on standard output.
// Limits it runs under are set on both sides: memory and processor time by
// the checker itself, the wall clock by the window.

namespace katalog::yoklama {

// The checker's name beside the catalogue program.
#if defined(_WIN32)
inline constexpr const char* kProgram = "katalog-yokla.exe";
#else
inline constexpr const char* kProgram = "katalog-yokla";
#endif

// Exit statuses.
inline constexpr int kTamam = 0;
inline constexpr int kBozuk = 10;      // not a PDF, or damaged beyond use
inline constexpr int kParola = 11;     // protected by a password
inline constexpr int kGuvenlik = 12;   // a security scheme the library does not know
inline constexpr int kSayfaYok = 13;   // no pages
inline constexpr int kCokBuyuk = 14;   // too many pages, a page too large, or out of memory
inline constexpr int kOkunamadi = 15;  // standard input could not be read
inline constexpr int kCizilemedi = 16; // a page could not be rendered
inline constexpr int kCokUzun = 17;    // a page takes too long to render

// A document larger than this is refused before anyone parses it; the
// catalogue's data sheets are a few hundred kilobytes.
inline constexpr long long kEnBuyukDosya = 64LL * 1024 * 1024;
// More pages than this and the view would spend seconds laying them out.
inline constexpr int kEnFazlaSayfa = 1000;
// A page side beyond this (points; 200 inches, the format's own limit) or
// below 1 point is no data sheet; the view would make images of it that no
// memory holds.
inline constexpr double kEnBuyukKenar = 14400.0;
// Fitted to the view's width, a page many times taller than wide becomes an
// image of that many screens; no data sheet is.
inline constexpr double kEnFazlaOran = 5.0;

// The checker's limits: address space, processor seconds, and the window's
// wall clock, after which it kills the checker (milliseconds).
inline constexpr unsigned long long kBellekSiniri = 256ULL * 1024 * 1024;
inline constexpr int kIslemciSiniri = 2;
inline constexpr int kSureSiniriMs = 1500;
// Processor time one page may take to render (milliseconds).
inline constexpr int kEnUzunCizimMs = 400;

} // namespace katalog::yoklama
