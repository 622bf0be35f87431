// The product picture box shows exactly what a QLabel with scaled contents
// shows of the full picture, holds only the scaled picture and gives the full
// one back from the file's bytes it keeps.

#include "calculator/ResimKutusu.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using hesap::ResimKutusu;

namespace {

const QString kResim = QStringLiteral(ORVA_BIN_DIR "/imaj/zedazir.jpg");
// The window's box.
const QString kStil = QStringLiteral("background: white; border: none;");
const QSize kKutu(554, 250);

QImage Goruntu(QWidget& w) { return w.grab().toImage(); }

} // namespace

TEST(ResimKutusu, ShowsWhatAScaledQLabelShowsOfTheFullPictureAndHoldsOnlyThat)
{
    const QImage tam = QPixmap::fromImage(QImage(kResim)).toImage();
    ASSERT_EQ(tam.size(), QSize(1108, 500));
    struct Durum {
        const char* ad;
        QSize boyut;    // the box
        QSize onceden;  // the size the reader scaled to, if any
        QSize sonradan; // the box resized once shown, if at all
    } durumlar[] = {
        {"decoded when shown", kKutu, {}, {}},
        {"scaled by the reader", kKutu, kKutu, {}},
        {"scaled by the reader for another box", kKutu, {300, 100}, {}},
        {"a box as large as the picture", {1108, 500}, {1108, 500}, {}},
        {"resized once shown: scaled anew from the full picture", kKutu, kKutu, {200, 300}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ResimKutusu kutu;
        kutu.setStyleSheet(kStil);
        kutu.resize(d.boyut);
        ASSERT_TRUE(kutu.Goster(ResimKutusu::Oku(kResim, d.onceden)));
        QLabel etiket;
        etiket.setStyleSheet(kStil);
        etiket.setScaledContents(true);
        etiket.resize(d.boyut);
        etiket.setPixmap(QPixmap::fromImage(tam));
        if (d.sonradan.isValid()) {
            Goruntu(kutu);
            kutu.resize(d.sonradan);
            etiket.resize(d.sonradan);
        }

        EXPECT_EQ(Goruntu(kutu), Goruntu(etiket));
        EXPECT_EQ(kutu.pixmap().size(), kutu.olcekliBoyut());
        EXPECT_EQ(kutu.olcekliBoyut(), kutu.size() * kutu.devicePixelRatio());
        EXPECT_EQ(kutu.resim(), tam);
    }
}

TEST(ResimKutusu, BytesThatHoldNoPictureLeaveAnEmptyBox)
{
    ResimKutusu kutu;
    kutu.resize(kKutu);
    ASSERT_TRUE(kutu.Goster(ResimKutusu::Oku(kResim, kKutu)));
    const QByteArray jpeg = ResimKutusu::Oku(kResim).veri;
    for (const QByteArray& veri : {QByteArray(), QByteArray("GIF89a"), jpeg.left(200)}) {
        EXPECT_FALSE(kutu.Goster({veri, {}, {}}));
        EXPECT_TRUE(kutu.pixmap().isNull());
        EXPECT_TRUE(kutu.resim().isNull());
        ASSERT_TRUE(kutu.Goster({jpeg, "jpg", {}}));
    }
    EXPECT_TRUE(ResimKutusu::Oku(QStringLiteral(ORVA_BIN_DIR "/imaj/yok.jpg")).veri.isEmpty());

    // A file larger than any picture Qt decodes is not read into memory, even
    // when a picture stands at its start.
    QTemporaryDir klasor;
    const QString buyuk = klasor.filePath(QStringLiteral("buyuk.jpg"));
    QFile f(buyuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jpeg + QByteArray(qsizetype{2} * 1024 * 1024, 'x'));
    f.close();
    ASSERT_FALSE(QImage(buyuk).isNull());
    const int sinir = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    EXPECT_TRUE(ResimKutusu::Oku(buyuk).veri.isEmpty());
    QImageReader::setAllocationLimit(sinir);
}

// As QImageReader reads a file: by the handler of its suffix when that one
// recognises the contents, otherwise by the contents.
TEST(ResimKutusu, APictureIsReadByItsContentsWhateverItsSuffix)
{
    QTemporaryDir klasor;
    QImage kirmizi(40, 20, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    for (const char* ad : {"resim.png", "resim.jpg", "resim"}) {
        SCOPED_TRACE(ad);
        const QString yol = klasor.filePath(QString::fromLatin1(ad));
        ASSERT_TRUE(kirmizi.save(yol, "PNG"));
        ResimKutusu kutu;
        kutu.resize(kKutu);
        ASSERT_TRUE(kutu.Goster(ResimKutusu::Oku(yol, kKutu)));
        EXPECT_EQ(kutu.resim(), kirmizi);
        EXPECT_EQ(kutu.pixmap().size(), kKutu);
    }
}
