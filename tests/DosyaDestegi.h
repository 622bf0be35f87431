#pragma once
// Files for the tests that do without Qt (the engine's): a whole file read,
// and a file written, as bytes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testdestegi {

// A file's bytes; empty when it cannot be read.
inline std::string DosyaOku(const std::filesystem::path& yol)
{
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes `icerik` as the whole of the file at `yol`.
inline void DosyaYaz(const std::filesystem::path& yol, const std::string& icerik)
{
    std::ofstream(yol, std::ios::binary) << icerik;
}

} // namespace testdestegi
