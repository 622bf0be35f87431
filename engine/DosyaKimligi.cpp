#include "engine/DosyaKimligi.h"

#include <cerrno>
#include <chrono>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orva {

std::int64_t DosyaSaati()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

#if defined(_WIN32)

namespace {

// The name for the wide API; empty when it is no UTF-8 (then it names no
// file) or holds a NUL (cut short there it would name another one).
std::wstring GenisAd(const std::string& ad)
{
    if (ad.empty() || ad.find('\0') != std::string::npos || ad.size() > 0x7FFFFFFF)
        return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, ad.data(), static_cast<int>(ad.size()),
                                        nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, ad.data(), static_cast<int>(ad.size()), w.data(), n);
    return w;
}

// The system's reason in the C library's terms, which the file layer words.
int Errno(DWORD hata)
{
    switch (hata) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_PIPE_BUSY: // a pipe whose every instance is taken
    case ERROR_CANT_ACCESS_FILE: return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
    }
}

// Opened with every share flag, so that a file open here can still be
// renamed, replaced or deleted by others, as on Linux.
HANDLE Ac(const std::wstring& ad, DWORD erisim, DWORD nasil)
{
    return ::CreateFileW(ad.c_str(), erisim, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         nasil, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A file on a disk, not a directory or a volume: pipes and character devices
// (NUL, CON, COM1) have types of their own.
bool DuzenliMi(HANDLE h, BY_HANDLE_FILE_INFORMATION& bilgi)
{
    return ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &bilgi)
           && (bilgi.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// 100 ns ticks since 1601 as ns since 1970.
std::int64_t Ns(std::int64_t tik) { return (tik - 116'444'736'000'000'000) * 100; }
std::int64_t Ns(const FILETIME& t)
{
    return Ns(
        static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime));
}

} // namespace

std::optional<DosyaKimligi> DosyaKimligiAl(const std::string& ad)
{
    const std::wstring w = GenisAd(ad);
    if (w.empty())
        return std::nullopt;
    // No data access: only the attributes are asked for.
    const HANDLE h = Ac(w, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<DosyaKimligi> sonuc;
    BY_HANDLE_FILE_INFORMATION bilgi{};
    if (DuzenliMi(h, bilgi)) {
        DosyaKimligi k;
        k.aygit = bilgi.dwVolumeSerialNumber;
        k.dugum = (static_cast<std::uint64_t>(bilgi.nFileIndexHigh) << 32) | bilgi.nFileIndexLow;
        k.boyut = static_cast<std::int64_t>((static_cast<std::uint64_t>(bilgi.nFileSizeHigh) << 32)
                                            | bilgi.nFileSizeLow);
        k.degisme = Ns(bilgi.ftLastWriteTime);
        // The change time also moves with a rename or new attributes.
        FILE_BASIC_INFO temel{};
        k.durum = ::GetFileInformationByHandleEx(h, FileBasicInfo, &temel, sizeof temel)
                      ? Ns(temel.ChangeTime.QuadPart)
                      : k.degisme;
        sonuc = k;
    }
    ::CloseHandle(h);
    return sonuc;
}

std::FILE* DosyaAc(const std::string& ad, bool yaz, int& hata)
{
    const std::wstring w = GenisAd(ad);
    if (w.empty()) {
        hata = ENOENT;
        return nullptr;
    }
    const HANDLE h = yaz ? Ac(w, GENERIC_WRITE, CREATE_ALWAYS) : Ac(w, GENERIC_READ, OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE) {
        hata = Errno(::GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION bilgi{};
    if (!yaz && !DuzenliMi(h, bilgi)) {
        ::CloseHandle(h);
        hata = EACCES;
        return nullptr;
    }
    const int fd =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(h), (yaz ? _O_WRONLY : _O_RDONLY) | _O_BINARY);
    if (fd == -1) {
        ::CloseHandle(h);
        hata = EMFILE;
        return nullptr;
    }
    errno = 0;
    if (std::FILE* f = ::_fdopen(fd, yaz ? "wb" : "rb"))
        return f;
    hata = errno != 0 ? errno : EIO;
    ::_close(fd); // closes the handle too
    return nullptr;
}

#else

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

// Opened without blocking, looked at, and only a regular file is read. A
// FIFO without a reader is refused at once to a writer (ENXIO).
std::FILE* DosyaAc(const std::string& ad, bool yaz, int& hata)
{
    if (ad.find('\0') != std::string::npos) {
        hata = ENOENT;
        return nullptr;
    }
    const int flags = (yaz ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(ad.c_str(), flags, 0666);
    if (fd < 0) {
        hata = errno != 0 ? errno : EIO;
        return nullptr;
    }
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno != 0 ? errno : EIO;
    else if (!yaz && !S_ISREG(st.st_mode))
        err = EACCES;
    else if (yaz) {
        // Blocking again for the writes themselves. A regular file is never
        // waited on, so a reader can leave the flag as it is.
        const int fl = ::fcntl(fd, F_GETFL);
        if (fl == -1 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1)
            err = errno != 0 ? errno : EIO;
    }
    if (err == 0) {
        if (std::FILE* f = ::fdopen(fd, yaz ? "wb" : "rb"))
            return f;
        err = errno != 0 ? errno : EIO;
    }
    ::close(fd);
    hata = err;
    return nullptr;
}

#endif

} // namespace orva
