#pragma once
// What the file system says about a file, enough to tell whether its bytes
// can have changed since they were read. The one place that asks the system
// for it; on a platform without these fields there is no identity, and
// callers read the file every time.

#include <cstdint>
#include <optional>
#include <string>

namespace orva {

struct DosyaKimligi {
    std::uint64_t aygit = 0;  // device
    std::uint64_t dugum = 0;  // inode
    std::int64_t boyut = 0;   // bytes
    std::int64_t degisme = 0; // last change of the contents, ns since the epoch
    std::int64_t durum = 0;   // last change of the contents or the inode, ns since the epoch
    bool operator==(const DosyaKimligi&) const = default;
};

// The identity of the regular file `ad` now (resolved against the working
// directory), or none when it is missing, not a regular file or unknown.
std::optional<DosyaKimligi> DosyaKimligiAl(const std::string& ad);

// The wall clock in the file system's terms, ns since the epoch.
std::int64_t DosyaSaati();

// The file system stamps changes with a coarse clock (a few milliseconds on
// Linux, two seconds on FAT), so a file changed again within the same tick
// and to the same size keeps its identity. A copy is trusted only when the
// file's last change lies further back than this before the copy was taken.
inline constexpr std::int64_t kDamgaPayi = 2'000'000'000;

} // namespace orva
