#include "Platform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ORVA_ADRES_DENETIMI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_ADRES_DENETIMI 1
#endif
#endif

namespace katalog::platform {

bool AdresDenetimli()
{
#if defined(ORVA_ADRES_DENETIMI)
    return true;
#else
    return false;
#endif
}

#if defined(Q_OS_UNIX)

Okuma DosyaOku(const QString& yol, qint64 enFazla, QByteArray& veri)
{
    veri.clear();
    const QByteArray ad = QFile::encodeName(yol);
    struct stat bilgi {};
    if (::stat(ad.constData(), &bilgi) != 0)
        return errno == EACCES ? Okuma::Okunamadi : Okuma::Yok;
    if (S_ISDIR(bilgi.st_mode))
        return Okuma::Yok;
    if (!S_ISREG(bilgi.st_mode))
        return Okuma::DosyaDegil;
    if (bilgi.st_size > enFazla)
        return Okuma::CokBuyuk;
    // Non-blocking, and looked at again once open: the path may have been
    // given to a pipe since the stat.
    const int fd = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Okuma::Yok : Okuma::Okunamadi;
    Okuma sonuc = Okuma::Tamam;
    if (::fstat(fd, &bilgi) != 0 || S_ISDIR(bilgi.st_mode)) {
        sonuc = Okuma::Okunamadi;
    } else if (!S_ISREG(bilgi.st_mode)) {
        sonuc = Okuma::DosyaDegil;
    } else if (bilgi.st_size > enFazla) {
        sonuc = Okuma::CokBuyuk;
    } else {
        // Read to the end, whatever the size said: the file may grow or
        // shrink while it is read.
        veri.resize(qsizetype(bilgi.st_size) + 1);
        qsizetype dolu = 0;
        for (;;) {
            if (dolu == veri.size()) {
                if (dolu > enFazla) {
                    sonuc = Okuma::CokBuyuk;
                    break;
                }
                veri.resize(std::min<qsizetype>(veri.size() * 2, enFazla + 1));
            }
            const ssize_t n = ::read(fd, veri.data() + dolu, size_t(veri.size() - dolu));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                sonuc = Okuma::Okunamadi;
                break;
            }
            if (n == 0)
                break;
            dolu += n;
        }
        veri.resize(dolu);
        if (sonuc == Okuma::Tamam && dolu > enFazla)
            sonuc = Okuma::CokBuyuk;
    }
    ::close(fd);
    if (sonuc != Okuma::Tamam)
        veri.clear();
    return sonuc;
}

void SinirlariKoy(unsigned long long bellek, int islemciSaniye)
{
#if !defined(ORVA_ADRES_DENETIMI)
    const rlimit adres{bellek, bellek};
    ::setrlimit(RLIMIT_AS, &adres);
#else
    (void)bellek; // the sanitizer keeps to it (malloc_limit_mb), set by the window
#endif
    // SIGXCPU at the soft limit, SIGKILL a second later should it be caught.
    const rlimit islemci{rlim_t(islemciSaniye), rlim_t(islemciSaniye + 1)};
    ::setrlimit(RLIMIT_CPU, &islemci);
    // A core file of a checker that ran into its limits helps nobody.
    const rlimit cekirdek{0, 0};
    ::setrlimit(RLIMIT_CORE, &cekirdek);
}

#else

// Elsewhere: Qt's own file access; there are no pipes under a file's name.
Okuma DosyaOku(const QString& yol, qint64 enFazla, QByteArray& veri)
{
    veri.clear();
    const QFileInfo bilgi(yol);
    if (!bilgi.exists() || bilgi.isDir())
        return Okuma::Yok;
    if (!bilgi.isFile())
        return Okuma::DosyaDegil;
    if (bilgi.size() > enFazla)
        return Okuma::CokBuyuk;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return Okuma::Okunamadi;
    veri = dosya.read(enFazla + 1);
    if (veri.size() > enFazla) {
        veri.clear();
        return Okuma::CokBuyuk;
    }
    return Okuma::Tamam;
}

// No limits of its own here: a job object would hold them. The window's
// clock still ends the checker.
void SinirlariKoy(unsigned long long, int) {}

#endif

} // namespace katalog::platform
