#include "catalogue/yoklama/Platform.h"

#include <QtGlobal>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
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

namespace {

// Nothing, or a regular file, at the name itself (a link is not followed).
bool YerUygun(const QByteArray& ad)
{
    struct stat bilgi {};
    if (::lstat(ad.constData(), &bilgi) != 0)
        return errno == ENOENT;
    return S_ISREG(bilgi.st_mode);
}

} // namespace

bool DosyaninYerineYaz(const QString& yol, std::initializer_list<QByteArrayView> parcalar)
{
    const QByteArray ad = QFile::encodeName(yol);
    if (ad.isEmpty() || !YerUygun(ad))
        return false;
    QByteArray gecici = ad + ".XXXXXX";
    const int fd = ::mkostemp(gecici.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool tamam = true;
    for (const QByteArrayView veri : parcalar) {
        for (qsizetype yazilan = 0; tamam && yazilan < veri.size();) {
            const ssize_t n = ::write(fd, veri.data() + yazilan, size_t(veri.size() - yazilan));
            if (n < 0 && errno == EINTR)
                continue;
            tamam = n > 0;
            yazilan += tamam ? n : 0;
        }
    }
    tamam = tamam && ::fsync(fd) == 0;
    tamam = ::close(fd) == 0 && tamam;
    // Looked at again just before: what stands at the name now is replaced,
    // never followed, by the rename.
    if (!tamam || !YerUygun(ad) || ::rename(gecici.constData(), ad.constData()) != 0) {
        ::unlink(gecici.constData());
        return false;
    }
    return true;
}

QString KutuphaneDosyasi(const void* adres)
{
    Dl_info bilgi{};
    if (::dladdr(adres, &bilgi) == 0 || bilgi.dli_fname == nullptr)
        return {};
    return QFile::decodeName(bilgi.dli_fname);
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

// No limits of its own here: a job object would hold them. The window's
// clock still ends the checker.
void SinirlariKoy(unsigned long long, int) {}

QString KutuphaneDosyasi(const void*) { return {}; }

bool DosyaninYerineYaz(const QString& yol, std::initializer_list<QByteArrayView> parcalar)
{
    const QFileInfo bilgi(yol);
    if (bilgi.isSymLink() || (bilgi.exists() && !bilgi.isFile()))
        return false;
    QSaveFile dosya(yol);
    bool tamam = dosya.open(QIODevice::WriteOnly);
    for (const QByteArrayView veri : parcalar)
        tamam = tamam && dosya.write(veri.data(), veri.size()) == veri.size();
    if (!tamam) {
        dosya.cancelWriting();
        return false;
    }
    return dosya.commit();
}

#endif

bool DosyaninYerineYaz(const QString& yol, const QByteArray& veri) { return DosyaninYerineYaz(yol, {veri}); }

QByteArray KutuphaneKimligi(const void* adres)
{
    const QString dosya = KutuphaneDosyasi(adres);
    if (dosya.isEmpty())
        return {};
    const QFileInfo bilgi(dosya);
    return QFile::encodeName(bilgi.canonicalFilePath()) + ' ' + QByteArray::number(bilgi.size()) + ' '
           + QByteArray::number(bilgi.lastModified().toMSecsSinceEpoch());
}

} // namespace katalog::platform
