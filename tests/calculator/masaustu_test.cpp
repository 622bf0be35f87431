// The calculator as a desktop user meets it: the first focus, leaving the
// temperature by a click, the open diameter list, the memo's line break and
// what a screen reader is told about every control. Headless.

#include "Ceviri.h"
#include "HesapPenceresi.h"
#include "Ileti.h"
#include "KomutDugmesi.h"
#include "Metinler.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TImgBtn.h"
#include "Urunler.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace orva;
using namespace testdestegi;

namespace {

class MasaustuTest : public HesapPenceresiTesti {};

} // namespace

TEST_F(MasaustuTest, StartsWithTheTemperatureSelectedSoThatTypingReplacesIt)
{
    EXPECT_EQ(Odak(), "Sicaklik");
    EXPECT_EQ(f->Sicaklik->selectedText(), "20");
    QTest::keyClicks(f->Sicaklik, "35");
    EXPECT_EQ(f->Sicaklik->text(), "35");
}

// A command button takes the focus when clicked, so a click on it leaves the
// temperature field like a click on another field does: the notice, the focus
// back and "20", selected. The refused click does not press the button.
TEST_F(MasaustuTest, ClickingACommandButtonWithTheTemperatureEmptiedLeavesTheFieldLikeAClickOnAField)
{
    struct Durum {
        const char* ad;
        std::function<QWidget*(TForm1*)> hedef;
    };
    const Durum durumlar[] = {
        {"Q field", [](TForm1* f) -> QWidget* { return f->HavaDebisi; }},
        {"HESAPLA", [](TForm1* f) -> QWidget* { return f->suiButton1; }},
        {"YENİ", [](TForm1* f) -> QWidget* { return f->suiButton2; }},
        {"YAZDIR", [](TForm1* f) -> QWidget* { return f->suiButton4; }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        kayit.bildirimler.clear();
        f->HavaDebisi->setText("1000");
        f->HavaHizi->setText("5");
        f->Sicaklik->setFocus();
        f->Sicaklik->clear();
        Tikla(d.hedef(f));
        EXPECT_EQ(kayit.bildirimler, QStringList{U(metin::kSicaklikGiriniz)});
        EXPECT_EQ(Odak(), "Sicaklik");
        EXPECT_EQ(f->Sicaklik->text(), "20");
        EXPECT_EQ(f->Sicaklik->selectedText(), "20");
        // Nothing was pressed: no run, no clearing, no preview.
        EXPECT_EQ(f->HavaDebisi->text(), "1000");
        EXPECT_TRUE(f->Hucreler[0]->text().isEmpty());
        EXPECT_FALSE(f->suiButton1->isDown());
    }
    EXPECT_TRUE(kayit.hatalar.isEmpty());

    // With a temperature in the field the same click runs the calculation and
    // leaves the focus on the button.
    kayit.bildirimler.clear();
    f->Sicaklik->setFocus();
    Tikla(f->suiButton1);
    EXPECT_TRUE(kayit.bildirimler.isEmpty()) << kayit.bildirimler.join('\n').toStdString();
    EXPECT_EQ(Odak(), "suiButton1");
    EXPECT_FALSE(f->Hucreler[0]->text().isEmpty());
}

// A list opened over an empty field has nothing chosen: Enter and Down move on
// and leave the field empty, and the flag says no diameter was typed.
TEST_F(MasaustuTest, TheOpenDiameterListOverAnEmptyFieldChoosesNothingUntilTheUserDoes)
{
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
        SCOPED_TRACE(tus);
        f->HavaDebisi->setText("1000");
        f->KanalCapi->setFocus();
        f->KanalCapi->setEditText("");
        f->KanalCapi->showPopup();
        QApplication::processEvents();
        ASSERT_TRUE(f->KanalCapi->view()->isVisible());
        EXPECT_FALSE(f->KanalCapi->view()->selectionModel()->hasSelection());
        QTest::keyClick(f->KanalCapi->view(), tus);
        QApplication::processEvents();
        EXPECT_FALSE(f->KanalCapi->view()->isVisible());
        EXPECT_EQ(Odak(), "Sonuc");
        EXPECT_EQ(f->KanalCapi->currentText(), "");
        EXPECT_FALSE(f->Motor().CapGirildi());
    }

    // Up picks an entry: then it is the field's text, as the user chose.
    f->KanalCapi->setFocus();
    f->KanalCapi->showPopup();
    QApplication::processEvents();
    QTest::keyClick(f->KanalCapi->view(), Qt::Key_Up);
    QTest::keyClick(f->KanalCapi->view(), Qt::Key_Space);
    QApplication::processEvents();
    f->KanalCapi->hidePopup();
    EXPECT_EQ(Odak(), "KanalCapi");
}

TEST_F(MasaustuTest, CtrlEnterBreaksTheLineInTheMemoAndEnterStillMovesOn)
{
    f->Sonuc->setFocus();
    QTest::keyClicks(f->Sonuc, "bir");
    QTest::keyClick(f->Sonuc, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(f->Sonuc, "iki");
    QTest::keyClick(f->Sonuc, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(f->Sonuc->toPlainText(), "bir\niki\n");
    EXPECT_EQ(Odak(), "Sonuc");
    QTest::keyClick(f->Sonuc, Qt::Key_Return);
    EXPECT_EQ(f->Sonuc->toPlainText(), "bir\niki\n");
    EXPECT_EQ(Odak(), "suiButton4");
}

// A screen reader hears every control: the painted buttons as buttons with
// their words, the fields by caption and unit, each result cell by its row
// and column with its value; a product button can be pressed through it.
TEST_F(MasaustuTest, EveryControlHasAnAccessibleNameAndRole)
{
    for (int i = 0; i < kUrunSayisi; ++i) {
        const Urun& u = UrunTablosu[static_cast<std::size_t>(i)];
        QAccessibleInterface* a = Erisim(f->UrunDugmeleri[static_cast<std::size_t>(i)]);
        ASSERT_NE(a, nullptr) << u.Ad;
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), U(u.Ad).trimmed());
        EXPECT_EQ(a->text(QAccessible::Description), U(u.Baslik));
    }
    const std::pair<QWidget*, const char*> komutlar[] = {{f->suiButton1, "HESAPLA"},
                                                         {f->suiButton2, "YENİ"},
                                                         {f->suiButton4, "YAZDIR"},
                                                         {f->suiButton3, "KATALOG"}};
    for (const auto& [dugme, ad] : komutlar) {
        QAccessibleInterface* a = Erisim(dugme);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), U(ad));
    }
    const std::tuple<QWidget*, QAccessible::Role, const char*> alanlar[] = {
        {f->Sicaklik, QAccessible::EditableText, "T ( Sıcaklık ), ° C"},
        {f->HavaDebisi, QAccessible::EditableText, "Q (Hava Debisi), m³/h"},
        {f->HavaHizi, QAccessible::EditableText, "V ( Hava Hızı ), m/s"},
        {f->KanalCapi, QAccessible::ComboBox, "D ( Kanal Çapı ), mm"},
        {f->Sonuc, QAccessible::EditableText, "DEĞERLENDİRME"},
    };
    for (const auto& [alan, rol, ad] : alanlar) {
        QAccessibleInterface* a = Erisim(alan);
        ASSERT_NE(a, nullptr) << ad;
        EXPECT_EQ(a->role(), rol) << ad;
        EXPECT_EQ(a->text(QAccessible::Name), U(ad));
    }

    // The cells after a calculation.
    f->HavaDebisi->setText("1000");
    f->KanalCapi->setEditText("200");
    f->suiButton1Click();
    QAccessibleInterface* t = Erisim(f->Hucreler[static_cast<std::size_t>(HucreAt(Sutun::Teorik, 1))]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Cell);
    EXPECT_EQ(t->text(QAccessible::Name), U("SICAKLIK (°C), TEORİK DEĞER"));
    EXPECT_EQ(t->text(QAccessible::Value), "20");
    QAccessibleInterface* d = Erisim(f->Hucreler[static_cast<std::size_t>(HucreAt(Sutun::UygunUst, 9))]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text(QAccessible::Name), U("U PARÇASI (Pa), UYGUN ÜST DEĞER"));
    EXPECT_EQ(d->text(QAccessible::Value),
              f->Hucreler[static_cast<std::size_t>(HucreAt(Sutun::UygunUst, 9))]->text());

    // Nothing in the window that a user can reach is left nameless.
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool kontrol =
            w->focusPolicy() != Qt::NoFocus || qobject_cast<TImgBtn*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!kontrol || !w->isVisible() || w->window() != f)
            continue;
        QAccessibleInterface* a = Erisim(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_NE(a->role(), QAccessible::Client) << w->objectName().toStdString();
    }

    // Pressed through the screen reader, a product button selects its product.
    QAccessibleInterface* vovorezi = Erisim(f->UrunDugmeleri[11]);
    ASSERT_NE(vovorezi->actionInterface(), nullptr);
    vovorezi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f->Label11->text(), U(UrunTablosu[11].Baslik));
}

// The report's preview in Turkish: Qt's tooltips translated, the zoom read as
// whole percents with the sign first, no landscape or page set-up on offer,
// and the window within the free area of the screen.
TEST_F(MasaustuTest, ThePreviewSpeaksTurkishFitsTheScreenAndKeepsThePagePortrait)
{
    struct CeviriTemizle {
        ~CeviriTemizle() { ceviri::QtCevirileriniKaldir(); }
    } temizle;
    ASSERT_TRUE(ceviri::QtCevirileriniYukle(QLocale(QLocale::Turkish, QLocale::Turkey)));
    f->suiButton4Click();
    QPrintPreviewDialog* o = f->Form3()->Onizleme();
    ASSERT_NE(o, nullptr);
    QApplication::processEvents();

    QStringList gorunen;
    for (QAction* a : o->findChild<QToolBar*>()->actions())
        if (a->isVisible() && !a->isSeparator())
            gorunen << a->toolTip();
    EXPECT_TRUE(gorunen.contains(QString::fromUtf8("Uzaklaştır"))) << gorunen.join('|').toStdString();
    EXPECT_TRUE(gorunen.contains(QString::fromUtf8("Yazdır"))) << gorunen.join('|').toStdString();
    EXPECT_TRUE(gorunen.contains(U(metin::kPdfKaydetIpucu)));
    for (const char* yok : {"Portre", "Yatay", "Sayfa ayarı"})
        EXPECT_FALSE(gorunen.contains(QString::fromUtf8(yok))) << yok;

    auto* sayfa = o->findChild<QPrintPreviewWidget*>();
    auto* yuzde = o->findChild<QToolBar*>()->findChild<QComboBox*>();
    ASSERT_TRUE(sayfa && yuzde);
    sayfa->setZoomFactor(0.704);
    sayfa->updatePreview();
    QApplication::processEvents();
    EXPECT_EQ(yuzde->currentText(), "%70");
    // A choice from the list and a typed value with a decimal comma.
    yuzde->setCurrentIndex(yuzde->findText("%150"));
    EXPECT_NEAR(sayfa->zoomFactor(), 1.5, 1e-9);
    EXPECT_EQ(yuzde->currentText(), "%150");
    yuzde->lineEdit()->setFocus();
    yuzde->lineEdit()->selectAll();
    QTest::keyClicks(yuzde->lineEdit(), "87,5");
    QTest::keyClick(yuzde->lineEdit(), Qt::Key_Return);
    // Read as 87.5 %; the box then shows whole percents, and the zoom ends
    // where the box says.
    EXPECT_NEAR(sayfa->zoomFactor(), 0.875, 0.0051);
    EXPECT_EQ(yuzde->currentText(), "%88");

    const QRect alan = o->screen()->availableGeometry();
    EXPECT_TRUE(alan.contains(o->frameGeometry())) << o->frameGeometry().height() << " in " << alan.height();

    // Turned to landscape in the printer's own dialog, the page still prints
    // as the portrait A4 it is laid out for.
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(QDir::temp().filePath("orva_dikey_test.pdf"));
    yazici.setPageOrientation(QPageLayout::Landscape);
    f->Form3()->Ciz(&yazici);
    EXPECT_EQ(yazici.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(yazici.pageLayout().pageSize().id(), QPageSize::A4);
    QFile::remove(yazici.outputFileName());
    o->close();
}
