#include "DosyaKimligi.h"

#include <chrono>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace orva {

std::optional<DosyaKimligi> DosyaKimligiAl(const std::string& ad)
{
#if defined(__linux__)
    struct stat s {};
    if (::stat(ad.c_str(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
    };
    DosyaKimligi k;
    k.aygit = static_cast<std::uint64_t>(s.st_dev);
    k.dugum = static_cast<std::uint64_t>(s.st_ino);
    k.boyut = static_cast<std::int64_t>(s.st_size);
    k.degisme = ns(s.st_mtim);
    k.durum = ns(s.st_ctim);
    return k;
#else
    (void)ad;
    return std::nullopt;
#endif
}

std::int64_t DosyaSaati()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace orva
