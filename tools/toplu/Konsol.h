#pragma once
// orva-hesap's dealings with the system it runs on, apart from the engine's:
// the standard streams as plain bytes and the locale's decimal separator.
// Linux and Windows each have their side in Konsol.cpp.

namespace orva::toplu {

// Standard input and output carry bytes unchanged, as on Linux: on Windows
// no CR is added before LF, a CR LF read stays two bytes (the line reader
// drops the CR) and Ctrl+Z ends nothing. A console shows the UTF-8 texts as
// UTF-8 for as long as the program runs. Called once, before any I/O.
void AkislariHazirla();

} // namespace orva::toplu
