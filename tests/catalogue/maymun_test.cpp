// The catalogue window under a long run of random use, headless: clicks on the
// picture buttons and the toolbar, the pointer wandering in and out, presses
// released elsewhere, keys, page numbers typed, zoom, the fitting modes,
// resizes from the smallest to far beyond the screen, the side panel folding
// and opening, and data sheets that are good, missing, damaged, without pages
// or a pipe (and trade places while the window is open), opened while the
// checker of the last one still runs or after it has answered. After every
// event the window has to be in a state that makes sense; at the end a click
// on a good sheet opens it.
//
// The run is seeded: ORVA_MAYMUN_TOHUM picks the seed, ORVA_MAYMUN_OLAY the
// number of events. A failure, a crash or an event that never ends prints
// both with the event's index.
// The same seed makes the same choices again; where a timer decides (the
// panel's fold, a page rendered) what they hit can still differ.

#include "tests/catalogue/AcilisBekle.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "tests/catalogue/DusmancaBelgeler.h"
#include "tests/KayitciIleti.h"
#include "tests/Maymun.h"
#include "catalogue/Baslangic.h"
#include "components/Ileti.h"
#include "catalogue/KatalogMetinleri.h"
#include "catalogue/KatalogTablosu.h"
#include "tests/QtYazdir.h"
#include "catalogue/SuiSideChannel.h"
#include "catalogue/TForm1.h"
#include "components/TImgBtn.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"
#include "components/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace bilesen;

using katalog::TForm1;
using katalog::TPdf;
using katalog::TSuiSideChannel;

namespace {

using testdestegi::Yer;

using bilesen::U;

// A widget's place relative to its window.
// The working folder's data sheets at the start, by the paths the rows ask
// for: the good ones are copies of the built sheets, the rest are hostile.
enum class Tur { Iyi, Yok, Cop, PdfBasliCop, Yarim, Bos, Klasor, Boru, Sayfasiz };
struct Dosya {
    const char* yol;
    Tur tur;
};
const Dosya kDosyalar[] = {
    {"pdf/zedazir.pdf", Tur::Iyi},
    {"pdf/vazorad-aru.pdf", Tur::Yok},
    {"pdf/sonoorva.pdf", Tur::Yarim},
    {"pdf/dodoruvo.pdf", Tur::Iyi},
    {"pdf/davuvuraz.pdf", Tur::Bos},
    {"pdf/dareror.pdf", Tur::Iyi},
    {"pdf/white.pdf", Tur::Cop},
    {"pdf/black.pdf", Tur::Boru},
    {"pdf/transparent.pdf", Tur::PdfBasliCop},
    {"pdf/vovorezi.pdf", Tur::Klasor},
    {"pdf/montaj.pdf", Tur::Iyi},
    {"pdf/connector.pdf", Tur::Sayfasiz},
};

class MaymunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tohum = static_cast<uint>(maymun::Tohum(20060331u));
        olaySayisi = maymun::OlaySayisi(kVarsayilanOlay);
        std::printf("maymun: ORVA_MAYMUN_TOHUM=%u ORVA_MAYMUN_OLAY=%d\n", tohum, olaySayisi);
        std::fflush(stdout);
        rng.seed(tohum);

        ASSERT_TRUE(calisma.isValid());
        ASSERT_TRUE(QDir(calisma.path()).mkpath(QStringLiteral("pdf")));
        ASSERT_NO_FATAL_FAILURE(DosyalariKur());
        ASSERT_TRUE(QDir::setCurrent(calisma.path()));

        eskiIleti_ = ileti::GostericiAta(&kayit);
        eskiImlec_ = QCursor::pos();
        f = katalog::KatalogKur(QStringLiteral("/yok/orva.sui"), QStringLiteral(ORVA_BIN_DIR));
        ui = KatalogKontrolleri(f.get());
        istekler = std::make_unique<QSignalSpy>(ui.Pdf1, &TPdf::acilmasiIstendi);
        SureyiUzat(ui.Pdf1);
        for (QAbstractButton* d : f->findChildren<QAbstractButton*>())
            araclar_[d->objectName().toStdString()] = d;
        sayfaKutusu_ = ui.Pdf1->findChild<QLineEdit*>(QStringLiteral("sayfaKutusu"));
        olcekYazisi_ = ui.Pdf1->findChild<QLabel*>(QStringLiteral("olcek"));
        ASSERT_TRUE(sayfaKutusu_ && olcekYazisi_);
        QObject::connect(ui.suiSideChannel1, &TSuiSideChannel::genislikDegisti, f.get(),
                         [this] { ++(ui.suiSideChannel1->acik() ? acilma : katlanma); });
        // Folding follows the pointer within a few events, not a second.
        ui.suiSideChannel1->setDenetimAraligi(2);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

        // A modal window would stop the run; whichever opens is closed soon
        // and noted. The print dialog is the one expected.
        bekci = new QTimer(f.get());
        bekci->setInterval(25);
        QObject::connect(bekci, &QTimer::timeout, f.get(), [this] { ModaliKapat(); });
        bekci->start();
    }

    void TearDown() override
    {
        istekler.reset();
        f.reset();
        QCursor::setPos(eskiImlec_);
        ileti::GostericiAta(eskiIleti_);
        QDir::setCurrent(QStringLiteral(ORVA_BIN_DIR));
    }

    void DosyalariKur()
    {
        QFile kaynak(QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf"));
        ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
        const QByteArray tam = kaynak.readAll();
        std::mt19937 dolgu(7);
        QByteArray cop;
        for (int i = 0; i < 3000; ++i)
            cop += char(dolgu() & 0xff);
        for (const Dosya& d : kDosyalar) {
            const QString yol = calisma.filePath(QLatin1String(d.yol));
            QByteArray icerik;
            switch (d.tur) {
            case Tur::Iyi:
                ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_BIN_DIR "/") + QLatin1String(d.yol), yol))
                    << d.yol;
                continue;
            case Tur::Yok: continue;
            case Tur::Klasor: ASSERT_TRUE(QDir().mkpath(yol)); continue;
            case Tur::Boru: ASSERT_EQ(mkfifo(QFile::encodeName(yol).constData(), 0600), 0); continue;
            case Tur::Sayfasiz: icerik = dusmanca::SayfasizBelge(); break;
            case Tur::Cop: icerik = cop; break;
            case Tur::PdfBasliCop: icerik = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n" + cop; break;
            case Tur::Yarim: icerik = tam.left(tam.size() / 2); break;
            case Tur::Bos: break;
            }
            QFile dosya(yol);
            ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
            ASSERT_EQ(dosya.write(icerik), icerik.size());
        }
    }

    void ModaliKapat()
    {
        // A context menu runs its own loop too (the scroll bars' does); it
        // goes as the Escape key would send it.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            ++menuler;
            menu->close();
        }
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr)
            return;
        kapatilanlar << m->windowTitle();
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
    }

    // The print dialog runs its own loop; a zero timer running through the
    // whole event closes it as soon as that loop turns.
    template <typename F> void YazdirmaSirasinda(F&& olay)
    {
        QTimer kapatici;
        kapatici.setInterval(0);
        QObject::connect(&kapatici, &QTimer::timeout, f.get(), [this] { ModaliKapat(); });
        kapatici.start();
        olay();
    }

    int Zar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Yazi(int yuzde) { return Zar(100) < yuzde; }

    QWindow* P() const { return f->windowHandle(); }
    QPoint RastgeleNokta(int disPay)
    {
        // Within the window below the title bar, or now and then outside it.
        const int x = Zar(f->width() + 2 * disPay) - disPay;
        const int y = TForm1::kBaslikYuksekligi + Zar(f->height() - TForm1::kBaslikYuksekligi + disPay);
        return {x, y};
    }
    QPoint Ortasi(const QWidget* w) { return Yer(w).center(); }
    QPoint Icinde(const QWidget* w)
    {
        const QRect r = Yer(w);
        return {r.x() + Zar(std::max(1, r.width())), r.y() + Zar(std::max(1, r.height()))};
    }
    // Somewhere on one of the picture buttons.
    QPoint BirDugmede() { return Icinde(ui.Dugmeler[std::size_t(Zar(katalog::kSatirSayisi))]); }
    void Imlec(QPoint yerel)
    {
        QCursor::setPos(f->mapToGlobal(yerel));
        QCoreApplication::processEvents();
    }
    // What the window system does and the headless platform does not: a
    // press activates the window, keys go to the active window only.
    void Etkin()
    {
        if (!f->isActiveWindow()) {
            f->activateWindow();
            QCoreApplication::processEvents();
        }
    }
    void Bas(QPoint yerel, Qt::MouseButton dugme = Qt::LeftButton)
    {
        Imlec(yerel);
        Etkin();
        QTest::mousePress(P(), dugme, {}, yerel);
    }
    void Tikla(QPoint yerel, Qt::MouseButton dugme = Qt::LeftButton)
    {
        Bas(yerel, dugme);
        QTest::mouseRelease(P(), dugme, {}, yerel);
    }
    void Tus(Qt::Key tus, const QString& yazi = {}, Qt::KeyboardModifiers ek = {})
    {
        Etkin();
        QTest::sendKeyEvent(QTest::Click, P(), tus, yazi, ek);
    }
    // The window's buttons by name (the toolbar's, the pin, the frame's), looked up once.
    QAbstractButton* Arac(const char* ad) const { return araclar_.at(ad); }
    QLineEdit* SayfaKutusu() const { return sayfaKutusu_; }

    // One random event; its name goes into the trace first.
    void Olay(int i);
    // What must hold after every event; the first thing that does not.
    QString Tutarsizlik() const;

    static constexpr int kVarsayilanOlay = 20000;
    static constexpr int kBoyamaAraligi = 20;
    uint tohum = 0;
    int olaySayisi = 0;
    std::mt19937 rng;
    QTemporaryDir calisma;
    KayitciIleti kayit;
    std::unique_ptr<TForm1> f;
    KatalogKontrolleri ui; // f's parts
    std::unique_ptr<QSignalSpy> istekler;
    QTimer* bekci = nullptr;
    QStringList kapatilanlar;
    int acilma = 0, katlanma = 0, takas = 0, yazdirma = 0, menuler = 0;

private:
    std::map<std::string, QAbstractButton*> araclar_;
    QLineEdit* sayfaKutusu_ = nullptr;
    QLabel* olcekYazisi_ = nullptr;
    IletiGosterici* eskiIleti_ = nullptr;
    QPoint eskiImlec_;
};

void Iz(uint tohum, int i, const char* ne)
{
    std::snprintf(maymun::gIz, sizeof maymun::gIz,
                  "\nmaymun: event %d (%s); replay: ORVA_MAYMUN_TOHUM=%u ORVA_MAYMUN_OLAY=%d\n", i, ne, tohum,
                  i + 1);
}

// One branch per kind of event, weighted by the dice; split up, the weights
// would no longer stand side by side.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void MaymunTest::Olay(int i)
{
    const int secim = Zar(100);
    if (secim < 16) {
        // A picture button, wherever it is now (hidden when the panel is folded).
        // Folded, the user mostly opens the panel first by touching the bar.
        const int satir = Zar(katalog::kSatirSayisi);
        const bool cubuga = Yazi(70);
        const int cubukY = Zar(std::max(1, ui.suiSideChannel1->height()));
        Iz(tohum, i, "picture button click");
        if (cubuga && !ui.suiSideChannel1->acik())
            Imlec(QPoint(4, Yer(ui.suiSideChannel1).y() + cubukY));
        Tikla(Icinde(ui.Dugmeler[std::size_t(satir)]));
        // Mostly the user waits for the sheet; now and then the next event
        // comes while its checker still runs.
        if (Yazi(75))
            AcilisiBekle(ui.Pdf1);
    } else if (secim < 28) {
        Iz(tohum, i, "pointer moves");
        const int nereye = Zar(10);
        if (nereye < 5)
            Imlec(BirDugmede());
        else if (nereye < 8)
            Imlec(RastgeleNokta(0));
        else
            Imlec(QPoint(-40 - Zar(200), Zar(f->height()))); // out of the window
    } else if (secim < 34) {
        Iz(tohum, i, "press, release elsewhere");
        const QPoint bas = Yazi(60) ? BirDugmede() : RastgeleNokta(0);
        const QPoint birak = Yazi(50) ? BirDugmede() : RastgeleNokta(30);
        Bas(bas);
        Imlec((bas + birak) / 2);
        QTest::mouseMove(P(), (bas + birak) / 2);
        Imlec(birak);
        QTest::mouseMove(P(), birak);
        QTest::mouseRelease(P(), Qt::LeftButton, {}, birak);
    } else if (secim < 52) {
        struct TusVe {
            Qt::Key tus;
            Qt::KeyboardModifiers ek;
            const char* yazi = "";
        };
        static const TusVe kTuslar[] = {
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, {}, "\r"},
            {Qt::Key_Enter, {}, "\r"},
            {Qt::Key_Space, {}, " "},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_PageUp, {}},
            {Qt::Key_PageDown, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Plus, {}, "+"},
            {Qt::Key_Minus, {}, "-"},
            {Qt::Key_Plus, Qt::ControlModifier},
            {Qt::Key_Minus, Qt::ControlModifier},
            {Qt::Key_Equal, Qt::ControlModifier},
            {Qt::Key_P, Qt::ControlModifier},
            {Qt::Key_Escape, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_3, {}, "3"},
        };
        const TusVe& t = kTuslar[Zar(int(std::size(kTuslar)))];
        Iz(tohum, i, "key");
        if (t.tus == Qt::Key_P) {
            ++yazdirma;
            YazdirmaSirasinda([&] { Tus(t.tus, QString::fromLatin1(t.yazi), t.ek); });
        } else {
            Tus(t.tus, QString::fromLatin1(t.yazi), t.ek);
        }
    } else if (secim < 60) {
        // The page number box: typed, pasted or set, then Enter, Tab or a click away.
        static const char* const kMetinler[] = {
            "1",          "2",   "3",   "0",  "-1", "-", "12", "99999999999999999999",
            "2147483648", "abc", "1e3", " 2", "",   "٣", "1,5"};
        const QString metin = QString::fromUtf8(kMetinler[Zar(int(std::size(kMetinler)))]);
        Iz(tohum, i, "page number box");
        QLineEdit* kutu = SayfaKutusu();
        Tikla(Icinde(kutu));
        switch (Zar(3)) {
        case 0:
            Tus(Qt::Key_A, {}, Qt::ControlModifier);
            for (const QChar c : metin)
                Tus(c.isDigit() && c.unicode() < 128 ? Qt::Key(c.unicode()) : Qt::Key_unknown, QString(c));
            break;
        case 1:
            QGuiApplication::clipboard()->setText(metin);
            Tus(Qt::Key_V, {}, Qt::ControlModifier);
            break;
        default:
            // Past the validator, as no keyboard can; only into a box being edited.
            if (kutu->hasFocus())
                kutu->setText(metin);
            break;
        }
        switch (Zar(3)) {
        case 0: Tus(Qt::Key_Return, QStringLiteral("\r")); break;
        case 1: Tus(Qt::Key_Tab); break;
        default: Tikla(Icinde(Gorunum(ui.Pdf1))); break;
        }
    } else if (secim < 74) {
        // Print is one button in twenty: its dialog is slow to build.
        static const char* const kAraclar[] = {"oncekiSayfa", "sonrakiSayfa",    "uzaklastir",
                                               "yakinlastir", "genisligeSigdir", "sayfayaSigdir"};
        const int a = Zar(20);
        if (a < 19) {
            const char* ad = kAraclar[a % std::size(kAraclar)];
            Iz(tohum, i, ad);
            Tikla(Ortasi(Arac(ad)));
        } else {
            Iz(tohum, i, "print button");
            ++yazdirma;
            YazdirmaSirasinda([&] { Tikla(Ortasi(Arac("yazdir"))); });
        }
    } else if (secim < 78) {
        Iz(tohum, i, "wheel");
        QWidget* alan = Gorunum(ui.Pdf1)->viewport();
        const QPointF yer(Zar(std::max(1, alan->width())), Zar(std::max(1, alan->height())));
        const int adim = (Zar(7) - 3) * 60;
        QWheelEvent tekerlek(yer, alan->mapToGlobal(yer), QPoint(), QPoint(0, adim), Qt::NoButton,
                             Yazi(50) ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(alan, &tekerlek);
    } else if (secim < 82) {
        Iz(tohum, i, "resize");
        static const QSize kBoyutlar[] = {{1, 1},      {480, 360},  {836, 644},
                                          {640, 2000}, {2000, 400}, {2600, 1900}};
        const int b = Zar(int(std::size(kBoyutlar)) + 3);
        if (f->isMaximized())
            f->showNormal(); // the frame's grips only resize a window that is not maximised
        f->resize(b < int(std::size(kBoyutlar)) ? kBoyutlar[b] : QSize(400 + Zar(900), 300 + Zar(700)));
        QCoreApplication::processEvents();
    } else if (secim < 86) {
        Iz(tohum, i, "pin");
        Tikla(Ortasi(Raptiye(ui.suiSideChannel1)));
    } else if (secim < 90) {
        Iz(tohum, i, "onto the bar");
        Imlec(QPoint(2 + Zar(8), Icinde(ui.suiSideChannel1).y()));
    } else if (secim < 92) {
        Iz(tohum, i, "activate window");
        f->activateWindow();
        QCoreApplication::processEvents();
    } else if (secim < 94) {
        Iz(tohum, i, "wait");
        QTest::qWait(Zar(30));
    } else if (secim < 96) {
        Iz(tohum, i, "right click");
        Tikla(Yazi(50) ? Icinde(SayfaKutusu()) : RastgeleNokta(0), Qt::RightButton);
    } else if (secim < 97) {
        Iz(tohum, i, "maximise button");
        Tikla(Ortasi(Arac("buyutDugmesi")));
    } else if (secim < 99) {
        // Two sheets trade places on disk, the one on screen among them perhaps.
        Iz(tohum, i, "sheets trade places");
        const QString a = calisma.filePath(QLatin1String(kDosyalar[Zar(int(std::size(kDosyalar)))].yol));
        const QString b = calisma.filePath(QLatin1String(kDosyalar[Zar(int(std::size(kDosyalar)))].yol));
        const QString ara = calisma.filePath(QStringLiteral("takas"));
        QDir d;
        if (a != b && (!d.exists(a) || d.rename(a, ara)) && (!d.exists(b) || d.rename(b, a))
            && (!d.exists(ara) || d.rename(ara, b)))
            ++takas;
    } else {
        Iz(tohum, i, "drag by the title bar");
        const QPoint bas(60 + Zar(200), 12);
        const QPoint birak = bas + QPoint(Zar(81) - 40, Zar(81) - 40);
        Bas(bas);
        Imlec(birak);
        QTest::mouseMove(P(), birak);
        QTest::mouseRelease(P(), Qt::LeftButton, {}, birak);
    }
}

QString MaymunTest::Tutarsizlik() const
{
    if (!f->isVisible())
        return QStringLiteral("window not visible");
    if (!kayit.hatalar.isEmpty())
        return QStringLiteral("general error display: ") + kayit.hatalar.join(QStringLiteral(" | "));
    if (!kayit.bildirimler.isEmpty())
        return QStringLiteral("notice: ") + kayit.bildirimler.join(QStringLiteral(" | "));

    // The layout: the side panel open or folded, the view beside it.
    const TSuiSideChannel* yan = ui.suiSideChannel1;
    const int genislik = yan->acik() ? TSuiSideChannel::kGenislik : TSuiSideChannel::kCubukGenisligi;
    if (yan->width() != genislik || ui.Pdf1->x() != genislik
        || ui.Pdf1->width() != std::max(0, f->width() - genislik))
        return QStringLiteral("layout: side panel %1 wide, view at x %2, %3 wide, window %4")
            .arg(yan->width())
            .arg(ui.Pdf1->x())
            .arg(ui.Pdf1->width())
            .arg(f->width());

    // The view: a document with its pages and working buttons, or words and
    // nothing to press.
    const TPdf* v = ui.Pdf1;
    const bool hazir = v->belge()->status() == QPdfDocument::Status::Ready && v->iletiMetni().isEmpty();
    if (Gorunum(v)->isVisibleTo(v) != hazir)
        return QStringLiteral("view shown %1, document status %2, message '%3'")
            .arg(Gorunum(v)->isVisibleTo(v))
            .arg(int(v->belge()->status()))
            .arg(v->iletiMetni());
    const int n = v->sayfaSayisi();
    const int s = v->sayfa();
    for (const char* ad : {"uzaklastir", "yakinlastir", "genisligeSigdir", "sayfayaSigdir", "yazdir"})
        if (Arac(ad)->isEnabled() != hazir)
            return QStringLiteral("button %1 enabled %2").arg(QLatin1String(ad)).arg(Arac(ad)->isEnabled());
    if (!hazir)
        return n == 0 && s == -1 && !SayfaKutusu()->isEnabled() && !Arac("oncekiSayfa")->isEnabled()
                       && !Arac("sonrakiSayfa")->isEnabled()
                   ? QString()
                   : QStringLiteral("no document, yet page %1 of %2 or a page control enabled").arg(s).arg(n);
    if (n <= 0 || s < 0 || s >= n)
        return QStringLiteral("page %1 of %2").arg(s).arg(n);
    if (Arac("oncekiSayfa")->isEnabled() != (s > 0) || Arac("sonrakiSayfa")->isEnabled() != (s < n - 1))
        return QStringLiteral("previous/next enabled wrongly on page %1 of %2").arg(s).arg(n);
    // The toolbar says what is shown: the page (unless it is being typed)
    // and the scale.
    const QLineEdit* kutu = SayfaKutusu();
    if (!kutu->hasFocus() && kutu->text() != QString::number(s + 1))
        return QStringLiteral("page box shows '%1' on page %2 of %3").arg(kutu->text()).arg(s + 1).arg(n);
    const double o = v->olcek();
    if (!(o > 0) || (Gorunum(v)->kip() == katalog::Sigdirma::Yok && (o < 0.25 || o > 4.0)))
        return QStringLiteral("scale %1").arg(o);
    const QString olcekYazisi = olcekYazisi_->text();
    if (olcekYazisi != QStringLiteral("%") + QString::number(std::lround(o * 100)))
        return QStringLiteral("scale %1 labelled %2").arg(o).arg(olcekYazisi);
    return {};
}

} // namespace

TEST_F(MaymunTest, RandomUseLeavesTheWindowWorking)
{
    maymun::IzBekcisi bekcisi;
    QElapsedTimer sure;
    sure.start();
    int i = 0;
    for (; i < olaySayisi; ++i) {
        // Painting every event would cost most of the run under the
        // sanitizers; the window paints (and the view renders) every
        // kBoyamaAraligi events, and every event is processed in full.
        f->setUpdatesEnabled(i % kBoyamaAraligi == 0);
        alarm(maymun::kOlaySiniriSn);
        try {
            Olay(i);
        } catch (const std::exception& e) {
            FAIL() << "exception: " << e.what() << maymun::gIz;
        } catch (...) {
            FAIL() << "unknown exception" << maymun::gIz;
        }
        if (const QString neden = Tutarsizlik(); !neden.isEmpty())
            FAIL() << neden.toStdString() << maymun::gIz;
        // Now and then let timers, renders and the panel's check catch up.
        if (i % 200 == 199)
            QTest::qWait(5);
    }
    alarm(0);
    const qint64 olaylar = sure.elapsed();
    f->setUpdatesEnabled(true);

    // Whatever the run left behind: the window active, the start-up sheet
    // back in place, the panel open. Then one click opens it.
    Iz(tohum, i, "final click");
    for (const QString& kapatilan : kapatilanlar)
        EXPECT_EQ(kapatilan, U(katalog::metin::kYazdir)) << "an unexpected modal window";
    const QString ilk = calisma.filePath(QStringLiteral("pdf/zedazir.pdf"));
    QDir(ilk).removeRecursively();
    QFile::remove(ilk);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf"), ilk));
    if (QWidget* acilir = QApplication::activePopupWidget())
        acilir->close();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    Imlec(QPoint(4, Yer(ui.suiSideChannel1).center().y()));
    ASSERT_TRUE(ui.suiSideChannel1->acik());
    const int onceki = istekler->count();
    Tikla(Ortasi(ui.Dugmeler[0]));
    ASSERT_EQ(istekler->count(), onceki + 1);
    ASSERT_TRUE(AcilisiBekle(ui.Pdf1));
    EXPECT_EQ(istekler->last().at(0).toString(), "pdf/zedazir.pdf");
    EXPECT_EQ(ui.Pdf1->belge()->status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(ui.Pdf1->iletiMetni().isEmpty());
    EXPECT_TRUE(Gorunum(ui.Pdf1)->isVisible());
    EXPECT_EQ(Tutarsizlik(), QString());
    QTest::qWait(50);
    EXPECT_TRUE(f->isVisible());

    std::printf(
        "maymun: %d events in %lld ms; %lld requests, panel folded %d and opened %d times, %d trades, "
        "%d print attempts, %lld modal windows and %d menus closed\n",
        olaySayisi, static_cast<long long>(olaylar), static_cast<long long>(istekler->count()), katlanma,
        acilma, takas, yazdirma, static_cast<long long>(kapatilanlar.size()), menuler);
    // A full run reaches everything it is meant to shake.
    if (olaySayisi >= kVarsayilanOlay) {
        EXPECT_GT(istekler->count(), olaySayisi / 20);
        EXPECT_GT(katlanma, 0);
        EXPECT_GT(acilma, 0);
        EXPECT_GT(takas, 0);
        EXPECT_GT(kapatilanlar.size(), 0);
    }
}
