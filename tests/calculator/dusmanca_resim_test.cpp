// Product pictures that are missing or are not pictures. A product selection
// fills the diameter list, sets the code, the multiplier and the caption, then
// loads the picture and clears the inputs; when the picture cannot be loaded
// the selection stops there with one error, and what the user typed stays.
// Once the right file is back, the next click on the same product completes.

#include "tests/KayitciIleti.h"
#include "calculator/Baslangic.h"
#include "tests/calculator/HesapPenceresi.h"
#include "components/Ileti.h"
#include "calculator/KomutDugmesi.h"
#include "tests/QtYazdir.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/TImgBtn.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

#include <functional>
#include <utility>

using namespace bilesen;

using namespace orva;
using namespace hesap;
using namespace testdestegi;
using bilesen::U;

namespace {

// The pictures the build drew, where the window normally finds them.
const QString kProgramKlasoru = QStringLiteral(ORVA_BIN_DIR);

QString DosyaAdi(const Urun& u) { return U(u.Resim).section(QLatin1Char('\\'), 1); }

QByteArray GercekResim(const Urun& u)
{
    QFile f(kProgramKlasoru + "/imaj/" + DosyaAdi(u));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool DosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// What a failed selection must leave as it was.
struct EkranGirdileri {
    QString T, Q, V, D, sonuc;
    QStringList hucreler;
    qint64 resim;
    bool operator==(const EkranGirdileri&) const = default;
};

// How the working folder is spoilt; `yol` is the picture's path in it.
using Hazirlik = std::function<void(const QString& yol, const QByteArray& gercek)>;

struct Durum {
    const char* ad;
    Hazirlik hazirla;
    const char* neden; // the end of the error text
};

const char* const kYok = "File not found";
const char* const kResimDegil = "Not a valid picture";

// Every picture of the build but this one.
void DigerleriniKopyala(const QString& yol, const QByteArray&)
{
    QDir().mkpath("imaj");
    for (const Urun& u : UrunTablosu)
        if (DosyaAdi(u) != QFileInfo(yol).fileName())
            DosyaYaz("imaj/" + DosyaAdi(u), GercekResim(u));
}

void Icerik(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath("imaj");
    ASSERT_TRUE(DosyaYaz(yol, icerik)) << yol.toStdString();
}

class DusmancaResimTest : public HesapPenceresiTesti {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(klasor_.tamam());
        HesapPenceresiTesti::SetUp();
        ASSERT_TRUE(kayit.hatalar.isEmpty()) << "the build's pictures are missing: build orva_imaj";
    }

    EkranGirdileri Simdi() const
    {
        EkranGirdileri g{ui.Sicaklik->text(),           ui.HavaDebisi->text(),   ui.HavaHizi->text(),
                         ui.KanalCapi->currentText(),   ui.Sonuc->toPlainText(), {},
                         ui.Image1->pixmap().cacheKey()};
        for (QLabel* h : ui.Hucreler)
            g.hucreler << h->text();
        return g;
    }

    // The tests move about; each ends where it began.
    CalismaKlasoru klasor_{kProgramKlasoru};
};

} // namespace

TEST_F(DusmancaResimTest, ABadPictureStopsTheSelectionAndTheMendedFileCompletesIt)
{
    std::vector<Durum> durumlar = {
        {"no imaj folder", [](const QString&, const QByteArray&) {}, kYok},
        {"the other pictures but not this one", DigerleriniKopyala, kYok},
        {"an empty file", [](const QString& y, const QByteArray&) { Icerik(y, {}); }, kResimDegil},
        {"a text", [](const QString& y, const QByteArray&) { Icerik(y, "Bu bir resim de\xc4\x9fil.\n"); },
         kResimDegil},
        {"a PDF",
         [](const QString& y, const QByteArray&) {
             Icerik(y, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
         },
         kResimDegil},
        // The JPEG start marker passes the format check; the decoder finds no image.
        {"a JPEG start marker and noise",
         [](const QString& y, const QByteArray&) {
             QByteArray b("\xff\xd8\xff\xe0", 4);
             for (int i = 0; i < 4096; ++i)
                 b += char((i * 131 + 7) % 251);
             Icerik(y, b);
         },
         kResimDegil},
        // Cut inside the Huffman tables, before the frame is complete: no image at all.
        {"the first 200 bytes of the picture",
         [](const QString& y, const QByteArray& g) { Icerik(y, g.left(200)); }, kResimDegil},
        {"a folder of that name",
         [](const QString& y, const QByteArray&) {
             ASSERT_TRUE(QDir().mkpath(y));
             DosyaYaz(y + "/icinde.jpg", "x");
         },
         kResimDegil},
    };
#if defined(Q_OS_UNIX)
    // No file at all: a pipe would block whoever opens it, a device never ends.
    durumlar.push_back({"a pipe",
                        [](const QString& y, const QByteArray&) {
                            ASSERT_TRUE(QDir().mkpath(QFileInfo(y).path()));
                            ASSERT_EQ(::mkfifo(QFile::encodeName(y).constData(), 0600), 0);
                        },
                        kResimDegil});
    durumlar.push_back({"a link to /dev/zero",
                        [](const QString& y, const QByteArray&) {
                            ASSERT_TRUE(QDir().mkpath(QFileInfo(y).path()));
                            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), y));
                        },
                        kResimDegil});
#endif

    int sira = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case selects a different product from the one selected before it.
        const Urun& urun = UrunTablosu[static_cast<std::size_t>(++sira % kUrunSayisi)];
        const QByteArray gercek = GercekResim(urun);
        ASSERT_FALSE(gercek.isEmpty()) << DosyaAdi(urun).toStdString();

        // A calculation done in the program folder fills inputs and results.
        ASSERT_TRUE(QDir::setCurrent(kProgramKlasoru));
        f->sil();
        ui.Sicaklik->setText("35");
        ui.HavaDebisi->setText("1000");
        ui.KanalCapi->setEditText("200");
        Tikla(ui.suiButton1);
        ASSERT_TRUE(kayit.hatalar.isEmpty() && kayit.bildirimler.isEmpty())
            << kayit.hatalar.join('\n').toStdString();
        const EkranGirdileri once = Simdi();
        ASSERT_FALSE(once.V.isEmpty());

        QTemporaryDir calisma;
        ASSERT_TRUE(calisma.isValid() && QDir::setCurrent(calisma.path()));
        const QString yol = QDir::current().absoluteFilePath("imaj/" + DosyaAdi(urun));
        d.hazirla(yol, gercek);
        TImgBtn* dugme = ui.UrunDugmeleri[static_cast<std::size_t>(sira % kUrunSayisi)];

        Tikla(dugme);
        EXPECT_EQ(kayit.hatalar,
                  QStringList{QStringLiteral("Cannot open file \"%1\". %2").arg(U(urun.Resim), U(d.neden))});
        EXPECT_TRUE(kayit.bildirimler.isEmpty());
        EXPECT_TRUE(f->isVisible());
        // The steps before the picture are done ...
        EXPECT_EQ(ui.Label11->text(), U(urun.Baslik));
        EXPECT_EQ(f->motor().UrunKodu(), urun.UrunKodu);
        EXPECT_EQ(f->motor().UrunKatsayisi(), urun.UrunKatsayisi);
        QStringList beklenen;
        for (const std::string& c : CapSerisi(urun.CapGrubu))
            beklenen << QString::fromStdString(c);
        EXPECT_EQ(Caplar(), beklenen);
        // ... the clearing is not; the picture box is empty, not the
        // earlier product's, and a report printed now shows it empty.
        EkranGirdileri simdi = Simdi();
        EXPECT_TRUE(ui.Image1->pixmap().isNull());
        simdi.resim = once.resim;
        EXPECT_EQ(simdi, once);
        f->suiButton4Click();
        EXPECT_TRUE(f->form3()->degerler().Image1.isNull());
        if (f->form3()->onizleme())
            f->form3()->onizleme()->close();

        // The right file back: the same button now completes the selection.
        kayit.hatalar.clear();
        if (QFileInfo(yol).isDir())
            QDir(yol).removeRecursively();
        else
            QFile::remove(yol);
        QDir().mkpath("imaj");
        ASSERT_TRUE(DosyaYaz(yol, gercek));
        Tikla(dugme);
        EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();
        EXPECT_TRUE(kayit.bildirimler.isEmpty());
        const EkranGirdileri sonra = Simdi();
        EXPECT_NE(sonra.resim, once.resim);
        EXPECT_EQ(ui.Image1->resim().size(), QImage::fromData(gercek).size());
        EXPECT_EQ(sonra.T, "20");
        EXPECT_TRUE(sonra.Q.isEmpty() && sonra.V.isEmpty() && sonra.D.isEmpty() && sonra.sonuc.isEmpty());
        EXPECT_EQ(sonra.hucreler.join(""), "");
        EXPECT_FALSE(ui.KanalCapi->isEnabled());
        EXPECT_EQ(ui.Label11->text(), U(urun.Baslik));

        kayit.hatalar.clear();
        QDir::setCurrent(kProgramKlasoru);
    }
}

// YAZDIR prints the picture the window shows, whatever has become of its file
// since it was shown.
TEST_F(DusmancaResimTest, YazdirPrintsThePictureShownWhateverBecomesOfItsFile)
{
    const Urun& urun = UrunTablosu[3];
    const QByteArray gercek = GercekResim(urun);
    const QByteArray baska = GercekResim(UrunTablosu[5]);
    ASSERT_FALSE(gercek.isEmpty() || baska.isEmpty());
    const QImage gosterilen = QImage::fromData(gercek).convertToFormat(QImage::Format_RGB32);
    const std::pair<const char*, Hazirlik> durumlar[] = {
        {"another picture", [&](const QString& y, const QByteArray&) { Icerik(y, baska); }},
        {"not a picture", [](const QString& y, const QByteArray&) { Icerik(y, "GIF89a"); }},
        {"cut short", [](const QString& y, const QByteArray& g) { Icerik(y, g.left(200)); }},
        {"removed", [](const QString& y, const QByteArray&) { QFile::remove(y); }},
    };
    for (const auto& [ad, hazirla] : durumlar) {
        SCOPED_TRACE(ad);
        QTemporaryDir calisma;
        ASSERT_TRUE(calisma.isValid() && QDir::setCurrent(calisma.path()));
        const QString yol = QDir::current().absoluteFilePath("imaj/" + DosyaAdi(urun));
        Icerik(yol, gercek);
        Tikla(ui.UrunDugmeleri[3]);
        ASSERT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();

        hazirla(yol, gercek);
        f->suiButton4Click();
        EXPECT_EQ(f->form3()->degerler().Image1, gosterilen);
        if (f->form3()->onizleme())
            f->form3()->onizleme()->close();
        QDir::setCurrent(kProgramKlasoru);
    }
}

// A JPEG cut inside its compressed data still has a complete header: Qt's
// decoder fills the missing rows and the picture is taken. What is asserted is
// that such a picture is a real one (not null, the full size), the selection
// completes and nothing is reported.
TEST_F(DusmancaResimTest, AJpegCutInItsDataIsShownAsFarAsItGoes)
{
    const Urun& urun = UrunTablosu[3];
    const QByteArray gercek = GercekResim(urun);
    ASSERT_GT(gercek.size(), 2000);
    QTemporaryDir calisma;
    ASSERT_TRUE(QDir::setCurrent(calisma.path()));
    QDir().mkpath("imaj");
    ASSERT_TRUE(DosyaYaz("imaj/" + DosyaAdi(urun), gercek.left(gercek.size() / 2)));

    ui.HavaDebisi->setText("1000");
    Tikla(ui.UrunDugmeleri[3]);
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();
    EXPECT_FALSE(ui.Image1->pixmap().isNull());
    EXPECT_EQ(ui.Image1->resim().size(), QImage::fromData(gercek).size());
    EXPECT_TRUE(ui.HavaDebisi->text().isEmpty());
    EXPECT_EQ(ui.Sicaklik->text(), "20");
}

// The first product's picture is decoded while the window is being built.
// Whatever happens to the file before the window first shows, the window
// shows what a read at that moment gives: the new picture, or the error.
TEST(OnceOkunanResim, IsTakenOnlyFromTheUnchangedFile)
{
    const QByteArray zedazir = GercekResim(UrunTablosu[0]);
    const QByteArray baska = GercekResim(UrunTablosu[3]);
    ASSERT_FALSE(zedazir.isEmpty());
    ASSERT_NE(QImage::fromData(zedazir), QImage::fromData(baska));
    const QString yol = "imaj/" + DosyaAdi(UrunTablosu[0]);
    struct Durum {
        const char* ad;
        bool bastaVar;                  // the file when the window is built
        std::function<void()> degistir; // then, before it shows
        QByteArray gorunen;             // the picture shown, or
        const char* hata;               // the end of the error
    } durumlar[] = {
        {"unchanged", true, [] {}, zedazir, nullptr},
        {"another picture", true, [&] { DosyaYaz(yol, baska); }, baska, nullptr},
        {"not a picture", true, [&] { DosyaYaz(yol, "GIF89a"); }, {}, kResimDegil},
        {"removed", true, [&] { QFile::remove(yol); }, {}, kYok},
        {"put there later", false, [&] { DosyaYaz(yol, zedazir); }, zedazir, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir calisma;
        const CalismaKlasoru klasor(calisma.path());
        ASSERT_TRUE(klasor.tamam());
        QFile::copy(kProgramKlasoru + "/havatur.csv", "havatur.csv");
        QFile::copy(kProgramKlasoru + "/havaen.csv", "havaen.csv");
        QDir().mkpath("imaj");
        if (d.bastaVar) {
            ASSERT_TRUE(DosyaYaz(yol, zedazir));
        }
        KayitciIleti kayit;
        IletiGosterici* eski = ileti::GostericiAta(&kayit);
        {
            Orva orva = OrvaKur();
            QTest::qWait(50); // let the early read finish first
            d.degistir();
            orva.Form1->show();
            QApplication::processEvents();
            if (d.hata) {
                ASSERT_EQ(kayit.hatalar.size(), 1);
                EXPECT_TRUE(kayit.hatalar[0].contains(U(d.hata))) << kayit.hatalar[0].toStdString();
                EXPECT_TRUE(HesapKontrolleri(orva.Form1.get()).Image1->pixmap().isNull());
            } else {
                EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();
                EXPECT_EQ(HesapKontrolleri(orva.Form1.get()).Image1->resim(),
                          QImage::fromData(d.gorunen).convertToFormat(QImage::Format_RGB32));
            }
        }
        ileti::GostericiAta(eski);
    }
}
