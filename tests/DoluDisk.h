#pragma once
// A full disk for the save tests. As root: a small tmpfs of its own, filled
// to the last byte once the files that should survive are on it. Elsewhere:
// the process's file size limit (RLIMIT_FSIZE) lowered to what is already
// written, with SIGXFSZ ignored so that a write fails instead of killing.
// Either way a write past the full point fails as on a full file system.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

class DoluDisk {
public:
    DoluDisk()
    {
#if defined(Q_OS_LINUX)
        if (::geteuid() == 0 && dizin_.isValid()
            && ::mount("tmpfs", QFile::encodeName(dizin_.path()).constData(), "tmpfs", 0, "size=4m") == 0)
            tmpfs_ = true;
#endif
    }
    ~DoluDisk()
    {
        Bosalt();
#if defined(Q_OS_LINUX)
        if (tmpfs_)
            ::umount2(QFile::encodeName(dizin_.path()).constData(), MNT_DETACH);
#endif
    }
    DoluDisk(const DoluDisk&) = delete;
    DoluDisk& operator=(const DoluDisk&) = delete;

    bool tmpfs() const { return tmpfs_; }
    QString yol(const QString& ad) const { return dizin_.filePath(ad); }
    QString klasor() const { return dizin_.path(); }

    // From here on, no byte more fits.
    bool Doldur()
    {
#if defined(Q_OS_LINUX)
        if (tmpfs_) {
            QFile dolgu(yol(QStringLiteral(".dolgu")));
            if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return false;
            const QByteArray parca(4096, 'x');
            while (dolgu.write(parca) == parca.size()) {}
            // The last partial block too.
            while (dolgu.write("x", 1) == 1) {}
            return true;
        }
        eskiSinyal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &eski_);
        rlimit yeni = eski_;
        yeni.rlim_cur = 1024; // less than any PDF
        sinirli_ = ::setrlimit(RLIMIT_FSIZE, &yeni) == 0;
        return sinirli_;
#else
        return false;
#endif
    }
    // The room back (the limit lifted; the filler removed).
    void Bosalt()
    {
#if defined(Q_OS_LINUX)
        if (sinirli_) {
            ::setrlimit(RLIMIT_FSIZE, &eski_);
            std::signal(SIGXFSZ, eskiSinyal_);
            sinirli_ = false;
        }
        QFile::remove(yol(QStringLiteral(".dolgu")));
#endif
    }
    // The names in the folder but the filler: what a save left behind.
    QStringList Dosyalar() const
    {
        QStringList adlar = QDir(dizin_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        adlar.removeAll(QStringLiteral(".dolgu"));
        return adlar;
    }

private:
    QTemporaryDir dizin_;
    bool tmpfs_ = false;
#if defined(Q_OS_LINUX)
    bool sinirli_ = false;
    rlimit eski_{};
    void (*eskiSinyal_)(int) = SIG_DFL;
#endif
};
