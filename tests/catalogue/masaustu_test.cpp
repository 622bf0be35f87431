// The catalogue as a desktop user meets it: the smallest window still shows
// every part whole, and a screen reader hears every control. Headless.

#include "tests/KayitciIleti.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "catalogue/Baslangic.h"
#include "components/Ileti.h"
#include "catalogue/KatalogTablosu.h"
#include "catalogue/SuiSideChannel.h"
#include "components/TImgBtn.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include "catalogue/SayfaGorunumu.h"
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace bilesen;

namespace {

using testdestegi::Yer;

class KatalogMasaustuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eski_ = ileti::GostericiAta(&kayit);
        f = katalog::KatalogKur(QStringLiteral("/yok/orva.sui"), QStringLiteral(ORVA_BIN_DIR));
        ui = KatalogKontrolleri(f.get());
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override
    {
        f.reset();
        ileti::GostericiAta(eski_);
    }

    KayitciIleti kayit;
    IletiGosterici* eski_ = nullptr;
    std::unique_ptr<katalog::TForm1> f;
    KatalogKontrolleri ui; // f's parts
};

} // namespace

// Made as small as it goes: the toolbar's parts side by side, none under
// another or past the view, the panel's buttons above the status bar (the
// logo below them may be cut: a laptop's screen at 150 % is 512 lines high).
TEST_F(KatalogMasaustuTest, AtItsSmallestSizeNothingOverlaps)
{
    f->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(f->size(), f->minimumSize());
    EXPECT_LE(f->minimumWidth(), 836);
    EXPECT_LE(f->minimumHeight(), 768 / 1.5);

    QWidget* arac = AracCubugu(ui.Pdf1);
    QList<QWidget*> parcalar;
    for (QWidget* w : arac->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            parcalar << w;
    ASSERT_GE(parcalar.size(), 8);
    for (QWidget* a : parcalar) {
        EXPECT_TRUE(arac->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : parcalar) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
    EXPECT_LE(Yer(ui.Pdf1).right(), f->width() - 1);
    EXPECT_GE(ui.Pdf1->width(), arac->minimumSizeHint().width());

    const QRect durum = Yer(ui.suiStatusBar1);
    for (QWidget* w : ui.Dugmeler) {
        EXPECT_LE(Yer(w).bottom(), Yer(ui.suiImagePanel1).bottom()) << w->objectName().toStdString();
        EXPECT_LT(Yer(w).bottom(), durum.top()) << w->objectName().toStdString();
    }
}

TEST_F(KatalogMasaustuTest, EveryControlHasAnAccessibleNameAndRole)
{
    for (int i = 0; i < katalog::kSatirSayisi; ++i) {
        const katalog::KatalogSatiri& satir = katalog::KatalogTablosu[static_cast<std::size_t>(i)];
        QAccessibleInterface* a = testdestegi::Erisim(ui.Dugmeler[static_cast<std::size_t>(i)]);
        ASSERT_NE(a, nullptr) << satir.Dugme;
        EXPECT_EQ(a->role(), QAccessible::Button) << satir.Dugme;
        const QString beklenen = satir.Ipucu
                                     ? QString::fromUtf8(satir.Ipucu).trimmed()
                                     : QString::fromUtf8(satir.Etiket.data(), qsizetype(satir.Etiket.size()));
        EXPECT_EQ(a->text(QAccessible::Name), beklenen);
    }
    // Pressed through the screen reader, a button asks for its document.
    QAccessibleInterface* vovorezi = testdestegi::Erisim(ui.Dugmeler[11]);
    ASSERT_NE(vovorezi->actionInterface(), nullptr);
    vovorezi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ui.Pdf1->sonIstenen(), QString::fromUtf8(katalog::KatalogTablosu[11].Yol));

    // The viewer's and the window's other controls.
    int dugmeler = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool kontrol = w->focusPolicy() != Qt::NoFocus || qobject_cast<TImgBtn*>(w)
                             || qobject_cast<QAbstractButton*>(w) || qobject_cast<katalog::SayfaGorunumu*>(w);
        if (!kontrol || !w->isVisible())
            continue;
        QAccessibleInterface* a = testdestegi::Erisim(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_NE(a->role(), QAccessible::Client) << w->objectName().toStdString();
        if (qobject_cast<QToolButton*>(w))
            ++dugmeler;
    }
    EXPECT_GE(dugmeler, 7); // the viewer's toolbar
}
