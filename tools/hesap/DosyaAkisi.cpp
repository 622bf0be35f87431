// orva-hesap's one seam to the system for its input and output: reading and
// writing file descriptors, cutting a regular file back, and the signal of the
// file size limit.

#include "tools/hesap/GirdiCikti.h"

#include <cerrno>
#include <climits>
#include <cstdint>

#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orva::toplu {

namespace {

#if defined(_WIN32)
constexpr std::size_t kEnCok = INT_MAX; // _read and _write take an unsigned int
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
        const long k = ::_write(fd_, veri, static_cast<unsigned>(n));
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
    struct _stat64 s {};
    if (::_fstat64(fd_, &s) == 0 && (s.st_mode & _S_IFMT) == _S_IFREG) {
        const std::int64_t yer = ::_lseeki64(fd_, 0, SEEK_CUR);
        const std::int64_t kalan = yer - static_cast<std::int64_t>(n);
        alindi = yer >= 0 && kalan >= 0 && ::_chsize_s(fd_, kalan) == 0
                 && ::_lseeki64(fd_, kalan, SEEK_SET) == kalan;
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
