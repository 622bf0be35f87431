// Printing through a real printer queue: the CUPS scheduler that
// scripts/pencere-yoneticisi-testi.sh starts (as root) with one PDF queue as
// the default printer; what reaches the paper is the PDF the queue writes
// into a known folder. Without that queue these tests skip.

#include "calculator/Baslangic.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "catalogue/Baslangic.h"
#include "tests/calculator/HesapKontrolleri.h"
#include "tests/catalogue/AcilisBekle.h"
#include "tests/catalogue/KatalogParcalari.h"
#include "components/Ceviri.h"
#include "components/Ileti.h"
#include "tests/KayitciIleti.h"
#include "calculator/KomutDugmesi.h"
#include "catalogue/TPdf.h"
#include "tests/TestDestegi.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace bilesen;

using katalog::TPdf;

using namespace hesap;

namespace {

using testdestegi::Calistir;
using testdestegi::ModalGelince;

QString Kuyruk() { return qEnvironmentVariable("ORVA_CUPS_KUYRUGU"); }
QString Cikti() { return qEnvironmentVariable("ORVA_CUPS_PDF_KLASORU"); }

#define KUYRUK_GEREKIR()                                                                                     \
    if (Kuyruk().isEmpty() || Cikti().isEmpty())                                                             \
    GTEST_SKIP() << "needs the CUPS PDF queue that scripts/pencere-yoneticisi-testi.sh starts as root"

QStringList Pdfler() { return QDir(Cikti()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

// The PDF the queue writes after `once`, once whole (pdfinfo reads it); empty
// when none comes within the time.
QString YeniPdf(const QStringList& once, int ms = 120000)
{
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < ms) {
        QTest::qWait(300);
        for (const QString& ad : Pdfler()) {
            if (once.contains(ad))
                continue;
            QString yol = QDir(Cikti()).filePath(ad);
            int kod = -1;
            Calistir(QStringLiteral("pdfinfo"), {yol}, &kod);
            if (kod == 0)
                return yol;
        }
    }
    return {};
}

// "Pages:" and "Page size:" as pdfinfo reports them.
struct PdfBilgisi {
    int sayfa = 0;
    QSizeF nokta;
};
PdfBilgisi Bilgi(const QString& yol)
{
    PdfBilgisi b;
    for (const QString& satir : Calistir(QStringLiteral("pdfinfo"), {yol}).split(u'\n')) {
        if (satir.startsWith(QLatin1String("Pages:")))
            b.sayfa = satir.section(u':', 1).trimmed().toInt();
        if (satir.startsWith(QLatin1String("Page size:"))) {
            const QStringList p = satir.section(u':', 1).simplified().split(u' ');
            if (p.size() >= 3)
                b.nokta = QSizeF(p[0].toDouble(), p[2].toDouble());
        }
    }
    return b;
}

QStringList Yazicilar(QPrintDialog* d)
{
    QStringList adlar;
    if (auto* liste = d->findChild<QComboBox*>(QStringLiteral("printers")))
        for (int i = 0; i < liste->count(); ++i)
            adlar << liste->itemText(i);
    return adlar;
}

class YaziciKuyruguTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eski_ = ileti::GostericiAta(&kayit);
        ceviri::QtCevirileriniYukle(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override
    {
        ceviri::QtCevirileriniKaldir();
        ileti::GostericiAta(eski_);
        Calistir(QStringLiteral("cupsenable"), {Kuyruk()});
    }

    // The calculator after a run, its preview open; the preview's print button.
    QAction* OnizlemeAc(Orva& orva)
    {
        TForm1* f = orva.Form1.get();
        const HesapKontrolleri ui(f);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        ui.HavaDebisi->setText(QStringLiteral("1000"));
        ui.KanalCapi->setEditText(QStringLiteral("200"));
        QTest::mouseClick(ui.suiButton1, Qt::LeftButton);
        QTest::mouseClick(ui.suiButton4, Qt::LeftButton);
        QPrintPreviewDialog* o = orva.Form3->onizleme();
        if (o == nullptr)
            return nullptr;
        const QString metin = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* a : o->findChildren<QAction*>())
            if (a->text() == metin)
                return a;
        return nullptr;
    }

    void IkiProgramda(const QString& kuyruk, const std::function<void()>& once,
                      const std::function<void(const char* program)>& sonra);

    KayitciIleti kayit;
    IletiGosterici* eski_ = nullptr;
};

} // namespace

// YAZDIR, the preview's print button, the dialog's default: one A4 portrait
// page comes out of the queue, and the preview stays open. The dialog lists
// the queue (the default) beside its own entries in Turkish.
TEST_F(YaziciKuyruguTest, TheReportPrintsOneA4PortraitPageThroughTheQueue)
{
    KUYRUK_GEREKIR();
    Orva orva = OrvaKur();
    QAction* yazdir = OnizlemeAc(orva);
    ASSERT_NE(yazdir, nullptr);
    const QStringList once = Pdfler();
    QStringList adlar;
    QString secili;
    QObject bekci;
    ModalGelince<QPrintDialog>(
        &bekci,
        [&](QPrintDialog* d) {
            adlar = Yazicilar(d);
            if (auto* liste = d->findChild<QComboBox*>(QStringLiteral("printers")))
                secili = liste->currentText();
            d->accept();
        },
        10000);
    yazdir->trigger();
    EXPECT_TRUE(adlar.contains(Kuyruk())) << adlar.join(", ").toStdString();
    EXPECT_EQ(secili, Kuyruk()) << "the default printer is chosen";
    EXPECT_TRUE(adlar.contains(QStringLiteral("Dosyaya Yazdır (PDF)"))) << adlar.join(", ").toStdString();
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
    EXPECT_TRUE(orva.Form3->onizleme()->isVisible()) << "printing keeps the preview open";

    const QString yol = YeniPdf(once);
    ASSERT_FALSE(yol.isEmpty()) << "nothing came out of the queue";
    const PdfBilgisi b = Bilgi(yol);
    EXPECT_EQ(b.sayfa, 1);
    EXPECT_NEAR(b.nokta.width(), 595.3, 1.0) << "A4 portrait";
    EXPECT_NEAR(b.nokta.height(), 841.9, 1.0);
    // The report is on it: its ink, rendered small, in the upper half.
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"), yol});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    const QImage sayfa = QImage::fromData(ppm.readAllStandardOutput(), "PGM");
    ASSERT_FALSE(sayfa.isNull());
    int murekkep = 0;
    for (int y = 0; y < sayfa.height() / 2; ++y)
        for (int x = 0; x < sayfa.width(); ++x)
            murekkep += qGray(sayfa.pixel(x, y)) < 160;
    EXPECT_GT(murekkep, 200);
    orva.Form3->onizleme()->close();
}

// The catalogue prints the page range chosen in its dialog: page 2 of a
// three-page sheet is one page on the paper.
TEST_F(YaziciKuyruguTest, TheCataloguePrintsAPageRangeOfASheet)
{
    KUYRUK_GEREKIR();
    auto k = katalog::KatalogKur();
    k->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(k.get()));
    TPdf* v = KatalogKontrolleri(k.get()).Pdf1;
    SureyiUzat(v);
    ASSERT_TRUE(AcilisiBekle(v));
    ASSERT_EQ(v->sayfaSayisi(), 3) << v->sonIstenen().toStdString();
    const QStringList once = Pdfler();
    QStringList adlar;
    bool araligiVar = false;
    QObject bekci;
    ModalGelince<QPrintDialog>(
        &bekci,
        [&](QPrintDialog* d) {
            adlar = Yazicilar(d);
            auto* aralik = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* ilk = d->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* son = d->findChild<QSpinBox*>(QStringLiteral("to"));
            araligiVar = aralik && ilk && son;
            if (araligiVar) {
                aralik->setChecked(true);
                son->setValue(2);
                ilk->setValue(2);
            }
            d->accept();
        },
        10000);
    v->Yazdir();
    EXPECT_TRUE(adlar.contains(Kuyruk())) << adlar.join(", ").toStdString();
    ASSERT_TRUE(araligiVar);
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
    const QString yol = YeniPdf(once);
    ASSERT_FALSE(yol.isEmpty()) << "nothing came out of the queue";
    EXPECT_EQ(Bilgi(yol).sayfa, 1);
    // What the queue was given (the scheduler keeps the job's document) is
    // the sheet's own page, not a picture of it: its text is text, and it
    // weighs less than the whole sheet.
    const QString klasor = qEnvironmentVariable("ORVA_CUPS_KLASORU");
    if (!klasor.isEmpty()) {
        const QFileInfoList isler = QDir(klasor + QStringLiteral("/spool"))
                                        .entryInfoList({QStringLiteral("d*-001")}, QDir::Files, QDir::Time);
        ASSERT_FALSE(isler.isEmpty());
        const QString verilen = isler.first().filePath();
        EXPECT_EQ(Bilgi(verilen).sayfa, 1);
        const QString metin = Calistir(QStringLiteral("pdftotext"), {verilen, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QString::fromUtf8("BASINÇ KAYBI DİYAGRAMI"))) << metin.toStdString();
        EXPECT_LT(isler.first().size(), QFileInfo(v->sonIstenen()).size());
    }
    // The job, followed to its end, printed: nothing to tell.
    QTest::qWait(1500);
    EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
}

namespace {

// A test queue beside the default one; `beklet` holds every job it is given
// until something happens to it.
void KuyrukKur(const QString& ad, bool beklet = false)
{
    QStringList a{QStringLiteral("-p"),
                  ad,
                  QStringLiteral("-E"),
                  QStringLiteral("-v"),
                  QStringLiteral("cups-pdf:/"),
                  QStringLiteral("-m"),
                  QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd")};
    if (beklet)
        a << QStringLiteral("-o") << QStringLiteral("job-hold-until-default=indefinite");
    int kod = -1;
    const QString cikti = Calistir(QStringLiteral("lpadmin"), a, &kod);
    ASSERT_EQ(kod, 0) << cikti.toStdString();
}

// The dialog that comes next picks the queue `ad`, runs `once` and sends
// the job.
void KuyrugaGonder(QObject* bekci, const QString& ad, const std::function<void()>& once = {})
{
    ModalGelince<QPrintDialog>(
        bekci,
        [ad, once](QPrintDialog* pencere) {
            if (auto* liste = pencere->findChild<QComboBox*>(QStringLiteral("printers")))
                liste->setCurrentIndex(liste->findText(ad));
            if (once)
                once();
            pencere->accept();
        },
        10000);
}

} // namespace

// Printing from either program: the report from its preview, or the
// catalogue's sheet; `sonra` runs once the job is on its way and returns
// when the test is done with the program.
void YaziciKuyruguTest::IkiProgramda(const QString& kuyruk, const std::function<void()>& once,
                                     const std::function<void(const char* program)>& sonra)
{
    {
        SCOPED_TRACE("orva");
        Orva orva = OrvaKur();
        QAction* yazdir = OnizlemeAc(orva);
        ASSERT_NE(yazdir, nullptr);
        kayit.hatalar.clear();
        QObject bekci;
        KuyrugaGonder(&bekci, kuyruk, once);
        yazdir->trigger();
        sonra("orva");
        orva.Form3->onizleme()->close();
    }
    {
        SCOPED_TRACE("katalog");
        auto k = katalog::KatalogKur();
        k->show();
        TPdf* v = KatalogKontrolleri(k.get()).Pdf1;
        SureyiUzat(v);
        ASSERT_TRUE(AcilisiBekle(v));
        kayit.hatalar.clear();
        QObject bekci;
        KuyrugaGonder(&bekci, kuyruk, once);
        v->Yazdir();
        sonra("katalog");
    }
}

// A queue that cannot take the job (stopped, rejecting jobs, or removed
// while the dialog was open) gets a message naming it, from both programs,
// and nothing is sent.
TEST_F(YaziciKuyruguTest, AQueueThatCannotTakeTheJobGetsAMessage)
{
    KUYRUK_GEREKIR();
    const QString gecici = QStringLiteral("ORVA_GECICI");
    const struct {
        const char* ad;
        const char* komut; // run on the queue before the dialog opens
        bool sil;          // removed from the scheduler while the dialog is open
        const char* ileti;
    } durumlar[] = {
        {"stopped", "cupsdisable", false, "Yazıcı durdurulmuş, sayfa gönderilmedi: "},
        {"rejecting", "cupsreject", false, "Yazıcı iş kabul etmiyor, sayfa gönderilmedi: "},
        {"removed", nullptr, true, "Yazıcı bulunamadı: "},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString beklenen = QString::fromUtf8(d.ileti) + gecici;
        auto kur = [&] {
            KuyrukKur(gecici);
            if (d.komut)
                Calistir(QString::fromLatin1(d.komut), {gecici});
        };
        kur();
        IkiProgramda(
            gecici,
            [&] {
                if (d.sil)
                    Calistir(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gecici});
            },
            [&](const char*) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !kayit.hatalar.isEmpty(); }, 20000));
                EXPECT_EQ(kayit.hatalar, QStringList{beklenen});
                if (d.sil)
                    kur();
            });
        Calistir(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gecici});
    }
    // Nothing of the refused jobs waits in the scheduler.
    EXPECT_FALSE(Calistir(QStringLiteral("lpstat"), {QStringLiteral("-o")}).contains(gecici));
}

// A job the queue took and that then does not print: cancelled, dropped by
// the scheduler with its queue, held in a queue that stops, or lost with a
// scheduler that stops. Each is told, from both programs, with the queue's
// name; the window goes on meanwhile.
TEST_F(YaziciKuyruguTest, AJobThatDoesNotPrintGetsAMessage)
{
    KUYRUK_GEREKIR();
    const QString klasor = qEnvironmentVariable("ORVA_CUPS_KLASORU");
    const QString gecici = QStringLiteral("ORVA_BEKLET");
    const struct {
        const char* ad;
        std::function<void()> olay;
        const char* ileti;
    } durumlar[] = {
        {"cancelled",
         [&] {
             Calistir(QStringLiteral("cancel"), {QStringLiteral("-a"), gecici});
         },
         "Baskı işi iptal edildi: "},
        {"queue removed",
         [&] {
             Calistir(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gecici});
         },
         "Baskı işi iptal edildi: "},
        {"queue stopped", [&] { Calistir(QStringLiteral("cupsdisable"), {gecici}); },
         "Yazıcı durdu, baskı işi kuyrukta bekliyor: "},
        {"scheduler stopped",
         [&] {
             QFile pid(klasor + QStringLiteral("/cupsd.pid"));
             ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
             Calistir(QStringLiteral("kill"), {QString::fromLatin1(pid.readAll().trimmed())});
         },
         "Yazdırma sunucusu kapandı, baskı işinin sonu bilinmiyor: "},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (klasor.isEmpty() && QByteArray(d.ad) == "scheduler stopped")
            continue;
        const QString beklenen = QString::fromUtf8(d.ileti) + gecici;
        KuyrukKur(gecici, true);
        IkiProgramda(gecici, {}, [&](const char*) {
            // The job waits, held, in the queue; the program follows it.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return Calistir(QStringLiteral("lpstat"),
                                    {QStringLiteral("-l"), QStringLiteral("-o"), gecici})
                        .contains(QLatin1String("job-hold-until-specified"));
                },
                20000));
            EXPECT_TRUE(kayit.hatalar.isEmpty()) << kayit.hatalar.join(", ").toStdString();
            d.olay();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !kayit.hatalar.isEmpty(); }, 20000));
            ASSERT_EQ(kayit.hatalar.size(), 1) << kayit.hatalar.join(", ").toStdString();
            EXPECT_TRUE(kayit.hatalar[0].startsWith(beklenen)) << kayit.hatalar[0].toStdString();
            if (QByteArray(d.ad) == "scheduler stopped") {
                // Started again, for the next program and the next tests.
                QFile(klasor + QStringLiteral("/baslat")).open(QIODevice::WriteOnly);
                EXPECT_TRUE(QTest::qWaitFor(
                    [] {
                        return Calistir(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                            .startsWith(QLatin1String("scheduler is running"));
                    },
                    20000));
            }
            Calistir(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gecici});
            KuyrukKur(gecici, true);
        });
        Calistir(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gecici});
    }
    EXPECT_FALSE(Calistir(QStringLiteral("lpstat"), {QStringLiteral("-o")}).contains(gecici));
}
