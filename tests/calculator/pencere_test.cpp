// The calculator window driven as a user drives it: keys and clicks on the
// real controls, headless. Messages are recorded instead of shown.

#include "calculator/Cizimler.h"
#include "tests/calculator/HesapPenceresi.h"
#include "tests/QtYazdir.h"
#include "tests/TestDestegi.h"
#include "components/Ileti.h"
#include "components/Ortala.h"
#include "calculator/KomutDugmesi.h"
#include "engine/Mesajlar.h"
#include "calculator/Metinler.h"
#include "calculator/SayiFiltresi.h"
#include "calculator/TDosNavigator.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/TImgBtn.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace bilesen;

using namespace orva;
using namespace hesap;
using namespace testdestegi;
using bilesen::U;

namespace {

class PencereTest : public HesapPenceresiTesti {
protected:
    void SetUp() override
    {
        HesapPenceresiTesti::SetUp();
        ui.Sicaklik->setFocus();
        QApplication::processEvents();
    }

    // Moves the focus to w and types into whatever widget then holds the focus, so the keys take
    // the same path a user's would, even when w passes its focus on to another widget.
    void Yaz(QWidget* w, const QString& metin)
    {
        w->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), metin);
    }
    // Sends one key to the current focus widget rather than to a named one, so a sequence of calls
    // follows the focus wherever each key moves it.
    void Tus(Qt::Key tus, Qt::KeyboardModifiers ek = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), tus, ek);
    }
    // Reads one result cell by casting the Hucre enumerator to its index in ui.Hucreler, so a cell
    // is named here rather than by position.
    QString H(Hucre h) const { return ui.Hucreler[static_cast<std::size_t>(h)]->text(); }
    // True only when every result cell and the result memo hold no text; it returns false at the
    // first cell with text.
    bool TablolarBos() const
    {
        for (QLabel* h : ui.Hucreler)
            if (!h->text().isEmpty())
                return false;
        return ui.Sonuc->toPlainText().isEmpty();
    }
};

} // namespace

TEST_F(PencereTest, StartsWithZedazirSelectedAndEverythingCleared)
{
    // The default product is selected at start, so its heading is shown, the temperature holds 20
    // and its diameter series is already in the list.
    EXPECT_EQ(ui.Label11->text(), U("ZEDAZIR.70 İZOLESİZ ALÜMİNYUM FLEXIBLE HAVA KANALI"));
    EXPECT_EQ(ui.Sicaklik->text(), "20");
    EXPECT_TRUE(ui.HavaDebisi->text().isEmpty() && ui.HavaHizi->text().isEmpty());
    EXPECT_TRUE(ui.KanalCapi->currentText().isEmpty());
    // The diameter field stays disabled until one of the other value fields gets text; see
    // ACalculationTypedAndRun.
    EXPECT_FALSE(ui.KanalCapi->isEnabled());
    EXPECT_EQ(Caplar().size(), 25);
    EXPECT_EQ(Caplar().front(), "52");
    EXPECT_TRUE(TablolarBos());
    EXPECT_EQ(f->motor().UrunKodu(), 1.0L);
    EXPECT_EQ(f->motor().UrunKatsayisi(), 1.0L);
    // None of the three entered-value flags is set before the user types, so the first calculation
    // starts from a clean engine state.
    EXPECT_FALSE(f->motor().HizGirildi() || f->motor().DebiGirildi() || f->motor().CapGirildi());
    EXPECT_FALSE(ui.Image1->pixmap().isNull());
    EXPECT_EQ(Odak(), "Sicaklik");
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
    EXPECT_EQ(QApplication::applicationDisplayName(), U(metinler::kUygulamaBasligi));
    // The second form already exists at start but is hidden; only its existence and visibility are
    // checked here.
    ASSERT_NE(f->form3(), nullptr);
    EXPECT_FALSE(f->form3()->isVisible());
}

// The printing library and the TLS stack it brings are opened on the
// first print, not when the window opens: they cost every start some 5 ms
// and 4 MB.
TEST_F(PencereTest, OpensWithoutThePrintingLibrary)
{
    // Skips the test when the build already links these libraries, because then they are loaded at
    // start whatever the window does.
    ORVA_BASKI_KITAPLIKLARI_BAGLIYSA_ATLA();
    // The names are matched as prefixes so that any versioned file name of either library counts
    // as loaded.
    for (const char* ad : {"libcups.", "libgnutls."})
        EXPECT_FALSE(testdestegi::KitaplikYuklu(ad)) << ad;
}

TEST_F(PencereTest, EveryProductButtonSelectsItsRow)
{
    for (int i = 0; i < kUrunSayisi; ++i) {
        const Urun& u = UrunTablosu[static_cast<std::size_t>(i)];
        TImgBtn* dugme = ui.UrunDugmeleri[static_cast<std::size_t>(i)];
        // Filled before each click, so the check below shows that selecting a product empties the
        // airflow field.
        ui.HavaDebisi->setText("5");
        EXPECT_EQ(dugme->objectName(), u.Dugme);
        EXPECT_EQ(dugme->toolTip(), U(u.Ad));
        Tikla(dugme);
        EXPECT_EQ(ui.Label11->text(), U(u.Baslik)) << u.Ad;
        EXPECT_EQ(f->motor().UrunKodu(), u.UrunKodu);
        EXPECT_EQ(f->motor().UrunKatsayisi(), u.UrunKatsayisi);
        // The list must match the product's diameter group item for item, converted the same way
        // as the engine's series.
        EXPECT_EQ(Caplar(), [&] {
            QStringList l;
            for (const std::string& c : CapSerisi(u.CapGrubu))
                l << QString::fromStdString(c);
            return l;
        }()) << u.Ad;
        EXPECT_TRUE(ui.HavaDebisi->text().isEmpty());
        EXPECT_FALSE(ui.KanalCapi->isEnabled());

        // Its temperature range: one degree past the top is refused with its message.
        ui.Sicaklik->setText(QString::number(u.EnYuksekSicaklik + 1));
        // Airflow and velocity are both given so that the only thing wrong with the run is the
        // temperature, which is checked against the product's own top value.
        ui.HavaDebisi->setText("1000");
        ui.HavaHizi->setText("5");
        kayit.bildirimler.clear();
        Tikla(ui.suiButton1);
        // Exactly one notice is expected: the temperature message for that product code, and no
        // other validation notice.
        EXPECT_EQ(kayit.bildirimler, QStringList{U(SicaklikMesaji(u.UrunKodu).c_str())}) << u.Ad;
    }
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join("\n").toStdString();
}

// The faces the pointer and a press bring up, drawn only then, are the
// design's: the product button's darker bar, the command's pressed face.
TEST_F(PencereTest, ProductAndCommandButtonsShowTheirOverAndPressedFaces)
{
    // The picture stretched over the button, as its paint does (the product
    // buttons smoothly).
    auto resim = [](QWidget* w, const QPixmap& yuz) {
        // Transparent premultiplied ARGB is also the format the grab is converted to, so the two
        // images compare pixel by pixel.
        QImage im(w->size(), QImage::Format_ARGB32_Premultiplied);
        im.fill(Qt::transparent);
        QPainter p(&im);
        // Smooth scaling only for product buttons; command buttons are stretched without it, and
        // the expected image has to match each paint exactly.
        p.setRenderHint(QPainter::SmoothPixmapTransform, qobject_cast<TImgBtn*>(w) != nullptr);
        p.drawPixmap(w->rect(), yuz);
        p.end();
        return im;
    };
    auto ekran = [](QWidget* w) {
        return w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    // Two sample products are checked, the first and the eleventh, each for its hover face and
    // then its normal face after leaving.
    for (int i : {0, 10}) {
        TImgBtn* b = ui.UrunDugmeleri[static_cast<std::size_t>(i)];
        const QString ad = U(UrunTablosu[static_cast<std::size_t>(i)].Ad).trimmed();
        // A synthetic enter event at a point inside the button stands in for the pointer, because
        // a headless run has no real pointer to move.
        QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(b, &gir);
        EXPECT_EQ(ekran(b), resim(b, QPixmap::fromImage(cizim::UrunDugmesi(ad, true)))) << i;
        QEvent cik(QEvent::Leave);
        QCoreApplication::sendEvent(b, &cik);
        EXPECT_EQ(ekran(b), resim(b, QPixmap::fromImage(cizim::UrunDugmesi(ad, false)))) << i;
    }
    const std::pair<KomutDugmesi*, cizim::Komut> komutlar[] = {{ui.suiButton1, cizim::Komut::Hesapla},
                                                               {ui.suiButton2, cizim::Komut::Yeni},
                                                               {ui.suiButton4, cizim::Komut::Yazdir},
                                                               {ui.suiButton3, cizim::Komut::Katalog}};
    for (const auto& [d, komut] : komutlar) {
        EXPECT_EQ(ekran(d), resim(d, QPixmap::fromImage(cizim::KomutYuzu(komut, false))))
            << d->objectName().toStdString();
        // setDown shows the pressed face without emitting a click, so a calculation or catalogue
        // start is not triggered here.
        d->setDown(true);
        EXPECT_EQ(ekran(d), resim(d, QPixmap::fromImage(cizim::KomutYuzu(komut, true))))
            << d->objectName().toStdString();
        d->setDown(false);
    }
}

TEST_F(PencereTest, ACalculationTypedAndRun)
{
    // Typing through the keyboard, rather than setText, is what enables the diameter field, as the
    // next check shows.
    Yaz(ui.HavaDebisi, "1000");
    EXPECT_TRUE(ui.KanalCapi->isEnabled());
    Yaz(ui.KanalCapi, "200");
    Tikla(ui.suiButton1);
    ASSERT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join("\n").toStdString();
    EXPECT_TRUE(kayit.bildirimler.isEmpty());

    // The expected texts depend on the decimal separator the window uses, so each expected value
    // is chosen for either a comma or a point.
    const char sep = f->ondalikAyirici();
    const QString v = sep == ',' ? "8,84194128288307" : "8.84194128288307";
    EXPECT_EQ(ui.HavaHizi->text(), v);
    // The typed diameter comes back rewritten with two decimals, while the derived velocity is
    // written with all its digits.
    EXPECT_EQ(ui.KanalCapi->currentText(), sep == ',' ? "200,00" : "200.00");
    EXPECT_EQ(H(Hucre::Te1), "20");
    EXPECT_EQ(H(Hucre::Te3), sep == ',' ? "8,84" : "8.84");
    EXPECT_FALSE(H(Hucre::Te5).isEmpty());
    EXPECT_FALSE(H(Hucre::Ua4).isEmpty());
    EXPECT_FALSE(H(Hucre::Uu4).isEmpty());
    const QStringList satirlar = ui.Sonuc->toPlainText().split('\n');
    // The memo has exactly three lines: a first message, an empty line and a second message.
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0], U(mesaj::kBantDisiIlk));
    EXPECT_EQ(satirlar[1], "");
    EXPECT_EQ(satirlar[2], U(mesaj::kBantDisiUygunVar));
    // Only the two values the user typed are flagged; the velocity the run wrote into its field is
    // not counted as entered.
    EXPECT_TRUE(f->motor().DebiGirildi() && f->motor().CapGirildi() && !f->motor().HizGirildi());

    // The scroll request runs after the handler: the memo shows its first line.
    ui.Sonuc->verticalScrollBar()->setValue(ui.Sonuc->verticalScrollBar()->maximum());
    Tikla(ui.suiButton1);
    // processEvents runs the scroll request that the handler queued; without it the value would
    // still be the maximum.
    QApplication::processEvents();
    EXPECT_EQ(ui.Sonuc->verticalScrollBar()->value(), 0);
}

TEST_F(PencereTest, ValidationNoticesThroughTheWindow)
{
    struct Durum {
        const char *Q, *V, *D;
        // Each case sets airflow, velocity and diameter, and expects exactly one notice from the
        // calculation button.
        const char* bildirim;
    } durumlar[] = {
        {"", "", "", mesaj::kEnAzIkiDeger},   {"1000", "", "", mesaj::kHizVeyaCap},
        {"", "5", "", mesaj::kDebiVeyaCap},   {"", "", "200", mesaj::kDebiVeyaHiz},
        {"", "", "0", mesaj::kSifirdanBuyuk}, {"1000", "-5", "", mesaj::kSifirdanBuyuk},
    };
    for (const Durum& d : durumlar) {
        ui.HavaDebisi->setText(d.Q);
        ui.HavaHizi->setText(d.V);
        ui.KanalCapi->setEditText(d.D);
        // Cleared per case so that each comparison sees only that click's notices.
        kayit.bildirimler.clear();
        Tikla(ui.suiButton1);
        EXPECT_EQ(kayit.bildirimler, QStringList{U(d.bildirim)}) << d.Q << "|" << d.V << "|" << d.D;
    }
    // A text that is not a number reaches the general error display, once.
    ui.HavaDebisi->setText("1,2,3");
    ui.HavaHizi->setText("5");
    Tikla(ui.suiButton1);
    // The raw error is recorded once, and the general error display adds the closing full stop to
    // it.
    EXPECT_EQ(kayit.hatalar, QStringList{"'1,2,3' is not a valid floating point value"});
    EXPECT_EQ(ileti::GenelHataMetni(kayit.hatalar[0]), "'1,2,3' is not a valid floating point value.");
}

// Runs one after another, without a clear between them: what a stopped run
// writes before it stops stays, the rest of the window keeps the last
// complete run's results.
TEST_F(PencereTest, AStoppedRunKeepsItsEarlierWritesAndTheLastResults)
{
    const char sep = f->ondalikAyirici();
    // Expected texts are written with a comma; for example "200,00" becomes "200.00" when the
    // window uses a point.
    auto S = [sep](QString s) { return sep == ',' ? s : s.replace(QLatin1Char(','), QLatin1Char('.')); };
    auto calistir = [&](const char* T, const char* Q, const char* V, const char* D) {
        ui.Sicaklik->setText(T);
        ui.HavaDebisi->setText(Q);
        ui.HavaHizi->setText(V);
        ui.KanalCapi->setEditText(S(D));
        kayit.bildirimler.clear();
        kayit.hatalar.clear();
        Tikla(ui.suiButton1);
    };
    auto hucreler = [this] {
        QStringList l;
        for (QLabel* h : ui.Hucreler)
            l << h->text();
        return l;
    };
    // The cells from index 9 on hold the matching results; after a stopped run all eighteen of
    // them are expected empty.
    const QStringList bosUygun(18, QString());

    // The first, complete run sets the reference: its first nine cells and its memo text must
    // survive every stopped run below.
    calistir("20", "1000", "", "200");
    ASSERT_TRUE(kayit.hatalar.isEmpty() && kayit.bildirimler.isEmpty());
    const QStringList ilk = hucreler();
    const QString ilkSonuc = ui.Sonuc->toPlainText();
    ASSERT_FALSE(ilk[0].isEmpty() || ilk[9].isEmpty() || ilkSonuc.isEmpty());
    // The first nine cells, the theoretical part, are the ones a stopped run leaves as the last
    // complete run wrote them.
    const QStringList teorik = ilk.mid(0, 9);

    struct Durum {
        const char *ad, *T, *Q, *V, *D;
        const char* bildirim; // or null
        const char* hata;     // or null
        // The field texts after the run show how far each run got before it stopped: for example
        // the second case has already written the airflow, while the last leaves the velocity
        // empty.
        QString Q2, V2, D2;   // the fields after the run
    } durumlar[] = {
        {"a notice before anything is written", "20", "0", "5", "", mesaj::kSifirdanBuyuk, nullptr, "0", "5",
         ""},
        {"the airflow completed, then a notice", "20", "", "5", "-200", mesaj::kSifirdanBuyuk, nullptr,
         S("565,486677646163"), "5", S("-200")},
        {"the temperature refused after the diameter is rewritten", "151", "1000", "", "250",
         "Sıcaklık değeri uygun değil.Sıcaklık değeri -30 ° ile +150 ° arasında olmalıdır.", nullptr, "1000",
         S("5,65884242104517"), S("250,00")},
        {"a temperature that is not a whole number", "20,5", "1000", "", "300", nullptr,
         "'20,5' is not a valid integer value", "1000", S("3,92975168128137"), S("300,00")},
        {"a text that is not a number", "20", "1000", "", "2x0", nullptr,
         "'2x0' is not a valid floating point value", "1000", "", S("2x0")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        calistir(d.T, d.Q, d.V, d.D);
        EXPECT_EQ(kayit.bildirimler, d.bildirim ? QStringList{U(d.bildirim)} : QStringList{});
        EXPECT_EQ(kayit.hatalar, d.hata ? QStringList{U(d.hata)} : QStringList{});
        EXPECT_EQ(ui.HavaDebisi->text(), d.Q2);
        EXPECT_EQ(ui.HavaHizi->text(), d.V2);
        EXPECT_EQ(ui.KanalCapi->currentText(), d.D2);
        const QStringList h = hucreler();
        EXPECT_EQ(h.mid(0, 9), teorik);
        EXPECT_EQ(h.mid(9), bosUygun);
        // The memo is unchanged from the first run in every case, so no stopped run adds lines to
        // it.
        EXPECT_EQ(ui.Sonuc->toPlainText(), ilkSonuc);
    }
}

TEST_F(PencereTest, TheFilterPassesDigitsCommaAndMinusOnly)
{
    // The same filter is expected on all four inputs, including the line edit inside the diameter
    // box.
    for (QLineEdit* alan : {ui.Sicaklik, ui.HavaDebisi, ui.HavaHizi, ui.KanalCapi->lineEdit()}) {
        // Re-enabled on each pass because the diameter box is disabled while the other fields are
        // empty.
        ui.KanalCapi->setEnabled(true);
        alan->clear();
        alan->setFocus();
        // From "a-12E+ ,5x" only the minus, the digits and the comma pass, giving "-12,5";
        // letters, the exponent sign and the space are dropped.
        QTest::keyClicks(alan, "a-12E+ ,5x");
        EXPECT_EQ(alan->text(), "-12,5") << alan->objectName().toStdString();
        // Ctrl+V pastes nothing (its control character fails the filter) ...
        QApplication::clipboard()->setText("7 7");
        QTest::keyClick(alan, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(alan->text(), "-12,5");
        // ... while Shift+Insert pastes unfiltered.
        QTest::keyClick(alan, Qt::Key_Insert, Qt::ShiftModifier);
        // Shift+Insert inserts the clipboard's "7 7" as it is, space included, after the existing
        // text.
        EXPECT_EQ(alan->text(), "-12,57 7");
        QTest::keyClick(alan, Qt::Key_Backspace);
        EXPECT_EQ(alan->text(), "-12,57 ");
    }
    // Character 22 is mapped to 0, which is how the Ctrl+V character is dropped; backspace (8) and
    // carriage return (13) pass unchanged.
    EXPECT_EQ(SayiFiltresi(QChar(22)), QChar(0));
    EXPECT_EQ(SayiFiltresi(QChar(8)), QChar(8));
    EXPECT_EQ(SayiFiltresi(QChar(13)), QChar(13));
    // The point is the separator in force, whichever it is.
    EXPECT_EQ(SayiFiltresi(QChar('.'), QChar(',')), QChar(','));
    EXPECT_EQ(SayiFiltresi(QChar('.'), QChar('.')), QChar('.'));
    // A typed comma stays a comma even when the point is in force.
    EXPECT_EQ(SayiFiltresi(QChar(','), QChar('.')), QChar(','));
}

TEST_F(PencereTest, EnterShiftEnterAndDownWalkTheWindow)
{
    struct Durum {
        const char* baslangic;
        Qt::Key tus;
        Qt::KeyboardModifiers ek;
        const char* varis;
    } durumlar[] = {
        {"Sicaklik", Qt::Key_Return, Qt::NoModifier, "HavaDebisi"},
        {"HavaHizi", Qt::Key_Return, Qt::NoModifier, "suiButton1"},
        {"suiButton1", Qt::Key_Return, Qt::NoModifier, "suiButton2"},
        {"suiButton2", Qt::Key_Return, Qt::NoModifier, "Sonuc"}, // the disabled diameter is skipped
        {"Sonuc", Qt::Key_Return, Qt::NoModifier, "suiButton4"},
        {"suiButton4", Qt::Key_Enter, Qt::KeypadModifier, "suiButton3"},
        {"suiButton3", Qt::Key_Return, Qt::NoModifier, "Sicaklik"}, // wraps
        {"HavaDebisi", Qt::Key_Return, Qt::ShiftModifier, "Sicaklik"},
        {"Sicaklik", Qt::Key_Return, Qt::ShiftModifier, "suiButton3"}, // wraps backwards
        {"HavaDebisi", Qt::Key_Down, Qt::NoModifier, "HavaHizi"},
        {"Sonuc", Qt::Key_Down, Qt::NoModifier, "suiButton4"},
        {"Sicaklik", Qt::Key_Tab, Qt::NoModifier, "HavaDebisi"},
    };
    for (const Durum& d : durumlar) {
        // Each case starts from a named control and presses one key; the control that then has the
        // focus is compared by object name.
        f->findChild<QWidget*>(d.baslangic)->setFocus();
        Tus(d.tus, d.ek);
        EXPECT_EQ(Odak(), d.varis) << d.baslangic << " key " << d.tus << " modifiers " << d.ek;
    }
    // The focus also passes through the memo, yet pressing Enter there moves on instead of adding
    // a line.
    EXPECT_TRUE(ui.Sonuc->toPlainText().isEmpty()) << "Enter adds no line to the memo";

    QSignalSpy hesapla(ui.suiButton1, &QAbstractButton::clicked);
    QSignalSpy katalog(ui.suiButton3, &QAbstractButton::clicked);
    ui.suiButton1->setFocus();
    Tus(Qt::Key_Return);
    ui.suiButton3->setFocus();
    Tus(Qt::Key_Return);
    // Enter only moves the focus on the command buttons; neither the calculation nor the catalogue
    // button is clicked by it.
    EXPECT_EQ(hesapla.count(), 0);
    EXPECT_EQ(katalog.count(), 0);
    ui.suiButton1->setFocus();
    // Space still clicks a focused command button, as the spy count of one shows.
    Tus(Qt::Key_Space);
    EXPECT_EQ(hesapla.count(), 1);

    // One character in the velocity opens the diameter field, and the walk stops there.
    Yaz(ui.HavaHizi, "5");
    // The first Return goes from the velocity into the now enabled diameter field, and the two
    // after it leave the focus there.
    Tus(Qt::Key_Return);
    Tus(Qt::Key_Return);
    Tus(Qt::Key_Return);
    EXPECT_EQ(Odak(), "KanalCapi");
    ui.KanalCapi->setEditText("160");
    // Down leaves the diameter field for the memo and keeps the typed text, which is not replaced
    // by an entry from the list.
    Tus(Qt::Key_Down);
    EXPECT_EQ(Odak(), "Sonuc");
    EXPECT_EQ(ui.KanalCapi->currentText(), "160");
}

TEST_F(PencereTest, EnterLeavesTheOpenDiameterList)
{
    ui.HavaHizi->setText("5");
    ui.KanalCapi->setFocus();
    ui.KanalCapi->setEditText("160");
    // The list is opened directly and the events are processed, so that the popup is really
    // visible before the key reaches it.
    ui.KanalCapi->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(ui.KanalCapi->view()->isVisible());
    // Return goes to the popup's view, not to the field: it closes the list and moves on to the
    // memo, keeping the typed "160".
    QTest::keyClick(ui.KanalCapi->view(), Qt::Key_Return);
    EXPECT_FALSE(ui.KanalCapi->view()->isVisible());
    EXPECT_EQ(Odak(), "Sonuc");
    EXPECT_EQ(ui.KanalCapi->currentText(), "160");
}

TEST_F(PencereTest, AnEmptyTemperatureIsRefusedOnLeaving)
{
    ui.Sicaklik->clear();
    // Leaving an empty temperature with Return gives the notice, keeps the focus in the field and
    // puts back "20".
    Tus(Qt::Key_Return);
    EXPECT_EQ(kayit.bildirimler, QStringList{U(metinler::kSicaklikGiriniz)});
    EXPECT_EQ(Odak(), "Sicaklik");
    EXPECT_EQ(ui.Sicaklik->text(), "20");

    // "-" passes here; the calculation meets it.
    kayit.bildirimler.clear();
    // A lone minus is not refused on leaving; only a calculation would check it.
    ui.Sicaklik->setText("-");
    Tus(Qt::Key_Return);
    EXPECT_TRUE(kayit.bildirimler.isEmpty());

    // A product button takes no focus: no notice, and the selection sets 20.
    ui.Sicaklik->setFocus();
    ui.Sicaklik->clear();
    Tikla(ui.UrunDugmeleri[3]);
    EXPECT_TRUE(kayit.bildirimler.isEmpty());
    EXPECT_EQ(ui.Sicaklik->text(), "20");
}

TEST_F(PencereTest, LeavingTheDiameterFieldRecordsWhetherItHoldsText)
{
    ui.HavaDebisi->setText("1000");
    ui.KanalCapi->setFocus();
    ui.KanalCapi->setEditText("200");
    // Tab leaves the field, and leaving is when the entered flag is set from whether the field
    // holds text.
    Tus(Qt::Key_Tab);
    EXPECT_TRUE(f->motor().CapGirildi());
    ui.KanalCapi->setFocus();
    ui.KanalCapi->setEditText("");
    // Leaving with an empty field clears the flag again.
    Tus(Qt::Key_Tab);
    EXPECT_FALSE(f->motor().CapGirildi());
}

TEST_F(PencereTest, SilAndYeni)
{
    ui.HavaDebisi->setText("1000");
    ui.KanalCapi->setEditText("200");
    Tikla(ui.suiButton1);
    ASSERT_FALSE(H(Hucre::Te5).isEmpty());
    ui.Sonuc->appendPlainText("not");

    // sil empties the fields, the cells and the memo, but not the diameter list or the
    // entered-value flags.
    f->sil();
    EXPECT_EQ(ui.Sicaklik->text(), "20");
    EXPECT_TRUE(ui.HavaDebisi->text().isEmpty() && ui.HavaHizi->text().isEmpty());
    EXPECT_TRUE(ui.KanalCapi->currentText().isEmpty());
    EXPECT_FALSE(ui.KanalCapi->isEnabled());
    EXPECT_TRUE(TablolarBos());
    EXPECT_EQ(Caplar().size(), 25) << "the list is not the field";
    EXPECT_TRUE(f->motor().DebiGirildi()) << "sil keeps the flags";

    ui.HavaHizi->setText("3");
    // The second command button does more than sil: it also clears all three flags.
    Tikla(ui.suiButton2);
    EXPECT_FALSE(f->motor().HizGirildi() || f->motor().DebiGirildi() || f->motor().CapGirildi());
    EXPECT_FALSE(ui.KanalCapi->isEnabled());
    EXPECT_TRUE(TablolarBos());
}

TEST_F(PencereTest, ControlsStandWhereTheLayoutPutsThem)
{
    struct Yer {
        const char* ad;
        QRect kutu;
    } yerler[] = {
        {"Label11", {25, 82, 583, 40}},      {"Panel1", {24, 124, 556, 252}},
        {"Sicaklik", {35, 427, 84, 18}},     {"HavaDebisi", {35, 467, 84, 18}},
        {"HavaHizi", {35, 509, 84, 18}},     {"KanalCapi", {35, 552, 84, 24}},
        {"Sonuc", {593, 432, 206, 153}},     {"suiButton1", {35, 592, 45, 23}},
        {"suiButton2", {89, 592, 27, 23}},   {"suiButton4", {161, 592, 420, 23}},
        {"suiButton3", {593, 592, 206, 20}}, {"a1", {592, 124, 206, 21}},
        {"a4", {592, 145, 206, 21}},         {"a14", {592, 355, 206, 21}},
        {"Te1", {284, 434, 90, 16}},         {"ua9", {384, 569, 90, 16}},
        {"Uu5", {484, 502, 90, 16}},
    };
    for (const Yer& y : yerler) {
        QWidget* w = f->findChild<QWidget*>(y.ad);
        ASSERT_NE(w, nullptr) << y.ad;
        // The position is mapped into window coordinates, because most controls sit inside panels
        // and their own geometry is relative to the parent.
        const QRect kutu(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_EQ(kutu, y.kutu) << y.ad;
    }
    // The picture's geometry is relative to its panel, one pixel in from each edge, and its
    // contents are scaled to that size.
    EXPECT_EQ(ui.Image1->geometry(), QRect(1, 1, 554, 250));
    EXPECT_TRUE(ui.Image1->hasScaledContents());
    EXPECT_EQ(f->size(), QSize(842, 650));
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    // Product buttons never take the focus, which AnEmptyTemperatureIsRefusedOnLeaving relies on,
    // and they show a pointing hand.
    for (TImgBtn* b : ui.UrunDugmeleri) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(PencereBaslangicTest, AMissingPictureLeavesTheWindowUncleared)
{
    // An empty working folder means the start picture cannot be found, so the window's start-up
    // stops early.
    QTemporaryDir bos;
    const CalismaKlasoru klasor(bos.path());
    ASSERT_TRUE(klasor.tamam());
    KayitciIleti kayit;
    // The recorder takes the place of the message display; the previous display is kept so that it
    // can be put back at the end.
    IletiGosterici* eski = ileti::GostericiAta(&kayit);
    {
        // The inner block ends the window's life before the earlier display is put back, so
        // messages sent while it closes are still recorded.
        Orva orva = OrvaKur();
        orva.Form1->show();
        QApplication::processEvents();
        TForm1* f = orva.Form1.get();
        const HesapKontrolleri ui(f);
        EXPECT_EQ(kayit.hatalar, QStringList{"Cannot open file \"imaj\\zedazir.jpg\". File not found"});
        EXPECT_EQ(ileti::GenelHataMetni(kayit.hatalar.value(0)),
                  "Cannot open file \"imaj\\zedazir.jpg\". File not found.");
        // The failed picture load leaves the start heading, an empty temperature, an enabled
        // diameter field and the unreset first cell in place.
        EXPECT_EQ(ui.Label11->text(), U(kBaslangicBasligi));
        EXPECT_TRUE(ui.Sicaklik->text().isEmpty());
        EXPECT_TRUE(ui.KanalCapi->isEnabled());
        EXPECT_EQ(ui.Hucreler[0]->text(), "0000000000000");
        // The diameter list is filled with 25 entries even though the start-up stopped.
        EXPECT_EQ(ui.KanalCapi->count(), 25);
        EXPECT_TRUE(f->isVisible());
    }
    ileti::GostericiAta(eski);
}

TEST_F(PencereTest, KatalogStartsTheCatalogueDetachedOrNothing)
{
#if defined(Q_OS_UNIX)
    QTemporaryDir klasor;
    const QString isaret = klasor.filePath("basladi");
    QFile betik(klasor.filePath("katalog"));
    ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
    // The script appends its argument count, "$#", to the marker file, so each start adds one
    // line, and "0" there means it was started without arguments.
    betik.write(QStringLiteral("#!/bin/sh\necho \"$#\" >> '%1'\n").arg(isaret).toUtf8());
    betik.close();
    // Owner-only read, write and execute permission lets the catalogue button start the script
    // directly.
    betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    f->setProgramKlasoru(klasor.path());
    Tikla(ui.suiButton3);
    Tikla(ui.suiButton3);
    // The starts are detached, so the marker is polled: at most 100 times, 20 ms apart, about 2 s
    // in all, until both lines are there.
    for (int i = 0; i < 100; ++i) {
        QFile okunan(isaret);
        if (okunan.open(QIODevice::ReadOnly) && okunan.readAll() == "0\n0\n")
            break;
        QTest::qWait(20);
    }
    QFile okunan(isaret);
    ASSERT_TRUE(okunan.open(QIODevice::ReadOnly));
    EXPECT_EQ(okunan.readAll(), "0\n0\n") << "two presses, two starts, no arguments";

    // Nowhere to be found: nothing is shown.
    QTemporaryDir bos;
    // With the program folder empty and PATH set to an empty folder, no catalogue can be found at
    // all.
    f->setProgramKlasoru(bos.path());
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", bos.path().toUtf8());
    Tikla(ui.suiButton3);
    // PATH is restored straight after the click so that the rest of the test process sees its
    // usual value.
    qputenv("PATH", yol);
    // A catalogue that cannot be found shows no notice and no error.
    EXPECT_TRUE(kayit.bildirimler.isEmpty() && kayit.hatalar.isEmpty());
#else
    GTEST_SKIP() << "stands a shell script in the catalogue's place";
#endif
}

TEST(PencereYeriTest, CentredButNeverOffTheTopOrLeft)
{
    // The window size used in every case below; the corner is half the spare room on each axis,
    // and 0 where there is none.
    const QSize pencere(842, 650);
    struct Durum {
        QSize ekran;
        QPoint kose;
    } durumlar[] = {
        {{1280, 1024}, {219, 187}}, {{1281, 1025}, {219, 187}}, // halves round toward zero
        {{800, 600}, {0, 0}},       {{1024, 600}, {91, 0}},     {{640, 900}, {0, 125}},
    };
    // For example 1280x1024 leaves (1280-842)/2 = 219 and (1024-650)/2 = 187; for 1281x1025, 219.5
    // is cut to 219; on 800x600 both halves would be negative and become 0; 640x900 gives 0 and
    // (900-650)/2 = 125.
    for (const Durum& d : durumlar)
        EXPECT_EQ(OrtaKose(QRect(QPoint(0, 0), d.ekran), pencere), d.kose)
            << d.ekran.width() << "x" << d.ekran.height();
}
