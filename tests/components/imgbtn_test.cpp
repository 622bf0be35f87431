// TImgBtn: the over/pressed flags, the picture shown and the click, as the
// pointer and the left button drive them.

#include "components/TImgBtn.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>
#include <string>

using namespace bilesen;

namespace {

// Each value is one input step that Surucu sends: the pointer entering or leaving, the left button
// pressed or released, a move with the left button held that ends outside or inside, and the right
// button pressed or released.
enum class Olay { Gir, Cik, Bas, Birak, DisariSurukle, IceriSurukle, SagBas, SagBirak };

// A single-colour 4x2 picture, so a grabbed pixel shows which picture is painted;
// PaintsTheShownPictureStretched expects this 4x2 size back from sizeHint.
QPixmap Renkli(Qt::GlobalColor renk)
{
    QPixmap p(4, 2);
    p.fill(renk);
    return p;
}

// Sends events straight to the button, as Qt delivers them to it; the pointer
// is inside after Gir/IceriSurukle and outside after Cik/DisariSurukle.
class Surucu {
public:
    explicit Surucu(TImgBtn& b) : b_(b) {}
    // Gir, Cik and both drags set icerde_ before sending, so the position Fare picks for this and
    // later presses and releases follows the last enter, leave or drag.
    void operator()(Olay olay)
    {
        // (5,5) lies inside every button these tests make (40x20 and 10x10).
        const QPointF ic(5, 5);
        switch (olay) {
        case Olay::Gir: {
            icerde_ = true;
            QEnterEvent e(ic, ic, b_.mapToGlobal(ic));
            QCoreApplication::sendEvent(&b_, &e);
            break;
        }
        case Olay::Cik: {
            icerde_ = false;
            QEvent e(QEvent::Leave);
            QCoreApplication::sendEvent(&b_, &e);
            break;
        }
        case Olay::Bas: Fare(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); break;
        case Olay::Birak: Fare(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); break;
        case Olay::SagBas: Fare(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton); break;
        case Olay::SagBirak: Fare(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton); break;
        case Olay::DisariSurukle:
            icerde_ = false;
            Fare(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
            break;
        case Olay::IceriSurukle:
            icerde_ = true;
            Fare(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
            break;
        }
    }

private:
    void Fare(QEvent::Type tur, Qt::MouseButton dugme, Qt::MouseButtons dugmeler)
    {
        // (-20,5) is left of the button's left edge, so only the button's own bounds decide
        // whether the pointer is over it. With no Gir yet, icerde_ is false and a press arrives
        // from outside, which the "press before any enter" row relies on.
        const QPointF yer = icerde_ ? QPointF(5, 5) : QPointF(-20, 5);
        QMouseEvent e(tur, yer, b_.mapToGlobal(yer), dugme, dugmeler, Qt::NoModifier);
        QCoreApplication::sendEvent(&b_, &e);
    }

    TImgBtn& b_;
    bool icerde_ = false;
};

// One row of the table: the events to send, the Supported setting, and the expected over and
// pressed flags, shown picture index and number of clicked signals.
struct Durum {
    const char* ad;
    std::vector<Olay> olaylar;
    bool supported;
    bool over;
    bool pressed;
    // In the rows, 0 goes with the pointer not over the button, 1 with over, and 2 with over and
    // pressed; with supported false it stays 0.
    int resim;
    int tiklama;
};

using enum Olay;
// Leaving or dragging out while held keeps pressed true but shows picture 0, and a release that
// follows gives no click. With Supported off the picture never changes, yet clicks still count.
const Durum kDurumlar[] = {
    {"enter", {Gir}, true, true, false, 1, 0},
    {"enter, leave", {Gir, Cik}, true, false, false, 0, 0},
    {"enter, press", {Gir, Bas}, true, true, true, 2, 0},
    {"enter, press, release", {Gir, Bas, Birak}, true, true, false, 1, 1},
    {"leave while pressed shows Pic", {Gir, Bas, Cik}, true, false, true, 0, 0},
    {"enter again while pressed", {Gir, Bas, Cik, Gir}, true, true, true, 2, 0},
    {"release outside: no click", {Gir, Bas, Cik, Birak}, true, false, false, 0, 0},
    {"drag out while held", {Gir, Bas, DisariSurukle}, true, false, true, 0, 0},
    {"drag out and back", {Gir, Bas, DisariSurukle, IceriSurukle}, true, true, true, 2, 0},
    {"drag out, release", {Gir, Bas, DisariSurukle, Birak}, true, false, false, 0, 0},
    {"drag out, back, release", {Gir, Bas, DisariSurukle, IceriSurukle, Birak}, true, true, false, 1, 1},
    {"press before any enter", {Bas}, true, false, true, 0, 0},
    {"two clicks", {Gir, Bas, Birak, Bas, Birak}, true, true, false, 1, 2},
    {"right button does nothing", {Gir, SagBas, SagBirak}, true, true, false, 1, 0},
    {"Supported off: picture stays", {Gir, Bas}, false, true, true, 0, 0},
    {"Supported off: still clicks", {Gir, Bas, Birak}, false, true, false, 0, 1},
};

} // namespace

TEST(TImgBtn, FlagsPictureAndClickFollowTheTable)
{
    for (const Durum& d : kDurumlar) {
        SCOPED_TRACE(d.ad);
        // A fresh button per row, so no flag or click carries over from an earlier row.
        TImgBtn b;
        b.resize(40, 20);
        b.setSupported(d.supported);
        // The spy is made before any event, so it counts every clicked emission of the row.
        QSignalSpy tik(&b, &TImgBtn::clicked);
        Surucu sur(b);
        for (Olay o : d.olaylar)
            sur(o);
        EXPECT_EQ(b.isOver(), d.over);
        EXPECT_EQ(b.isPressed(), d.pressed);
        EXPECT_EQ(b.shownPicture(), d.resim);
        EXPECT_EQ(tik.count(), d.tiklama);
    }
}

TEST(TImgBtn, PaintsTheShownPictureStretched)
{
    TImgBtn b;
    b.setPic(Renkli(Qt::red));
    b.setPicUp(Renkli(Qt::green));
    b.setPicDown(Renkli(Qt::blue));
    b.resize(40, 20);
    // The hint is the picture's 4x2 size, not the 40x20 the widget was resized to.
    EXPECT_EQ(b.sizeHint(), QSize(4, 2));

    // Two corners and the centre all match only if the 4x2 picture is stretched over the whole
    // widget; the shared colour is returned.
    auto koseler = [&] {
        const QImage im = b.grab().toImage();
        const QColor c = im.pixelColor(0, 0);
        EXPECT_EQ(im.pixelColor(39, 19), c);
        EXPECT_EQ(im.pixelColor(20, 10), c);
        return c;
    };
    Surucu sur(b);
    EXPECT_EQ(koseler(), QColor(Qt::red));
    sur(Olay::Gir);
    EXPECT_EQ(koseler(), QColor(Qt::green));
    sur(Olay::Bas);
    EXPECT_EQ(koseler(), QColor(Qt::blue));
    // Still pressed but outside, so Pic shows again, as in the table's "leave while pressed" row.
    sur(Olay::Cik);
    EXPECT_EQ(koseler(), QColor(Qt::red));
}

// The over picture drawn on demand: not before it is needed, once, for both
// the over and the pressed look; a picture set by itself is kept.
TEST(TImgBtn, OverPictureIsDrawnWhenFirstShown)
{
    struct Durum {
        const char* ad;
        bool asagiAyri; // PicDown set by itself
        QColor gir, bas;
    } durumlar[] = {
        {"drawn for both", false, Qt::green, Qt::green},
        {"PicDown kept", true, Qt::green, Qt::blue},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TImgBtn b;
        b.setPic(Renkli(Qt::red));
        if (d.asagiAyri)
            b.setPicDown(Renkli(Qt::blue));
        // Counts how many times the over-picture function runs.
        int cizim = 0;
        b.setPicOver([&cizim] {
            ++cizim;
            return Renkli(Qt::green);
        });
        b.resize(10, 10);
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
        // A plain grab with the pointer outside must not call the function.
        EXPECT_EQ(cizim, 0);
        Surucu sur(b);
        sur(Olay::Gir);
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), d.gir);
        sur(Olay::Bas);
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), d.bas);
        sur(Olay::Birak);
        sur(Olay::Cik);
        sur(Olay::Gir);
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), d.gir);
        // One call in all, even after entering twice and pressing: the drawn picture is kept, and
        // without its own PicDown it also serves the pressed look.
        EXPECT_EQ(cizim, 1);

        // Drawn anew (the screen's pixel ratio changed): the new drawing
        // replaces what the first one made, a face set by itself stays.
        b.setPicOver([] { return Renkli(Qt::yellow); });
        // The pointer is still over the button after the last Gir, so the newly set drawing shows
        // at once.
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
        sur(Olay::Bas);
        EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), d.asagiAyri ? QColor(Qt::blue) : QColor(Qt::yellow));
        sur(Olay::Birak);
    }
}

TEST(TImgBtn, MissingHoverPictureFallsBackToPic)
{
    TImgBtn b;
    b.setPic(Renkli(Qt::red));
    b.resize(10, 10);
    Surucu sur(b);
    sur(Olay::Gir);
    sur(Olay::Bas);
    // With no over or down picture set, neither entering nor pressing changes what is painted.
    EXPECT_EQ(b.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
}

// Through the window, as the user's mouse arrives: Qt sends enter and leave,
// and keeps the pointer with the button while the left button is held, so a
// release elsewhere still reaches it and must not click.
TEST(TImgBtn, RealMouseTakesNoFocusAndReleaseElsewhereOpensNothing)
{
    QWidget pencere;
    pencere.setGeometry(300, 300, 200, 100);
    auto* kutu = new QLineEdit(&pencere);
    kutu->setGeometry(0, 0, 100, 20);
    auto* b = new TImgBtn(&pencere);
    b->setGeometry(0, 40, 100, 20);
    b->setPic(Renkli(Qt::red));
    pencere.show();
    pencere.activateWindow();
    // Real mouse events reach the window only once it is active; without this wait the checks
    // below could race the window manager.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    // The line edit holds focus so that the click can be checked not to move it to the button.
    kutu->setFocus();
    QSignalSpy tik(b, &TImgBtn::clicked);
    QWindow* w = pencere.windowHandle();

    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    // QTest::mouseMove on a widget moves the real cursor, so its position is saved and put back at
    // the end.
    const QPoint imlec = QCursor::pos();
    QTest::mouseMove(b, QPoint(50, 10)); // no button held: moves the pointer itself
    EXPECT_TRUE(b->isOver());
    EXPECT_EQ(b->shownPicture(), 1);
    // Window point (50,50) falls in the button, which spans y 40..60, at button point (50,10).
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(tik.count(), 1);
    EXPECT_TRUE(kutu->hasFocus());

    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(b->shownPicture(), 2);
    // (150,80) is outside the button; with the left button held Qt keeps sending moves to the
    // button, so over turns false while pressed stays true.
    QTest::mouseMove(w, QPoint(150, 80));
    EXPECT_FALSE(b->isOver());
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(b->shownPicture(), 0);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(b->isOver());
    // The release outside leaves the count at the one earlier click.
    EXPECT_EQ(tik.count(), 1);
    QCursor::setPos(imlec);
}
