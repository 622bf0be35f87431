// The start-up sheet's first page drawn ahead (OnCizim): only the bytes of a
// sheet the build wrote reach the PDF library that way; the view takes the
// picture only for exactly those bytes at exactly the size it draws the page
// at, and shows the same pixels it would have drawn itself; a sheet changed
// on disk goes to the checker as any other. Nothing drawn is kept on disk.

#include "tests/catalogue/AcilisBekle.h"
#include "catalogue/Baslangic.h"
#include "catalogue/BelgeKapisi.h"
#include "tests/catalogue/DusmancaBelgeler.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "catalogue/KatalogMetinleri.h"
#include "catalogue/OnCizim.h"
#include "catalogue/SayfaGorunumu.h"
#include "catalogue/TPdf.h"
#include "components/Tema.h"
#include "tests/TestDestegi.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

using katalog::TPdf;
using namespace bilesen;

namespace {

using testdestegi::Oku;
using testdestegi::Yaz;

const QString kYapimBelgesi = QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf");

// A one-page document written here: a good PDF, but not one the build wrote.
QByteArray YabanciBelge()
{
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    QPainter p(&yazici);
    p.drawText(QRect(0, 0, yazici.width(), yazici.height() / 3), Qt::AlignCenter, QStringLiteral("Sayfa"));
    p.end();
    return veri;
}

// The first page of veri as the view draws it at boyut.
QImage Cizim(const QByteArray& veri, QSize boyut)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    return belge.render(0, boyut);
}

QSizeF IlkSayfaNoktasi(const QByteArray& veri)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    return belge.pagePointSize(0);
}

katalog::SayfaDuzeni Duzen()
{
    return katalog::SayfaGorunumu::Duzen(katalog::Sigdirma::Genislik, QSize(575, 564), 1.0);
}

// Each picture of a page that reaches the view, drawn ahead or by itself.
std::unique_ptr<QSignalSpy> Cizimler(TPdf* v)
{
    return std::make_unique<QSignalSpy>(Gorunum(v), &katalog::SayfaGorunumu::sayfaHazir);
}

QImage Viewport(TPdf* v) { return Gorunum(v)->viewport()->grab().toImage(); }

// The viewport as shown once the view has page 1 in hand.
QImage Gorunen(TPdf* v, QSignalSpy& cizimler)
{
    EXPECT_TRUE(AcilisiBekle(v));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cizimler.isEmpty(); }, 30000));
    return Viewport(v);
}

// What a view of the same size that was given nothing ahead shows for yol.
QImage KendiCizdigi(QSize boyut, const QString& yol)
{
    TPdf v(Tema::Varsayilan());
    SureyiUzat(&v);
    v.resize(boyut);
    v.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
    const auto cizimler = Cizimler(&v);
    v.Ac(yol);
    return Gorunen(&v, *cizimler);
}

} // namespace

// Read and digested for the gate whatever the file is; drawn only when the
// digest is one of the build's own sheets, handed over once, and only for
// the same bytes at the same size. The hostile sheet would hang the library
// if it reached it.
TEST(OnCizim, OnlyTheBuildsOwnSheetIsDrawnAndOnlyForItsBytesAndSize)
{
    QTemporaryDir dizin;
    const QByteArray yapim = Oku(kYapimBelgesi);
    ASSERT_FALSE(yapim.isEmpty());
    const QSize boyut = katalog::CizimBoyutu(IlkSayfaNoktasi(yapim), Duzen());

    struct Durum {
        const char* ad;
        QString yol;
        dosya::Okuma okuma;
        bool cizilir;
    };
    const Durum durumlar[] = {
        {"the build's sheet", kYapimBelgesi, dosya::Okuma::Tamam, true},
        {"the build's sheet and one byte more", Yaz(dizin, "ek.pdf", yapim + '\n'), dosya::Okuma::Tamam,
         false},
        {"a good sheet from elsewhere", Yaz(dizin, "yabanci.pdf", YabanciBelge()), dosya::Okuma::Tamam,
         false},
        {"a page tree containing itself", Yaz(dizin, "agac.pdf", dusmanca::KendiniIcerenAgac()),
         dosya::Okuma::Tamam, false},
        {"nothing there", dizin.filePath(QStringLiteral("yok.pdf")), dosya::Okuma::Yok, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        katalog::OnCizim on(d.yol);
        on.DuzenVer(Duzen());
        const katalog::Okunan& okunan = on.okunan().get();
        ASSERT_EQ(okunan.durum, d.okuma);
        EXPECT_EQ(okunan.veri, Oku(d.yol));
        if (d.okuma == dosya::Okuma::Tamam) {
            EXPECT_EQ(okunan.ozet, QCryptographicHash::hash(Oku(d.yol), QCryptographicHash::Sha256));
        }
        const QImage resim = on.Al(okunan.veri, boyut);
        ASSERT_EQ(!resim.isNull(), d.cizilir);
        if (d.cizilir) {
            EXPECT_EQ(resim, Cizim(yapim, boyut));           // the renderer's very pixels
            EXPECT_TRUE(on.Al(okunan.veri, boyut).isNull()); // handed over once
        }
    }

    // The build's sheet asked for with other bytes or at another size.
    struct Istek {
        const char* ad;
        QByteArray veri;
        QSize boyut;
    };
    const Istek istekler[] = {
        {"one byte more", yapim + '\n', boyut},
        {"a pixel wider", yapim, boyut + QSize(1, 0)},
        {"twice the pixels", yapim, boyut * 2},
    };
    for (const Istek& i : istekler) {
        SCOPED_TRACE(i.ad);
        katalog::OnCizim on(kYapimBelgesi);
        on.DuzenVer(Duzen());
        EXPECT_TRUE(on.Al(i.veri, i.boyut).isNull());
    }
    // No layout ever given: the thread ends without drawing.
    katalog::OnCizim verilmedi(kYapimBelgesi);
    EXPECT_TRUE(verilmedi.Al(yapim, boyut).isNull());
}

// The layout page 1 was last drawn for, remembered in a line of numbers:
// whatever the file holds, the picture handed over is the one for the
// layout given now, and the file then holds that layout. A file that is
// no such line, a pipe, a folder or too large is drawn past without a hang.
TEST(OnCizim, WhateverTheRememberedLayoutThePictureIsTheOneForTheLayoutGiven)
{
    QTemporaryDir dizin;
    const QByteArray yapim = Oku(kYapimBelgesi);
    const katalog::SayfaDuzeni duzen = Duzen();
    const QSize boyut = katalog::CizimBoyutu(IlkSayfaNoktasi(yapim), duzen);
    const QImage beklenen = Cizim(yapim, boyut);
    katalog::SayfaDuzeni baska = duzen;
    baska.alan = QSize(401, 300);
    baska.oran = 2;
    const QString yol = dizin.filePath(QStringLiteral("katalog-acilis"));
    ASSERT_TRUE(katalog::OnCizim::DuzenYaz(yol, duzen));
    const QByteArray dogru = Oku(yol);
    ASSERT_EQ(katalog::OnCizim::DuzenOku(yol), duzen) << dogru.toStdString();
    ASSERT_TRUE(katalog::OnCizim::DuzenYaz(yol, baska));
    const QByteArray yanlis = Oku(yol);
    ASSERT_EQ(katalog::OnCizim::DuzenOku(yol), baska);

    enum class Tur { Dosya, Yok, Boru, Klasor };
    struct Durum {
        const char* ad;
        Tur tur;
        QByteArray icerik;
        bool okunur; // DuzenOku finds a layout in it
    };
    const Durum durumlar[] = {
        {"the layout given", Tur::Dosya, dogru, true},
        {"another layout", Tur::Dosya, yanlis, true},
        {"none yet", Tur::Yok, {}, false},
        {"an empty file", Tur::Dosya, {}, false},
        {"words", Tur::Dosya, "genislik yukseklik\n", false},
        {"a number short", Tur::Dosya, "1 1 578 564 6 6 6 6 3 1.33\n", false},
        {"a viewport too wide to draw", Tur::Dosya, "1 1 99999 564 6 6 6 6 3 1.33 1\n", false},
        {"a fitting that is none", Tur::Dosya, "7 1 578 564 6 6 6 6 3 1.33 1\n", false},
        {"no pixel ratio", Tur::Dosya, "1 1 578 564 6 6 6 6 3 1.33 nan\n", false},
        {"half a pixel", Tur::Dosya, "1 1 578.5 564 6 6 6 6 3 1.33 1\n", false},
        {"a large file", Tur::Dosya, dogru + QByteArray(1 << 20, ' '), false},
        {"a pipe", Tur::Boru, {}, false},
        {"a folder", Tur::Klasor, {}, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(yol);
        QDir(yol).removeRecursively();
        switch (d.tur) {
        case Tur::Dosya: Yaz(dizin, QStringLiteral("katalog-acilis"), d.icerik); break;
        case Tur::Yok: break;
        case Tur::Boru: ASSERT_EQ(mkfifo(QFile::encodeName(yol).constData(), 0600), 0); break;
        case Tur::Klasor: ASSERT_TRUE(QDir().mkpath(yol)); break;
        }
        EXPECT_EQ(katalog::OnCizim::DuzenOku(yol).has_value(), d.okunur);

        {
            katalog::OnCizim on(kYapimBelgesi, yol);
            on.DuzenVer(duzen);
            EXPECT_EQ(on.Al(yapim, boyut), beklenen);
        } // the thread done, the layout remembered
        if (d.tur == Tur::Yok || d.tur == Tur::Dosya)
            EXPECT_EQ(katalog::OnCizim::DuzenOku(yol), duzen) << "the layout given, remembered";
        else
            EXPECT_FALSE(QFileInfo(yol).isFile()) << "what is not a file stays as it is";
    }
}

namespace {

class OnCizimGorunumTest : public ::testing::Test {
protected:
    void SetUp() override { Kur(); }

    // A view of its own, shown, with nothing asked of it yet.
    void Kur()
    {
        cizimler.reset();
        v = std::make_unique<TPdf>(Tema::Varsayilan());
        SureyiUzat(v.get());
        Kapi()->setOnbellekDosyasi(dizin.filePath(QStringLiteral("onbellek")));
        v->resize(kBoyut);
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        cizimler = Cizimler(v.get());
    }

    katalog::BelgeKapisi* Kapi() const { return v->findChild<katalog::BelgeKapisi*>(); }

    static constexpr QSize kBoyut{592, 594};
    QTemporaryDir dizin;
    std::unique_ptr<TPdf> v;
    std::unique_ptr<QSignalSpy> cizimler;
};

} // namespace

// Page 1 drawn ahead reaches the view within the request itself,
// before any paint, and only when the request is for the bytes drawn at the
// size the view has then; otherwise the view draws the page itself. Either
// way the pixels are those the view draws without help.
TEST_F(OnCizimGorunumTest, TheViewTakesThePageDrawnAheadOnlyForTheSameBytesAtItsOwnSize)
{
    struct Durum {
        const char* ad;
        QSize boyut; // the view's size at the request
        QString yol; // asked for after Hazirla(kYapimBelgesi)
        bool alinir;
    };
    const Durum durumlar[] = {
        {"the same sheet at the same size", kBoyut, kYapimBelgesi, true},
        {"the view resized between", QSize(700, 520), kYapimBelgesi, false},
        {"another of the build's sheets", kBoyut, QStringLiteral(ORVA_BIN_DIR "/pdf/dodoruvo.pdf"), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Kur();
        v->Hazirla(kYapimBelgesi);
        v->resize(d.boyut);
        QTest::qWait(1);
        cizimler->clear();
        v->Ac(d.yol);
        EXPECT_EQ(cizimler->count(), d.alinir ? 1 : 0);
        ASSERT_TRUE(AcilisiBekle(v.get()));
        const QImage beklenen = KendiCizdigi(d.boyut, d.yol);
        if (d.alinir) {
            EXPECT_EQ(Viewport(v.get()), beklenen); // as handed over: nothing draws it again
            EXPECT_EQ(cizimler->count(), 1);        // nor was it drawn again
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Viewport(v.get()) == beklenen; }, 30000));
        }
    }
}

// Read for the view while the file was the build's, changed before the
// request: the bytes the request reads are a stranger's and go to the
// checker, here one that cannot be started, so the view says so.
TEST_F(OnCizimGorunumTest, ASheetChangedOnDiskAfterItWasReadGoesToTheChecker)
{
    const QString yol = Yaz(dizin, "zedazir.pdf", Oku(kYapimBelgesi));
    v->Hazirla(yol);
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::Append));
    ASSERT_EQ(dosya.write("\n"), 1);
    dosya.close();
    Yoklayici(Kapi())->setProgram(dizin.filePath(QStringLiteral("yok/katalog-yokla")));

    cizimler->clear();
    v->Ac(yol);
    EXPECT_TRUE(v->aciliyor());
    EXPECT_EQ(cizimler->count(), 0);
    ASSERT_TRUE(AcilisiBekle(v.get()));
    EXPECT_TRUE(v->iletiMetni().endsWith(QString::fromUtf8(katalog::metin::kDenetlenemedi)))
        << v->iletiMetni().toStdString();
}

// The catalogue started as its main starts it, twice: the first page on the
// screen is the one drawn ahead, handed over during the first showing, and
// its pixels are the ones the view draws itself, at the first start and at
// the next, which draws it for the layout the first one remembered. Of
// that, the user's cache folder (where the checker's verdicts are) keeps
// the layout's line of numbers and nothing drawn.
TEST(OnCizimPencere, TheCataloguesFirstPageIsTheOneDrawnAhead)
{
    const QDir onbellek(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                        + QStringLiteral("/orva"));
    QStringList onceki = onbellek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    onceki.removeAll(QStringLiteral("katalog-kararlari"));
    const QString duzenDosyasi = katalog::OnCizim::DuzenDosyasi();
    ASSERT_EQ(QFileInfo(duzenDosyasi).dir(), onbellek);
    QFile::remove(duzenDosyasi);

    for (const char* baslangic : {"the first start", "the next start"}) {
        SCOPED_TRACE(baslangic);
        auto f = katalog::KatalogKur(QStringLiteral("/yok/orva.sui"), QStringLiteral(ORVA_BIN_DIR),
                                     katalog::AcilisCizimi());
        TPdf* const pdf = KatalogKontrolleri(f.get()).Pdf1;
        SureyiUzat(pdf);
        const auto cizimler = Cizimler(pdf);
        f->show();
        EXPECT_EQ(cizimler->count(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        const QImage gorunen = Gorunen(pdf, *cizimler);
        EXPECT_EQ(gorunen, KendiCizdigi(pdf->size(), QString::fromUtf8(katalog::kBaslangicBelgesi)));
        // Painted as handed over: never drawn again.
        QTest::qWait(300);
        EXPECT_EQ(cizimler->count(), 1);
        f.reset();
        EXPECT_TRUE(katalog::OnCizim::DuzenOku(duzenDosyasi).has_value());
        EXPECT_LT(QFileInfo(duzenDosyasi).size(), 100);
    }
    QStringList sonraki = onbellek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    sonraki.removeAll(QStringLiteral("katalog-kararlari"));
    sonraki.removeAll(QFileInfo(duzenDosyasi).fileName());
    EXPECT_EQ(sonraki, onceki) << "a file left behind";
}
