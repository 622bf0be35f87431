// The catalogue window driven as a user drives it, headless: what each button
// asks the document view for, the buttons' pictures under the pointer, the
// layout at opening and after a resize, the folding side panel and the skin.
// Messages are recorded instead of shown.

#include "tests/catalogue/AcilisBekle.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "tests/KayitciIleti.h"
#include "catalogue/Baslangic.h"
#include "catalogue/Cizimler.h"
#include "components/Ileti.h"
#include "components/Ortala.h"
#include "catalogue/KatalogTablosu.h"
#include "tests/QtYazdir.h"
#include "components/SuiForm.h"
#include "catalogue/SuiSideChannel.h"
#include "catalogue/TForm1.h"
#include "components/TImgBtn.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"
#include "components/Utf8.h"
#include "components/Tema.h"
#include "engine/Urunler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <unistd.h>

using namespace bilesen;

using katalog::TForm1;
using katalog::TPdf;
using katalog::TSuiSideChannel;

namespace {

using testdestegi::Yer;

using bilesen::U;

// Where the window is, relative to the window (not to its parent).
bool AcikPencereVar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            return true;
    return false;
}

class PencereTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eskiIleti_ = ileti::GostericiAta(&kayit);
        eskiImlec_ = QCursor::pos();
        f = katalog::KatalogKur(QStringLiteral("/yok/orva.sui"), QStringLiteral(ORVA_BIN_DIR));
        ui = KatalogKontrolleri(f.get());
        istekler = std::make_unique<QSignalSpy>(ui.Pdf1, &TPdf::acilmasiIstendi);
        SureyiUzat(ui.Pdf1);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        ASSERT_TRUE(AcilisiBekle(ui.Pdf1));
    }
    void TearDown() override
    {
        istekler.reset();
        f.reset();
        QCursor::setPos(eskiImlec_);
        ileti::GostericiAta(eskiIleti_);
        QDir::setCurrent(QStringLiteral(ORVA_BIN_DIR));
    }

    QString SonIstek() const { return istekler->isEmpty() ? QString() : istekler->last().at(0).toString(); }
    TImgBtn* Dugme(const char* ad) const { return f->findChild<TImgBtn*>(QLatin1String(ad)); }
    // A click as the mouse makes it, through the window; then the view's
    // answer, should the click have asked for a document.
    void Tikla(QWidget* w)
    {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, Yer(w).center());
        ASSERT_TRUE(AcilisiBekle(ui.Pdf1));
    }
    void Etkinlestir()
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }

    KayitciIleti kayit;
    std::unique_ptr<TForm1> f;
    KatalogKontrolleri ui; // f's parts
    std::unique_ptr<QSignalSpy> istekler;

private:
    IletiGosterici* eskiIleti_ = nullptr;
    QPoint eskiImlec_;
};

struct Satir {
    const char* dugme;
    const char* ipucu; // null: none
    const char* yol;
};

// The catalogue's entries as the user meets them, top to bottom.
const Satir kSatirlar[] = {
    {"a1", "ZEDAZIR", "pdf/zedazir.pdf"},
    {"a4", "VAZORAD-ARU", "pdf/vazorad-aru.pdf"},
    {"a6", "DEZOZURE-VOR", "pdf/sonoorva.pdf"},
    {"a7", "DODORUVO", "pdf/dodoruvo.pdf"},
    {"a9", "ZIROVIZ-EZOV", "pdf/dodoruvo.pdf"},
    {"a13", "DAVUVURAZ", "pdf/davuvuraz.pdf"},
    {"a11", "DAREROR ", "pdf/dareror.pdf"},
    {"a12", "VADURUZ-EVO", "pdf/dareror.pdf"},
    {"a2", "RIZODAVAD-EZERI", "pdf/white.pdf"},
    {"a5", "ZUDEZERUZ-AZEVI", "pdf/black.pdf"},
    {"ImgBtn1", "DOVAVUVAV-ERIDADIVORA", "pdf/transparent.pdf"},
    {"a14", "VOVOREZI", "pdf/vovorezi.pdf"},
    {"montaj", nullptr, "pdf/montaj.pdf"},
    {"connector", nullptr, "pdf/connector.pdf"},
};

} // namespace

TEST_F(PencereTest, FirstShowingAsksForTheStartUpDocumentOnce)
{
    ASSERT_EQ(istekler->count(), 1);
    EXPECT_EQ(SonIstek(), "pdf/zedazir.pdf");
    EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(f->windowTitle(), U("ORVA Ürün Kataloğu"));
    // No application title of its own.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), f->windowTitle());
    f->hide();
    f->show();
    EXPECT_EQ(istekler->count(), 1);
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
}

// The printing libraries and the TLS stack they bring are opened on the
// first print, not when the window opens: they cost every start some 5 ms
// and 4 MB.
TEST_F(PencereTest, OpensWithoutThePrintingLibraries)
{
    ORVA_BASKI_KITAPLIKLARI_BAGLIYSA_ATLA();
    ASSERT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    for (const char* ad : {"libcups.", "libqpdf.", "libgnutls."})
        EXPECT_FALSE(testdestegi::KitaplikYuklu(ad)) << ad;
}

// Each row: its button's name, tooltip, pointer and what a click and its
// row's handler ask for, exactly as written (relative, forward slash).
TEST_F(PencereTest, EveryButtonAsksForItsRowsDocument)
{
    int beklenen = 1;
    for (std::size_t i = 0; i < std::size(kSatirlar); ++i) {
        const Satir& s = kSatirlar[i];
        SCOPED_TRACE(s.dugme);
        TImgBtn* d = Dugme(s.dugme);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d, ui.Dugmeler[i]);
        EXPECT_EQ(d->toolTip(), s.ipucu ? U(s.ipucu) : QString());
        EXPECT_EQ(d->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(d->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(d->supported());

        Tikla(d);
        EXPECT_EQ(istekler->count(), ++beklenen);
        EXPECT_EQ(SonIstek(), U(s.yol));
        EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);

        f->DugmeClick(static_cast<int>(i));
        EXPECT_EQ(istekler->count(), ++beklenen);
        EXPECT_EQ(SonIstek(), U(s.yol));
    }
    // The product rows' tooltips are the products' names.
    for (int i = 0; i < orva::kUrunSayisi; ++i)
        EXPECT_EQ(ui.Dugmeler[std::size_t(i)]->toolTip(), U(orva::UrunTablosu[std::size_t(i)].Ad));
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
}

TEST_F(PencereTest, ASecondClickAsksAgain)
{
    Tikla(Dugme("a1"));
    Tikla(Dugme("a1"));
    Tikla(Dugme("a9"));
    Tikla(Dugme("a9"));
    QStringList yollar;
    for (const QList<QVariant>& istek : *istekler)
        yollar << istek.at(0).toString();
    EXPECT_EQ(yollar, QStringList({"pdf/zedazir.pdf", "pdf/zedazir.pdf", "pdf/zedazir.pdf",
                                   "pdf/dodoruvo.pdf", "pdf/dodoruvo.pdf"}));
}

// From another working folder the paths stay as written and resolve there; a
// missing or damaged document gets no message from the window, only the
// view's own words, and the next click works.
TEST_F(PencereTest, MissingOrDamagedDocumentShowsNoMessageAndTheNextClickOpens)
{
    QTemporaryDir dizin;
    ASSERT_TRUE(QDir(dizin.path()).mkpath(QStringLiteral("pdf")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf"), dizin.filePath("pdf/zedazir.pdf")));
    {
        QFile bozuk(dizin.filePath(QStringLiteral("pdf/white.pdf")));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("%PDF-1.4\nbu bir belge degil\n");
    }
    ASSERT_TRUE(QDir::setCurrent(dizin.path()));

    Tikla(Dugme("a5"));
    EXPECT_EQ(SonIstek(), "pdf/black.pdf");
    EXPECT_EQ(ui.Pdf1->iletiMetni(), U("Belge açılamadı: pdf/black.pdf\ndosya bulunamadı"));
    EXPECT_FALSE(AcikPencereVar());

    Tikla(Dugme("a2"));
    EXPECT_EQ(SonIstek(), "pdf/white.pdf");
    EXPECT_EQ(ui.Pdf1->iletiMetni(), U("Belge açılamadı: pdf/white.pdf\ndosya bozuk veya PDF değil"));

    Tikla(Dugme("a1"));
    EXPECT_EQ(SonIstek(), "pdf/zedazir.pdf");
    EXPECT_TRUE(ui.Pdf1->iletiMetni().isEmpty());
    EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(Gorunum(ui.Pdf1)->isVisible());
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
    EXPECT_FALSE(AcikPencereVar());
}

// A sheet the user may not read: the view's own words, no message box, and
// the next click opens. Root reads every file, so it needs another user.
TEST_F(PencereTest, UnreadableDocumentShowsNoMessageAndTheNextClickOpens)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dizin;
    ASSERT_TRUE(QDir(dizin.path()).mkpath(QStringLiteral("pdf")));
    for (const char* ad : {"pdf/zedazir.pdf", "pdf/dodoruvo.pdf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_BIN_DIR "/") + QLatin1String(ad),
                                dizin.filePath(QLatin1String(ad))));
    ASSERT_TRUE(QFile::setPermissions(dizin.filePath(QStringLiteral("pdf/dodoruvo.pdf")), {}));
    ASSERT_TRUE(QDir::setCurrent(dizin.path()));

    Tikla(Dugme("a7"));
    EXPECT_EQ(SonIstek(), "pdf/dodoruvo.pdf");
    const QStringList satirlar = ui.Pdf1->iletiMetni().split(QLatin1Char('\n'));
    ASSERT_EQ(satirlar.size(), 2) << ui.Pdf1->iletiMetni().toStdString();
    EXPECT_EQ(satirlar[0], U("Belge açılamadı: pdf/dodoruvo.pdf"));
    EXPECT_EQ(satirlar[1], U("dosya okunamadı"));
    EXPECT_FALSE(Gorunum(ui.Pdf1)->isVisible());
    EXPECT_FALSE(AcikPencereVar());

    Tikla(Dugme("a1"));
    EXPECT_TRUE(ui.Pdf1->iletiMetni().isEmpty());
    EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(Gorunum(ui.Pdf1)->isVisible());
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
    EXPECT_FALSE(AcikPencereVar());
}

// An error raised while a request is handled reaches the general error
// display once; the window goes on.
TEST_F(PencereTest, AnErrorInARequestGoesToTheGeneralErrorDisplay)
{
    auto baglanti = QObject::connect(ui.Pdf1, &TPdf::acilmasiIstendi, f.get(),
                                     [](const QString&) { throw std::runtime_error("Access violation"); });
    Tikla(Dugme("a4"));
    EXPECT_EQ(kayit.hatalar, QStringList{"Access violation"});
    QObject::disconnect(baglanti);
    Tikla(Dugme("a6"));
    EXPECT_EQ(SonIstek(), "pdf/sonoorva.pdf");
    EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(kayit.hatalar.size(), 1);
}

// The pictures under a real pointer: the highlight on entering, the normal one
// on leaving even with the button held, and a release elsewhere opens nothing.
TEST_F(PencereTest, ButtonsShowTheHighlightUnderThePointerAndReleaseElsewhereOpensNothing)
{
    Etkinlestir();
    TImgBtn* d = Dugme("a7");
    const QImage normal =
        QPixmap::fromImage(katalog::cizim::KatalogDugmesi(QStringLiteral("DODORUVO"), false)).toImage();
    const QImage vurgu =
        QPixmap::fromImage(katalog::cizim::KatalogDugmesi(QStringLiteral("DODORUVO"), true)).toImage();
    auto resim = [&] { return d->grab().toImage().convertToFormat(normal.format()); };
    EXPECT_EQ(resim(), normal);

    QTest::mouseMove(d, QPoint(100, 10));
    EXPECT_TRUE(d->isOver());
    EXPECT_EQ(resim(), vurgu);

    QWindow* w = f->windowHandle();
    const QPoint ic = Yer(d).center();
    const QPoint dis = Yer(ui.Pdf1).center();
    QTest::mousePress(w, Qt::LeftButton, {}, ic);
    EXPECT_EQ(resim(), vurgu); // pressed looks like hovered
    QTest::mouseMove(w, dis);
    EXPECT_TRUE(d->isPressed());
    EXPECT_EQ(resim(), normal);
    QTest::mouseRelease(w, Qt::LeftButton, {}, dis);
    EXPECT_FALSE(d->isPressed());
    EXPECT_EQ(istekler->count(), 1); // only the start-up request
    EXPECT_EQ(resim(), normal);

    // And a press elsewhere released on the button is no click either.
    QTest::mousePress(w, Qt::LeftButton, {}, dis);
    QTest::mouseMove(w, ic);
    QTest::mouseRelease(w, Qt::LeftButton, {}, ic);
    EXPECT_EQ(istekler->count(), 1);
}

TEST_F(PencereTest, OpeningLayout)
{
    EXPECT_EQ(f->size(), QSize(836, 644));
    EXPECT_NE(f->minimumSize(), f->maximumSize()); // resizable
    EXPECT_EQ(f->pos(), OrtaKose(f->screen()->geometry(), f->size()));

    struct Beklenen {
        const QWidget* w;
        QRect yer;
    };
    const Beklenen kutular[] = {
        {ui.suiForm1, {0, 0, 836, 644}},         {ui.suiSideChannel1, {0, 31, 244, 594}},
        {ui.suiImagePanel1, {13, 62, 228, 560}}, {ui.suiImagePanel2, {13 + 27, 62 + 363, 163, 70}},
        {ui.Pdf1, {244, 31, 592, 594}},          {ui.suiStatusBar1, {0, 625, 836, 19}},
    };
    for (const Beklenen& b : kutular)
        EXPECT_EQ(Yer(b.w), b.yer) << b.w->objectName().toStdString();

    for (int i = 0; i < katalog::kSatirSayisi; ++i) {
        const QPoint yer = i < 12 ? QPoint(9, 25 + 21 * i) : QPoint(10, i == 12 ? 280 : 304);
        EXPECT_EQ(ui.Dugmeler[std::size_t(i)]->geometry(), QRect(yer, QSize(206, 21))) << i + 1;
        EXPECT_EQ(ui.Dugmeler[std::size_t(i)]->parentWidget(), ui.suiImagePanel1);
    }

    // The pin at the right end of the top strip.
    const QRect pin = Raptiye(ui.suiSideChannel1)->geometry();
    EXPECT_EQ(pin.size(), QSize(20, 16));
    EXPECT_GE(pin.left(), 244 - 20 - 8);
    EXPECT_LE(pin.right(), 243);
    EXPECT_GE(pin.top(), 0);
    EXPECT_LE(pin.bottom(), 30);

    // The logo unscaled, its last row cut by the 70-pixel area.
    EXPECT_FALSE(ui.suiImagePanel2->hasScaledContents());
    EXPECT_EQ(ui.suiImagePanel2->pixmap().size(), QSize(163, 71));
    EXPECT_EQ(ui.suiImagePanel2->grab().toImage().convertToFormat(QImage::Format_RGB32),
              QPixmap::fromImage(katalog::cizim::AileLogosu())
                  .toImage()
                  .copy(0, 0, 163, 70)
                  .convertToFormat(QImage::Format_RGB32));

    // The button panel's own colour, between the buttons and the logo.
    EXPECT_EQ(ui.suiImagePanel1->grab().toImage().pixelColor(4, 340), QColor(33, 44, 53));

    // The status bar's one panel: the maker's address.
    const QLabel* adres = ui.suiStatusBar1->findChild<QLabel*>();
    ASSERT_NE(adres, nullptr);
    EXPECT_EQ(adres->text(), "www.veldra.com.tr");

    // The skinned frame: maximise button and rounded top corners.
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(ui.suiForm1->findChild<QAbstractButton*>(QStringLiteral("buyutDugmesi")), nullptr);
    EXPECT_EQ(ui.suiForm1->baslikYuksekligi(), 31);
    EXPECT_FALSE(f->mask().contains(QPoint(0, 0)));
}

TEST_F(PencereTest, ResizingChangesOnlyTheView)
{
    const QRect butonlar = ui.Dugmeler[13]->geometry();
    for (const QSize boyut : {QSize(1000, 700), QSize(720, 540), QSize(836, 644)}) {
        SCOPED_TRACE(boyut.width());
        f->resize(boyut);
        const int w = boyut.width();
        const int h = boyut.height();
        EXPECT_EQ(Yer(ui.suiSideChannel1), QRect(0, 31, 244, h - 50));
        EXPECT_EQ(Yer(ui.Pdf1), QRect(244, 31, w - 244, h - 50));
        EXPECT_EQ(Yer(ui.suiStatusBar1), QRect(0, h - 19, w, 19));
        EXPECT_EQ(Yer(ui.suiImagePanel1), QRect(13, 62, 228, h - 84));
        EXPECT_EQ(ui.Dugmeler[13]->geometry(), butonlar);
    }
}

// Released pin: the check folds the panel once the pointer is outside; the
// pointer on the bar of the active window opens it at once; the pin keeps it.
TEST_F(PencereTest, SidePanelFoldsWhenReleasedAndOpensOnTheBar)
{
    TSuiSideChannel* yan = ui.suiSideChannel1;
    yan->setDenetimAraligi(20);
    Etkinlestir();
    EXPECT_TRUE(yan->acik());
    EXPECT_TRUE(yan->sabit());
    EXPECT_FALSE(yan->denetimSuruyor());
    // The pin's tool tip says what a click would do.
    EXPECT_EQ(Raptiye(yan)->toolTip(), U(katalog::metin::kRaptiyeCozIpucu));

    // Released with the pointer on the buttons: it stays open.
    QTest::mouseClick(Raptiye(yan), Qt::LeftButton);
    EXPECT_FALSE(yan->sabit());
    EXPECT_EQ(Raptiye(yan)->toolTip(), U(katalog::metin::kRaptiyeIpucu));
    EXPECT_TRUE(yan->denetimSuruyor());
    QTest::mouseMove(ui.Dugmeler[5], QPoint(20, 10));
    QTest::qWait(100);
    EXPECT_TRUE(yan->acik());

    // Pointer out over the view: folded to the bar, the view takes the width.
    QTest::mouseMove(ui.Pdf1, QPoint(300, 300));
    QTRY_VERIFY_WITH_TIMEOUT(!yan->acik(), 1000);
    EXPECT_EQ(Yer(yan), QRect(0, 31, 10, 594));
    EXPECT_EQ(Yer(ui.Pdf1), QRect(10, 31, 826, 594));
    EXPECT_FALSE(Raptiye(yan)->isVisible());
    EXPECT_FALSE(yan->denetimSuruyor());

    // Onto the bar: open again at once, the checks running again.
    QTest::mouseMove(yan, QPoint(6, 300));
    EXPECT_TRUE(yan->acik());
    EXPECT_EQ(Yer(yan).width(), 244);
    EXPECT_EQ(Yer(ui.Pdf1), QRect(244, 31, 592, 594));
    EXPECT_TRUE(Raptiye(yan)->isVisible());
    EXPECT_TRUE(yan->denetimSuruyor());

    // Pinned again: it stays open with the pointer away.
    QTest::mouseClick(Raptiye(yan), Qt::LeftButton);
    EXPECT_TRUE(yan->sabit());
    EXPECT_EQ(Raptiye(yan)->toolTip(), U(katalog::metin::kRaptiyeCozIpucu));
    QTest::mouseMove(ui.Pdf1, QPoint(300, 300));
    QTest::qWait(100);
    EXPECT_TRUE(yan->acik());
    EXPECT_FALSE(yan->denetimSuruyor());
}

TEST_F(PencereTest, FoldedBarOpensOnlyForTheActiveWindow)
{
    TSuiSideChannel* yan = ui.suiSideChannel1;
    yan->setDenetimAraligi(20);
    Etkinlestir();
    QTest::mouseClick(Raptiye(yan), Qt::LeftButton);
    QTest::mouseMove(ui.Pdf1, QPoint(300, 300));
    QTRY_VERIFY_WITH_TIMEOUT(!yan->acik(), 1000);

    QWidget baska;
    baska.setGeometry(900, 700, 50, 50);
    baska.show();
    baska.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
    QTest::mouseMove(yan, QPoint(6, 200));
    EXPECT_FALSE(yan->acik());

    Etkinlestir();
    QTest::mouseMove(yan, QPoint(5, 210));
    EXPECT_TRUE(yan->acik());
}

// The skin: a theme beside the program colours the side panel and the status
// bar; with none anywhere the built-in look, and no message either way.
TEST(KatalogTemasi, ThemeBesideTheProgramElseTheBuiltInLookWithoutAMessage)
{
    KayitciIleti kayit;
    IletiGosterici* eski = ileti::GostericiAta(&kayit);
    QTemporaryDir bos;
    QTemporaryDir program;
    {
        QFile sui(program.filePath(QStringLiteral("orva.sui")));
        ASSERT_TRUE(sui.open(QIODevice::WriteOnly));
        sui.write("yanPanelZemin = #123456\ndurumCubuguZemin = #654321\n");
    }
    struct Durum {
        QString programKlasoru;
        QColor yanPanel;
        QColor durumCubugu;
    };
    const Tema varsayilan = Tema::Varsayilan();
    const Durum durumlar[] = {
        {bos.path(), varsayilan.yanPanelZemin, varsayilan.durumCubuguZemin},
        {program.path(), QColor(0x12, 0x34, 0x56), QColor(0x65, 0x43, 0x21)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.programKlasoru.toStdString());
        auto f = katalog::KatalogKur(QStringLiteral("/yok/Katalog/orva.sui"), d.programKlasoru);
        const KatalogKontrolleri ui(f.get());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        // Beside the button panel, below the top strip: the panel's own fill.
        EXPECT_EQ(ui.suiSideChannel1->grab().toImage().pixelColor(242, 200), d.yanPanel);
        EXPECT_EQ(ui.suiStatusBar1->grab().toImage().pixelColor(600, 10), d.durumCubugu);
        // The button panel keeps the design's colour whatever the theme.
        EXPECT_EQ(ui.suiImagePanel1->grab().toImage().pixelColor(4, 340), QColor(33, 44, 53));
    }
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
    ileti::GostericiAta(eski);
}
