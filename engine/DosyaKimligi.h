#pragma once
// The engine's one place that asks the operating system about files: what
// the file system says about a file (enough to tell whether its bytes can
// have changed since they were read), and opening a file by name without
// ever waiting on it. Linux and Windows each have their side in
// DosyaKimligi.cpp; on another platform there is no identity, and callers
// read the file every time. Names are UTF-8 (on Windows they go through the
// wide API), resolved against the working directory.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace orva {

struct DosyaKimligi {
    std::uint64_t aygit = 0;  // device (Windows: the volume's serial number)
    std::uint64_t dugum = 0;  // inode (Windows: the file index)
    std::int64_t boyut = 0;   // bytes
    std::int64_t degisme = 0; // last change of the contents, ns since the epoch
    std::int64_t durum = 0;   // last change of the contents or the inode, ns since the epoch
    bool operator==(const DosyaKimligi&) const = default;
};

// The identity of the regular file `ad` now, or none when it is missing, not
// a regular file or unknown.
std::optional<DosyaKimligi> DosyaKimligiAl(const std::string& ad);

// The wall clock in the file system's terms, ns since the epoch.
std::int64_t DosyaSaati();

// The file system stamps changes with a coarse clock (a few milliseconds on
// Linux, two seconds on FAT), so a file changed again within the same tick
// and to the same size keeps its identity. A copy is trusted only when the
// file's last change lies further back than this before the copy was taken.
inline constexpr std::int64_t kDamgaPayi = 2'000'000'000;

// Opens `ad` as a binary stream without ever blocking on the open: a pipe in
// place of the file would otherwise wait for its other end for ever.
// Reading (`yaz` false) takes a regular file only; anything else (a pipe, a
// device, a directory) is refused at once. Writing creates the file or
// empties it, and may also have a device or a pipe with a reader. On failure
// returns null with `hata` set to the errno value that says why (EACCES for
// what is not a regular file, ENOENT for a missing file, ENOTDIR for a
// missing folder). Others may rename or delete the file while it is open.
std::FILE* DosyaAc(const std::string& ad, bool yaz, int& hata);

} // namespace orva
