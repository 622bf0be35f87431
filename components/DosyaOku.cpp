#include "components/DosyaOku.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bilesen {

namespace dosya {

#if defined(Q_OS_UNIX)

namespace {

// Reads fd to its end, whatever its size said: the file may grow or shrink
// while it is read. More than enFazla bytes is CokBuyuk, or with kes the
// first enFazla bytes and tamami false.
Okuma SonunaKadarOku(int fd, qint64 boyut, qint64 enFazla, bool kes, QByteArray& veri, bool& tamami)
{
    veri.resize(qsizetype(std::min(boyut, enFazla)) + 1);
    qsizetype dolu = 0;
    while (dolu <= enFazla) {
        if (dolu == veri.size())
            veri.resize(std::min<qsizetype>(veri.size() * 2, enFazla + 1));
        const ssize_t n = ::read(fd, veri.data() + dolu, size_t(veri.size() - dolu));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Okuma::Okunamadi;
        if (n == 0)
            break;
        dolu += n;
    }
    tamami = dolu <= enFazla;
    if (!tamami && !kes)
        return Okuma::CokBuyuk;
    veri.resize(std::min<qsizetype>(dolu, enFazla));
    return Okuma::Tamam;
}

// kes: more than enFazla bytes is no fault; the first enFazla are kept and
// tamami says whether that was all.
Okuma Oku(const QString& yol, qint64 enFazla, QByteArray& veri, bool kes, bool& tamami)
{
    veri.clear();
    tamami = false;
    const QByteArray ad = QFile::encodeName(yol);
    struct stat bilgi {};
    if (::stat(ad.constData(), &bilgi) != 0)
        return errno == EACCES ? Okuma::Okunamadi : errno == ELOOP ? Okuma::Dongu : Okuma::Yok;
    if (S_ISDIR(bilgi.st_mode))
        return Okuma::Yok;
    if (!S_ISREG(bilgi.st_mode))
        return Okuma::DosyaDegil;
    if (bilgi.st_size > enFazla && !kes)
        return Okuma::CokBuyuk;
    // Non-blocking, and looked at again once open: the path may have been
    // given to a pipe since the stat.
    const int fd = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Okuma::Yok : errno == ELOOP ? Okuma::Dongu : Okuma::Okunamadi;
    Okuma sonuc = Okuma::Tamam;
    if (::fstat(fd, &bilgi) != 0 || S_ISDIR(bilgi.st_mode))
        sonuc = Okuma::Okunamadi;
    else if (!S_ISREG(bilgi.st_mode))
        sonuc = Okuma::DosyaDegil;
    else if (bilgi.st_size > enFazla && !kes)
        sonuc = Okuma::CokBuyuk;
    else
        sonuc = SonunaKadarOku(fd, bilgi.st_size, enFazla, kes, veri, tamami);
    ::close(fd);
    if (sonuc != Okuma::Tamam) {
        veri.clear();
        tamami = false;
    }
    return sonuc;
}

} // namespace

#else

namespace {

// Elsewhere: Qt's own file access; there are no pipes under a file's name.
Okuma Oku(const QString& yol, qint64 enFazla, QByteArray& veri, bool kes, bool& tamami)
{
    veri.clear();
    tamami = false;
    const QFileInfo bilgi(yol);
    if (!bilgi.exists() || bilgi.isDir())
        return Okuma::Yok;
    if (!bilgi.isFile())
        return Okuma::DosyaDegil;
    if (bilgi.size() > enFazla && !kes)
        return Okuma::CokBuyuk;
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return Okuma::Okunamadi;
    veri = dosya.read(enFazla + 1);
    tamami = veri.size() <= enFazla;
    if (!tamami) {
        if (!kes) {
            veri.clear();
            return Okuma::CokBuyuk;
        }
        veri.truncate(qsizetype(enFazla));
    }
    return Okuma::Tamam;
}

} // namespace

#endif

Okuma Oku(const QString& yol, qint64 enFazla, QByteArray& veri)
{
    bool tamami = false;
    return Oku(yol, enFazla, veri, false, tamami);
}

Okuma BasiniOku(const QString& yol, qint64 enFazla, QByteArray& veri, bool& tamami)
{
    return Oku(yol, enFazla, veri, true, tamami);
}

} // namespace dosya

} // namespace bilesen
