// The start-up sheet's first page drawn ahead (OnCizim): only the bytes of a
// sheet the build wrote reach the PDF library that way; the view takes the
// picture only for exactly those bytes at exactly the size it would ask its
// renderer for, and shows the same pixels it would have drawn itself; a
// sheet changed on disk goes to the checker as any other. The picture kept
// for the next start (ilk_sayfa) comes back only whole, under its key, from
// a regular file.

#include "tests/catalogue/AcilisBekle.h"
#include "catalogue/Baslangic.h"
#include "catalogue/BelgeKapisi.h"
#include "tests/catalogue/DusmancaBelgeler.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "catalogue/KatalogMetinleri.h"
#include "catalogue/OnCizim.h"
#include "catalogue/SayfaOnbellegi.h"
#include "tests/DoluDisk.h"
#include "tests/QtYazdir.h"
#include "catalogue/TPdf.h"
#include "components/Tema.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPdfWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using katalog::TPdf;
using namespace bilesen;

namespace {

const QString kYapimBelgesi = QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf");

QByteArray Oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Yaz(const QTemporaryDir& dizin, const char* ad, const QByteArray& icerik)
{
    QFile f(dizin.filePath(QLatin1String(ad)));
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        ADD_FAILURE() << ad;
    return f.fileName();
}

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

// The first page of veri as the view's renderer draws it at boyut.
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
    katalog::SayfaDuzeni d;
    d.alan = QSize(575, 564);
    d.kenar = QMargins(6, 6, 6, 6);
    d.aralik = 3;
    d.piksel = 96 / 72.0;
    return d;
}

QPdfPageRenderer* Cizici(TPdf* v) { return Gorunum(v)->findChild<QPdfPageRenderer*>(); }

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
    QSignalSpy cizimler(Cizici(&v), &QPdfPageRenderer::pageRendered);
    v.Ac(yol);
    return Gorunen(&v, cizimler);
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
        cizimler = std::make_unique<QSignalSpy>(Cizici(v.get()), &QPdfPageRenderer::pageRendered);
    }

    katalog::BelgeKapisi* Kapi() const { return v->findChild<katalog::BelgeKapisi*>(); }

    static constexpr QSize kBoyut{592, 594};
    QTemporaryDir dizin;
    std::unique_ptr<TPdf> v;
    std::unique_ptr<QSignalSpy> cizimler;
};

} // namespace

// Page 1 drawn ahead reaches the view's page cache within the request itself,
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
            EXPECT_EQ(cizimler->count(), 1);        // nor did the view ask its renderer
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

// The catalogue started as its main starts it: the first page on the screen
// is the one drawn ahead, handed over during the first showing, and its
// pixels are the ones the view draws itself.
TEST(OnCizimPencere, TheCataloguesFirstPageIsTheOneDrawnAhead)
{
    const auto f = katalog::KatalogKur(QStringLiteral("/yok/orva.sui"), QStringLiteral(ORVA_BIN_DIR));
    TPdf* const pdf = KatalogKontrolleri(f.get()).Pdf1;
    SureyiUzat(pdf);
    QSignalSpy cizimler(Cizici(pdf), &QPdfPageRenderer::pageRendered);
    f->show();
    EXPECT_EQ(cizimler.count(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const QImage gorunen = Gorunen(pdf, cizimler);
    EXPECT_EQ(gorunen, KendiCizdigi(pdf->size(), QString::fromUtf8(katalog::kBaslangicBelgesi)));
    // The view painted it from its cache: its renderer was never asked.
    QTest::qWait(300);
    EXPECT_EQ(cizimler.count(), 1);
}

namespace {

QByteArray Bayt(const QImage& resim)
{
    return QByteArray(reinterpret_cast<const char*>(resim.constBits()), resim.sizeInBytes());
}

} // namespace

// Kept and read back pixel for pixel under its key; anything else at the
// name, or the same file under another key, is no picture: damaged, cut
// short, grown, not a file at all. Nothing but a regular file is written,
// and a write that fails (a full disk) leaves the old file as it was.
TEST(IlkSayfaOnbellegi, APictureComesBackOnlyWholeUnderItsKeyFromARegularFile)
{
    namespace ilk = katalog::ilk_sayfa;
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("orva/katalog-ilk-sayfa"));
    const QByteArray yapim = Oku(kYapimBelgesi);
    const QByteArray anahtar =
        ilk::Anahtar(QCryptographicHash::hash(yapim, QCryptographicHash::Sha256), Duzen());
    const QImage resim = Cizim(yapim, katalog::CizimBoyutu(IlkSayfaNoktasi(yapim), Duzen()));
    ASSERT_FALSE(resim.isNull());

    ASSERT_TRUE(ilk::Yaz(yol, anahtar, resim)); // the folder made on the way
    const QImage okunan = ilk::Oku(yol, anahtar);
    EXPECT_EQ(okunan, resim);
    EXPECT_EQ(okunan.format(), resim.format());
    const QByteArray saglam = Oku(yol);

    // What else the key would name: another layout, another sheet.
    katalog::SayfaDuzeni oran2 = Duzen();
    oran2.oran = 2;
    katalog::SayfaDuzeni genis = Duzen();
    genis.alan.rwidth() += 1;
    for (const QByteArray& baska :
         {ilk::Anahtar(QCryptographicHash::hash(yapim, QCryptographicHash::Sha256), oran2),
          ilk::Anahtar(QCryptographicHash::hash(yapim, QCryptographicHash::Sha256), genis),
          ilk::Anahtar(QCryptographicHash::hash(yapim + '\n', QCryptographicHash::Sha256), Duzen())}) {
        EXPECT_NE(baska, anahtar);
        EXPECT_TRUE(ilk::Oku(yol, baska).isNull());
    }

    struct Bozulma {
        const char* ad;
        QByteArray icerik;
    };
    QByteArray piksel = saglam;
    piksel[piksel.size() / 2] = char(piksel[piksel.size() / 2] ^ 0x01);
    QByteArray genislik = saglam;
    genislik.replace(QByteArray::number(resim.width()) + ' ' + QByteArray::number(resim.height()),
                     QByteArray::number(resim.width() - 1) + ' ' + QByteArray::number(resim.height()));
    // A size whose bytes would not fit in any number: refused before it is reckoned.
    QByteArray dev = saglam;
    dev.replace(QByteArray::number(resim.width()) + ' ' + QByteArray::number(resim.height()) + ' '
                    + QByteArray::number(int(resim.format())) + ' '
                    + QByteArray::number(resim.bytesPerLine()),
                "2147483647 2147483647 " + QByteArray::number(int(resim.format())) + " 8589934588");
    QByteArray bicim = saglam;
    bicim.replace(' ' + QByteArray::number(int(resim.format())) + ' ',
                  ' ' + QByteArray::number(int(QImage::Format_Indexed8)) + ' ');
    const Bozulma bozulmalar[] = {
        {"one pixel's bit flipped", piksel},
        {"cut short by a byte", saglam.chopped(1)},
        {"a byte more", saglam + '\0'},
        {"the header alone", saglam.left(256)},
        {"another first line", QByteArray(saglam).replace("ilk sayfa 1", "ilk sayfa 2")},
        {"a narrower picture said", genislik},
        {"a picture too large for any number said", dev},
        {"another format said", bicim},
        {"empty", QByteArray()},
    };
    for (const Bozulma& b : bozulmalar) {
        SCOPED_TRACE(b.ad);
        ASSERT_NE(b.icerik, saglam);
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b.icerik), b.icerik.size());
        f.close();
        EXPECT_TRUE(ilk::Oku(yol, anahtar).isNull());
    }

    // Only pictures of four bytes a pixel are kept.
    EXPECT_FALSE(ilk::Yaz(yol, anahtar, resim.convertToFormat(QImage::Format_RGB888)));
    EXPECT_FALSE(ilk::Yaz(yol, anahtar, QImage()));
    EXPECT_FALSE(ilk::Yaz(QString(), anahtar, resim));

#if defined(Q_OS_UNIX)
    // A pipe at the name is neither read (nothing blocks) nor written into;
    // a link to a file is saved through as every file is (the link stays);
    // a folder stays a folder.
    const QByteArray ad = QFile::encodeName(yol);
    struct stat bilgi {};
    QFile::remove(yol);
    ASSERT_EQ(mkfifo(ad.constData(), 0600), 0);
    EXPECT_TRUE(ilk::Oku(yol, anahtar).isNull());
    EXPECT_FALSE(ilk::Yaz(yol, anahtar, resim));
    ASSERT_EQ(lstat(ad.constData(), &bilgi), 0);
    EXPECT_TRUE(S_ISFIFO(bilgi.st_mode));
    QFile::remove(yol);
    const QString hedef = Yaz(dizin, "hedef", "dokunulmaz");
    ASSERT_TRUE(QFile::link(hedef, yol));
    EXPECT_TRUE(ilk::Yaz(yol, anahtar, resim));
    ASSERT_EQ(lstat(ad.constData(), &bilgi), 0);
    EXPECT_TRUE(S_ISLNK(bilgi.st_mode));
    EXPECT_FALSE(ilk::Oku(hedef, anahtar).isNull());
    QFile::remove(yol);
    ASSERT_TRUE(QDir().mkpath(yol));
    EXPECT_TRUE(ilk::Oku(yol, anahtar).isNull());
    EXPECT_FALSE(ilk::Yaz(yol, anahtar, resim));
    ASSERT_TRUE(QDir(yol).removeRecursively());
#endif

    // A full disk: the write fails and the picture kept before stays whole.
    DoluDisk disk;
    if (disk.tmpfs()) {
        const QString dolu = disk.yol(QStringLiteral("katalog-ilk-sayfa"));
        const QImage kucuk = resim.copy(0, 0, 64, 64);
        ASSERT_TRUE(ilk::Yaz(dolu, anahtar, kucuk));
        ASSERT_TRUE(disk.Doldur());
        EXPECT_FALSE(ilk::Yaz(dolu, anahtar, resim));
        EXPECT_EQ(ilk::Oku(dolu, anahtar), kucuk);
        EXPECT_EQ(disk.Dosyalar(), QStringList{QStringLiteral("katalog-ilk-sayfa")});
    }
}

// The first start renders the page and keeps it; a later start with the
// same sheet and layout takes what is kept, as it is, without rendering; a
// start with another layout, or one that finds the file damaged, renders
// again and keeps the new picture.
TEST(OnCizim, TheFirstPageIsKeptForTheNextStartAndTakenFromThereUnderItsKey)
{
    namespace ilk = katalog::ilk_sayfa;
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("katalog-ilk-sayfa"));
    const QByteArray yapim = Oku(kYapimBelgesi);
    const QByteArray ozet = QCryptographicHash::hash(yapim, QCryptographicHash::Sha256);
    const QSize boyut = katalog::CizimBoyutu(IlkSayfaNoktasi(yapim), Duzen());
    const QImage dogru = Cizim(yapim, boyut);

    const auto baslat = [&](const katalog::SayfaDuzeni& duzen, QSize istenen) {
        katalog::OnCizim on(kYapimBelgesi, yol);
        on.DuzenVer(duzen);
        return on.Al(on.okunan().get().veri, istenen);
    };

    // The first start: rendered, and kept once the thread is done.
    EXPECT_EQ(baslat(Duzen(), boyut), dogru);
    EXPECT_EQ(ilk::Oku(yol, ilk::Anahtar(ozet, Duzen())), dogru);

    // What is kept under the key is what the next start shows: a picture
    // planted there (white) proves the page was not rendered again.
    QImage beyaz(boyut, dogru.format());
    beyaz.fill(Qt::white);
    ASSERT_TRUE(ilk::Yaz(yol, ilk::Anahtar(ozet, Duzen()), beyaz));
    EXPECT_EQ(baslat(Duzen(), boyut), beyaz);

    // Another pixel ratio: another key, rendered and kept anew.
    katalog::SayfaDuzeni oran2 = Duzen();
    oran2.oran = 2;
    const QSize boyut2 = katalog::CizimBoyutu(IlkSayfaNoktasi(yapim), oran2);
    EXPECT_EQ(baslat(oran2, boyut2), Cizim(yapim, boyut2));
    EXPECT_EQ(ilk::Oku(yol, ilk::Anahtar(ozet, oran2)), Cizim(yapim, boyut2));
    EXPECT_TRUE(ilk::Oku(yol, ilk::Anahtar(ozet, Duzen())).isNull());

    // Damaged: rendered again, the sound picture kept in its place.
    QByteArray bozuk = Oku(yol);
    bozuk[bozuk.size() - 1] = char(bozuk[bozuk.size() - 1] ^ 0x10);
    Yaz(dizin, "katalog-ilk-sayfa", bozuk);
    EXPECT_EQ(baslat(oran2, boyut2), Cizim(yapim, boyut2));
    EXPECT_EQ(Bayt(ilk::Oku(yol, ilk::Anahtar(ozet, oran2))), Bayt(Cizim(yapim, boyut2)));

    // No cache file named: rendered, nothing kept anywhere.
    katalog::OnCizim hicbiri(kYapimBelgesi, QString());
    hicbiri.DuzenVer(Duzen());
    EXPECT_EQ(hicbiri.Al(yapim, boyut), dogru);
}
