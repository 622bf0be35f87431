// TSuiForm: the skinned frame on a fixed window laid out in window
// coordinates (the calculator) and on a resizable one (the catalogue).

#include "components/SuiForm.h"

#include <QAbstractButton>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace bilesen;

namespace {

// Bundles a top-level widget with the frame built on it. The unique_ptr owns the window, so the
// struct can only be moved. Returning it by value from Hesap or Katalog moves only the pointer:
// the widget stays where it is on the heap, and f still points at its frame.
struct Pencere {
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    TSuiForm* f = nullptr;

    // Looks the button up by object name among the frame's descendants. It returns null when the
    // frame made no such button, which is how the missing maximise button on the calculator is
    // detected.
    QAbstractButton* dugme(const char* ad) const { return f->findChild<QAbstractButton*>(ad); }
    // Renders the window with all its children into a fresh image on each call, so every grab
    // reflects what has changed since the last one.
    QImage resim() const { return w->grab().toImage(); }
};

// Away from the offscreen pointer, which rests at (10, 10).
const QPoint kYer(100, 80);

// The window that has the keys: its title bar in the active colours.
void Etkinlestir(QWidget* w)
{
    w->activateWindow();
    // An EXPECT and not an ASSERT, so a window that never becomes active is reported but the test
    // still runs its checks.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

// The calculator's settings: a title height of 22 and both flags off. The tests below check that
// this gives no maximise button and no resize grips, unlike Katalog's true, true.
Pencere Hesap(const Tema& tema = Tema::Varsayilan(),
              const TSuiForm::Secenekler& s = {22, false, false, {}, {}, {}, {}})
{
    Pencere p;
    // A fixed size, so the calculator cannot be resized. Its background picture and the pixel
    // checks below assume exactly 842 × 650.
    p.w->setFixedSize(842, 650);
    p.w->setWindowTitle(QStringLiteral("VELDRA - BASINÇ KAYBI HESAP PROGRAMI"));
    p.f = new TSuiForm(p.w.get(), tema, s);
    // Placed at kYer before showing, so the drag and move tests can state expected positions as
    // kYer plus the pointer's offset.
    p.w->move(kYer);
    p.w->show();
    Etkinlestir(p.w.get());
    return p;
}

Pencere Katalog(const Tema& tema = Tema::Varsayilan())
{
    Pencere p;
    // resize and not setFixedSize: this window may be resized and maximised, and the frame is
    // given a 31-pixel title bar.
    p.w->resize(836, 644);
    p.w->setWindowTitle(QStringLiteral("ORVA Ürün Kataloğu"));
    p.f = new TSuiForm(p.w.get(), tema, {31, true, true, {}, {}, {}, {}});
    p.w->move(kYer);
    p.w->show();
    Etkinlestir(p.w.get());
    return p;
}

// Flat, distinct colours, so that pixels tell what was painted.
Tema Duz()
{
    // Both title fills are set to the same colour, so any gradient between them paints one exact
    // colour. Every part gets its own colour, so a count of one colour cannot pick up pixels from
    // another part.
    Tema t = Tema::Varsayilan();
    t.baslikZemin = t.baslikZemin2 = QColor(0, 0, 0x80);
    t.baslikYazi = QColor(0xff, 0, 0xff);
    t.cerceve = QColor(0, 0xff, 0);
    t.pencereZemin = QColor(0x40, 0x40, 0x40);
    t.baslikDugmeVurgu = QColor(0xff, 0xff, 0);
    t.kapatVurgu = QColor(0xff, 0, 0);
    return t;
}

QMouseEvent Fare(QEvent::Type tur, QPoint global)
{
    // No button is held, and the local position is fixed at (5, 5). The system-menu move test
    // expects the window to follow the global position passed here.
    return QMouseEvent(tur, QPointF(5, 5), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

// Counts pixels exactly equal to renk. QRect's right() and bottom() are inclusive, so QRect(0, 0,
// 836, 31) covers 836 × 31 pixels.
int RenkSay(const QImage& im, const QRect& alan, const QColor& renk)
{
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            n += im.pixelColor(x, y) == renk;
    return n;
}

} // namespace

TEST(TSuiForm, MakesTheWindowFramelessAndPlacesTheTitleBarButtons)
{
    const struct {
        const char* ad;
        // The lambdas in the table capture nothing, so each converts to this plain function
        // pointer.
        Pencere (*yap)();
        int baslik;
        bool buyut;
    } durumlar[] = {
        {"calculator", [] { return Hesap(); }, 22, false},
        {"catalogue", [] { return Katalog(); }, 31, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Pencere p = d.yap();
        const Qt::WindowFlags bayrak = p.w->windowFlags();
        EXPECT_TRUE(bayrak.testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(p.w->windowType(), Qt::Window); // not a tool window: it keeps its task bar button
        // The frame covers the whole window, title bar included.
        EXPECT_EQ(p.f->geometry(), p.w->rect());
        EXPECT_EQ(p.f->baslikYuksekligi(), d.baslik);

        QAbstractButton* menu = p.dugme("sistemMenusuDugmesi");
        QAbstractButton* kucult = p.dugme("kucultDugmesi");
        QAbstractButton* buyut = p.dugme("buyutDugmesi");
        QAbstractButton* kapat = p.dugme("kapatDugmesi");
        ASSERT_TRUE(menu && kucult && kapat);
        EXPECT_EQ(buyut != nullptr, d.buyut);

        // The title strip in window coordinates: the full width, and as tall as the expected title
        // height.
        const QRect baslik(0, 0, p.w->width(), d.baslik);
        auto yeri = [&](QAbstractButton* b) { return QRect(b->mapTo(p.w.get(), QPoint()), b->size()); };
        for (QAbstractButton* b : {menu, kucult, kapat}) {
            EXPECT_TRUE(baslik.contains(yeri(b)));
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        }
        // The system-menu box sits at the left end, and the close button within 8 pixels of the
        // right edge.
        EXPECT_LT(yeri(menu).left(), 10);
        EXPECT_GE(yeri(kapat).right(), p.w->width() - 8);
        if (buyut) {
            EXPECT_LT(yeri(kucult).right(), yeri(buyut).left());
            EXPECT_LT(yeri(buyut).right(), yeri(kapat).left());
        } else {
            EXPECT_LT(yeri(kucult).right(), yeri(kapat).left());
        }
        // The content is inset by one pixel on the left, right and bottom for the frame line, and
        // starts under the title bar. For the calculator, 842 × 650 with a title of 22 gives
        // QRect(1, 22, 840, 627).
        EXPECT_EQ(p.f->icerik()->geometry(),
                  QRect(1, d.baslik, p.w->width() - 2, p.w->height() - d.baslik - 1));
    }
}

TEST(TSuiForm, FollowsTheWindowWhenItIsResized)
{
    Pencere p = Katalog();
    p.w->resize(1000, 700);
    // The frame takes the new size without being told. For 1000 × 700 the content becomes 1000 − 2
    // = 998 wide and 700 − 31 − 1 = 668 high.
    EXPECT_EQ(p.f->geometry(), QRect(0, 0, 1000, 700));
    EXPECT_GE(p.dugme("kapatDugmesi")->mapTo(p.w.get(), QPoint()).x(), 1000 - 40);
    EXPECT_EQ(p.f->icerik()->geometry(), QRect(1, 31, 998, 668));
}

TEST(TSuiForm, ThemeTitleHeightWinsOverTheWindowsOwn)
{
    Tema t = Tema::Varsayilan();
    // The calculator's options still ask for 22. The theme's 40 must override that value for the
    // title bar, the content and the buttons alike.
    t.baslikYuksekligi = 40;
    Pencere p = Hesap(t);
    EXPECT_EQ(p.f->baslikYuksekligi(), 40);
    EXPECT_EQ(p.f->icerik()->y(), 40);
    EXPECT_LE(p.dugme("kapatDugmesi")->geometry().bottom(), 40);
}

TEST(TSuiForm, CloseButtonClosesTheWindow)
{
    Pencere p = Hesap();
    QTest::mouseClick(p.dugme("kapatDugmesi"), Qt::LeftButton);
    EXPECT_FALSE(p.w->isVisible());
}

TEST(TSuiForm, MinimiseButtonMinimises)
{
    Pencere p = Hesap();
    QTest::mouseClick(p.dugme("kucultDugmesi"), Qt::LeftButton);
    EXPECT_TRUE(p.w->windowState().testFlag(Qt::WindowMinimized));
}

TEST(TSuiForm, MaximiseButtonAndTitleDoubleClickToggleMaximised)
{
    Pencere p = Katalog();
    QTest::mouseClick(p.dugme("buyutDugmesi"), Qt::LeftButton);
    EXPECT_TRUE(p.w->isMaximized());
    QTest::mouseClick(p.dugme("buyutDugmesi"), Qt::LeftButton);
    EXPECT_FALSE(p.w->isMaximized());

    // (400, 15) lies inside the 31-pixel title bar, so the double-clicks below go to the title
    // strip rather than to the frame directly.
    QWidget* baslik = p.w->childAt(400, 15); // the title bar strip passes it on to the frame
    QTest::mouseDClick(baslik, Qt::LeftButton, {}, QPoint(400, 15));
    EXPECT_TRUE(p.w->isMaximized());
    QTest::mouseDClick(baslik, Qt::LeftButton, {}, QPoint(400, 15));
    EXPECT_FALSE(p.w->isMaximized());

    // Below the title bar a double-click is nothing; without the maximise
    // button neither is one on the title bar.
    QTest::mouseDClick(p.f, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_FALSE(p.w->isMaximized());
    Pencere h = Hesap();
    // (400, 10) is inside the calculator's 22-pixel title bar, so nothing happens only because
    // this window has no maximise button.
    QTest::mouseDClick(h.f, Qt::LeftButton, {}, QPoint(400, 10));
    EXPECT_FALSE(h.w->isMaximized());
}

TEST(TSuiForm, CaptionIsPaintedInTheThemesCaptionColour)
{
    const Tema t = Duz();
    Pencere p = Hesap(t);
    // The caption area runs from just right of the system-menu box to just left of the minimise
    // button, across the whole title height.
    const int sol = p.dugme("sistemMenusuDugmesi")->geometry().right() + 1;
    const int sag = p.dugme("kucultDugmesi")->geometry().left() - 1;
    const QRect yaziAlani(sol, 0, sag - sol, 22);
    EXPECT_GT(RenkSay(p.resim(), yaziAlani, t.baslikYazi), 50);
    // The caption is left-aligned: its start is near the system-menu box.
    EXPECT_GT(RenkSay(p.resim(), QRect(sol, 0, 40, 22), t.baslikYazi), 5);
    // This rectangle starts at row 22 and is 628 rows high, so it reaches the last row, 649. No
    // caption colour may appear anywhere below the title bar.
    EXPECT_EQ(RenkSay(p.resim(), QRect(0, 22, 842, 628), t.baslikYazi), 0);

    p.w->setWindowTitle(QStringLiteral("ORVA"));
    const int kisa = RenkSay(p.resim(), yaziAlani, t.baslikYazi);
    EXPECT_GT(kisa, 5);
    // "ORVA" fits within the first 80 pixels of the caption area, so nothing beyond that point may
    // be painted in the caption colour.
    EXPECT_EQ(RenkSay(p.resim(), QRect(sol + 80, 0, sag - sol - 80, 22), t.baslikYazi), 0);
    p.w->setWindowTitle(QString());
    // An empty title paints no caption at all.
    EXPECT_EQ(RenkSay(p.resim(), yaziAlani, t.baslikYazi), 0);
}

// The calculator's background picture fills the window, its children sit at
// window coordinates, and the title bar stays on top of both.
TEST(TSuiForm, TitleBarAndFrameLineAreDrawnOverBackgroundAndChildren)
{
    const Tema t = Duz();
    QPixmap arkaplan(842, 650);
    arkaplan.fill(Qt::red);
    Pencere p = Hesap(t, {22, false, false, {}, arkaplan, {}, {}});
    // A child created after the frame, so it lies above the frame's other children and overlaps
    // both the 22-pixel title bar and the content.
    auto* ortu = new QWidget(p.f); // a child added later, over the whole window
    ortu->setGeometry(0, 0, 842, 40);
    ortu->setAutoFillBackground(true);
    QPalette pal = ortu->palette();
    pal.setColor(QPalette::Window, Qt::cyan);
    ortu->setPalette(pal);
    ortu->show();

    const QImage im = p.resim();
    // Row 12 is inside both the title bar and the cyan child. Seeing the title fill there shows
    // the title bar is drawn over children added later.
    EXPECT_EQ(im.pixelColor(600, 12), t.baslikZemin);
    EXPECT_EQ(im.pixelColor(600, 30), QColor(Qt::cyan));
    EXPECT_EQ(im.pixelColor(400, 300), QColor(Qt::red));
    // The left column, right column, bottom row and top row are all in the frame colour, as is the
    // left edge beside the title.
    for (QPoint kenar : {QPoint(0, 300), QPoint(841, 300), QPoint(400, 649), QPoint(400, 0), QPoint(0, 10)})
        EXPECT_EQ(im.pixelColor(kenar), t.cerceve) << kenar.x() << "," << kenar.y();
    // A theme without a picture shows its window colour.
    Pencere duz = Hesap(t);
    EXPECT_EQ(duz.resim().pixelColor(400, 300), t.pencereZemin);
}

// The title bar of a window that does not have the keys is dimmed: its own
// inactive colours for fill, caption and glyphs; back when it has them again.
TEST(TSuiForm, TitleBarIsDimmedWhileAnotherWindowHasTheKeys)
{
    Tema t = Duz();
    t.baslikPasifZemin = t.baslikPasifZemin2 = QColor(0x50, 0x50, 0x50);
    t.baslikPasifYazi = QColor(0xa0, 0xa0, 0xa0);
    t.baslikPasifDugme = QColor(0xb0, 0xb0, 0xb0);
    // A near-white glyph colour, distinct from every other colour in the theme, so glyph pixels
    // can be counted on their own.
    t.baslikDugme = QColor(0xfe, 0xfe, 0xfe);
    Pencere p = Katalog(t);
    const int sol = p.dugme("sistemMenusuDugmesi")->geometry().right() + 1;
    const int sag = p.dugme("kucultDugmesi")->geometry().left() - 1;
    const QRect yaziAlani(sol, 0, sag - sol, 31);
    const QRect dugmeler = p.dugme("kucultDugmesi")->geometry().united(p.dugme("kapatDugmesi")->geometry());
    struct Renkler {
        QColor zemin, yazi, dugme;
    };
    const Renkler etkin{t.baslikZemin, t.baslikYazi, t.baslikDugme};
    const Renkler pasif{t.baslikPasifZemin, t.baslikPasifYazi, t.baslikPasifDugme};
    // Checks that the expected set of colours is present in the title bar and that the other set
    // is entirely absent.
    auto bak = [&](const Renkler& r, const Renkler& oteki) {
        const QImage im = p.resim();
        // A point at the right end of the caption area, which a left-aligned caption does not
        // reach, so only the title fill shows there.
        EXPECT_EQ(im.pixelColor(sag - 2, 15), r.zemin);
        EXPECT_GT(RenkSay(im, yaziAlani, r.yazi), 50);
        EXPECT_EQ(RenkSay(im, yaziAlani, oteki.yazi), 0);
        EXPECT_GT(RenkSay(im, dugmeler, r.dugme), 10);
        EXPECT_EQ(RenkSay(im, dugmeler, oteki.dugme), 0);
        EXPECT_EQ(RenkSay(im, QRect(0, 0, 836, 31), oteki.zemin), 0);
    };
    {
        SCOPED_TRACE("active");
        bak(etkin, pasif);
    }
    // A second top-level window. Activating it takes the keys away from the catalogue.
    QWidget baska;
    baska.setGeometry(0, 700, 50, 50);
    baska.show();
    Etkinlestir(&baska);
    {
        SCOPED_TRACE("another window active");
        bak(pasif, etkin);
    }
    Etkinlestir(p.w.get());
    {
        SCOPED_TRACE("active again");
        bak(etkin, pasif);
    }
}

TEST(TSuiForm, TitleButtonsLightUpUnderThePointer)
{
    const Tema t = Duz();
    Pencere p = Katalog(t);
    for (const char* ad : {"kucultDugmesi", "buyutDugmesi", "kapatDugmesi"}) {
        SCOPED_TRACE(ad);
        QAbstractButton* b = p.dugme(ad);
        // The close button lights in its own colour. The minimise and maximise buttons share the
        // title button highlight.
        const QColor vurgu = QByteArray(ad) == "kapatDugmesi" ? t.kapatVurgu : t.baslikDugmeVurgu;
        const QPoint nokta(3, 3);
        // Through the window: the button's face is see-through where it is not lit.
        auto renk = [&] {
            // A 1 × 1 grab of the window, not of the button alone, so where the face is
            // see-through the title fill underneath shows.
            return p.w->grab(QRect(b->mapTo(p.w.get(), nokta), QSize(1, 1))).toImage().pixelColor(0, 0);
        };
        EXPECT_EQ(renk(), t.baslikZemin);
        const QPointF yer(nokta);
        // Offscreen, the pointer never moves, so entering and leaving are sent to the button
        // directly.
        QEnterEvent gir(yer, yer, b->mapToGlobal(yer));
        QCoreApplication::sendEvent(b, &gir);
        EXPECT_EQ(renk(), vurgu);
        QEvent cik(QEvent::Leave);
        QCoreApplication::sendEvent(b, &cik);
        EXPECT_EQ(renk(), t.baslikZemin);
    }
}

// Offscreen the window system moves nothing, so the frame's own drag runs.
// Events go in through the window, so Qt picks the receiver as it does for
// the user's mouse: the widget under the pointer, then the one holding it.

// A background field of the window that hands presses to the frame and
// keeps the moves to itself (they do not reach the frame on their own).
struct Zemin : QWidget {
    TSuiForm* cerceve;
    explicit Zemin(TSuiForm* f) : QWidget(f), cerceve(f) {}
    void mousePressEvent(QMouseEvent* olay) override
    {
        // The press's global position is passed on, so the drag is measured in screen coordinates.
        cerceve->SurukleBasla(olay->globalPosition().toPoint());
    }
    // An empty override leaves the event accepted, so it is not passed on to the parent. The
    // window moving anyway shows the drag does not need moves to reach the frame.
    void mouseMoveEvent(QMouseEvent*) override {}
};

TEST(TSuiForm, SurukleBaslaDragsTheWindowUntilRelease)
{
    Pencere p = Hesap();
    auto* zemin = new Zemin(p.f);
    // The field covers the press point (400, 450) in window coordinates.
    zemin->setGeometry(24, 392, 793, 230);
    zemin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w.get()));
    QWindow* w = p.w->windowHandle();

    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(400, 450));
    QTest::mouseMove(w, QPoint(430, 430));
    // The pointer moved by (30, −20), and the window moved by the same amount.
    EXPECT_EQ(p.w->pos(), kYer + QPoint(30, -20));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(400, 450));
    const QPoint birakilan = p.w->pos();
    // After the release, moving the pointer no longer moves the window.
    QTest::mouseMove(w, QPoint(200, 200));
    EXPECT_EQ(p.w->pos(), birakilan);
}

TEST(TSuiForm, PressAndDragOnTheTitleBarOrFreeBackgroundMovesTheWindow)
{
    // One press in the 22-pixel title bar and one on background with no child over it.
    for (QPoint bas : {QPoint(500, 10), QPoint(400, 200)}) {
        SCOPED_TRACE(bas.y());
        Pencere p = Hesap();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.w.get()));
        QWindow* w = p.w->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, bas);
        QTest::mouseMove(w, bas + QPoint(1, 0)); // within the drag distance: nothing yet
        EXPECT_EQ(p.w->pos(), kYer);
        QTest::mouseMove(w, bas + QPoint(40, 25));
        // Once past the drag distance, the window jumps by the whole offset, including the first
        // pixel.
        EXPECT_EQ(p.w->pos(), kYer + QPoint(40, 25));
        QTest::mouseRelease(w, Qt::LeftButton, {}, bas);
    }
}

TEST(TSuiForm, SystemMenuHasTheWindowCommands)
{
    const struct {
        const char* ad;
        bool buyut;
        QStringList maddeler;
    } durumlar[] = {
        {"calculator", false, {"Geri Yükle", "Taşı...", "Simge Durumuna Küçült", "", "Kapat"}},
        {"catalogue", true, {"Geri Yükle", "Taşı...", "Simge Durumuna Küçült", "Ekranı Kapla", "", "Kapat"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Pencere p = d.buyut ? Katalog() : Hesap();
        QMenu* menu = p.f->sistemMenusu();
        // A press, not a click, opens the menu.
        QTest::mousePress(p.dugme("sistemMenusuDugmesi"), Qt::LeftButton);
        EXPECT_TRUE(menu->isVisible());
        QStringList maddeler;
        for (QAction* a : menu->actions())
            maddeler << a->text();
        EXPECT_EQ(maddeler, d.maddeler);
        QAction* kapat = menu->actions().last();
        EXPECT_EQ(kapat->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        EXPECT_FALSE(menu->actions().first()->isEnabled()); // nothing to restore yet
        // Triggering Kapat closes the window as the close button does.
        kapat->trigger();
        EXPECT_FALSE(p.w->isVisible());
    }
}

TEST(TSuiForm, AltF4ClosesTheWindow)
{
    Pencere p = Hesap();
    p.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.w.get()));
    // Alt+F4 reaches the frame through the window with no menu open.
    QTest::keyClick(p.w.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(p.w->isVisible());
}

TEST(TSuiForm, MoveFromTheSystemMenuFollowsThePointerAndEscapePutsItBack)
{
    Pencere p = Hesap();
    p.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.w.get()));
    // The second action, "Taşı...".
    QAction* tasi = p.f->sistemMenusu()->actions().at(1);
    tasi->trigger();
    QCoreApplication::processEvents(); // the move starts once the menu has gone

    // The pointer where the move starts. The window follows the pointer's offset from this point.
    const QPoint imlec = QCursor::pos();
    auto hareket = Fare(QEvent::MouseMove, imlec + QPoint(15, 25));
    QCoreApplication::sendEvent(p.f, &hareket);
    EXPECT_EQ(p.w->pos(), kYer + QPoint(15, 25));
    // Keys go through the window, to whoever holds the keyboard.
    QTest::keyClick(p.w->windowHandle(), Qt::Key_Right);
    // Each Right key moves the window 8 pixels.
    EXPECT_EQ(p.w->pos(), kYer + QPoint(15 + 8, 25));
    QTest::keyClick(p.w->windowHandle(), Qt::Key_Escape);
    // Escape puts the window back where it was before the move started, undoing both the pointer's
    // offset and the key's.
    EXPECT_EQ(p.w->pos(), kYer);

    // Finished: the pointer no longer carries the window.
    auto sonra = Fare(QEvent::MouseMove, imlec + QPoint(60, 60));
    QCoreApplication::sendEvent(p.f, &sonra);
    EXPECT_EQ(p.w->pos(), kYer);
}

TEST(TSuiForm, RoundedTopCornersComeFromTheWindowMask)
{
    Pencere p = Katalog();
    const int w = p.w->width();
    const int h = p.w->height();
    QRegion mask = p.w->mask();
    // The corner pixels and their neighbours along the top and the side are cut away by the mask.
    for (QPoint disari : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(1, 0), QPoint(0, 1)})
        EXPECT_FALSE(mask.contains(disari)) << disari.x() << "," << disari.y();
    // Past the rounding the mask includes everything: the middle of the top edge, the sides 6 rows
    // down, and both bottom corners, which stay square.
    for (QPoint iceri :
         {QPoint(w / 2, 0), QPoint(0, 6), QPoint(w - 1, 6), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_TRUE(mask.contains(iceri)) << iceri.x() << "," << iceri.y();

    // The mask is rebuilt for the new size. The new bottom-right corner is inside it and the new
    // top-right corner is cut.
    p.w->resize(900, 700);
    EXPECT_TRUE(p.w->mask().contains(QPoint(899, 699)));
    EXPECT_FALSE(p.w->mask().contains(QPoint(899, 0)));

    p.w->showMaximized();
    // Maximised, the window has no mask, so its corners are square. Restoring it brings the
    // rounding back.
    EXPECT_TRUE(p.w->mask().isEmpty());
    p.w->showNormal();
    EXPECT_FALSE(p.w->mask().contains(QPoint(0, 0)));

    // The calculator's window has no mask at all.
    EXPECT_TRUE(Hesap().w->mask().isEmpty());
}

TEST(TSuiForm, OnlyAResizableWindowHasResizeGrips)
{
    auto imlec = [](const Pencere& p, QPoint nokta) {
        // A point over no child counts as the plain arrow, so a grip is detected as a child
        // carrying a resize cursor.
        QWidget* c = p.w->childAt(nokta);
        return c ? c->cursor().shape() : Qt::ArrowCursor;
    };
    Pencere k = Katalog();
    const int w = k.w->width();
    const int h = k.w->height();
    EXPECT_EQ(imlec(k, QPoint(w - 2, h - 2)), Qt::SizeFDiagCursor);
    // The corner grip extends into the pixels that the rounded mask cuts away.
    EXPECT_EQ(imlec(k, QPoint(3, 3)), Qt::SizeFDiagCursor); // inside the rounded corner
    EXPECT_EQ(imlec(k, QPoint(w - 4, 3)), Qt::SizeBDiagCursor);
    EXPECT_EQ(imlec(k, QPoint(1, h - 2)), Qt::SizeBDiagCursor);
    EXPECT_EQ(imlec(k, QPoint(1, 300)), Qt::SizeHorCursor);
    EXPECT_EQ(imlec(k, QPoint(400, h - 1)), Qt::SizeVerCursor);
    EXPECT_EQ(imlec(k, QPoint(400, 300)), Qt::ArrowCursor);
    k.w->showMaximized();
    // Maximised, the grips are gone.
    EXPECT_EQ(imlec(k, QPoint(1, 300)), Qt::ArrowCursor);

    Pencere c = Hesap();
    EXPECT_EQ(imlec(c, QPoint(1, 300)), Qt::ArrowCursor);
    // The calculator's edge and its bottom-right corner have no grips.
    EXPECT_EQ(imlec(c, QPoint(840, 648)), Qt::ArrowCursor);
}
