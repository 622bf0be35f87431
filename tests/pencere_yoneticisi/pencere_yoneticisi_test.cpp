// The windows under a real window manager (openbox on Xvfb): where they open,
// where Qt believes they are, pop-ups, dragging and the catalogue's side panel,
// all driven by real pointer events (xdotool) at screen coordinates that the X
// server, not Qt, reports. Each case waits for the manager to frame the window
// and gives generous time; none depends on a race being won.

// Both programs have a Baslangic.h and a TForm1.h: each by its folder.
#include "calculator/Baslangic.h"
#include "tests/calculator/HesapKontrolleri.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "calculator/KomutDugmesi.h"
#include "catalogue/Baslangic.h"
#include "components/Ileti.h"
#include "tests/KayitciIleti.h"
#include "components/Ortala.h"
#include "catalogue/SuiSideChannel.h"
#include "components/TImgBtn.h"
#include "catalogue/TPdf.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace bilesen;

using katalog::TSuiSideChannel;

using namespace hesap;

namespace {

bool GercekPencereYoneticisi()
{
    return !qEnvironmentVariableIsEmpty("ORVA_PENCERE_YONETICISI")
           && QGuiApplication::platformName() == "xcb";
}

#define PENCERE_YONETICISI_GEREKIR()                                                                         \
    if (!GercekPencereYoneticisi())                                                                          \
    GTEST_SKIP() << "needs an X display with a window manager: scripts/pencere-yoneticisi-testi.sh"

QString Xdotool(const QStringList& argumanlar)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumanlar);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Where the X server has the window's top-left corner, in screen pixels.
std::optional<QPoint> XKonumu(QWidget* pencere)
{
    const QString cikti = Xdotool(
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(pencere->winId())});
    int x = -1, y = -1;
    for (const QString& satir : cikti.split(u'\n')) {
        if (satir.startsWith(QLatin1String("X=")))
            x = satir.mid(2).toInt();
        else if (satir.startsWith(QLatin1String("Y=")))
            y = satir.mid(2).toInt();
    }
    if (x < 0 || y < 0)
        return std::nullopt;
    return QPoint(x, y);
}

// Waits until the manager has framed the window and Qt's idea of its place
// agrees with the X server's, or the time is up; returns the X place.
std::optional<QPoint> Yerlesmesini(QWidget* pencere, int ms = 8000)
{
    if (!QTest::qWaitForWindowExposed(pencere, ms))
        return std::nullopt;
    QElapsedTimer sure;
    sure.start();
    std::optional<QPoint> x;
    int ayni = 0;
    while (sure.elapsed() < ms) {
        QTest::qWait(100);
        x = XKonumu(pencere);
        // Settled: three looks in a row that agree.
        ayni = (x && *x == pencere->mapToGlobal(QPoint(0, 0))) ? ayni + 1 : 0;
        if (ayni >= 3)
            break;
    }
    return x;
}

void Fare(const QPoint& ekranda)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(ekranda.x()), QString::number(ekranda.y())});
    QTest::qWait(150);
}

void Tikla(const QPoint& ekranda)
{
    Fare(ekranda);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(200);
}

class PencereYoneticisiTest : public ::testing::Test {
protected:
    void SetUp() override { eski_ = ileti::GostericiAta(&kayit); }
    void TearDown() override { ileti::GostericiAta(eski_); }

    KayitciIleti kayit;
    IletiGosterici* eski_ = nullptr;
};

} // namespace

// Opened several times: each time centred on the free area, and Qt measures
// from the corner the X server has. The show-event move lost this in most
// starts under openbox.
TEST_F(PencereYoneticisiTest, BothWindowsOpenCentredWhereTheWindowSystemHasThem)
{
    PENCERE_YONETICISI_GEREKIR();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        {
            Orva orva = OrvaKur();
            QWidget* f = orva.Form1.get();
            f->show();
            const std::optional<QPoint> x = Yerlesmesini(f);
            ASSERT_TRUE(x.has_value());
            EXPECT_EQ(*x, f->mapToGlobal(QPoint(0, 0)));
            EXPECT_EQ(*x, OrtaKose(AcilisEkrani()->availableGeometry(), f->size()));
        }
        {
            auto k = katalog::KatalogKur();
            k->show();
            const std::optional<QPoint> x = Yerlesmesini(k.get());
            ASSERT_TRUE(x.has_value());
            EXPECT_EQ(*x, k->mapToGlobal(QPoint(0, 0)));
            EXPECT_EQ(*x, OrtaKose(AcilisEkrani()->availableGeometry(), k->size()));
        }
    }
}

// The diameter list, opened by a real click on its arrow, stands under (or
// over) its field, not at the screen's left edge.
TEST_F(PencereYoneticisiTest, TheDiameterListOpensAtItsField)
{
    PENCERE_YONETICISI_GEREKIR();
    Orva orva = OrvaKur();
    TForm1* f = orva.Form1.get();
    const HesapKontrolleri ui(f);
    f->show();
    const std::optional<QPoint> x = Yerlesmesini(f);
    ASSERT_TRUE(x.has_value());
    ui.HavaDebisi->setText("1000");
    const QRect alan(*x + ui.KanalCapi->mapTo(f, QPoint(0, 0)), ui.KanalCapi->size());
    Tikla(QPoint(alan.right() - 6, alan.center().y()));
    QWidget* liste = ui.KanalCapi->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 5000));
    QTest::qWait(200);
    const std::optional<QPoint> listeX = XKonumu(liste);
    ASSERT_TRUE(listeX.has_value());
    EXPECT_NEAR(listeX->x(), alan.left(), 2);
    const bool altinda = std::abs(listeX->y() - alan.bottom()) <= 3;
    const bool ustunde = std::abs(listeX->y() + liste->height() - alan.top()) <= 3;
    EXPECT_TRUE(altinda || ustunde) << "list at " << listeX->y() << ", field " << alan.top() << "-"
                                    << alan.bottom();
    ui.KanalCapi->hidePopup();
}

// Near the screen's foot the list opens over its field, at its first entry,
// with nothing chosen; the arrow key puts the entry it reaches into the field
// and Escape gives the empty field back. Real keys, through the list's grab.
TEST_F(PencereYoneticisiTest, AtTheScreensFootTheDiameterListOpensUpwardAtItsFirstEntry)
{
    PENCERE_YONETICISI_GEREKIR();
    Orva orva = OrvaKur();
    TForm1* f = orva.Form1.get();
    const HesapKontrolleri ui(f);
    f->show();
    ASSERT_TRUE(Yerlesmesini(f).has_value());
    // The window's foot on the free area's: the field is 74 pixels above it.
    const QRect serbest = AcilisEkrani()->availableGeometry();
    const QPoint hedef(serbest.left() + 20, serbest.bottom() + 1 - f->height());
    Xdotool({QStringLiteral("windowmove"), QString::number(f->winId()), QString::number(hedef.x()),
             QString::number(hedef.y())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return XKonumu(f) == hedef; }, 5000));
    const std::optional<QPoint> x = Yerlesmesini(f);
    ASSERT_TRUE(x.has_value());
    ui.HavaDebisi->setText("1000");
    const QRect alan(*x + ui.KanalCapi->mapTo(f, QPoint(0, 0)), ui.KanalCapi->size());
    Tikla(QPoint(alan.right() - 6, alan.center().y()));
    QAbstractItemView* liste = ui.KanalCapi->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 5000));
    QTest::qWait(200);
    const std::optional<QPoint> listeX = XKonumu(liste->window());
    ASSERT_TRUE(listeX.has_value());
    EXPECT_NEAR(listeX->y() + liste->window()->height(), alan.top(), 3);
    EXPECT_EQ(liste->indexAt(QPoint(2, 2)).row(), 0);
    EXPECT_FALSE(liste->selectionModel()->hasSelection());

    Xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ui.KanalCapi->currentText() == ui.KanalCapi->itemText(0); }, 3000));
    EXPECT_TRUE(liste->isVisible());
    Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !liste->isVisible(); }, 3000));
    EXPECT_EQ(ui.KanalCapi->currentText(), QString());
}

// A short drag on the free background moves the window with the pointer, as
// the window manager carries it, and Qt follows. The drag starts once the
// pointer has travelled the drag distance (a press alone is a click); the
// manager carries the window from there.
TEST_F(PencereYoneticisiTest, ADragOnTheBackgroundMovesTheWindowByThePointersTravel)
{
    PENCERE_YONETICISI_GEREKIR();
    Orva orva = OrvaKur();
    TForm1* f = orva.Form1.get();
    f->show();
    const std::optional<QPoint> once = Yerlesmesini(f);
    ASSERT_TRUE(once.has_value());
    // Free background beside the brand logo.
    const QPoint tutma = *once + QPoint(400, 60);
    const QPoint yol(60, 40);
    Fare(tutma);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(150);
    for (int adim = 1; adim <= 6; ++adim)
        Fare(tutma + yol * adim / 6);
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(300);
    const std::optional<QPoint> sonra = Yerlesmesini(f);
    ASSERT_TRUE(sonra.has_value());
    const int baslama = QApplication::startDragDistance() * 2;
    EXPECT_LE((*sonra - (*once + yol)).manhattanLength(), baslama)
        << "moved to " << sonra->x() << "," << sonra->y();
    EXPECT_GE((*sonra - *once).manhattanLength(), yol.manhattanLength() - baslama);
    EXPECT_EQ(*sonra, f->mapToGlobal(QPoint(0, 0)));
}

// The released panel stays open while the pointer is on its buttons, folds
// when the pointer is over the view and opens again on its bar.
TEST_F(PencereYoneticisiTest, TheReleasedSidePanelFollowsTheRealPointer)
{
    PENCERE_YONETICISI_GEREKIR();
    auto k = katalog::KatalogKur();
    const KatalogKontrolleri kp(k.get());
    TSuiSideChannel* yan = kp.suiSideChannel1;
    yan->setDenetimAraligi(150);
    k->show();
    const std::optional<QPoint> x = Yerlesmesini(k.get());
    ASSERT_TRUE(x.has_value());
    auto ekranda = [&](QWidget* w, QPoint p) { return *x + w->mapTo(k.get(), p); };

    Tikla(ekranda(Raptiye(yan), Raptiye(yan)->rect().center()));
    ASSERT_FALSE(yan->sabit());
    Fare(ekranda(kp.Dugmeler[5], QPoint(100, 10)));
    QTest::qWait(1000);
    EXPECT_TRUE(yan->acik());
    Fare(ekranda(kp.Dugmeler[13], QPoint(30, 10)));
    QTest::qWait(600);
    EXPECT_TRUE(yan->acik());

    Fare(ekranda(kp.Pdf1, QPoint(300, 300)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !yan->acik(); }, 5000));

    k->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(k.get(), 5000));
    Fare(ekranda(yan, QPoint(5, 250)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return yan->acik(); }, 5000));
}

namespace {

// The top-level windows from the bottom of the stack to the top, as the
// manager keeps them.
QList<WId> Yigin()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    p.waitForFinished(20000);
    const QString cikti = QString::fromLocal8Bit(p.readAllStandardOutput());
    QList<WId> pencereler;
    static const QRegularExpression kimlik(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto e = kimlik.globalMatch(cikti.section(u'#', 1)); e.hasNext();)
        pencereler << WId(e.next().captured().toULongLong(nullptr, 16));
    return pencereler;
}

bool Ustunde(QWidget* ust, QWidget* alt)
{
    const QList<WId> y = Yigin();
    const qsizetype u = y.indexOf(ust->winId());
    const qsizetype a = y.indexOf(alt->winId());
    return u >= 0 && a >= 0 && u > a;
}

} // namespace

// The print preview is a window of its own: a click on the calculator puts
// the calculator in front of it, and a second YAZDIR brings the same preview
// to the front again.
TEST_F(PencereYoneticisiTest, AClickOnTheCalculatorPutsThePreviewBehindIt)
{
    PENCERE_YONETICISI_GEREKIR();
    Orva orva = OrvaKur();
    TForm1* f = orva.Form1.get();
    const HesapKontrolleri ui(f);
    f->show();
    const std::optional<QPoint> x = Yerlesmesini(f);
    ASSERT_TRUE(x.has_value());
    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    QPrintPreviewDialog* o = orva.Form3->onizleme();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(Yerlesmesini(o).has_value());
    // Not held above the calculator by the manager.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(o->winId()), QStringLiteral("WM_TRANSIENT_FOR")});
    xprop.waitForFinished(20000);
    EXPECT_FALSE(QString::fromLocal8Bit(xprop.readAllStandardOutput()).contains(QLatin1String("window id")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ustunde(o, f); }, 5000));

    // The preview moved off the calculator's left part, then a click there.
    const QRect ekran = AcilisEkrani()->availableGeometry();
    o->move(ekran.right() - o->frameGeometry().width(), o->y());
    QTest::qWait(500);
    const QPoint bos = *x + QPoint(20, f->height() / 2);
    ASSERT_FALSE(o->frameGeometry().contains(bos)) << "the preview still covers the calculator";
    Tikla(bos);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ustunde(f, o); }, 5000)) << "the calculator came to the front";
    EXPECT_TRUE(o->isVisible());

    QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
    EXPECT_EQ(orva.Form3->onizleme(), o) << "the same preview";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ustunde(o, f); }, 5000)) << "and in front again";
    o->close();
}

// Calculator and catalogue overlapping: the one clicked last has the keys and
// the full-colour title bar; the other's is dimmed, on the screen itself.
TEST_F(PencereYoneticisiTest, OnlyTheActiveWindowsTitleBarIsInFullColour)
{
    PENCERE_YONETICISI_GEREKIR();
    Orva orva = OrvaKur();
    TForm1* f = orva.Form1.get();
    f->show();
    ASSERT_TRUE(Yerlesmesini(f).has_value());
    auto k = katalog::KatalogKur();
    k->show();
    ASSERT_TRUE(Yerlesmesini(k.get()).has_value());
    k->move(f->pos() + QPoint(260, 140));
    const std::optional<QPoint> kx = Yerlesmesini(k.get());
    const std::optional<QPoint> fx = XKonumu(f);
    ASSERT_TRUE(kx && fx);

    // The title bar's colour on the screen beside the caption, half-way
    // down: the active fill is a strong blue, the dimmed one a grey.
    auto doygunluk = [](QPoint ekranda) {
        const QImage im =
            QGuiApplication::primaryScreen()->grabWindow(0, ekranda.x(), ekranda.y(), 1, 1).toImage();
        return im.pixelColor(0, 0).hsvSaturation();
    };
    const QPoint fBaslik = *fx + QPoint(600, 12);
    const QPoint kBaslik = *kx + QPoint(k->width() - 160, 15);

    Tikla(*kx + KatalogKontrolleri(k.get()).Pdf1->mapTo(k.get(), QPoint(200, 300)));
    ASSERT_TRUE(QTest::qWaitForWindowActive(k.get(), 5000));
    QTest::qWait(300);
    EXPECT_GT(doygunluk(kBaslik), 150);
    EXPECT_LT(doygunluk(fBaslik), 110);

    Tikla(*fx + QPoint(100, 200)); // the product picture, left of the catalogue
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    QTest::qWait(300);
    EXPECT_GT(doygunluk(fBaslik), 150);
    EXPECT_LT(doygunluk(kBaslik), 110);
}
