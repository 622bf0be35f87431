// The whole-or-nothing save: what stands at the target after a save that
// worked, and after one that could not (a full disk, a missing folder).

#include "tests/DoluDisk.h"
#include "components/GuvenliKayit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace bilesen;

namespace {

QByteArray Oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Kaydet(const QString& hedef, const QByteArray& veri, QString* neden = nullptr)
{
    kayit::GuvenliDosya dosya(hedef);
    const bool tamam = dosya.Ac() && dosya.write(veri) == veri.size() && dosya.Bitir();
    if (neden)
        *neden = dosya.neden();
    return tamam;
}

} // namespace

// A save replaces the file's bytes, keeps its rights and, through a link, the
// link; a file that is not written to the end (Bitir never called) leaves
// nothing behind.
TEST(GuvenliKayit, ReplacesTheTargetOnlyWhenWhole)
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
TEST(GuvenliKayit, AFailedSaveLeavesTheTargetAndSaysWhy)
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

// Only a regular file is replaced: a pipe, a folder, or a link to either is
// refused before anything is written, and stays what it was.
TEST(GuvenliKayit, NeverReplacesWhatIsNotARegularFile)
{
    QTemporaryDir dizin;
    const QString boru = dizin.filePath(QStringLiteral("boru"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    const QString klasor = dizin.filePath(QStringLiteral("klasor"));
    ASSERT_TRUE(QDir().mkdir(klasor));
    const QString boruBagi = dizin.filePath(QStringLiteral("boru.pdf"));
    const QString klasorBagi = dizin.filePath(QStringLiteral("klasor.pdf"));
    ASSERT_TRUE(QFile::link(boru, boruBagi));
    ASSERT_TRUE(QFile::link(klasor, klasorBagi));
    for (const QString& hedef : {boru, klasor, boruBagi, klasorBagi}) {
        SCOPED_TRACE(hedef.toStdString());
        QString neden;
        EXPECT_FALSE(Kaydet(hedef, "x", &neden));
        EXPECT_EQ(neden, QString::fromUtf8("normal bir dosya değil"));
    }
    struct stat bilgi {};
    ASSERT_EQ(::stat(QFile::encodeName(boru).constData(), &bilgi), 0);
    EXPECT_TRUE(S_ISFIFO(bilgi.st_mode));
    EXPECT_TRUE(QFileInfo(klasor).isDir());
    EXPECT_TRUE(QFileInfo(boruBagi).isSymLink() && QFileInfo(klasorBagi).isSymLink());
    EXPECT_EQ(QDir(dizin.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              4);
}
