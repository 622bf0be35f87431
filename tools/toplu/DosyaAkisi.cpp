// orva-hesap's one seam to the system for its input and output: reading and
// writing file descriptors, cutting a regular file back, and the signal of the
// file size limit.

#include "tools/toplu/GirdiCikti.h"

#include <cerrno>
#include <climits>
#include <cstdint>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orva::toplu {

namespace {

#if defined(_WIN32)
constexpr std::size_t kEnCok = INT_MAX; // _read takes an unsigned int, WriteFile a DWORD

HANDLE Tutamac(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

// The C runtime's _write turns a full disk into EINVAL (its table lacks
// ERROR_DISK_FULL), so the output is written through the system and the
// reason named here, as on Linux.
int HataNo(DWORD hata)
{
    switch (hata) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_INVALID_HANDLE: return EBADF;
    default: return EIO;
    }
}
#else
constexpr std::size_t kEnCok = SSIZE_MAX;

// A descriptor set non-blocking by whoever passed it on: wait until it is
// ready instead of taking "try again" for a failure.
bool Bekle(int fd, short olay)
{
    pollfd p{fd, olay, 0};
    for (;;) {
        const int n = ::poll(&p, 1, -1);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}
#endif

} // namespace

long DosyaKaynagi::Oku(char* hedef, std::size_t n)
{
    n = n < kEnCok ? n : kEnCok;
    for (;;) {
#if defined(_WIN32)
        const long k = ::_read(fd_, hedef, static_cast<unsigned>(n));
#else
        const long k = static_cast<long>(::read(fd_, hedef, n));
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Bekle(fd_, POLLIN))
            continue;
#endif
        if (k < 0 && errno == EINTR)
            continue;
        return k;
    }
}

long DosyaHedefi::Yaz(const char* veri, std::size_t n)
{
    n = n < kEnCok ? n : kEnCok;
    for (;;) {
#if defined(_WIN32)
        DWORD yazilan = 0;
        if (!::WriteFile(Tutamac(fd_), veri, static_cast<DWORD>(n), &yazilan, nullptr)) {
            errno = HataNo(::GetLastError());
            return -1;
        }
        const long k = static_cast<long>(yazilan);
#else
        const long k = static_cast<long>(::write(fd_, veri, n));
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Bekle(fd_, POLLOUT))
            continue;
#endif
        if (k < 0 && errno == EINTR)
            continue;
        if (k == 0) {
            errno = EIO; // no progress and no reason given
            return -1;
        }
        return k;
    }
}

bool DosyaHedefi::GeriAl(std::size_t n)
{
    const int hata = errno; // the write's reason stays the one reported
    bool alindi = false;
#if defined(_WIN32)
    const HANDLE h = Tutamac(fd_);
    LARGE_INTEGER yer{};
    if (::GetFileType(h) == FILE_TYPE_DISK && ::SetFilePointerEx(h, LARGE_INTEGER{}, &yer, FILE_CURRENT)) {
        LARGE_INTEGER kalan{};
        kalan.QuadPart = yer.QuadPart - static_cast<LONGLONG>(n);
        alindi =
            kalan.QuadPart >= 0 && ::SetFilePointerEx(h, kalan, nullptr, FILE_BEGIN) && ::SetEndOfFile(h);
    }
#else
    struct stat s {};
    if (::fstat(fd_, &s) == 0 && S_ISREG(s.st_mode)) {
        // Where the writes ended, also for a file opened to append.
        const off_t yer = ::lseek(fd_, 0, SEEK_CUR);
        const off_t kalan = yer - static_cast<off_t>(n);
        alindi =
            yer >= 0 && kalan >= 0 && ::ftruncate(fd_, kalan) == 0 && ::lseek(fd_, kalan, SEEK_SET) == kalan;
    }
#endif
    errno = hata;
    return alindi;
}

void StandartAkislariHazirla()
{
#if defined(SIGXFSZ)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace orva::toplu
