// The product pictures the build writes beside the programs, and the
// generator that writes them.

#include "engine/Urunler.h"
#include "tests/TestDestegi.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using testdestegi::Parlaklik;

// Joins a product's picture path onto the build's program folder; backslashes in the table's path
// become slashes first, so QDir treats them as separators.
QString ResimDosyasi(const orva::Urun& u)
{
    return QDir(QStringLiteral(ORVA_BIN_DIR))
        .filePath(QString::fromUtf8(u.Resim).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Gives the standard deviation of pixel brightness from a running sum and sum of squares, as
// sqrt(mean of squares − mean²). For example, half the pixels at 0 and half at 255 gives
// sqrt(32512.5 − 16256.25) = 127.5.
double Sapma(const QImage& im)
{
    double t = 0, t2 = 0;
    const int n = im.width() * im.height();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const int l = Parlaklik(im.pixel(x, y));
            t += l;
            // The squares are summed in double because 554 × 250 pixels at 255² each add up to
            // about 9.0e9, which is past int's range.
            t2 += double(l) * l;
        }
    return std::sqrt(t2 / n - (t / n) * (t / n));
}

} // namespace

TEST(Varlik, UrunResimleriYukleniyorBuyukVeBirbirindenFarkli)
{
    // Each picture is shrunk to 111 × 50, cut to its top 44 rows and made RGB32, so every pair is
    // compared pixel for pixel at one size.
    std::vector<QImage> kucukler;
    for (const orva::Urun& u : orva::UrunTablosu) {
        const QString yol = ResimDosyasi(u);
        SCOPED_TRACE(yol.toStdString());
        QImage im(yol);
        ASSERT_FALSE(im.isNull()) << "missing or unreadable (is the build complete?)";
        EXPECT_GE(im.width(), 554);
        EXPECT_GE(im.height(), 250);
        // This tests the 554:250 ratio exactly in integers. For example, 1108 × 500 passes because
        // 1108 × 250 = 500 × 554.
        EXPECT_EQ(im.width() * 250, im.height() * 554); // the panel's proportions
        // A duct on a light ground: light corners, a varied middle.
        EXPECT_GT(Parlaklik(im.pixel(2, 2)), 200);
        EXPECT_GT(Sapma(im), 20.0);
        // This keeps the central half of each side, so the variation must come from the duct and
        // not from the border.
        const QImage orta = im.copy(im.width() / 4, im.height() / 4, im.width() / 2, im.height() / 2);
        EXPECT_GT(Sapma(orta), 15.0);
        // The duct alone: the name at the bottom is left out.
        kucukler.push_back(im.scaled(111, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .copy(0, 0, 111, 44)
                               .convertToFormat(QImage::Format_RGB32));
    }
    // Every product looks different from every other.
    for (size_t i = 0; i < kucukler.size(); ++i)
        for (size_t j = i + 1; j < kucukler.size(); ++j) {
            double fark = 0;
            for (int y = 0; y < 44; ++y)
                for (int x = 0; x < 111; ++x) {
                    const QRgb a = kucukler[i].pixel(x, y);
                    const QRgb b = kucukler[j].pixel(x, y);
                    fark += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                            + std::abs(qBlue(a) - qBlue(b));
                }
            // The mean absolute difference per channel, taken over 111 × 44 × 3 samples, must
            // exceed one level out of 255. Indexing UrunTablosu by i and j matches kucukler
            // because each product pushed exactly one picture.
            EXPECT_GT(fark / (111 * 44 * 3), 1.0)
                << orva::UrunTablosu[i].Ad << " / " << orva::UrunTablosu[j].Ad;
        }
}

TEST(Varlik, UreticiAyniDosyalariYaziyorVeBilinmeyenParcayiReddediyor)
{
#ifdef Q_OS_WIN
    const QString program = QStringLiteral(ORVA_TOOLS_BIN_DIR "/orva-varlik.exe");
#else
    const QString program = QStringLiteral(ORVA_TOOLS_BIN_DIR "/orva-varlik");
#endif
    ASSERT_TRUE(QFile::exists(program));
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());

    QProcess p;
    const QString liste = QDir(dizin.path()).filePath(QStringLiteral("yazilanlar.liste"));
    // The generator is run with the output folder, the part "imaj" and "--liste" with a file that
    // receives the relative paths it wrote. It has 120 s to finish.
    p.start(program, {dizin.path(), QStringLiteral("imaj"), QStringLiteral("--liste"), liste});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The list names exactly the pictures written, as the product table does.
    QFile listeDosyasi(liste);
    ASSERT_TRUE(listeDosyasi.open(QIODevice::ReadOnly));
    QStringList beklenen;
    for (const orva::Urun& u : orva::UrunTablosu)
        beklenen << QString::fromUtf8(u.Resim).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The list must hold the table's paths in table order, one per line, with a final newline.
    EXPECT_EQ(QString::fromUtf8(listeDosyasi.readAll()),
              beklenen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    for (const orva::Urun& u : orva::UrunTablosu) {
        const QString ad = QString::fromUtf8(u.Resim).replace(QLatin1Char('\\'), QLatin1Char('/'));
        SCOPED_TRACE(ad.toStdString());
        QFile yeni(QDir(dizin.path()).filePath(ad));
        QFile derleme(ResimDosyasi(u));
        ASSERT_TRUE(yeni.open(QIODevice::ReadOnly));
        ASSERT_TRUE(derleme.open(QIODevice::ReadOnly));
        // The freshly generated bytes must equal the pictures already in the build folder.
        EXPECT_TRUE(yeni.readAll() == derleme.readAll()) << "not the same bytes as the build's";
    }

    // Three bad command lines are tried: an unknown part "resim", "--liste" with no file, and no
    // arguments at all. Each must exit with code 2, and the same QProcess is reused for each run.
    for (const QStringList& hatali : {QStringList{dizin.path(), QStringLiteral("resim")},
                                      QStringList{dizin.path(), QStringLiteral("--liste")}, QStringList{}}) {
        p.start(program, hatali);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2) << hatali.join(' ').toStdString();
    }
}
