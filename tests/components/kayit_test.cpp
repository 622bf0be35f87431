// The whole-or-nothing save: what stands at the target after a save that
// worked, and after one that could not (a full disk, a file-size limit, a
// missing folder, a name too long), and what it never replaces (what is not a
// regular file, what a plain write could not have written).

#include "tests/DoluDisk.h"
#include "components/Kayit.h"
#include "tests/TestDestegi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace bilesen;

namespace {

using testdestegi::Oku;

bool Kaydet(const QString& hedef, const QByteArray& veri, QString* neden = nullptr)
{
    kayit::GuvenliDosya dosya(hedef);
    const bool tamam = dosya.Ac() && dosya.write(veri) == veri.size() && dosya.Bitir();
    if (neden)
        *neden = dosya.neden();
    return tamam;
}

// The names in a folder, hidden ones too: what a save left behind.
QStringList Adlar(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

struct stat Bilgi(const QString& yol)
{
    struct stat b {};
    ::lstat(QFile::encodeName(yol).constData(), &b);
    return b;
}

// Runs `is` in a child process, as the user `kullanici` where one is given
// (the tests run as root in CI), and hands back what it wrote.
QByteArray Cocukta(const std::function<QByteArray()>& is, uid_t kullanici = uid_t(-1))
{
    int boru[2];
    if (::pipe(boru) != 0)
        return "pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(boru[0]);
        if (kullanici != uid_t(-1)
            && (::setgroups(0, nullptr) != 0 || ::setgid(kullanici) != 0 || ::setuid(kullanici) != 0))
            ::_exit(2);
        const QByteArray cikti = is();
        for (qsizetype yazilan = 0; yazilan < cikti.size();) {
            const ssize_t n = ::write(boru[1], cikti.constData() + yazilan, size_t(cikti.size() - yazilan));
            if (n <= 0)
                ::_exit(3);
            yazilan += n;
        }
        ::_exit(0);
    }
    ::close(boru[1]);
    QByteArray cikti;
    char parca[4096];
    for (ssize_t n; (n = ::read(boru[0], parca, sizeof parca)) > 0;)
        cikti.append(parca, n);
    ::close(boru[0]);
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "child status " << durum;
    return cikti;
}

} // namespace

// A save replaces the file's bytes, keeps its rights and, through a link, the
// link; a file that is not written to the end (Bitir never called) leaves
// nothing behind.
TEST(Kayit, ReplacesTheTargetOnlyWhenWhole)
{
    QTemporaryDir dizin;
    const QString hedef = dizin.filePath(QStringLiteral("rapor.pdf"));
    const QByteArray buyuk(qsizetype{300} * 1024, 'r'); // more than one buffer
    ASSERT_TRUE(Kaydet(hedef, "eski"));
    ASSERT_TRUE(QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(Kaydet(hedef, buyuk));
    EXPECT_EQ(Oku(hedef), buyuk);
    struct stat bilgi {};
    ASSERT_EQ(::stat(QFile::encodeName(hedef).constData(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0640u);

    const QString bag = dizin.filePath(QStringLiteral("bag.pdf"));
    ASSERT_TRUE(QFile::link(hedef, bag));
    ASSERT_TRUE(Kaydet(bag, "yeni"));
    EXPECT_TRUE(QFileInfo(bag).isSymLink());
    EXPECT_EQ(Oku(hedef), "yeni");

    {
        kayit::GuvenliDosya yarim(hedef);
        ASSERT_TRUE(yarim.Ac());
        yarim.write("yarım");
    }
    EXPECT_EQ(Oku(hedef), "yeni");
    EXPECT_EQ(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// What cannot be written leaves the target as it was and nothing beside it,
// with the system's reason.
TEST(Kayit, AFailedSaveLeavesTheTargetAndSaysWhy)
{
    QTemporaryDir dizin;
    QString neden;
    EXPECT_FALSE(Kaydet(dizin.filePath(QStringLiteral("yok/rapor.pdf")), "x", &neden));
    EXPECT_FALSE(neden.isEmpty());

    DoluDisk disk;
    const QString hedef = disk.yol(QStringLiteral("rapor.pdf"));
    ASSERT_TRUE(Kaydet(hedef, "eski"));
    ASSERT_TRUE(disk.Doldur());
    const bool tamam = Kaydet(hedef, QByteArray(qsizetype{200} * 1024, 'y'), &neden);
    disk.Bosalt();
    EXPECT_FALSE(tamam);
    EXPECT_FALSE(neden.isEmpty());
    EXPECT_EQ(Oku(hedef), "eski");
    EXPECT_EQ(disk.Dosyalar(), QStringList{QStringLiteral("rapor.pdf")});
}

// Only a regular file is replaced, the same through a link: a pipe, a
// folder, a link to either, a link to nothing and a link loop are refused
// before anything is written, and stay what they were.
TEST(Kayit, NeverReplacesWhatIsNotARegularFile)
{
    QTemporaryDir dizin;
    const auto yol = [&](const char* ad) { return dizin.filePath(QLatin1String(ad)); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(yol("boru")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(yol("klasor")));
    ASSERT_TRUE(QFile::link(yol("boru"), yol("boru.pdf")));
    ASSERT_TRUE(QFile::link(yol("klasor"), yol("klasor.pdf")));
    ASSERT_TRUE(QFile::link(yol("hic"), yol("bos.pdf")));
    ASSERT_TRUE(QFile::link(yol("dongu.pdf"), yol("dongu.pdf")));
    const QStringList once = Adlar(dizin.path());
    const struct {
        const char* ad;
        QString neden;
    } durumlar[] = {
        {"boru", QString::fromUtf8("normal bir dosya değil")},
        {"klasor", QString::fromUtf8("normal bir dosya değil")},
        {"boru.pdf", QString::fromUtf8("normal bir dosya değil")},
        {"klasor.pdf", QString::fromUtf8("normal bir dosya değil")},
        {"bos.pdf", QString::fromUtf8("bağlantının gösterdiği dosya yok")},
        {"dongu.pdf", qt_error_string(ELOOP)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString neden;
        EXPECT_FALSE(Kaydet(yol(d.ad), "x", &neden));
        EXPECT_EQ(neden, d.neden);
    }
    EXPECT_TRUE(S_ISFIFO(Bilgi(yol("boru")).st_mode));
    EXPECT_TRUE(QFileInfo(yol("klasor")).isDir());
    for (const char* bag : {"boru.pdf", "klasor.pdf", "bos.pdf", "dongu.pdf"})
        EXPECT_TRUE(S_ISLNK(Bilgi(yol(bag)).st_mode)) << bag;
    EXPECT_EQ(Adlar(dizin.path()), once);
}

// A save replaces a file only where a plain write into it would have worked:
// the effective rights decide, as they decide for open(). Looked at as an
// ordinary user (nobody, when the tests run as root): the user's own
// read-only file and root's file in a folder anyone may write into (not
// sticky) are refused and stay as they were, owner and all.
TEST(Kayit, ReplacesOnlyWhatAPlainWriteCould)
{
    const bool root = ::geteuid() == 0;
    const uid_t kullanici = root ? 65534 : ::geteuid();
    QTemporaryDir dizin;
    ASSERT_EQ(::chmod(QFile::encodeName(dizin.path()).constData(), 0755), 0);
    const QString ortak = dizin.filePath(QStringLiteral("ortak"));
    ASSERT_TRUE(QDir().mkdir(ortak));
    ASSERT_EQ(::chmod(QFile::encodeName(ortak).constData(), 0777), 0);
    struct Durum {
        QString yol;
        mode_t hak;
        uid_t sahip;
        bool yazilir; // by a plain write, and so by a save
    };
    std::vector<Durum> durumlar = {
        {QDir(ortak).filePath(QStringLiteral("kendi.pdf")), 0640, kullanici, true},
        {QDir(ortak).filePath(QStringLiteral("saltokunur.pdf")), 0444, kullanici, false},
    };
    if (root)
        durumlar.push_back({QDir(ortak).filePath(QStringLiteral("rootun.pdf")), 0644, 0, false});
    for (const Durum& d : durumlar) {
        ASSERT_TRUE(Kaydet(d.yol, "eski"));
        ASSERT_EQ(::chmod(QFile::encodeName(d.yol).constData(), d.hak), 0);
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(d.yol).constData(), d.sahip, d.sahip), 0);
        }
    }

    // Each line: whether a plain write opens the file, whether the save
    // worked, and its reason.
    const QByteArray cikti = Cocukta(
        [&] {
            QByteArray c;
            for (const Durum& d : durumlar) {
                const int fd = ::open(QFile::encodeName(d.yol).constData(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                QString neden;
                const bool kaydedildi = kayit::VeriKaydet(d.yol, "yeni", &neden);
                c += QByteArray::number(fd >= 0) + ' ' + QByteArray::number(kaydedildi) + ' ' + neden.toUtf8()
                     + '\n';
            }
            return c;
        },
        root ? kullanici : uid_t(-1));
    const QList<QByteArray> satirlar = cikti.split('\n');
    ASSERT_EQ(satirlar.size(), qsizetype(durumlar.size()) + 1) << cikti.constData();
    for (size_t i = 0; i < durumlar.size(); ++i) {
        const Durum& d = durumlar[i];
        SCOPED_TRACE(d.yol.toStdString());
        const QByteArray beklenen = d.yazilir ? "1 1 " : "0 0 " + qt_error_string(EACCES).toUtf8();
        EXPECT_EQ(satirlar[qsizetype(i)], beklenen);
        EXPECT_EQ(Oku(d.yol), d.yazilir ? "yeni" : "eski");
        const struct stat b = Bilgi(d.yol);
        EXPECT_EQ(b.st_uid, d.yazilir ? kullanici : d.sahip);
        EXPECT_EQ(b.st_mode & 07777, d.hak);
    }
    // The folder holds the files and nothing else.
    EXPECT_EQ(Adlar(ortak).size(), qsizetype(durumlar.size()));

    // Root may write into any file, and so replace it; the file keeps its
    // owner and its rights, as it would have written into it.
    if (root) {
        const Durum& d = durumlar[1];
        ASSERT_TRUE(Kaydet(d.yol, "roottan"));
        EXPECT_EQ(Oku(d.yol), "roottan");
        EXPECT_EQ(Bilgi(d.yol).st_uid, kullanici);
        EXPECT_EQ(Bilgi(d.yol).st_mode & 07777, 0444u);
    }
}

// A file-size limit (as `ulimit -f` sets) fails the save as a full disk does
// once SIGXFSZ is ignored, as both programs do: the old file stays, nothing is
// left beside it, and the reason says why.
TEST(Kayit, AFileSizeLimitFailsLikeAFullDisk)
{
    QTemporaryDir dizin;
    const QString hedef = dizin.filePath(QStringLiteral("rapor.pdf"));
    ASSERT_TRUE(Kaydet(hedef, "eski"));
    const QByteArray neden = Cocukta([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        constexpr rlim_t kSinir = rlim_t{64} * 1024;
        const rlimit sinir{kSinir, kSinir};
        ::setrlimit(RLIMIT_FSIZE, &sinir);
        QString n;
        return kayit::VeriKaydet(hedef, QByteArray(qsizetype{200} * 1024, 'y'), &n) ? QByteArray("kaydedildi")
                                                                                    : n.toUtf8();
    });
    EXPECT_EQ(neden, qt_error_string(EFBIG).toUtf8());
    EXPECT_EQ(Oku(hedef), "eski");
    EXPECT_EQ(Adlar(dizin.path()), QStringList{QStringLiteral("rapor.pdf")});
}

// Names up to the longest the folder takes: a new file of any of them is
// saved; an existing one is replaced through a file beside it whose name is
// seven characters longer, so the longest are refused before anything is
// written, with a reason that says what to do.
TEST(Kayit, LongNamesAreSavedOrRefusedWithWhatToDo)
{
    QTemporaryDir dizin;
    const QString uzun = QString::fromUtf8("dosya adı çok uzun, daha kısa bir ad seçin");
    const struct {
        int bayt;
        bool varOlan;
        bool kaydedilir;
    } durumlar[] = {
        {255, false, true}, {248, true, true}, {249, true, false}, {255, true, false}, {256, false, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.bayt << (d.varOlan ? " existing" : " new"));
        const QString hedef = dizin.filePath(QString(d.bayt, QLatin1Char(d.varOlan ? 'v' : 'y')));
        if (d.varOlan) {
            ASSERT_TRUE(Kaydet(hedef, "eski"));
        }
        const QStringList once = Adlar(dizin.path());
        QString neden;
        EXPECT_EQ(Kaydet(hedef, "yeni", &neden), d.kaydedilir);
        EXPECT_EQ(neden, d.kaydedilir ? QString() : uzun);
        if (d.varOlan) {
            EXPECT_EQ(Oku(hedef), d.kaydedilir ? "yeni" : "eski");
        }
        if (!d.kaydedilir) {
            EXPECT_EQ(Adlar(dizin.path()), once);
        }
        QFile::remove(hedef);
    }
}
