#include "catalogue/yoklama/Platform.h"

#include <QtGlobal>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#include <sys/resource.h>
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

#endif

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
