// TPdf, the document view, on small documents written by the test: opening
// and replacing, what it says when it cannot, paging, zoom and printing; and
// its gate (BelgeKapisi): what it lets through, refuses and remembers.

#include "tests/catalogue/AcilisBekle.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "catalogue/BelgeKapisi.h"
#include "tests/DoluDisk.h"
#include "tests/catalogue/DusmancaBelgeler.h"
#include "catalogue/KatalogMetinleri.h"
#include "tests/QtYazdir.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"
#include "components/Utf8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using namespace bilesen;

using katalog::TPdf;

namespace {

using bilesen::U;

// An A4 document of n pages, each with its number in large letters.
QString Belge(const QTemporaryDir& dizin, const QString& ad, int sayfa)
{
    QString yol = dizin.filePath(ad);
    QPdfWriter yazici(yol);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&yazici);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(48);
    p.setFont(f);
    for (int i = 0; i < sayfa; ++i) {
        if (i > 0)
            yazici.newPage();
        p.drawText(QRect(0, 0, yazici.width(), yazici.height() / 3), Qt::AlignCenter,
                   QStringLiteral("Sayfa %1").arg(i + 1));
    }
    return yol;
}

// An A4 document of n pages, each with one black square at the same spot,
// right of the middle and above it: where the view draws it shows where a
// point of the page went.
QString IsaretliBelge(const QTemporaryDir& dizin, int sayfa)
{
    QString yol = dizin.filePath(QStringLiteral("isaret.pdf"));
    QPdfWriter yazici(yol);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&yazici);
    for (int i = 0; i < sayfa; ++i) {
        if (i > 0)
            yazici.newPage();
        p.fillRect(QRectF(yazici.width() * 0.62, yazici.height() * 0.40, yazici.width() * 0.03,
                          yazici.width() * 0.03),
                   Qt::black);
    }
    return yol;
}

// The middle of the dark pixels in the viewport, once the pages are drawn.
std::optional<QPointF> IsaretYeri(katalog::SayfaGorunumu* gorunum)
{
    std::optional<QPointF> yer;
    (void)QTest::qWaitFor(
        [&] {
            const QImage im = gorunum->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            double x = 0, y = 0;
            int n = 0;
            for (int j = 0; j < im.height(); ++j)
                for (int i = 0; i < im.width(); ++i)
                    if (qGray(im.pixel(i, j)) < 40) {
                        x += i;
                        y += j;
                        ++n;
                    }
            if (n < 4)
                return false;
            yer = QPointF(x / n, y / n);
            return true;
        },
        5000);
    return yer;
}

class TPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = std::make_unique<TPdf>(Tema::Varsayilan());
        SureyiUzat(v.get());
        v->findChild<katalog::BelgeKapisi*>()->setOnbellekDosyasi(dizin.filePath(QStringLiteral("onbellek")));
        v->resize(592, 594);
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        uc = Belge(dizin, QStringLiteral("uc.pdf"), 3);
        bir = Belge(dizin, QStringLiteral("bir.pdf"), 1);
    }

    // Asks for the document and waits for the answer: whether it is shown.
    bool Ac(const QString& yol)
    {
        v->Ac(yol);
        EXPECT_TRUE(AcilisiBekle(v.get())) << yol.toStdString();
        return v->iletiMetni().isEmpty() && v->sayfaSayisi() > 0;
    }

    QString SayfaKutusu() const { return v->findChild<QLineEdit*>(QStringLiteral("sayfaKutusu"))->text(); }
    QString SayfaSayisi() const { return v->findChild<QLabel*>(QStringLiteral("sayfaSayisi"))->text(); }
    QAbstractButton* Dugme(const char* ad) const { return v->findChild<QAbstractButton*>(QLatin1String(ad)); }

    QTemporaryDir dizin;
    QString uc, bir;
    std::unique_ptr<TPdf> v;
};

} // namespace

TEST_F(TPdfTest, OpensAndReplacesTheDocument)
{
    EXPECT_TRUE(Ac(uc));
    EXPECT_EQ(v->sonIstenen(), uc);
    EXPECT_EQ(v->sayfaSayisi(), 3);
    EXPECT_EQ(v->sayfa(), 0);
    EXPECT_EQ(SayfaKutusu(), "1");
    EXPECT_EQ(SayfaSayisi(), "/ 3");
    EXPECT_TRUE(v->iletiMetni().isEmpty());

    // A new document starts at its top even when the last was scrolled down.
    v->SayfayaGit(2);
    EXPECT_EQ(v->sayfa(), 2);
    const QString baska = Belge(dizin, QStringLiteral("baska.pdf"), 3);
    EXPECT_TRUE(Ac(baska));
    EXPECT_EQ(v->sayfa(), 0);
    EXPECT_EQ(Gorunum(v.get())->verticalScrollBar()->value(), 0);
    EXPECT_EQ(SayfaKutusu(), "1");
    EXPECT_TRUE(Ac(bir));
    EXPECT_EQ(v->sayfaSayisi(), 1);
    EXPECT_EQ(SayfaSayisi(), "/ 1");
}

// A relative path is the working folder's business; the view hands it on as is.
TEST_F(TPdfTest, RelativePathsResolveAgainstTheWorkingFolder)
{
    {
        const testdestegi::CalismaKlasoru klasor(dizin.path());
        ASSERT_TRUE(klasor.tamam());
        EXPECT_TRUE(Ac(QStringLiteral("uc.pdf")));
        EXPECT_EQ(v->sonIstenen(), "uc.pdf");
    }
    EXPECT_FALSE(Ac(QStringLiteral("uc.pdf")));
}

TEST_F(TPdfTest, SaysWhyADocumentCannotBeOpenedAndOpensTheNext)
{
    auto yaz = [&](const char* ad, const QByteArray& icerik) {
        QFile f(dizin.filePath(QLatin1String(ad)));
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            ADD_FAILURE() << ad;
        return f.fileName();
    };
    // A real data sheet cut short, as an interrupted copy leaves it.
    QFile sayfa(QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf"));
    ASSERT_TRUE(sayfa.open(QIODevice::ReadOnly));
    const QByteArray tam = sayfa.readAll();
    ASSERT_GT(tam.size(), 1000);
    // Binary noise after a good header: the parser gets past the first line.
    QByteArray gurultu("%PDF-1.7\n");
    for (int i = 0; i < 4000; ++i)
        gurultu += char((i * 7919 + 13) % 251);
    const QString resim = dizin.filePath(QStringLiteral("resim.pdf"));
    {
        QImage kirmizi(64, 64, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        ASSERT_TRUE(kirmizi.save(resim, "JPG")); // a picture under a PDF name
    }
    yaz("bozuk.pdf", QByteArray(2000, 'x'));
    const QString dongu = dizin.filePath(QStringLiteral("dongu.pdf"));
    ASSERT_TRUE(QFile::link(dongu, dongu)); // a link to itself

    struct Durum {
        QString yol;
        const char* neden;
        bool onarilabilir = false; // cut short: Qt PDF may mend it and show pages
    };
    const Durum durumlar[] = {
        {dizin.filePath(QStringLiteral("yok.pdf")), "dosya bulunamadı"},
        {dizin.filePath(QStringLiteral("bozuk.pdf")), "dosya bozuk veya PDF değil"},
        {dizin.path(), "dosya bulunamadı"}, // a folder is no file
        {dongu, "sembolik bağlantılar döngü oluşturuyor"},
        {yaz("bos.pdf", {}), "dosya bozuk veya PDF değil"},
        {yaz("yarim.pdf", tam.left(tam.size() / 2)), "dosya bozuk veya PDF değil", true},
        {yaz("yuz.pdf", tam.left(100)), "dosya bozuk veya PDF değil", true},
        {resim, "dosya bozuk veya PDF değil"},
        {yaz("metin.pdf", "Katalog 2006\nfiyat listesi\n"), "dosya bozuk veya PDF değil"},
        {yaz("gurultu.pdf", gurultu), "dosya bozuk veya PDF değil"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yol.toStdString());
        ASSERT_TRUE(Ac(uc));
        if (Ac(d.yol)) {
            // Mended: then it is a document like any other, with pages to draw.
            ASSERT_TRUE(d.onarilabilir);
            EXPECT_TRUE(v->iletiMetni().isEmpty());
            ASSERT_GT(v->sayfaSayisi(), 0);
            EXPECT_TRUE(Gorunum(v.get())->isVisible());
            EXPECT_FALSE(v->belge()->render(0, QSize(60, 85)).isNull());
        } else {
            EXPECT_EQ(v->iletiMetni(), U("Belge açılamadı: %1\n%2").arg(d.yol, U(d.neden)));
            EXPECT_FALSE(Gorunum(v.get())->isVisible());
            EXPECT_EQ(v->sayfaSayisi(), 0);
            EXPECT_EQ(v->sayfa(), -1);
            for (const char* ad : {"oncekiSayfa", "sonrakiSayfa", "yakinlastir", "uzaklastir",
                                   "genisligeSigdir", "sayfayaSigdir", "yazdir"})
                EXPECT_FALSE(Dugme(ad)->isEnabled()) << ad;
            EXPECT_FALSE(v->findChild<QLineEdit*>(QStringLiteral("sayfaKutusu"))->isEnabled());
            // The words are on the screen.
            const QLabel* kutu = v->findChild<QLabel*>(QStringLiteral("iletiKutusu"));
            ASSERT_NE(kutu, nullptr);
            EXPECT_TRUE(kutu->isVisible());
            EXPECT_TRUE(kutu->text().contains(U(d.neden))) << kutu->text().toStdString();
            EXPECT_TRUE(kutu->text().contains(d.yol.toHtmlEscaped())) << kutu->text().toStdString();
        }

        EXPECT_TRUE(Ac(bir));
        EXPECT_TRUE(v->iletiMetni().isEmpty());
        EXPECT_TRUE(Gorunum(v.get())->isVisible());
        EXPECT_EQ(v->sayfaSayisi(), 1);
    }
}

TEST_F(TPdfTest, PagesByButtonsAndByTheNumberBox)
{
    ASSERT_TRUE(Ac(uc));
    EXPECT_FALSE(Dugme("oncekiSayfa")->isEnabled());
    QTest::mouseClick(Dugme("sonrakiSayfa"), Qt::LeftButton);
    EXPECT_EQ(v->sayfa(), 1);
    EXPECT_EQ(SayfaKutusu(), "2");
    QTest::mouseClick(Dugme("sonrakiSayfa"), Qt::LeftButton);
    EXPECT_EQ(v->sayfa(), 2);
    EXPECT_FALSE(Dugme("sonrakiSayfa")->isEnabled());
    v->SonrakiSayfa();
    EXPECT_EQ(v->sayfa(), 2);
    // The view scrolled to the page, not only the number changed.
    EXPECT_GT(Gorunum(v.get())->verticalScrollBar()->value(), 0);
    QTest::mouseClick(Dugme("oncekiSayfa"), Qt::LeftButton);
    EXPECT_EQ(v->sayfa(), 1);

    auto* kutu = v->findChild<QLineEdit*>(QStringLiteral("sayfaKutusu"));
    kutu->setFocus();
    kutu->selectAll();
    QTest::keyClicks(kutu, QStringLiteral("3"));
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(v->sayfa(), 2);
    kutu->selectAll();
    QTest::keyClicks(kutu, QStringLiteral("9")); // beyond the last page: not accepted
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(v->sayfa(), 2);

    v->SayfayaGit(-4);
    EXPECT_EQ(v->sayfa(), 0);
    v->SayfayaGit(40);
    EXPECT_EQ(v->sayfa(), 2);
}

// Typing in the number box and going elsewhere without Enter: the box shows
// the page shown again, whether what was typed was a page or only half one,
// and whether the focus moved on with Tab or to another window (a dialog).
TEST_F(TPdfTest, TheNumberBoxShowsThePageAgainWhenLeft)
{
    ASSERT_TRUE(Ac(uc));
    v->SayfayaGit(1);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
    auto* kutu = v->findChild<QLineEdit*>(QStringLiteral("sayfaKutusu"));
    QWidget baska;
    baska.setGeometry(700, 600, 50, 50);
    for (const char* yazilan : {"", "0", "3"}) {
        for (const bool pencereye : {false, true}) {
            SCOPED_TRACE(std::string(yazilan) + (pencereye ? " / another window" : " / Tab"));
            kutu->setFocus();
            ASSERT_TRUE(kutu->hasFocus());
            kutu->selectAll();
            QTest::keyClick(kutu, Qt::Key_Backspace);
            QTest::keyClicks(kutu, QLatin1String(yazilan));
            ASSERT_EQ(kutu->text(), QLatin1String(yazilan));
            if (pencereye) {
                baska.show();
                baska.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&baska));
            } else {
                QTest::keyClick(kutu, Qt::Key_Tab);
            }
            EXPECT_FALSE(kutu->hasFocus());
            EXPECT_EQ(kutu->text(), QStringLiteral("2"));
            EXPECT_EQ(v->sayfa(), 1);
            baska.hide();
            v->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));
        }
    }

    // With the focus in it, the box follows paging by the buttons and by the
    // wheel; only a number being typed stays until it is done with.
    kutu->setFocus();
    ASSERT_TRUE(kutu->hasFocus());
    kutu->selectAll();
    QTest::keyClicks(kutu, QStringLiteral("3"));
    QTest::keyClick(kutu, Qt::Key_Return);
    EXPECT_EQ(v->sayfa(), 2);
    QTest::mouseClick(Dugme("oncekiSayfa"), Qt::LeftButton);
    EXPECT_TRUE(kutu->hasFocus());
    EXPECT_EQ(kutu->text(), QStringLiteral("2"));
    Gorunum(v.get())->verticalScrollBar()->setValue(0);
    EXPECT_EQ(v->sayfa(), 0);
    EXPECT_EQ(kutu->text(), QStringLiteral("1"));
    kutu->selectAll();
    QTest::keyClicks(kutu, QStringLiteral("2"));
    Gorunum(v.get())->verticalScrollBar()->setValue(Gorunum(v.get())->verticalScrollBar()->maximum());
    EXPECT_EQ(kutu->text(), QStringLiteral("2")); // being typed: kept
    QTest::mouseClick(Dugme("oncekiSayfa"), Qt::LeftButton);
    EXPECT_EQ(kutu->text(), QString::number(v->sayfa() + 1)); // paged: the page

    // The box's own context menu is no leaving: the half-typed text waits for the paste.
    kutu->setFocus();
    kutu->selectAll();
    QTest::keyClick(kutu, Qt::Key_Backspace);
    QContextMenuEvent menuIstegi(QContextMenuEvent::Mouse, QPoint(5, 5), kutu->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(kutu, &menuIstegi);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(kutu->text(), QString());
    menu->close();
    EXPECT_EQ(kutu->text(), QString());
}

TEST_F(TPdfTest, ZoomStepsAndFittingModes)
{
    ASSERT_TRUE(Ac(uc));
    // Opens fitted to the width: an A4 page fills the viewport less the margins.
    EXPECT_EQ(Gorunum(v.get())->kip(), katalog::Sigdirma::Genislik);
    EXPECT_TRUE(Dugme("genisligeSigdir")->isChecked());
    const double genislik = v->olcek();
    const double beklenen = (Gorunum(v.get())->viewport()->width() - 12) / (595.0 * v->logicalDpiX() / 72.0);
    EXPECT_NEAR(genislik, beklenen, 0.02);

    v->Yakinlastir();
    EXPECT_EQ(Gorunum(v.get())->kip(), katalog::Sigdirma::Yok);
    EXPECT_GT(v->olcek(), genislik);
    EXPECT_FALSE(Dugme("genisligeSigdir")->isChecked());
    const double buyuk = v->olcek();
    v->Uzaklastir();
    v->Uzaklastir();
    EXPECT_LT(v->olcek(), buyuk);
    EXPECT_LT(v->olcek(), genislik);
    for (int i = 0; i < 30; ++i)
        v->Yakinlastir();
    EXPECT_DOUBLE_EQ(v->olcek(), 4.0);
    for (int i = 0; i < 30; ++i)
        v->Uzaklastir();
    EXPECT_DOUBLE_EQ(v->olcek(), 0.25);
    EXPECT_EQ(v->findChild<QLabel*>(QStringLiteral("olcek"))->text(), "%25");

    QTest::mouseClick(Dugme("sayfayaSigdir"), Qt::LeftButton);
    EXPECT_EQ(Gorunum(v.get())->kip(), katalog::Sigdirma::Sayfa);
    EXPECT_TRUE(Dugme("sayfayaSigdir")->isChecked());
    EXPECT_LT(v->olcek(), genislik); // a whole A4 page in a near-square view
    QTest::mouseClick(Dugme("genisligeSigdir"), Qt::LeftButton);
    EXPECT_NEAR(v->olcek(), genislik, 1e-9);

    // Fitted, the scale and its label follow the view's width.
    auto* olcekYazisi = v->findChild<QLabel*>(QStringLiteral("olcek"));
    v->resize(900, 594);
    EXPECT_GT(v->olcek(), genislik * 1.4);
    EXPECT_EQ(olcekYazisi->text(), QStringLiteral("%") + QString::number(std::lround(v->olcek() * 100)));
    v->resize(592, 594);

    // Ctrl and the wheel zoom; the wheel alone scrolls.
    const QPointF orta = QRectF(Gorunum(v.get())->viewport()->rect()).center();
    QWheelEvent ileri(orta, Gorunum(v.get())->viewport()->mapToGlobal(orta), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Gorunum(v.get())->viewport(), &ileri);
    EXPECT_GT(v->olcek(), genislik);
}

// Zooming keeps the spot being read where it is: the point under the
// pointer for the wheel, the middle of the view for the buttons; fitting to
// the page shows the page being read whole, neither the last one's foot nor
// a cut bottom.
TEST_F(TPdfTest, ZoomKeepsTheSpotAndFittingShowsThePageWhole)
{
    QTemporaryDir yerel;
    ASSERT_TRUE(Ac(IsaretliBelge(yerel, 3)));
    katalog::SayfaGorunumu* g = Gorunum(v.get());
    QScrollBar* dikey = g->verticalScrollBar();
    v->SayfayaGit(1);
    dikey->setValue(dikey->value() + 150); // reading somewhere in page 2
    std::optional<QPointF> once = IsaretYeri(g);
    ASSERT_TRUE(once.has_value());
    const QPointF orta = QRectF(g->viewport()->rect()).center();
    ASSERT_GT(std::abs(once->x() - orta.x()), 40); // the mark is off the middle

    // The wheel over the mark, in and out: the mark stays under the pointer.
    for (const int adim : {120, 120, -120, -120, -120}) {
        SCOPED_TRACE(adim);
        const double olcekOnce = v->olcek();
        QWheelEvent tekerlek(*once, g->viewport()->mapToGlobal(*once), QPoint(), QPoint(0, adim),
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &tekerlek);
        ASSERT_NE(v->olcek(), olcekOnce);
        const std::optional<QPointF> sonra = IsaretYeri(g);
        ASSERT_TRUE(sonra.has_value());
        // Across, only while the pages are wider than the view: narrower,
        // they stand in its middle.
        if (g->horizontalScrollBar()->maximum() > 0) {
            EXPECT_NEAR(sonra->x(), once->x(), 3);
        }
        EXPECT_NEAR(sonra->y(), once->y(), 3);
        once = sonra;
    }

    // The button: the middle stays, so the mark's distance from it grows by the zoom.
    const double olcekOnce = v->olcek();
    QTest::mouseClick(Dugme("yakinlastir"), Qt::LeftButton);
    const double kat = v->olcek() / olcekOnce;
    ASSERT_GT(kat, 1.05);
    const std::optional<QPointF> sonra = IsaretYeri(g);
    ASSERT_TRUE(sonra.has_value());
    EXPECT_NEAR(sonra->x(), orta.x() + (once->x() - orta.x()) * kat, 4);
    EXPECT_NEAR(sonra->y(), orta.y() + (once->y() - orta.y()) * kat, 4);

    // Fitted to the page from anywhere in page 2: page 2 whole, the grey of
    // the background above and below it and nothing of the pages around it.
    for (const int kayma : {0, 200, 500}) {
        SCOPED_TRACE(kayma);
        v->GenisligeSigdir();
        v->SayfayaGit(1);
        dikey->setValue(dikey->value() + kayma);
        ASSERT_EQ(v->sayfa(), 1);
        QTest::mouseClick(Dugme("sayfayaSigdir"), Qt::LeftButton);
        EXPECT_EQ(v->sayfa(), 1);
        ASSERT_TRUE(IsaretYeri(g).has_value()); // drawn
        const QImage im = g->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x = im.width() / 2;
        auto beyaz = [&](int y) { return qGray(im.pixel(x, y)) > 230; };
        int ilk = -1, son = -1, parca = 0;
        for (int y = 0; y < im.height(); ++y) {
            if (beyaz(y) && (y == 0 || !beyaz(y - 1)))
                ++parca;
            if (beyaz(y)) {
                son = y;
                if (ilk < 0)
                    ilk = y;
            }
        }
        EXPECT_EQ(parca, 1) << "more than one page in the view";
        EXPECT_GT(ilk, 0) << "the page's top is cut";
        EXPECT_LT(son, im.height() - 1) << "the page's foot is cut";
        EXPECT_GT(son - ilk, im.height() - 12);
    }
    // Paged while fitted, each page again whole.
    v->SonrakiSayfa();
    EXPECT_EQ(v->sayfa(), 2);
    EXPECT_EQ(SayfaKutusu(), "3");
}

// A new fitting keeps the page being read: from page 2 fitted whole, or
// zoomed and read part-way down, the width fitted shows page 2 from the same
// share of it, not the foot of page 1.
TEST_F(TPdfTest, FittingTheWidthKeepsThePageBeingRead)
{
    ASSERT_TRUE(Ac(uc));
    katalog::SayfaGorunumu* g = Gorunum(v.get());
    QScrollBar* dikey = g->verticalScrollBar();
    struct Durum {
        const char* ad;
        void (TPdf::*kip)();
        int kayma; // scrolled down page 2 after paging to it
    };
    const Durum durumlar[] = {
        {"from the whole page", &TPdf::SayfayaSigdir, 0},
        {"from a zoom, at the page's top", &TPdf::Uzaklastir, 0},
        {"from a zoom, a third down the page", &TPdf::Yakinlastir, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v->GenisligeSigdir();
        (v.get()->*d.kip)();
        v->SayfayaGit(1);
        const QRect once = g->sayfaYerleri()[1];
        if (d.kip == &TPdf::Yakinlastir)
            dikey->setValue(once.top() + once.height() / 3);
        const double pay = std::max(0.0, double(dikey->value() - once.top()) / once.height());
        ASSERT_EQ(v->sayfa(), 1);

        v->GenisligeSigdir();
        EXPECT_EQ(v->sayfa(), 1);
        EXPECT_EQ(SayfaKutusu(), "2");
        const QRect sonra = g->sayfaYerleri()[1];
        ASSERT_NE(sonra.height(), once.height());
        if (pay == 0) {
            // Page 2's top at the view's top, nothing of page 1 above it.
            EXPECT_LE(dikey->value(), sonra.top());
            EXPECT_GE(dikey->value(), sonra.top() - katalog::SayfaGorunumu::kAralik);
        } else {
            EXPECT_NEAR(double(dikey->value() - sonra.top()) / sonra.height(), pay, 0.01);
        }
    }
}

// The layout the view draws and the page drawn ahead share: pages in whole
// pixels from their points, fitted or zoomed, stacked with the margins and
// the spacing, each centred across the wider of the widest page and the view.
TEST(SayfaYerlesimi, PagesAreSizedFittedAndStackedInOnePlace)
{
    const QList<QSizeF> a4VeYatay = {QSizeF(595, 842), QSizeF(842, 595)};
    struct Durum {
        const char* ad;
        katalog::Sigdirma kip;
        double olcek;
        QList<QRect> yerler;
        QSize boyut;
    };
    // At 96 dpi an A4 page is 793 x 1123 pixels, the viewport 575 x 564.
    const Durum durumlar[] = {
        {"fitted to the width",
         katalog::Sigdirma::Genislik,
         1.0,
         {QRect(6, 6, 563, 797), QRect(6, 806, 563, 398)},
         QSize(575, 1213)},
        {"fitted whole",
         katalog::Sigdirma::Sayfa,
         1.0,
         {QRect(89, 6, 396, 561), QRect(6, 570, 563, 397)},
         QSize(575, 976)},
        {"at half size",
         katalog::Sigdirma::Yok,
         0.5,
         {QRect(89, 6, 397, 561), QRect(7, 570, 561, 397)},
         QSize(573, 976)},
        {"at twice the size, wider than the view",
         katalog::Sigdirma::Yok,
         2.0,
         {QRect(335, 6, 1587, 2245), QRect(6, 2254, 2245, 1587)},
         QSize(2257, 3850)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        katalog::SayfaDuzeni duzen = katalog::SayfaGorunumu::Duzen(d.kip, QSize(575, 564), 1.5);
        duzen.piksel = 96 / 72.0;
        duzen.olcek = d.olcek;
        const katalog::SayfaYerlesimi y = katalog::Yerlestir(a4VeYatay, duzen);
        EXPECT_EQ(y.sayfalar, d.yerler);
        EXPECT_EQ(y.boyut, d.boyut);
        // Drawn from a picture at the pixel ratio.
        EXPECT_EQ(katalog::CizimBoyutu(a4VeYatay[0], duzen), d.yerler[0].size() * 1.5);
    }
    EXPECT_TRUE(katalog::Yerlestir(
                    {}, katalog::SayfaGorunumu::Duzen(katalog::Sigdirma::Genislik, QSize(575, 564), 1.0))
                    .sayfalar.isEmpty());
}

// Fitted, the pages take the viewport's width, so a scroll bar coming and
// going changes how tall they are. At some heights showing the bar would make
// it unneeded and hiding it needed; the view has to settle there as anywhere.
// Should the bar keep coming and going, the test holds it hidden to end the
// loop, and fails.
TEST_F(TPdfTest, FittedViewsSettleAtEveryHeight)
{
    ASSERT_TRUE(Ac(bir));
    constexpr int kSinir = 40;
    struct Sayac : QObject {
        katalog::SayfaGorunumu* gorunum = nullptr;
        int degisim = 0;
        bool eventFilter(QObject*, QEvent* olay) override
        {
            if ((olay->type() == QEvent::Show || olay->type() == QEvent::Hide) && ++degisim == kSinir)
                gorunum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return false;
        }
    } sayac;
    sayac.gorunum = Gorunum(v.get());
    Gorunum(v.get())->verticalScrollBar()->installEventFilter(&sayac);
    // Around the height at which an A4 page fitted to the width just fits.
    constexpr int kGenislik = 578;
    const QMargins kenar = katalog::SayfaGorunumu::kKenar;
    const int tam = TPdf::kAracYuksekligi + kenar.top() + kenar.bottom()
                    + int((kGenislik - kenar.left() - kenar.right()) * 842 / 595.0);
    v->setUpdatesEnabled(false); // the layout is the point, not the pixels
    for (const auto sigdir : {&TPdf::GenisligeSigdir, &TPdf::SayfayaSigdir}) {
        (v.get()->*sigdir)();
        for (int h = tam - 80; h <= tam + 40; ++h) {
            sayac.degisim = 0;
            v->resize(kGenislik, h);
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // Once at most across the threshold, and back if the layout needs it.
            ASSERT_LE(sayac.degisim, 2)
                << "the scroll bar kept coming and going at " << kGenislik << " x " << h;
        }
    }
}

// Printing renders each page of the range into the printer; a PDF printer
// shows what reached the paper.
TEST_F(TPdfTest, PrintsTheRangeOfPages)
{
    QPrinter yok(QPrinter::HighResolution);
    yok.setOutputFormat(QPrinter::PdfFormat);
    yok.setOutputFileName(dizin.filePath(QStringLiteral("bos.pdf")));
    EXPECT_FALSE(v->Bas(yok)); // no document yet

    ASSERT_TRUE(Ac(uc));
    v->SayfayaGit(1);
    struct Durum {
        QPrinter::PrintRange aralik;
        int ilk, son; // 1-based, for PageRange
        int sayfa;
    };
    const Durum durumlar[] = {
        {QPrinter::AllPages, 0, 0, 3},
        {QPrinter::PageRange, 2, 3, 2},
        {QPrinter::PageRange, 3, 9, 1},
        {QPrinter::CurrentPage, 0, 0, 1},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(n);
        const QString cikti = dizin.filePath(QStringLiteral("baski%1.pdf").arg(n++));
        QPrinter yazici(QPrinter::HighResolution);
        testdestegi::DosyayaBaskiAyarla(yazici, cikti, d.aralik, d.ilk, d.son);
        ASSERT_TRUE(v->Bas(yazici));

        QPdfDocument basilan;
        ASSERT_EQ(basilan.load(cikti), QPdfDocument::Error::None);
        EXPECT_EQ(basilan.pageCount(), d.sayfa);
        // The page's text is on the paper: dark pixels in its upper third.
        const QImage resim = basilan.render(0, QSize(210, 297)).convertToFormat(QImage::Format_RGB32);
        int koyu = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 210; ++x)
                koyu += qGray(resim.pixel(x, y)) < 128;
        EXPECT_GT(koyu, 30);
    }
}

namespace {

// The gate the view's documents come through, on its own: what it lets
// through at once, what it hands to its checker, and what it remembers.
class BelgeKapisiTest : public ::testing::Test {
protected:
    using Cevap = katalog::BelgeKapisi::Cevap;
    using Red = katalog::Red;

    void SetUp() override
    {
        kapi = std::make_unique<katalog::BelgeKapisi>();
        kapi->setOnbellekDosyasi(Onbellek());
        SureyiUzat(kapi.get());
        uc = Belge(dizin, QStringLiteral("uc.pdf"), 3);
        bir = Belge(dizin, QStringLiteral("bir.pdf"), 1);
    }

    QString Onbellek() const { return dizin.filePath(QStringLiteral("onbellek/katalog-kararlari")); }

    QString Yaz(const char* ad, const QByteArray& icerik) const
    {
        QFile f(dizin.filePath(QLatin1String(ad)));
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            ADD_FAILURE() << ad;
        return f.fileName();
    }

    // The answer to c: at once, or the one the checker's verdict brings.
    static Cevap Bekle(katalog::BelgeKapisi& k, Cevap c)
    {
        if (!c.bekliyor())
            return c;
        const auto baglanti = QObject::connect(&k, &katalog::BelgeKapisi::cevapVerdi, &k,
                                               [&c](const Cevap& gelen) { c = gelen; });
        QElapsedTimer sure;
        sure.start();
        while (c.bekliyor() && sure.elapsed() < 30000)
            QTest::qWait(2);
        QObject::disconnect(baglanti);
        EXPECT_FALSE(k.bekliyor());
        return c;
    }
    Cevap Sor(const QString& yol) { return Bekle(*kapi, kapi->Sor(yol)); }

    QTemporaryDir dizin;
    QString uc, bir;
    std::unique_ptr<katalog::BelgeKapisi> kapi;
};

} // namespace

// Sheets made to hang, crash or exhaust the viewer, and things that are no
// file at all. Each is refused for its reason (where either limit may come
// first, for one of two), or the picture bomb perhaps passes; asked for and
// left at once for another sheet, that one passes there and then and the
// check is dropped.
TEST_F(BelgeKapisiTest, HostileSheetsAreRefusedAndTheNextSheetPassesAtOnce)
{
    struct Durum {
        const char* ad;
        QString yol;
        QList<Red> nedenler;
        bool hemen = false;     // refused without a checker
        bool gecebilir = false; // may pass the checker
    };
    QList<Durum> durumlar = {
        {"page tree containing itself", Yaz("agac.pdf", dusmanca::KendiniIcerenAgac()), {Red::CokUzun}},
        {"form drawing itself twice",
         Yaz("form.pdf", dusmanca::KendiniCizenForm()),
         {Red::CokBuyuk, Red::CokUzun}},
        {"no pages", Yaz("sayfasiz.pdf", dusmanca::SayfasizBelge()), {Red::SayfaYok}},
        {"content stream 1 MB to 1 GB",
         Yaz("icerik.pdf", dusmanca::IcerikBombasi()),
         {Red::CokBuyuk, Red::CokUzun}},
        {"picture 1 MB to 1 GB",
         Yaz("resim.pdf", dusmanca::ResimBombasi()),
         {Red::CokBuyuk, Red::CokUzun},
         false,
         true},
        {"100000 pages", Yaz("yuzbin.pdf", dusmanca::CokSayfali(100000)), {Red::CokBuyuk, Red::CokUzun}},
        {"a page 20000 points square",
         Yaz("kocaman.pdf", dusmanca::BosSayfa("[0 0 20000 20000]")),
         {Red::CokBuyuk}},
        {"a page 50 times taller than wide",
         Yaz("serit.pdf", dusmanca::BosSayfa("[0 0 100 5000]")),
         {Red::CokBuyuk}},
    };
    {
        // Larger than any data sheet; sparse, so it costs no disk.
        QFile buyuk(dizin.filePath(QStringLiteral("buyuk.pdf")));
        ASSERT_TRUE(buyuk.open(QIODevice::WriteOnly));
        ASSERT_TRUE(buyuk.resize(65LL << 20));
        durumlar.append({"65 MB", buyuk.fileName(), {Red::CokBuyuk}, true});
    }
#if defined(Q_OS_UNIX)
    // A pipe would block whoever opens it for reading; a device never ends.
    const QString boru = dizin.filePath(QStringLiteral("boru.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    durumlar.append({"a pipe", boru, {Red::DosyaDegil}, true});
    const QString aygit = dizin.filePath(QStringLiteral("aygit.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), aygit));
    durumlar.append({"a device", aygit, {Red::DosyaDegil}, true});
#endif

    ASSERT_TRUE(Sor(bir).hazir()); // checked once; from now on it passes at once
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(kapi->Sor(d.yol).bekliyor(), !d.hemen);
        EXPECT_TRUE(kapi->Sor(bir).hazir());
        EXPECT_FALSE(kapi->bekliyor());
        EXPECT_FALSE(Yoklayici(kapi.get())->calisiyor());

        const Cevap c = Sor(d.yol);
        if (c.hazir()) {
            EXPECT_TRUE(d.gecebilir);
        } else {
            ASSERT_FALSE(c.bekliyor());
            EXPECT_TRUE(d.nedenler.contains(c.neden)) << katalog::RedMetni(c.neden);
        }
        EXPECT_TRUE(kapi->Sor(bir).hazir());
    }
}

// The checker's limits end in a reason, and so does a checker that is not
// there; the checker back, the same sheet passes.
TEST_F(BelgeKapisiTest, TheClockAndAMissingCheckerEndInTheirReasons)
{
    const QString agac = Yaz("agac.pdf", dusmanca::KendiniIcerenAgac());
    Yoklayici(kapi.get())->setSureSiniri(200);
    Cevap c = Sor(agac);
    EXPECT_EQ(c.durum, Cevap::Durum::Reddedildi);
    EXPECT_EQ(c.neden, Red::CokUzun);
    EXPECT_STREQ(katalog::RedMetni(c.neden), "belgenin açılması çok uzun sürdü");
    SureyiUzat(kapi.get());

    const QString program = Yoklayici(kapi.get())->program();
    Yoklayici(kapi.get())->setProgram(dizin.filePath(QStringLiteral("yok/katalog-yokla")));
    c = Sor(uc);
    EXPECT_EQ(c.durum, Cevap::Durum::Reddedildi);
    EXPECT_EQ(c.neden, Red::Denetlenemedi);
    EXPECT_STREQ(katalog::RedMetni(c.neden), "belge denetlenemedi");
    Yoklayici(kapi.get())->setProgram(program);
    c = Sor(uc);
    ASSERT_TRUE(c.hazir());
    QFile dosya(uc);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.veri, dosya.readAll()); // the bytes checked are the bytes handed on
}

// The sheets the build wrote pass without a checker, byte for byte; one
// changed by a single byte is a stranger again.
TEST_F(BelgeKapisiTest, TheBuildsOwnSheetsPassWithoutTheChecker)
{
    Yoklayici(kapi.get())->setProgram(dizin.filePath(QStringLiteral("yok/katalog-yokla")));
    QFile sayfa(QStringLiteral(ORVA_BIN_DIR "/pdf/zedazir.pdf"));
    ASSERT_TRUE(sayfa.open(QIODevice::ReadOnly));
    const QByteArray tam = sayfa.readAll();
    const Cevap c = kapi->Sor(sayfa.fileName());
    ASSERT_TRUE(c.hazir());
    EXPECT_EQ(c.veri, tam);
    QByteArray degisik = tam;
    degisik.append('\n');
    EXPECT_EQ(Sor(Yaz("zedazir.pdf", degisik)).neden, Red::Denetlenemedi);
    EXPECT_FALSE(QFile::exists(Onbellek())); // no checker, no verdict to keep
}

// Verdicts outlive the gate: kept in the cache file by the digest of the
// bytes, so the next start passes a sheet passed once, and refuses one
// refused, without a checker run; bytes changed on disk are checked again.
TEST_F(BelgeKapisiTest, VerdictsAreKeptAcrossStartsByTheBytesDigest)
{
    const QString sayfasiz = Yaz("sayfasiz.pdf", dusmanca::SayfasizBelge());
    ASSERT_TRUE(Sor(uc).hazir());
    ASSERT_EQ(Sor(sayfasiz).neden, Red::SayfaYok);

    QFile dosya(Onbellek());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QList<QByteArray> satirlar = dosya.readAll().split('\n');
    dosya.close();
    ASSERT_EQ(satirlar.size(), 5); // header, identity, two verdicts, the last line break
    auto ozet = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                   : QByteArray();
    };
    EXPECT_TRUE(satirlar.contains(ozet(uc) + " tamam"));
    EXPECT_TRUE(satirlar.contains(ozet(sayfasiz) + " sayfayok"));
    // Written beside itself and renamed: nothing else is left in its folder.
    EXPECT_EQ(QDir(QFileInfo(Onbellek()).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    auto yeni = std::make_unique<katalog::BelgeKapisi>();
    yeni->setOnbellekDosyasi(Onbellek());
    SureyiUzat(yeni.get());
    EXPECT_TRUE(yeni->Sor(uc).hazir()); // at once: no check
    const Cevap red = yeni->Sor(sayfasiz);
    EXPECT_EQ(red.durum, Cevap::Durum::Reddedildi);
    EXPECT_EQ(red.neden, Red::SayfaYok);
    // The same name, other bytes: checked, and their verdict kept beside.
    Belge(dizin, QStringLiteral("uc.pdf"), 2);
    const Cevap degisti = yeni->Sor(uc);
    EXPECT_TRUE(degisti.bekliyor());
    EXPECT_TRUE(Bekle(*yeni, degisti).hazir());
}

// A cache file that is damaged, lies or is no file at all admits nothing:
// the hostile sheet asked for after it still goes to the checker and is
// refused; nothing hangs. Where it can, the next verdict writes a sound file.
TEST_F(BelgeKapisiTest, ACacheFileThatLiesAdmitsNothing)
{
    // A sound file of this checker's, to take its identity from.
    ASSERT_TRUE(Sor(bir).hazir());
    QFile sound(Onbellek());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QList<QByteArray> satirlar = sound.readAll().split('\n');
    sound.close();
    ASSERT_GE(satirlar.size(), 3);
    const QByteArray bas = satirlar[0] + '\n';
    const QByteArray kimlik = satirlar[1] + '\n';

    const QByteArray agacBaytlari = dusmanca::SayfasizBelge();
    const QString agac = Yaz("sayfasiz.pdf", agacBaytlari);
    const QByteArray agacOzeti = QCryptographicHash::hash(agacBaytlari, QCryptographicHash::Sha256).toHex();
    QFile b(bir);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray birOzeti = QCryptographicHash::hash(b.readAll(), QCryptographicHash::Sha256).toHex();

    struct Durum {
        const char* ad;
        QByteArray icerik;
    };
    const Durum durumlar[] = {
        {"noise", QByteArray(3000, '\x9c')},
        {"another checker's verdict", bas + QByteArray(64, '0') + '\n' + agacOzeti + " tamam\n"},
        {"cut short", bas + kimlik + agacOzeti + " tam"},
        {"an unknown verdict", bas + kimlik + agacOzeti + " gecer\n"},
        {"the path in place of the digest", bas + kimlik + QFile::encodeName(agac) + " tamam\n"},
        {"a digest in capitals", bas + kimlik + agacOzeti.toUpper() + " tamam\n"},
        {"the good sheet's verdict under the hostile name", bas + kimlik + birOzeti + " tamam\n"},
        {"a verdict among thousands of lines",
         bas + kimlik + QByteArray(70000, '\n') + agacOzeti + " tamam\n"},
    };
    auto dene = [&](const char* ad) {
        SCOPED_TRACE(ad);
        katalog::BelgeKapisi yeni;
        yeni.setOnbellekDosyasi(Onbellek());
        SureyiUzat(&yeni);
        const Cevap c = yeni.Sor(agac);
        EXPECT_TRUE(c.bekliyor());
        EXPECT_EQ(Bekle(yeni, c).neden, Red::SayfaYok);
    };
    for (const Durum& d : durumlar) {
        QSaveFile f(Onbellek());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.icerik);
        ASSERT_TRUE(f.commit());
        dene(d.ad);
    }
    // The last verdict replaced whatever stood there with a sound file.
    QFile son(Onbellek());
    ASSERT_TRUE(son.open(QIODevice::ReadOnly));
    EXPECT_TRUE(son.readAll().startsWith(bas + kimlik));
    son.close();
#if defined(Q_OS_UNIX)
    // What is not a regular file at the cache's name is read as no cache and
    // never replaced: a pipe stays a pipe. A link to a file is saved through
    // as every file is: the link stays, the file it points to holds the cache.
    const QByteArray ad = QFile::encodeName(Onbellek());
    struct stat bilgi {};
    QFile::remove(Onbellek());
    ASSERT_EQ(mkfifo(ad.constData(), 0600), 0);
    dene("a pipe");
    ASSERT_EQ(lstat(ad.constData(), &bilgi), 0);
    EXPECT_TRUE(S_ISFIFO(bilgi.st_mode));
    QFile::remove(Onbellek());
    const QString hedef = Yaz("hedef.txt", "dokunulmaz\n");
    ASSERT_TRUE(QFile::link(hedef, Onbellek()));
    dene("a link");
    ASSERT_EQ(lstat(ad.constData(), &bilgi), 0);
    EXPECT_TRUE(S_ISLNK(bilgi.st_mode));
    QFile h(hedef);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    EXPECT_TRUE(h.readAll().startsWith(bas + kimlik));
#endif
}

// The cache's folder follows the XDG rules: XDG_CACHE_HOME where it is an
// absolute path, ~/.cache where it is unset or relative (never the working
// folder).
TEST(BelgeKapisi, TheCacheFolderFollowsTheXdgRules)
{
    const QByteArray eski = qgetenv("XDG_CACHE_HOME");
    const QString ev = QDir::homePath() + QStringLiteral("/.cache/orva/katalog-kararlari");
    const struct {
        const char* deger;
        QString beklenen;
    } durumlar[] = {
        {"/var/tmp/onbellek", QStringLiteral("/var/tmp/onbellek/orva/katalog-kararlari")},
        {"onbellek", ev},
        {"./onbellek", ev},
        {"", ev},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger);
        qputenv("XDG_CACHE_HOME", d.deger);
        EXPECT_EQ(katalog::BelgeKapisi::VarsayilanOnbellekDosyasi(), d.beklenen);
    }
    qputenv("XDG_CACHE_HOME", eski);
}

// Printing into a file on a full disk: the earlier file stays as it was, no
// piece of the new one is left, and the message names the file and why.
TEST_F(TPdfTest, PrintingIntoAFileOnAFullDiskKeepsTheEarlierFile)
{
    ASSERT_TRUE(Ac(uc));
    for (const bool eskisiVar : {true, false}) {
        SCOPED_TRACE(eskisiVar);
        DoluDisk disk;
        const QString yol = disk.yol(QStringLiteral("sayfa.pdf"));
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(yol);
        QByteArray eski;
        if (eskisiVar) {
            ASSERT_TRUE(v->Bas(yazici));
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            eski = f.readAll();
        }
        ASSERT_TRUE(disk.Doldur());
        QString neden;
        EXPECT_FALSE(v->Bas(yazici, &neden));
        disk.Bosalt();
        EXPECT_TRUE(neden.startsWith(QString::fromUtf8("PDF dosyası yazılamadı: ") + yol + u'\n'))
            << neden.toStdString();
        if (eskisiVar) {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), eski);
            EXPECT_EQ(disk.Dosyalar(), QStringList{QStringLiteral("sayfa.pdf")});
        } else {
            EXPECT_TRUE(disk.Dosyalar().isEmpty()) << disk.Dosyalar().join(", ").toStdString();
        }
    }
}
