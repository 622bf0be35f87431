// At the designer's desk: the report made from the last calculation's value,
// YAZDIR refused and the results dimmed while they are not the fields'
// results, numbers shortened without reading as others, the point key, the
// diameter list's Down and wheel, copying results, the temperature selected
// after a product is chosen, and the scale at which the window fits a screen.

#include "calculator/EkranOlcegi.h"
#include "calculator/Metinler.h"
#include "calculator/Rapor.h"
#include "calculator/SayiKisaltma.h"
#include "calculator/SonucHucresi.h"
#include "calculator/TForm3.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"
#include "tests/calculator/HesapPenceresi.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <functional>

using namespace orva;
using namespace hesap;
using namespace testdestegi;
using bilesen::U;

namespace {

// --- The report's values, without a window ---

// A calculation's value as the window keeps it: fields, cells, assessment.
Gorunum Deger(bool altDolu, bool ustDolu)
{
    Gorunum g;
    g.alanlar = {"20", "1000", "8,84", "200,00"};
    for (int i = 0; i < kHucreSayisi; ++i)
        g.hucreler[static_cast<std::size_t>(i)] = "h" + std::to_string(i);
    if (!altDolu)
        g.hucreler[static_cast<std::size_t>(Hucre::Ua5)].clear();
    if (!ustDolu)
        g.hucreler[static_cast<std::size_t>(Hucre::Uu5)].clear();
    g.sonuc = {"birinci satır", "", "üçüncü"};
    return g;
}

TEST(RaporHazirla, InputsByTheFlagsCellsByTheirColumnsAssessmentProductAndFooter)
{
    struct Durum {
        const char* ad;
        bool debi, hiz, cap, alt, ust, kendi;
        QString Q, V, D;
        QString memo;
    } durumlar[] = {
        {"all typed, both columns", true, true, true, true, true, false, "1000 ", "8,84 ", "200,00 ",
         U("birinci satır\n\nüçüncü")},
        {"none typed, no lower column", false, false, false, false, true, false, "? ", "? ", "? ",
         U("birinci satır\n\nüçüncü")},
        {"Q and D typed, no column, the user's own note", true, false, true, false, false, true, "1000 ",
         "? ", "200,00 ", U("Müşteri: ABC")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        RaporKaynagi k;
        k.deger = Deger(d.alt, d.ust);
        k.debiGirildi = d.debi;
        k.hizGirildi = d.hiz;
        k.capGirildi = d.cap;
        k.kendiDegerlendirme = d.kendi;
        k.degerlendirme = U("Müşteri: ABC");
        k.urunBasligi = U(UrunTablosu[6].Baslik);
        k.zaman = QDateTime(QDate(2026, 3, 9), QTime(8, 5));
        k.surum = QStringLiteral("1.2.3");
        const RaporDegerleri r = RaporHazirla(k);
        EXPECT_EQ(r.Sicaklik, "20 ");
        EXPECT_EQ(r.Havadebisi, d.Q);
        EXPECT_EQ(r.Havahizi, d.V);
        EXPECT_EQ(r.KanlaCapi, d.D);
        for (int satir = 0; satir < kSatirSayisi; ++satir) {
            const auto i = static_cast<std::size_t>(satir);
            auto hucre = [&](Sutun s) { return " " + U(k.deger.HucreMetni(HucreAt(s, satir + 1))) + " "; };
            EXPECT_EQ(r.te[i], hucre(Sutun::Teorik));
            EXPECT_EQ(r.Ua[i], d.alt ? hucre(Sutun::UygunAlt) : " ");
            EXPECT_EQ(r.Uu[i], d.ust ? hucre(Sutun::UygunUst) : " ");
        }
        EXPECT_EQ(r.QRMemo1, d.memo);
        EXPECT_EQ(r.Urun, U(UrunTablosu[6].Baslik));
        EXPECT_EQ(r.Tarih, "09.03.2026 08:05");
        EXPECT_EQ(r.Surum, "ORVA 1.2.3");
    }
    // No date, no version: no footer.
    const RaporDegerleri bos = RaporHazirla(RaporKaynagi{});
    EXPECT_TRUE(bos.Tarih.isEmpty());
    EXPECT_TRUE(bos.Surum.isEmpty());
}

// --- Shortening ---

TEST(SayiKisalt, KeepsTheSignAndTheExponent)
{
    // One unit per character.
    auto genislik = [](const QString& s) { return double(s.size()); };
    const struct {
        const char* metin;
        double yer;
        const char* beklenen;
    } durumlar[] = {
        {"1,11050637859244E35", 19, "1,11050637859244E35"}, // fits
        {"1,11050637859244E35", 10, "1,1105…E35"},
        {"-8,84194128289E17", 9, "-8,84…E17"},
        {"2,5E-6", 5, "2…E-6"},
        {"1,5E-300", 4, "1…E-300"}, // never less than a digit and the exponent
        {"-1,5E300", 4, "-1…E300"},
        {"-1,23456789", 6, "-1,23…"},
        {"123456789012", 6, "12345…"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SayiKisalt(U(d.metin), d.yer, genislik), U(d.beklenen)) << d.metin << " in " << d.yer;
}

// --- The scale at which the window fits ---

TEST(EkranOlcegi, TheLargestQuarterStepAtWhichTheWindowFits)
{
    const QSize pencere(842, 650);
    const struct {
        QSizeF alan; // free area, device pixels
        double oran, beklenen;
    } durumlar[] = {
        {{1366, 728}, 1.0, 1.0},    // a laptop at 100 %, task bar below
        {{1366, 728}, 1.25, 1.0},   // 125 %: 812 pixels high would not fit
        {{1366, 768}, 1.5, 1.0},    // 150 %
        {{1920, 1040}, 1.25, 1.25}, // fits as it is
        {{1920, 1040}, 1.5, 1.5},   {{1920, 1040}, 1.75, 1.5}, {{1920, 1080}, 2.0, 1.5},
        {{3840, 2160}, 2.0, 2.0},   {{800, 600}, 1.0, 1.0}, // nothing smaller than 1: the window's corner stays on screen
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(SigdiranOran(pencere, d.alan, d.oran), d.beklenen)
            << d.alan.width() << "x" << d.alan.height() << " at " << d.oran;
        // What it gives fits, unless nothing does.
        const double o = SigdiranOran(pencere, d.alan, d.oran);
        if (o > 1.0) {
            EXPECT_LE(pencere.height() * o, d.alan.height());
        }
    }
}

// --- The window ---

class MasaTest : public HesapPenceresiTesti {
protected:
    void Hesapla(const char* q, const char* v, const char* d)
    {
        ui.HavaDebisi->setText(U(q));
        ui.HavaHizi->setText(U(v));
        ui.KanalCapi->setEditText(U(d));
        Tikla(ui.suiButton1);
    }
    QString Ayirici() const { return QString(QChar::fromLatin1(f->ondalikAyirici())); }
    bool OnizlemeAcik() const
    {
        return orva.Form3->onizleme() != nullptr && orva.Form3->onizleme()->isVisible();
    }
    QImage Resim() const
    {
        QApplication::processEvents();
        return f->grab().toImage();
    }
};

TEST_F(MasaTest, YazdirAsksForHesaplaWhileTheResultsAreNotTheFieldsAndTheBlockIsDimmed)
{
    // The block's own colours, with nothing stale after start-up.
    const QColor hucreRengi = ui.Hucreler[4]->palette().color(QPalette::WindowText);
    const QColor memoRengi = ui.Sonuc->palette().color(QPalette::Text);
    struct Durum {
        const char* ad;
        std::function<void()> yap;
        bool eski;
    } durumlar[] = {
        {"after start-up", [] {}, false},
        {"a calculation", [&] { Hesapla("400", "", "160"); }, false},
        {"Q edited, not calculated", [&] { ui.HavaDebisi->setText("900"); }, true},
        {"Q as it was again", [&] { ui.HavaDebisi->setText("400"); }, false},
        {"T edited", [&] { ui.Sicaklik->setText("35"); }, true},
        {"calculated again", [&] { Tikla(ui.suiButton1); }, false},
        {"D edited", [&] { ui.KanalCapi->setEditText("200"); }, true},
        {"a run that stopped (Q = 0)", [&] { Hesapla("0", "", "160"); }, true},
        {"a complete run", [&] { Hesapla("400", "", "160"); }, false},
        {"another product", [&] { Tikla(ui.UrunDugmeleri[2]); }, false},
        {"typed, then YENİ",
         [&] {
             ui.HavaDebisi->setText("5");
             Tikla(ui.suiButton2);
         },
         false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.yap();
        kayit.bildirimler.clear();
        EXPECT_EQ(f->SonuclarEski(), d.eski);
        // The cells and the memo's text dimmed while the results are not the fields'.
        EXPECT_EQ(ui.Hucreler[4]->palette().color(QPalette::WindowText) != hucreRengi, d.eski);
        EXPECT_EQ(ui.Sonuc->palette().color(QPalette::Text) != memoRengi, d.eski);
        Tikla(ui.suiButton4);
        if (d.eski) {
            EXPECT_EQ(kayit.bildirimler, QStringList{U(metinler::kHesaplaGerekli)});
            EXPECT_FALSE(OnizlemeAcik());
        } else {
            EXPECT_TRUE(kayit.bildirimler.isEmpty()) << kayit.bildirimler.join('\n').toStdString();
            EXPECT_TRUE(OnizlemeAcik());
            orva.Form3->onizleme()->close();
        }
    }

    // A page made after a run prints that run's inputs, whatever was typed since.
    Hesapla("400", "", "160");
    Tikla(ui.suiButton4);
    orva.Form3->onizleme()->close();
    EXPECT_EQ(orva.Form3->degerler().Havadebisi, "400 ");

    // Nothing changes on the window while the results are the fields': an
    // edit taken back leaves every pixel as it was.
    const QImage once = Resim();
    ui.HavaDebisi->setText("4000");
    EXPECT_NE(Resim(), once);
    ui.HavaDebisi->setText("400");
    EXPECT_EQ(Resim(), once);
}

TEST_F(MasaTest, ANumberTooLongKeepsItsExponentWithTheWholeValueInTheToolTip)
{
    Hesapla("99999999999999999999", "", "200");
    ASSERT_TRUE(kayit.bildirimler.isEmpty()) << kayit.bildirimler.join('\n').toStdString();
    auto* kayip = static_cast<SonucHucresi*>(ui.Hucreler[static_cast<std::size_t>(Hucre::Te5)]);
    const QString tam = kayip->text();
    ASSERT_TRUE(tam.contains('E')) << tam.toStdString();
    const SonucHucresi::Gorunum g = kayip->gorunumu();
    EXPECT_TRUE(g.yazi.contains(U("…")));
    EXPECT_TRUE(g.yazi.endsWith(tam.mid(tam.indexOf('E')))) << g.yazi.toStdString();
    EXPECT_EQ(Erisim(kayip)->text(QAccessible::Value), tam);

    // The velocity field, left: shortened as drawn, whole in its tool tip and
    // for the screen reader; focused, as it is.
    const QString hiz = ui.HavaHizi->text();
    ASSERT_TRUE(hiz.contains('E')) << hiz.toStdString();
    ui.Sicaklik->setFocus();
    auto ipucu = [&] {
        QToolTip::hideText();
        QHelpEvent olay(QEvent::ToolTip, QPoint(10, 5), ui.HavaHizi->mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(ui.HavaHizi, &olay);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(ipucu(), hiz);
    EXPECT_EQ(Erisim(ui.HavaHizi)->text(QAccessible::Value), hiz);
    ui.HavaHizi->setFocus();
    EXPECT_EQ(ipucu(), QString());
    QToolTip::hideText();
}

TEST_F(MasaTest, ThePointKeyTypesTheSeparatorInForce)
{
    ui.KanalCapi->setEnabled(true);
    for (QLineEdit* alan : {ui.Sicaklik, ui.HavaDebisi, ui.HavaHizi, ui.KanalCapi->lineEdit()}) {
        SCOPED_TRACE(alan->objectName().toStdString());
        alan->clear();
        alan->setFocus();
        QTest::keyClicks(alan, "2.5");
        EXPECT_EQ(alan->text(), "2" + Ayirici() + "5");
        // The keypad's decimal key, where it gives a point.
        QTest::keyClick(alan, Qt::Key_Period, Qt::KeypadModifier);
        EXPECT_EQ(alan->text(), "2" + Ayirici() + "5" + Ayirici());
    }
}

TEST_F(MasaTest, ChoosingAProductLeavesTheTemperatureSelected)
{
    ui.Sicaklik->setFocus();
    ui.Sicaklik->setCursorPosition(2);
    Tikla(ui.UrunDugmeleri[6]); // DAREROR
    EXPECT_EQ(Odak(), "Sicaklik");
    QTest::keyClicks(ui.Sicaklik, "60");
    EXPECT_EQ(ui.Sicaklik->text(), "60");
}

TEST_F(MasaTest, TheWheelChangesTheDiameterOnlyWhileItHasTheFocus)
{
    ui.HavaDebisi->setText("1000");
    ui.KanalCapi->setCurrentIndex(5);
    const QString once = ui.KanalCapi->currentText();
    auto teker = [&] {
        const QPoint orta(ui.KanalCapi->width() / 2, ui.KanalCapi->height() / 2);
        QWheelEvent olay(orta, ui.KanalCapi->mapToGlobal(orta), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ui.KanalCapi, &olay);
    };
    ui.Sicaklik->setFocus();
    teker();
    EXPECT_EQ(ui.KanalCapi->currentText(), once);
    ui.KanalCapi->setFocus();
    teker();
    EXPECT_NE(ui.KanalCapi->currentText(), once);
}

TEST_F(MasaTest, AResultCellsMenuCopiesItsValueOrTheWholeTable)
{
    Hesapla("1000", "", "200");
    auto menu = [&](QLabel* hucre) {
        QContextMenuEvent olay(QContextMenuEvent::Mouse, QPoint(5, 5), hucre->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(hucre, &olay);
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m ? m->actions() : QList<QAction*>();
    };
    QLabel* hiz = ui.Hucreler[static_cast<std::size_t>(Hucre::Te3)];
    QList<QAction*> eylemler = menu(hiz);
    ASSERT_EQ(eylemler.size(), 2);
    EXPECT_EQ(eylemler[0]->text(), U(metinler::kKopyala));
    EXPECT_EQ(eylemler[1]->text(), U(metinler::kTumSonuclariKopyala));
    eylemler[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), hiz->text());
    QApplication::activePopupWidget()->close();

    // The whole table: a header and nine rows of four tab-separated cells;
    // every value a number in the desktop's own format, as a spreadsheet of
    // the same language reads it.
    eylemler = menu(ui.Hucreler[0]);
    ASSERT_EQ(eylemler.size(), 2);
    eylemler[1]->trigger();
    QApplication::activePopupWidget()->close();
    const QStringList satirlar = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 10);
    EXPECT_EQ(satirlar[0], U("SONUÇ\tTEORİK DEĞER\tUYGUN ALT DEĞER\tUYGUN ÜST DEĞER"));
    int sayilar = 0;
    for (int satir = 1; satir <= kSatirSayisi; ++satir) {
        const QStringList h = satirlar[satir].split('\t');
        ASSERT_EQ(h.size(), 4);
        EXPECT_EQ(h[0], U(metinler::kSatirBasliklari[satir - 1]).simplified());
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(h[s + 1],
                      ui.Hucreler[static_cast<std::size_t>(HucreAt(static_cast<Sutun>(s), satir))]->text());
            if (h[s + 1].isEmpty())
                continue;
            bool sayi = false;
            QLocale::system().toDouble(h[s + 1], &sayi);
            EXPECT_TRUE(sayi) << h[s + 1].toStdString();
            ++sayilar;
        }
    }
    EXPECT_GE(sayilar, 9 + 2 * 5);

    // An empty cell has nothing to copy.
    Tikla(ui.suiButton2);
    eylemler = menu(hiz);
    ASSERT_EQ(eylemler.size(), 2);
    EXPECT_FALSE(eylemler[0]->isEnabled());
    QApplication::activePopupWidget()->close();
}

} // namespace
