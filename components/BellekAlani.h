#pragma once
// The programs' memory at start-up.

// First thing in main, before any thread starts: every thread allocates from
// the one malloc arena. The threads of the start-up (fonts, pictures, the
// button faces, the catalogue's first page) would each leave an arena of
// their own behind, whose freed pages the main thread could not use.
void TekBellekAlani();
