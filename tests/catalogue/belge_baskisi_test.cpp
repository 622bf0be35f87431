// Printing a data sheet into a file: the sheet's own pages of the range, cut
// from its bytes, not pictures of them.

#include "catalogue/BelgeBaskisi.h"
#include "tests/TestDestegi.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testdestegi::Calistir;

} // namespace

// A three-page sheet this build wrote, each range into a file: the pages'
// text is on them (as text), the fonts go along, and a page is no larger
// than the sheet it came from.
TEST(BelgeBaskisiTest, PrintsTheSheetsOwnPagesIntoAFile)
{
    const QString kaynak = QStringLiteral(ORVA_BIN_DIR "/pdf/dareror.pdf");
    QFile f(kaynak);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray veri = f.readAll();
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    ASSERT_EQ(belge.pageCount(), 3);
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());

    const struct {
        QPrinter::PrintRange aralik;
        int ilk, son;    // 1-based, for PageRange
        int sayfa;       // pages printed
        int kaynakSayfa; // the sheet's page the first printed one is, 1-based
    } durumlar[] = {
        {QPrinter::AllPages, 0, 0, 3, 1},    {QPrinter::PageRange, 2, 2, 1, 2},
        {QPrinter::PageRange, 2, 3, 2, 2},   {QPrinter::PageRange, 1, 9, 3, 1},
        {QPrinter::CurrentPage, 0, 0, 1, 2},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(n);
        const QString cikti = dizin.filePath(QStringLiteral("baski%1.pdf").arg(n++));
        QPrinter yazici(QPrinter::HighResolution);
        testdestegi::DosyayaBaskiAyarla(yazici, cikti, d.aralik, d.ilk, d.son);
        QString neden;
        ASSERT_TRUE(katalog::BelgeyiBas(belge, veri, 1, yazici, &neden)) << neden.toStdString();

        const QString sayfalar = Calistir(QStringLiteral("pdfinfo"), {cikti});
        EXPECT_TRUE(sayfalar.contains(QStringLiteral("Pages:           %1\n").arg(d.sayfa)))
            << sayfalar.toStdString();
        const QString metin =
            Calistir(QStringLiteral("pdftotext"),
                     {QStringLiteral("-l"), QStringLiteral("1"), cikti, QStringLiteral("-")});
        const QString asil =
            Calistir(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), QString::number(d.kaynakSayfa), QStringLiteral("-l"),
                      QString::number(d.kaynakSayfa), kaynak, QStringLiteral("-")});
        EXPECT_GT(asil.simplified().size(), 20);
        EXPECT_EQ(metin, asil) << "the page's text, as text";
        EXPECT_LE(QFileInfo(cikti).size(), veri.size());
        EXPECT_TRUE(Calistir(QStringLiteral("pdffonts"), {cikti}).contains(QLatin1String("DejaVuSans")));
    }

    // One page of three is smaller than the whole sheet.
    const qint64 ikinci = QFileInfo(dizin.filePath(QStringLiteral("baski1.pdf"))).size();
    EXPECT_LT(ikinci, veri.size());
}

// The PDF library is opened by the first cut, not before.
TEST(BelgeBaskisiTest, ThePdfLibraryIsOpenedByTheFirstCut)
{
    ORVA_BASKI_KITAPLIKLARI_BAGLIYSA_ATLA();
    EXPECT_FALSE(testdestegi::KitaplikYuklu("libqpdf."));
    katalog::SayfalariKes("%PDF-1.4 kirik", 0, 0);
    EXPECT_TRUE(testdestegi::KitaplikYuklu("libqpdf."));
}

// Bytes that are no PDF, or a range outside the pages, give no document and
// say why; into a folder that is not there, the message names the file.
TEST(BelgeBaskisiTest, WhatCannotBeCutOrWrittenIsSaid)
{
    QString neden;
    EXPECT_TRUE(katalog::SayfalariKes("%PDF-1.4 kirik", 0, 0, &neden).isEmpty());
    EXPECT_FALSE(neden.isEmpty());

    QFile f(QStringLiteral(ORVA_BIN_DIR "/pdf/dareror.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray veri = f.readAll();
    neden.clear();
    EXPECT_TRUE(katalog::SayfalariKes(veri, 2, 3, &neden).isEmpty());
    EXPECT_FALSE(neden.isEmpty());
    EXPECT_EQ(katalog::SayfalariKes(veri, 0, 2), veri) << "every page: the sheet as it is";

    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("yok/sayfa.pdf"));
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(yol);
    neden.clear();
    EXPECT_FALSE(katalog::BelgeyiBas(belge, veri, 0, yazici, &neden));
    EXPECT_TRUE(neden.startsWith(QString::fromUtf8("PDF dosyası yazılamadı: ") + yol + u'\n'))
        << neden.toStdString();
    EXPECT_FALSE(QFileInfo::exists(yol));
}
