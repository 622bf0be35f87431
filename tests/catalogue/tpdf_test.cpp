// TPdf, the document view, on small documents written by the test: opening
// and replacing, what it says when it cannot, paging, zoom and printing.

#include "QtYazdir.h"
#include "TPdf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// An A4 document of n pages, each with its number in large letters.
QString Belge(const QTemporaryDir& dizin, const QString& ad, int sayfa)
{
    const QString yol = dizin.filePath(ad);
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

class TPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = std::make_unique<TPdf>(Tema::Varsayilan());
        v->resize(592, 594);
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        uc = Belge(dizin, QStringLiteral("uc.pdf"), 3);
        bir = Belge(dizin, QStringLiteral("bir.pdf"), 1);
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
    EXPECT_TRUE(v->Ac(uc));
    EXPECT_EQ(v->sonIstenen(), uc);
    EXPECT_EQ(v->sayfaSayisi(), 3);
    EXPECT_EQ(v->sayfa(), 0);
    EXPECT_EQ(SayfaKutusu(), "1");
    EXPECT_EQ(SayfaSayisi(), "/ 3");
    EXPECT_TRUE(v->iletiMetni().isEmpty());
    EXPECT_EQ(v->gorunum()->pageMode(), QPdfView::PageMode::MultiPage);

    // A new document starts at its top even when the last was scrolled down.
    v->SayfayaGit(2);
    EXPECT_EQ(v->sayfa(), 2);
    const QString baska = Belge(dizin, QStringLiteral("baska.pdf"), 3);
    EXPECT_TRUE(v->Ac(baska));
    EXPECT_EQ(v->sayfa(), 0);
    EXPECT_EQ(v->gorunum()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(SayfaKutusu(), "1");
    EXPECT_TRUE(v->Ac(bir));
    EXPECT_EQ(v->sayfaSayisi(), 1);
    EXPECT_EQ(SayfaSayisi(), "/ 1");
}

// A relative path is the working folder's business; the view hands it on as is.
TEST_F(TPdfTest, RelativePathsResolveAgainstTheWorkingFolder)
{
    const QString eski = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dizin.path()));
    EXPECT_TRUE(v->Ac(QStringLiteral("uc.pdf")));
    EXPECT_EQ(v->sonIstenen(), "uc.pdf");
    QDir::setCurrent(eski);
    EXPECT_FALSE(v->Ac(QStringLiteral("uc.pdf")));
}

TEST_F(TPdfTest, SaysWhyADocumentCannotBeOpenedAndOpensTheNext)
{
    {
        QFile f(dizin.filePath(QStringLiteral("bozuk.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2000, 'x'));
    }
    struct Durum {
        QString yol;
        const char* neden;
    };
    const Durum durumlar[] = {
        {dizin.filePath(QStringLiteral("yok.pdf")), "dosya bulunamadı"},
        {dizin.filePath(QStringLiteral("bozuk.pdf")), "dosya bozuk veya PDF değil"},
        {dizin.path(), "dosya bulunamadı"}, // a folder is no file
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yol.toStdString());
        ASSERT_TRUE(v->Ac(uc));
        EXPECT_FALSE(v->Ac(d.yol));
        EXPECT_EQ(v->iletiMetni(), U("Belge açılamadı: %1\n%2").arg(d.yol, U(d.neden)));
        EXPECT_FALSE(v->gorunum()->isVisible());
        EXPECT_EQ(v->sayfaSayisi(), 0);
        EXPECT_EQ(v->sayfa(), -1);
        for (const char* ad : {"oncekiSayfa", "sonrakiSayfa", "yakinlastir", "uzaklastir", "yazdir"})
            EXPECT_FALSE(Dugme(ad)->isEnabled()) << ad;
        // The words are on the screen.
        const QLabel* kutu = v->findChild<QLabel*>(QStringLiteral("iletiKutusu"));
        ASSERT_NE(kutu, nullptr);
        EXPECT_TRUE(kutu->isVisible());
        EXPECT_TRUE(kutu->text().contains(U(d.neden))) << kutu->text().toStdString();

        EXPECT_TRUE(v->Ac(bir));
        EXPECT_TRUE(v->iletiMetni().isEmpty());
        EXPECT_TRUE(v->gorunum()->isVisible());
        EXPECT_EQ(v->sayfaSayisi(), 1);
    }
}

TEST_F(TPdfTest, PagesByButtonsAndByTheNumberBox)
{
    ASSERT_TRUE(v->Ac(uc));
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
    EXPECT_GT(v->gorunum()->verticalScrollBar()->value(), 0);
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

TEST_F(TPdfTest, ZoomStepsAndFittingModes)
{
    ASSERT_TRUE(v->Ac(uc));
    // Opens fitted to the width: an A4 page fills the viewport less the margins.
    EXPECT_EQ(v->gorunum()->zoomMode(), QPdfView::ZoomMode::FitToWidth);
    EXPECT_TRUE(Dugme("genisligeSigdir")->isChecked());
    const double genislik = v->olcek();
    const double beklenen = (v->gorunum()->viewport()->width() - 12) / (595.0 * v->logicalDpiX() / 72.0);
    EXPECT_NEAR(genislik, beklenen, 0.02);

    v->Yakinlastir();
    EXPECT_EQ(v->gorunum()->zoomMode(), QPdfView::ZoomMode::Custom);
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
    EXPECT_EQ(v->gorunum()->zoomMode(), QPdfView::ZoomMode::FitInView);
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
    const QPointF orta = QRectF(v->gorunum()->viewport()->rect()).center();
    QWheelEvent ileri(orta, v->gorunum()->viewport()->mapToGlobal(orta), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v->gorunum()->viewport(), &ileri);
    EXPECT_GT(v->olcek(), genislik);
}

// Printing renders each page of the range into the printer; a PDF printer
// shows what reached the paper.
TEST_F(TPdfTest, PrintsTheRangeOfPages)
{
    QPrinter yok(QPrinter::HighResolution);
    yok.setOutputFormat(QPrinter::PdfFormat);
    yok.setOutputFileName(dizin.filePath(QStringLiteral("bos.pdf")));
    EXPECT_FALSE(v->Bas(yok)); // no document yet

    ASSERT_TRUE(v->Ac(uc));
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
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(cikti);
        yazici.setPrintRange(d.aralik);
        if (d.aralik == QPrinter::PageRange)
            yazici.setFromTo(d.ilk, d.son);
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
