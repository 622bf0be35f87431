// A long run of random keys, clicks and pastes on the real window. Whatever
// the user does, the window stays up, every error it reports is one a typed
// text can bring about, and a known calculation typed after YENİ still gives
// its known result.
//
// ORVA_MAYMUN_TOHUM sets the seed, ORVA_MAYMUN_OLAY the number of events;
// ORVA_MAYMUN_IZ=1 prints every event to stderr (to follow a crash).

#include "tests/calculator/HesapKontrolleri.h"
#include "tests/KayitciIleti.h"
#include "tests/Maymun.h"
#include "calculator/Baslangic.h"
#include "components/Ileti.h"
#include "calculator/KomutDugmesi.h"
#include "tests/QtYazdir.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/TImgBtn.h"
#include "engine/Urunler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <random>

using namespace bilesen;

using namespace orva;
using namespace hesap;

namespace {

// A modal window or a menu would run an event loop of its own and hold the
// run up; none may open. One that does is noted and closed from inside its loop.
class ModalGozcu : public QObject {
public:
    // Installed on the application, so it sees the Show event of every widget, including menus and
    // dialogs that are not children of the form; the destructor removes it again.
    ModalGozcu() { qApp->installEventFilter(this); }
    ~ModalGozcu() override { qApp->removeEventFilter(this); }
    // One entry per window seen, as class name and quoted object name; HatalariDenetle reports and
    // then clears it.
    QStringList acilanlar;

protected:
    // Always returns false, so the Show still goes through and the window really opens. The close
    // is queued rather than called here, so it runs from inside the window's own event loop once
    // that loop starts, and the exec that opened it can return.
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::Show || !nesne->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(nesne);
        // Only top-level windows count: either one with any modality, or a QMenu of any modality,
        // since a popup menu also runs its own loop.
        if (w->isWindow() && (w->windowModality() != Qt::NonModal || qobject_cast<QMenu*>(w) != nullptr)) {
            acilanlar << QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
            QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};

// The offscreen platform says so each time a list opens or the preview comes
// to the front; the run would drown in it.
QtMessageHandler oncekiIleti = nullptr;
// Forwards every message except the offscreen platform's "This plugin does not support" notices.
// It relies on oncekiIleti, which SetUp fills with the handler that qInstallMessageHandler
// replaced.
void IletiSuzgeci(QtMsgType tur, const QMessageLogContext& yer, const QString& metin)
{
    if (!metin.startsWith(QLatin1String("This plugin does not support")))
        oncekiIleti(tur, yer, metin);
}

// The errors that typed texts can bring about: a text that is no number, and
// the floating point faults of the calculation. The display shows a text only
// up to its first NUL character (as the message box would), so a field holding
// a pasted NUL gives its conversion message cut short there.
bool BeklenenHata(const QString& m, const QStringList& alanlar)
{
    // Static so the pattern is compiled once for the whole run. \A and \z anchor the full message,
    // and DotMatchesEverythingOption lets the quoted text hold pasted line breaks.
    static const QRegularExpression donusum(
        QStringLiteral("\\A'.*' is not a valid (floating point|integer) value\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    // These are compared in full, so only these exact texts are accepted for the three floating
    // point faults.
    if (m == "Floating point overflow" || m == "Invalid floating point operation"
        || m == "Floating point division by zero")
        return true;
    if (donusum.match(m).hasMatch())
        return true;
    // Accepts the message cut at a NUL. For example, a field holding "12\0\0,5" gives the message
    // "'12": the quote plus the text before the first NUL, with nothing after it.
    for (const QString& a : alanlar)
        if (a.contains(QChar(0)) && m == '\'' + a.left(a.indexOf(QChar(0))))
            return true;
    return false;
}

class MaymunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory, PATH and the message displayer are all process-wide. SetUp saves
        // each one, and TearDown restores them in the reverse order.
        eskiDizin_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(ORVA_BIN_DIR)));
        // KATALOG finds nothing to start: no catalogue beside the program, none on the path.
        eskiYol_ = qgetenv("PATH");
        // PATH is set to an empty temporary directory, so no program can be found through it.
        qputenv("PATH", bos_.path().toUtf8());
        // GostericiAta returns the previous displayer, which TearDown puts back. From here on,
        // errors and notices are collected in kayit.
        eski_ = ileti::GostericiAta(&kayit);
        orva = OrvaKur();
        f = orva.Form1.get();
        // HesapKontrolleri is built from f, so it must come after OrvaKur has created the form.
        ui = HesapKontrolleri(f);
        f->setProgramKlasoru(bos_.path());
        f->show();
        QApplication::setActiveWindow(f);
        ui.Sicaklik->setFocus();
        QApplication::processEvents();
        // Errors raised at start-up fail the test here, before any random event runs.
        ASSERT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join('\n').toStdString();
        iz_ = qEnvironmentVariableIntValue("ORVA_MAYMUN_IZ") != 0;
        // The filter goes in last and comes out first in TearDown, so oncekiIleti is set for as
        // long as IletiSuzgeci is installed.
        oncekiIleti = qInstallMessageHandler(IletiSuzgeci);
    }
    void TearDown() override
    {
        qInstallMessageHandler(oncekiIleti);
        // The windows are destroyed while kayit is still the displayer, so anything shown while
        // they close goes into the record.
        orva = {};
        ileti::GostericiAta(eski_);
        qputenv("PATH", eskiYol_);
        QDir::setCurrent(eskiDizin_);
    }

    // Returns a uniform integer in 0..n-1 drawn from rng_, so a run replays exactly from its seed.
    // n must be at least 1.
    int Zar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Picks one element of a fixed-size array uniformly, with the size taken from the array's
    // type.
    template <typename T, std::size_t N> const T& Sec(const T (&dizi)[N])
    {
        return dizi[Zar(static_cast<int>(N))];
    }

    // Keeps only the last 25 events, each cut to 120 characters, for failure messages. With iz_
    // set, every event is also printed to stderr as it happens.
    void Kaydet(const QString& olay)
    {
        if (iz_)
            std::fprintf(stderr, "maymun %d: %s\n", sira_, olay.left(120).toLocal8Bit().constData());
        gecmis_.push_back(QString::number(sira_) + ": " + olay.left(120));
        if (gecmis_.size() > 25)
            gecmis_.pop_front();
    }
    std::string Gecmis() const
    {
        QString s;
        for (const QString& g : gecmis_)
            s += "  " + g + "\n";
        return s.toStdString();
    }

    QComboBox* Liste() const { return ui.KanalCapi; }
    bool ListeAcik() const { return Liste()->view()->isVisible(); }
    // Null until the third form exists. After that, it is null whenever that form has no preview
    // open.
    QPrintPreviewDialog* Onizleme() const { return orva.Form3 ? orva.Form3->onizleme() : nullptr; }

    // Keys go where the system sends them: to the open list, else to the
    // focused control of the window; with the preview in front, the user
    // first clicks back into the window.
    QWidget* TusHedefi()
    {
        // An open popup takes the keys: the focused widget inside it if there is one, else the
        // popup itself.
        if (QWidget* acilan = QApplication::activePopupWidget())
            return acilan->focusWidget() ? acilan->focusWidget() : acilan;
        QWidget* w = QApplication::focusWidget();
        // With no focus, or the focus in another window such as the preview, the form is activated
        // and one of four fields is focused, as a click would do.
        if (w == nullptr || w->window() != f) {
            QApplication::setActiveWindow(f);
            QWidget* alanlar[] = {ui.Sicaklik, ui.HavaDebisi, ui.HavaHizi, ui.Sonuc};
            Sec(alanlar)->setFocus(Qt::MouseFocusReason);
            w = QApplication::focusWidget();
        }
        return w ? w : f;
    }

    // A click at a point of `w`, delivered to the control under it as the
    // window system would. While the list is open, a click elsewhere only closes it.
    void Tikla(QWidget* w, QPoint p, bool cift = false)
    {
        // With a popup open, a click outside it only closes it and is not delivered. Clicks on the
        // popup's own widgets go through.
        if (QApplication::activePopupWidget() != nullptr
            && w->window() != QApplication::activePopupWidget()) {
            QApplication::activePopupWidget()->close();
            return;
        }
        // The click goes to the deepest child under the point, with the point remapped to that
        // child. For example, a point on a combo box's line edit reaches the line edit. With no
        // child there, w itself gets the click.
        QWidget* hedef = w->childAt(p);
        if (hedef != nullptr)
            p = hedef->mapFrom(w, p);
        else
            hedef = w;
        if (cift)
            QTest::mouseDClick(hedef, Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(hedef, Qt::LeftButton, {}, p);
    }
    void Tikla(QWidget* w) { Tikla(w, QPoint(Zar(w->width()), Zar(w->height()))); }
    void OrtasinaTikla(QWidget* w) { Tikla(w, QPoint(w->width() / 2, w->height() / 2)); }

    // 1 in 8 numbers start with a minus sign. The integer part has 1..5 digits, or 1..25 digits in
    // 1 case of 10. 1 in 3 numbers get a comma followed by 1..6 digits; the count is Zar(6)+1,
    // because the loop runs from Zar(6) down to 0.
    QString RastgeleSayi()
    {
        QString s;
        if (Zar(8) == 0)
            s += '-';
        const int basamak = 1 + Zar(Zar(10) == 0 ? 25 : 5);
        for (int i = 0; i < basamak; ++i)
            s += QChar('0' + Zar(10));
        if (Zar(3) == 0) {
            s += ',';
            for (int i = Zar(6); i >= 0; --i)
                s += QChar('0' + Zar(10));
        }
        return s;
    }

    QString RastgeleMetin()
    {
        // Cases 0 to 12 are fixed edge texts, and the default case (1 in 14) is a random number.
        // The cases cover overflow, underflow, a lone comma, embedded NULs, very long input,
        // non-Latin letters, spaces and a thousands separator.
        switch (Zar(14)) {
        case 0: return QString(400, '9');
        case 1: return QStringLiteral("1e4000");
        case 2: return QStringLiteral("-1,5E-4000");
        case 3: return QStringLiteral("-0");
        case 4: return QStringLiteral(",");
        // The explicit length of 6 keeps both NULs and the ",5" after them, so the field holds
        // text past the NUL.
        case 5: return QString::fromUtf16(u"12\u0000\u0000,5", 6);
        case 6: return QString(1, QChar(0));
        case 7: {
            QString s;
            for (int i = 0; i < 10000; ++i)
                s += QChar(QLatin1Char("0123456789,-"[Zar(12)]));
            return s;
        }
        case 8: return QString(10000, QChar(0x015F));
        case 9: return QString::fromUtf8("şğüöçıİ ĞÜŞÖÇ");
        case 10: return QStringLiteral("  1000  ");
        case 11: return QStringLiteral("1.000,5");
        case 12: return QStringLiteral("0,000000000000000000001");
        default: return RastgeleSayi();
        }
    }

    void TusBas()
    {
        struct Tus {
            Qt::Key tus;
            Qt::KeyboardModifiers ek;
            const char* ad;
        };
        // Covers the keys that move focus, open or close the list, edit text, paste or select all,
        // with each modifier the form or list might treat differently.
        static const Tus ozel[] = {
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter"},
            {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_F4, Qt::NoModifier, "F4"},
            {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
        };
        static const QString karakterler = QString::fromUtf8("0123456789,.-+eEaxzğüşıöçİ ");
        QWidget* hedef = TusHedefi();
        // Half the time a named key from the table is sent; otherwise one character from
        // karakterler.
        if (Zar(2) == 0) {
            const Tus& t = Sec(ozel);
            Kaydet(QStringLiteral("key %1 on %2").arg(t.ad, hedef->objectName()));
            QTest::keyClick(hedef, t.tus, t.ek);
        } else {
            const QString c = karakterler.mid(Zar(static_cast<int>(karakterler.size())), 1);
            Kaydet(QStringLiteral("key '%1' on %2").arg(c, hedef->objectName()));
            // Not QTest::keyClicks: it takes Latin-1 only.
            QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key(c.at(0).toUpper().unicode()), c, Qt::NoModifier);
        }
    }

    void SayiYaz()
    {
        QWidget* alanlar[] = {ui.Sicaklik, ui.HavaDebisi, ui.HavaHizi, ui.KanalCapi};
        QWidget* alan = Sec(alanlar);
        const QString s = RastgeleSayi();
        Kaydet(QStringLiteral("types %1 into %2").arg(s, alan->objectName()));
        // A disabled field is logged but not typed into, which keeps the event log the same
        // whatever happens.
        if (!alan->isEnabled())
            return;
        QApplication::setActiveWindow(f);
        alan->setFocus(Qt::MouseFocusReason);
        // Typing goes to whichever widget ended up with the focus. For the diameter box, that may
        // be a child rather than the box itself.
        QWidget* w = QApplication::focusWidget();
        if (w == nullptr)
            return;
        // Half the time Ctrl+A selects all first, so the number replaces the text instead of
        // joining it.
        if (Zar(2) == 0)
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, s);
    }

    void Yapistir()
    {
        const QString s = RastgeleMetin();
        QApplication::clipboard()->setText(s);
        QWidget* hedef = TusHedefi();
        const bool suzgecsiz = Zar(3) != 0;
        Kaydet(QStringLiteral("pastes %1 chars (%2) with %3 on %4")
                   .arg(s.size())
                   .arg(s.left(20))
                   .arg(suzgecsiz ? "Shift+Insert" : "Ctrl+V", hedef->objectName()));
        // Two in three pastes use Shift+Insert; the rest use Ctrl+V.
        if (suzgecsiz)
            QTest::keyClick(hedef, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(hedef, Qt::Key_V, Qt::ControlModifier);
    }

    void ListedenSec()
    {
        // Three cases: a closed list is opened by a click 6 px inside its right edge; an open but
        // empty list is closed; otherwise a random row is scrolled into view and clicked at its
        // centre.
        if (!ListeAcik()) {
            Kaydet("clicks the diameter list's arrow");
            Tikla(Liste(), QPoint(Liste()->width() - 6, Liste()->height() / 2));
            return;
        }
        QAbstractItemView* v = Liste()->view();
        if (v->model()->rowCount() == 0) {
            Kaydet("closes the empty list");
            Liste()->hidePopup();
            return;
        }
        const QModelIndex i = v->model()->index(Zar(v->model()->rowCount()), 0);
        v->scrollTo(i);
        const QRect r = v->visualRect(i);
        Kaydet(QStringLiteral("clicks list item %1").arg(i.data().toString()));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }

    void Olay()
    {
        // Out of 1000: keys 380, typing 120, pasting 80, HESAPLA 80, YENİ 25, YAZDIR 5, KATALOG
        // 10, product buttons 60, list 60, field clicks 50, cell clicks 20, window clicks 70,
        // double clicks 10, closing the preview 15, activating the window 15.
        const int z = Zar(1000);
        if (z < 380) {
            TusBas();
        } else if (z < 500) {
            SayiYaz();
        } else if (z < 580) {
            Yapistir();
        } else if (z < 660) {
            Kaydet("HESAPLA");
            OrtasinaTikla(ui.suiButton1);
        } else if (z < 685) {
            Kaydet("YENİ");
            OrtasinaTikla(ui.suiButton2);
        } else if (z < 690) {
            Kaydet("YAZDIR");
            OrtasinaTikla(ui.suiButton4);
        } else if (z < 700) {
            Kaydet("KATALOG");
            OrtasinaTikla(ui.suiButton3);
        } else if (z < 760) {
            const int u = Zar(kUrunSayisi);
            Kaydet(QStringLiteral("product %1").arg(UrunTablosu[static_cast<std::size_t>(u)].Ad));
            Tikla(ui.UrunDugmeleri[static_cast<std::size_t>(u)]);
        } else if (z < 820) {
            ListedenSec();
        } else if (z < 870) {
            QWidget* alanlar[] = {ui.Sicaklik, ui.HavaDebisi, ui.HavaHizi, ui.KanalCapi, ui.Sonuc};
            QWidget* w = Sec(alanlar);
            Kaydet("clicks " + w->objectName());
            Tikla(w);
        } else if (z < 890) {
            QLabel* h = ui.Hucreler[static_cast<std::size_t>(Zar(kHucreSayisi))];
            Kaydet("clicks cell " + h->objectName());
            Tikla(h);
        } else if (z < 960 || z >= 990) {
            // Anywhere below the drawn title bar (its buttons close and move the window).
            const QPoint p(Zar(f->width()),
                           TForm1::kBaslikYuksekligi + Zar(f->height() - TForm1::kBaslikYuksekligi));
            const bool cift = z >= 990;
            Kaydet(
                QStringLiteral("%1 at %2,%3").arg(cift ? "double-clicks" : "clicks").arg(p.x()).arg(p.y()));
            Tikla(f, p, cift);
        } else if (z < 975) {
            Kaydet("closes the preview");
            if (QPrintPreviewDialog* o = Onizleme())
                o->close();
        } else {
            Kaydet("brings the window to the front");
            QApplication::setActiveWindow(f);
        }
        // Pending events, including the queued closes from ModalGozcu, run before the checks that
        // follow.
        QApplication::processEvents();
    }

    // Errors since the last look: each must be one of the expected kinds; and
    // no modal window or menu may have opened.
    void HatalariDenetle()
    {
        // bakilan_ marks how far the error list has been checked, so each error is checked once.
        // Each error is judged against the fields' texts as they are now.
        for (; bakilan_ < kayit.hatalar.size(); ++bakilan_) {
            const QString& m = kayit.hatalar[bakilan_];
            if (iz_)
                std::fprintf(stderr, "maymun %d: error %s\n", sira_, m.left(120).toLocal8Bit().constData());
            if (!BeklenenHata(m, {ui.Sicaklik->text(), ui.HavaDebisi->text(), ui.HavaHizi->text(),
                                  ui.KanalCapi->currentText()}))
                ADD_FAILURE() << "unexpected error \"" << m.left(300).toStdString() << "\"\nlast events:\n"
                              << Gecmis();
        }
        if (!gozcu_.acilanlar.isEmpty()) {
            ADD_FAILURE() << "a modal window or menu opened: " << gozcu_.acilanlar.join(", ").toStdString()
                          << "\nlast events:\n"
                          << Gecmis();
            gozcu_.acilanlar.clear();
        }
        // Past 1000 entries the record is emptied and the mark reset, which keeps memory bounded
        // over a long run.
        if (kayit.hatalar.size() > 1000) {
            kayit.hatalar.clear();
            bakilan_ = 0;
        }
        // Notices are not judged during the random run; they are dropped so that BilinenHesap can
        // expect none of its own.
        kayit.bildirimler.clear();
    }

    // YENİ, then the calculation of a known duct: 1000 m³/h through 200 mm.
    void BilinenHesap()
    {
        // The list and the preview are closed and the window activated first, so the clicks below
        // reach the form. Errors still pending are checked before YENİ.
        Liste()->hidePopup();
        if (QPrintPreviewDialog* o = Onizleme())
            o->close();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        ASSERT_TRUE(f->isVisible());
        HatalariDenetle();

        QTest::mouseClick(ui.suiButton2, Qt::LeftButton);
        // After YENİ no speed, flow or diameter counts as entered.
        EXPECT_FALSE(f->motor().HizGirildi() || f->motor().DebiGirildi() || f->motor().CapGirildi())
            << Gecmis();
        ui.HavaDebisi->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "1000");
        ui.KanalCapi->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "200");
        QTest::mouseClick(ui.suiButton1, Qt::LeftButton);
        QApplication::processEvents();

        // The expected texts follow the decimal separator the form reports.
        const bool virgul = f->ondalikAyirici() == ',';
        EXPECT_EQ(kayit.hatalar.mid(bakilan_), QStringList()) << "last events:\n" << Gecmis();
        EXPECT_EQ(kayit.bildirimler, QStringList()) << "last events:\n" << Gecmis();
        // This matches Q/A: 1000/3600 m³/s over π·0.2²/4 m² ≈ 0.27778/0.0314159 ≈ 8.842 m/s. It
        // comes out as a result, so HizGirildi stays false below.
        EXPECT_EQ(ui.HavaHizi->text(), virgul ? "8,84194128288307" : "8.84194128288307") << Gecmis();
        EXPECT_EQ(ui.KanalCapi->currentText(), virgul ? "200,00" : "200.00");
        EXPECT_EQ(ui.Hucreler[static_cast<std::size_t>(Hucre::Te1)]->text(), "20");
        EXPECT_EQ(ui.Hucreler[static_cast<std::size_t>(Hucre::Te3)]->text(), virgul ? "8,84" : "8.84");
        EXPECT_FALSE(ui.Hucreler[static_cast<std::size_t>(Hucre::Te5)]->text().isEmpty());
        EXPECT_FALSE(ui.Sonuc->toPlainText().isEmpty());
        EXPECT_TRUE(f->motor().DebiGirildi() && f->motor().CapGirildi() && !f->motor().HizGirildi());
        // Errors raised by this known calculation have already been judged, so later calls to
        // HatalariDenetle skip them.
        bakilan_ = kayit.hatalar.size();
    }

    KayitciIleti kayit;
    IletiGosterici* eski_ = nullptr;
    QString eskiDizin_;
    QByteArray eskiYol_;
    // The same empty directory serves as PATH and as the program folder.
    QTemporaryDir bos_;
    Orva orva;
    TForm1* f = nullptr;
    HesapKontrolleri ui; // f's controls

    ModalGozcu gozcu_;
    // Default-seeded at construction; the test reseeds it before the first event.
    std::mt19937_64 rng_;
    int sira_ = 0;
    // Index of the first error in kayit.hatalar that has not yet been checked.
    qsizetype bakilan_ = 0;
    bool iz_ = false;
    std::deque<QString> gecmis_;
};

} // namespace

TEST_F(MaymunTest, RandomKeysClicksAndPastesLeaveTheWindowWorking)
{
    // The seed and the event count come from maymun's helpers, with these values passed as the
    // defaults. The seed is printed, so any run can be replayed.
    const quint64 tohum = maymun::Tohum(19970611);
    const int n = maymun::OlaySayisi(20000);
    rng_.seed(tohum);
    std::fprintf(stderr, "maymun: seed %llu, %d events (ORVA_MAYMUN_TOHUM, ORVA_MAYMUN_OLAY)\n",
                 static_cast<unsigned long long>(tohum), n);

    // A crash, a sanitizer's report or an event that never ends names the
    // event and how to replay it, instead of dying without a word.
    maymun::IzBekcisi bekcisi;
    for (sira_ = 0; sira_ < n; ++sira_) {
        SCOPED_TRACE(testing::Message() << "ORVA_MAYMUN_TOHUM=" << tohum << ", event " << sira_);
        // Filled in before each event, so that if the event crashes or hangs, the watchdog's
        // message names it. With OLAY set to sira_+1, a replay stops right after the event that
        // failed.
        std::snprintf(maymun::gIz, sizeof maymun::gIz,
                      "\nmaymun: event %d; replay: ORVA_MAYMUN_TOHUM=%llu ORVA_MAYMUN_OLAY=%d\n", sira_,
                      static_cast<unsigned long long>(tohum), sira_ + 1);
        // A fresh alarm before each event bounds the time a single event may take. alarm(0) after
        // the loop cancels it before the final check.
        alarm(maymun::kOlaySiniriSn);
        try {
            Olay();
        } catch (const std::exception& e) {
            FAIL() << "exception out of an event: " << e.what() << "\nlast events:\n" << Gecmis();
        } catch (...) {
            FAIL() << "unknown exception out of an event\nlast events:\n" << Gecmis();
        }
        HatalariDenetle();
        // The run stops at the first failure, so the log of recent events still leads up to it.
        if (HasFailure())
            return;
        // Every 500 events (after event 499, 999, and so on) a known calculation checks that the
        // form still computes correctly.
        if ((sira_ + 1) % 500 == 0) {
            BilinenHesap();
            if (HasFailure())
                return;
        }
    }
    alarm(0);
    SCOPED_TRACE(testing::Message() << "ORVA_MAYMUN_TOHUM=" << tohum << ", after " << n << " events");
    // The final check also runs when n is below 500, so even a short run verifies the result once.
    BilinenHesap();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isMinimized());
}
