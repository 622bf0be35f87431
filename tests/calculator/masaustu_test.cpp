// The calculator as a desktop user meets it: the first focus, leaving the
// temperature by a click, the open diameter list, the memo's line break and
// what a screen reader is told about every control. Headless.

#include "components/Ceviri.h"
#include "tests/calculator/HesapPenceresi.h"
#include "components/Ileti.h"
#include "calculator/KomutDugmesi.h"
#include "calculator/Metinler.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "calculator/SonucHucresi.h"
#include "components/TImgBtn.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>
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

using namespace bilesen;

using namespace orva;
using namespace hesap;
using namespace testdestegi;
using bilesen::U;

namespace {

class MasaustuTest : public HesapPenceresiTesti {};

} // namespace

TEST_F(MasaustuTest, StartsWithTheTemperatureSelectedSoThatTypingReplacesIt)
{
    EXPECT_EQ(Odak(), "Sicaklik");
    EXPECT_EQ(ui.Sicaklik->selectedText(), "20");
    QTest::keyClicks(ui.Sicaklik, "35");
    EXPECT_EQ(ui.Sicaklik->text(), "35");
}

// A command button takes the focus when clicked, so a click on it leaves the
// temperature field like a click on another field does: the notice, the focus
// back and "20", selected. The refused click does not press the button.
TEST_F(MasaustuTest, ClickingACommandButtonWithTheTemperatureEmptiedLeavesTheFieldLikeAClickOnAField)
{
    struct Durum {
        const char* ad;
        std::function<QWidget*(const HesapKontrolleri&)> hedef;
    };
    const Durum durumlar[] = {
        {"Q field", [](const HesapKontrolleri& k) -> QWidget* { return k.HavaDebisi; }},
        {"HESAPLA", [](const HesapKontrolleri& k) -> QWidget* { return k.suiButton1; }},
        {"YENİ", [](const HesapKontrolleri& k) -> QWidget* { return k.suiButton2; }},
        {"YAZDIR", [](const HesapKontrolleri& k) -> QWidget* { return k.suiButton4; }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        kayit.bildirimler.clear();
        ui.HavaDebisi->setText("1000");
        ui.HavaHizi->setText("5");
        ui.Sicaklik->setFocus();
        ui.Sicaklik->clear();
        Tikla(d.hedef(ui));
        EXPECT_EQ(kayit.bildirimler, QStringList{U(metinler::kSicaklikGiriniz)});
        EXPECT_EQ(Odak(), "Sicaklik");
        EXPECT_EQ(ui.Sicaklik->text(), "20");
        EXPECT_EQ(ui.Sicaklik->selectedText(), "20");
        // Nothing was pressed: no run, no clearing, no preview.
        EXPECT_EQ(ui.HavaDebisi->text(), "1000");
        EXPECT_TRUE(ui.Hucreler[0]->text().isEmpty());
        EXPECT_FALSE(ui.suiButton1->isDown());
    }
    EXPECT_TRUE(kayit.hatalar.isEmpty());

    // With a temperature in the field the same click runs the calculation and
    // leaves the focus on the button.
    kayit.bildirimler.clear();
    ui.Sicaklik->setFocus();
    Tikla(ui.suiButton1);
    EXPECT_TRUE(kayit.bildirimler.isEmpty()) << kayit.bildirimler.join('\n').toStdString();
    EXPECT_EQ(Odak(), "suiButton1");
    EXPECT_FALSE(ui.Hucreler[0]->text().isEmpty());
}

// A list opened over an empty field has nothing chosen: Enter moves on and
// leaves the field empty, and the flag says no diameter was typed.
TEST_F(MasaustuTest, TheOpenDiameterListOverAnEmptyFieldChoosesNothingUntilTheUserDoes)
{
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(tus);
        ui.HavaDebisi->setText("1000");
        ui.KanalCapi->setFocus();
        ui.KanalCapi->setEditText("");
        ui.KanalCapi->showPopup();
        QApplication::processEvents();
        ASSERT_TRUE(ui.KanalCapi->view()->isVisible());
        EXPECT_FALSE(ui.KanalCapi->view()->selectionModel()->hasSelection());
        QTest::keyClick(ui.KanalCapi->view(), tus);
        QApplication::processEvents();
        EXPECT_FALSE(ui.KanalCapi->view()->isVisible());
        EXPECT_EQ(Odak(), "Sonuc");
        EXPECT_EQ(ui.KanalCapi->currentText(), "");
        EXPECT_FALSE(f->motor().CapGirildi());
    }

    // Up picks an entry: then it is the field's text, as the user chose.
    ui.KanalCapi->setFocus();
    ui.KanalCapi->showPopup();
    QApplication::processEvents();
    QTest::keyClick(ui.KanalCapi->view(), Qt::Key_Up);
    QTest::keyClick(ui.KanalCapi->view(), Qt::Key_Space);
    QApplication::processEvents();
    ui.KanalCapi->hidePopup();
    EXPECT_EQ(Odak(), "KanalCapi");
}

// The open list walks as a desktop drop-down does: the arrow keys (Down as
// well as Up) and the page keys
// put the entry they reach into the field (from none, the first), Enter keeps
// it and moves on, Escape gives back the text from before the list opened.
TEST_F(MasaustuTest, TheOpenDiameterListFillsTheFieldAsItIsWalkedAndEscapeGivesTheTextBack)
{
    const QStringList l = Caplar();
    ASSERT_GE(l.size(), 20);
    const int i160 = static_cast<int>(l.indexOf("160"));
    ASSERT_GE(i160, 2);
    struct Durum {
        const char* ad;
        QString once;
        std::vector<Qt::Key> tuslar;
        QString acikken; // the field while the list is still open
        Qt::Key son;
        QString sonra;
        const char* odak;
    };
    const Durum durumlar[] = {
        {"Up from nothing: the first", "", {Qt::Key_Up}, l[0], Qt::Key_Return, l[0], "Sonuc"},
        {"Up twice from the field's entry",
         "160",
         {Qt::Key_Up, Qt::Key_Up},
         l[i160 - 2],
         Qt::Key_Enter,
         l[i160 - 2],
         "Sonuc"},
        {"Down from nothing: the first", "", {Qt::Key_Down}, l[0], Qt::Key_Return, l[0], "Sonuc"},
        {"Down twice from the field's entry",
         "160",
         {Qt::Key_Down, Qt::Key_Down},
         l[i160 + 2],
         Qt::Key_Return,
         l[i160 + 2],
         "Sonuc"},
        {"Down at the end stays there",
         "",
         {Qt::Key_End, Qt::Key_Down},
         l.back(),
         Qt::Key_Escape,
         "",
         "KanalCapi"},
        {"untouched over an entry", "160", {}, "160", Qt::Key_Return, "160", "Sonuc"},
        {"a page down from nothing", "999", {Qt::Key_PageDown}, l[9], Qt::Key_Escape, "999", "KanalCapi"},
        {"to the end and back",
         "160",
         {Qt::Key_End, Qt::Key_PageUp},
         l[l.size() - 10],
         Qt::Key_Escape,
         "160",
         "KanalCapi"},
        {"home over an empty field", "", {Qt::Key_Home}, l[0], Qt::Key_Escape, "", "KanalCapi"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ui.HavaDebisi->setText("1000");
        ui.KanalCapi->setFocus();
        ui.KanalCapi->setEditText(d.once);
        ui.KanalCapi->showPopup();
        QApplication::processEvents();
        QAbstractItemView* liste = ui.KanalCapi->view();
        ASSERT_TRUE(liste->isVisible());
        for (Qt::Key tus : d.tuslar)
            QTest::keyClick(liste, tus);
        EXPECT_EQ(ui.KanalCapi->currentText(), d.acikken);
        EXPECT_TRUE(liste->isVisible());
        if (!d.tuslar.empty()) {
            // The entry in the field is the one marked in the list.
            EXPECT_EQ(liste->currentIndex().data().toString(), d.acikken);
            EXPECT_TRUE(liste->selectionModel()->isSelected(liste->currentIndex()));
        }
        QTest::keyClick(liste, d.son);
        QApplication::processEvents();
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(ui.KanalCapi->currentText(), d.sonra);
        EXPECT_EQ(Odak(), d.odak);
    }
}

// The list opens at its top, wherever it was left scrolled, with nothing
// chosen; over a value of its own it opens at that entry, chosen.
TEST_F(MasaustuTest, TheDiameterListOpensAtItsFirstEntryOrAtTheFieldsOwn)
{
    ui.HavaDebisi->setText("1000");
    QComboBox* c = ui.KanalCapi;
    QAbstractItemView* liste = c->view();
    c->setFocus();
    for (const QString& metin : {QString(), QString("999"), QString("254"), QString("52")}) {
        SCOPED_TRACE(metin.toStdString());
        c->setEditText(metin);
        c->showPopup();
        QApplication::processEvents();
        ASSERT_TRUE(liste->isVisible());
        const int sira = c->findText(metin);
        if (sira < 0 || metin.isEmpty()) {
            EXPECT_EQ(liste->indexAt(QPoint(2, 2)).row(), 0);
            EXPECT_FALSE(liste->selectionModel()->hasSelection());
            EXPECT_FALSE(liste->currentIndex().isValid());
        } else {
            EXPECT_EQ(liste->currentIndex().row(), sira);
            EXPECT_TRUE(liste->viewport()->rect().contains(liste->visualRect(liste->currentIndex())));
        }
        // Left scrolled to its foot for the next opening.
        liste->scrollToBottom();
        c->hidePopup();
    }
}

// A value too wide for its cell is never cut at the cell's edge, where the
// digits left would read as another number: narrowed to fit, or at the
// narrowest shortened with an ellipsis; the tool tip and the screen reader
// give it whole. A value that fits is drawn as it is.
TEST_F(MasaustuTest, AResultTooWideForItsCellIsNarrowedOrVisiblyShortenedNeverCut)
{
    // The run of the report: Q 123456789012 at a crawl.
    const QString ayirici(QChar(f->ondalikAyirici()));
    ui.HavaDebisi->setText("123456789012");
    ui.HavaHizi->setText("0" + ayirici + "000123456");
    f->suiButton1Click();
    auto* debi = static_cast<SonucHucresi*>(ui.Hucreler[static_cast<std::size_t>(HucreAt(Sutun::Teorik, 2))]);
    ASSERT_EQ(debi->text(), "123456789012" + ayirici + "00");
    EXPECT_EQ(debi->gorunumu().yazi, debi->text());
    EXPECT_LT(debi->gorunumu().daralt, 1.0);

    const QString uzun = QString("1234567890").repeated(4) + U(",00");
    struct Durum {
        QString metin;
        bool dar;      // drawn narrowed
        bool kisalmis; // shortened with an ellipsis
    };
    const Durum durumlar[] = {{"", false, false},
                              {"20", false, false},
                              {U("1200,00"), false, false},
                              {U("123456789012,00"), true, false},
                              {uzun, true, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        orva::HesapSonucu deger;
        deger.HucreYaz(Hucre::Te2, d.metin.toStdString());
        f->Goster(deger);
        const SonucHucresi::Gorunum g = debi->gorunumu();
        EXPECT_EQ(g.daralt < 1.0, d.dar);
        EXPECT_GE(g.daralt, SonucHucresi::kEnDar);
        EXPECT_EQ(g.yazi.endsWith(QChar(0x2026)), d.kisalmis);
        if (d.kisalmis)
            EXPECT_TRUE(d.metin.startsWith(g.yazi.chopped(1)));
        else
            EXPECT_EQ(g.yazi, d.metin);
        // What is drawn fits the cell.
        EXPECT_LE(QFontMetricsF(debi->font()).horizontalAdvance(g.yazi) * g.daralt,
                  debi->contentsRect().width() + 0.01);
        EXPECT_EQ(Erisim(debi)->text(QAccessible::Value), d.metin);

        QHelpEvent ipucu(QEvent::ToolTip, QPoint(5, 5), debi->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(debi, &ipucu);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), d.dar ? d.metin : QString());
        QToolTip::hideText();
    }
}

// A field the focus leaves shows the start of its text, not the tail the
// caret was at; a window taking the keys for a while changes nothing.
TEST_F(MasaustuTest, AFieldLeftShowsTheStartOfItsText)
{
    const QString uzun = U("361,911473693544");
    ui.HavaDebisi->setText("1000");
    for (QLineEdit* alan : {ui.HavaHizi, ui.KanalCapi->lineEdit()}) {
        SCOPED_TRACE(alan->accessibleName().toStdString());
        QWidget* odak = alan == ui.HavaHizi ? static_cast<QWidget*>(alan) : ui.KanalCapi;
        odak->setFocus();
        alan->setText(uzun);
        alan->end(false);
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(alan->cursorPosition(), uzun.size());
        QApplication::setActiveWindow(f);
        odak->setFocus();
        QApplication::processEvents();
        QTest::keyClick(odak, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), odak);
        EXPECT_EQ(alan->cursorPosition(), 0);
        EXPECT_EQ(alan->text(), uzun);
    }
}

// The fields' context menu offers Qt's entries without the shortcut hints
// that the character filter makes void (Ctrl+Z, X, C, V, A); its entries
// work, pasting unfiltered.
TEST_F(MasaustuTest, TheFieldsContextMenuNamesNoShortcutThatTheFilterBlocks)
{
    ui.HavaDebisi->setText("1000");
    const std::pair<QWidget*, QLineEdit*> alanlar[] = {{ui.Sicaklik, ui.Sicaklik},
                                                       {ui.HavaDebisi, ui.HavaDebisi},
                                                       {ui.HavaHizi, ui.HavaHizi},
                                                       {ui.KanalCapi, ui.KanalCapi->lineEdit()}};
    for (const auto& [alan, satir] : alanlar) {
        SCOPED_TRACE(satir->accessibleName().toStdString());
        alan->setFocus();
        satir->setText("12");
        QApplication::clipboard()->setText("a,5");
        QContextMenuEvent olay(QContextMenuEvent::Keyboard, QPoint(5, 5), alan->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(alan, &olay);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The entries by Qt's own names for them, in the language in force.
        QStringList adlar;
        for (QAction* a : menu->actions()) {
            EXPECT_FALSE(a->text().contains(u'\t')) << a->text().toStdString();
            adlar << a->text();
        }
        for (const char* ad : {"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"})
            EXPECT_TRUE(adlar.contains(QCoreApplication::translate("QLineEdit", ad)))
                << ad << " in " << adlar.join('|').toStdString();
        satir->end(false);
        for (QAction* a : menu->actions())
            if (a->text() == QCoreApplication::translate("QLineEdit", "&Paste"))
                a->trigger();
        menu->close();
        QApplication::processEvents();
        EXPECT_EQ(satir->text(), "12a,5");
    }
}

// The memo shows whole lines: the line its foot would cut is left blank, at
// the top of the text and scrolled, so no word is shown in half.
TEST_F(MasaustuTest, TheMemoShowsWholeLinesOnly)
{
    QPlainTextEdit* m = ui.Sonuc;
    ui.Sicaklik->setFocus(); // no caret in the memo
    // A line of bars, as tall as the font draws, every other line, so that each
    // shows as one band of its own.
    m->setPlainText(QString("|[]|\n\n").repeated(15));
    for (int kayma : {0, 2}) {
        SCOPED_TRACE(kayma);
        m->verticalScrollBar()->setValue(kayma);
        QApplication::processEvents();
        const QImage resim = m->viewport()->grab().toImage();
        std::vector<int> bantlar; // heights of the runs of rows with ink
        int bant = 0;
        for (int y = 0; y < resim.height(); ++y) {
            bool murekkep = false;
            for (int x = 0; x < resim.width() && !murekkep; ++x)
                murekkep = resim.pixelColor(x, y).lightness() < 128; // not the edges' faint shades
            if (murekkep) {
                ++bant;
            } else if (bant > 0) {
                bantlar.push_back(bant);
                bant = 0;
            }
        }
        if (bant > 0)
            bantlar.push_back(bant);
        // A cut line shows as a band shorter than the whole ones.
        ASSERT_GE(bantlar.size(), 4u);
        for (int b : bantlar)
            EXPECT_NEAR(b, bantlar.front(), 1);
    }
}

TEST_F(MasaustuTest, CtrlEnterBreaksTheLineInTheMemoAndEnterStillMovesOn)
{
    ui.Sonuc->setFocus();
    QTest::keyClicks(ui.Sonuc, "bir");
    QTest::keyClick(ui.Sonuc, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(ui.Sonuc, "iki");
    QTest::keyClick(ui.Sonuc, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(ui.Sonuc->toPlainText(), "bir\niki\n");
    EXPECT_EQ(Odak(), "Sonuc");
    QTest::keyClick(ui.Sonuc, Qt::Key_Return);
    EXPECT_EQ(ui.Sonuc->toPlainText(), "bir\niki\n");
    EXPECT_EQ(Odak(), "suiButton4");
}

// A screen reader hears every control: the painted buttons as buttons with
// their words, the fields by caption and unit, each result cell by its row
// and column with its value; a product button can be pressed through it.
TEST_F(MasaustuTest, EveryControlHasAnAccessibleNameAndRole)
{
    for (int i = 0; i < kUrunSayisi; ++i) {
        const Urun& u = UrunTablosu[static_cast<std::size_t>(i)];
        QAccessibleInterface* a = Erisim(ui.UrunDugmeleri[static_cast<std::size_t>(i)]);
        ASSERT_NE(a, nullptr) << u.Ad;
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), U(u.Ad).trimmed());
        EXPECT_EQ(a->text(QAccessible::Description), U(u.Baslik));
    }
    const std::pair<QWidget*, const char*> komutlar[] = {{ui.suiButton1, "HESAPLA"},
                                                         {ui.suiButton2, "YENİ"},
                                                         {ui.suiButton4, "YAZDIR"},
                                                         {ui.suiButton3, "KATALOG"}};
    for (const auto& [dugme, ad] : komutlar) {
        QAccessibleInterface* a = Erisim(dugme);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), U(ad));
    }
    const std::tuple<QWidget*, QAccessible::Role, const char*> alanlar[] = {
        {ui.Sicaklik, QAccessible::EditableText, "T ( Sıcaklık ), ° C"},
        {ui.HavaDebisi, QAccessible::EditableText, "Q (Hava Debisi), m³/h"},
        {ui.HavaHizi, QAccessible::EditableText, "V ( Hava Hızı ), m/s"},
        {ui.KanalCapi, QAccessible::ComboBox, "D ( Kanal Çapı ), mm"},
        {ui.Sonuc, QAccessible::EditableText, "DEĞERLENDİRME"},
    };
    for (const auto& [alan, rol, ad] : alanlar) {
        QAccessibleInterface* a = Erisim(alan);
        ASSERT_NE(a, nullptr) << ad;
        EXPECT_EQ(a->role(), rol) << ad;
        EXPECT_EQ(a->text(QAccessible::Name), U(ad));
    }

    // The cells after a calculation.
    ui.HavaDebisi->setText("1000");
    ui.KanalCapi->setEditText("200");
    f->suiButton1Click();
    QAccessibleInterface* t = Erisim(ui.Hucreler[static_cast<std::size_t>(HucreAt(Sutun::Teorik, 1))]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Cell);
    EXPECT_EQ(t->text(QAccessible::Name), U("SICAKLIK (°C), TEORİK DEĞER"));
    EXPECT_EQ(t->text(QAccessible::Value), "20");
    QAccessibleInterface* d = Erisim(ui.Hucreler[static_cast<std::size_t>(HucreAt(Sutun::UygunUst, 9))]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text(QAccessible::Name), U("U PARÇASI (Pa), UYGUN ÜST DEĞER"));
    EXPECT_EQ(d->text(QAccessible::Value),
              ui.Hucreler[static_cast<std::size_t>(HucreAt(Sutun::UygunUst, 9))]->text());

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
    QAccessibleInterface* vovorezi = Erisim(ui.UrunDugmeleri[11]);
    ASSERT_NE(vovorezi->actionInterface(), nullptr);
    vovorezi->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ui.Label11->text(), U(UrunTablosu[11].Baslik));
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
    QPrintPreviewDialog* o = f->form3()->onizleme();
    ASSERT_NE(o, nullptr);
    QApplication::processEvents();

    QStringList gorunen;
    for (QAction* a : o->findChild<QToolBar*>()->actions())
        if (a->isVisible() && !a->isSeparator())
            gorunen << a->toolTip();
    EXPECT_TRUE(gorunen.contains(QString::fromUtf8("Uzaklaştır"))) << gorunen.join('|').toStdString();
    EXPECT_TRUE(gorunen.contains(QString::fromUtf8("Yazdır"))) << gorunen.join('|').toStdString();
    EXPECT_TRUE(gorunen.contains(U(metinler::kPdfKaydetIpucu)));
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
    f->form3()->Ciz(&yazici);
    EXPECT_EQ(yazici.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(yazici.pageLayout().pageSize().id(), QPageSize::A4);
    QFile::remove(yazici.outputFileName());
    o->close();
}
