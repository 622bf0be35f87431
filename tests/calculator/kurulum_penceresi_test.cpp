// The installed conditions in the window: they reach the run, the line over
// the results shows only while they are in force, changing them makes the
// results stale, the dialog refuses with the engine's messages, and the
// report carries the conditions and the tolerances.

#include "calculator/KurulumPenceresi.h"
#include "calculator/Metinler.h"
#include "calculator/Rapor.h"
#include "calculator/TForm3.h"
#include "components/SuiForm.h"
#include "engine/Mesajlar.h"
#include "tests/calculator/HesapPenceresi.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using hesap::KurulumOku;
using orva::KurulumKosullari;
using testdestegi::Tikla;

namespace {

// Converts the UTF-8 text constants (menu captions) into QString so they can be compared with what
// the widgets show.
QString U(const char* s) { return QString::fromUtf8(s); }

class KurulumPenceresiTest : public HesapPenceresiTesti {
protected:
    // Finds the conditions line over the results by its object name "KuruluDurum" among the
    // window's children.
    QLabel* Durum() const { return testdestegi::Cocuk<QLabel>(f, "KuruluDurum"); }
    // Fills in the flow and the diameter and presses suiButton1, which runs the calculation; the
    // other fields keep their current values.
    void Hesapla(const QString& Q, const QString& D)
    {
        ui.HavaDebisi->setText(Q);
        ui.KanalCapi->setEditText(D);
        Tikla(ui.suiButton1);
    }
};

TEST_F(KurulumPenceresiTest, TheConditionsReachTheRunAndTheLineShowsOnlyWhileTheyAreInForce)
{
    EXPECT_TRUE(Durum()->isHidden());
    // The first member is the compression in percent and the second the altitude in metres, as the
    // expected line text shows.
    const KurulumKosullari k{15, 1000};
    f->setKurulum(k);
    // The decimal separator is read from the window so the reference engine run below parses the
    // same field strings the window does.
    const char a = f->ondalikAyirici();
    EXPECT_FALSE(Durum()->isHidden());
    EXPECT_EQ(Durum()->text(), QStringLiteral("Kurulu durum: %15 sıkışma, 1000 m"));
    // Set but not yet calculated: the old results are stale.
    EXPECT_TRUE(f->SonuclarEski());

    // Q 1000 and D 200 must produce no notice; otherwise the cell comparison below would be
    // checking an error state.
    Hesapla("1000", "200");
    EXPECT_FALSE(f->SonuclarEski());
    ASSERT_TRUE(kayit.bildirimler.isEmpty()) << kayit.bildirimler.join("\n").toStdString();
    // The cells are the engine's own run with the same conditions.
    orva::HesapMotoru motor;
    // A separate engine runs the same product and fields twice, with and without the conditions;
    // the window's cells must match the first run.
    motor.Baslat(a);
    motor.UrunSec(orva::UrunTablosu[0]);
    orva::Gorunum beklenen;
    beklenen.Uygula(motor.Hesapla({"20", "1000", "", "200"}, a, k));
    orva::Gorunum standart;
    standart.Uygula(motor.Hesapla({"20", "1000", "", "200"}, a));
    for (std::size_t i = 0; i < orva::kHucreSayisi; ++i) {
        const auto* hucre = testdestegi::Cocuk<QLabel>(f, orva::kHucreAdlari[i]);
        EXPECT_EQ(hucre->text().toStdString(), beklenen.hucreler[i]) << orva::kHucreAdlari[i];
    }
    // This guards the check above: if the conditions did not change any cell, matching the
    // conditioned run would prove nothing.
    EXPECT_NE(beklenen.hucreler, standart.hucreler);
    EXPECT_TRUE(testdestegi::Cocuk<QLabel>(f, orva::kHucreAdlari[0])
                    ->accessibleDescription()
                    .contains(Durum()->text()));

    // Changing them is an edit: stale until HESAPLA; cleared, the results
    // computed with them stay labelled (and dimmed) until recomputed.
    // Past the measured compressions: the line says the figures are an
    // extrapolation, its tool tip gives the engine's warning.
    f->setKurulum(KurulumKosullari{50, 1000});
    // A compression of 50 lies past the measured range, so after this run the line carries the
    // extrapolation suffix.
    Hesapla("1000", "200");
    EXPECT_TRUE(Durum()->text().endsWith(QStringLiteral(" · ölçüm aralığı dışında")))
        << Durum()->text().toStdString();
    EXPECT_TRUE(Durum()->toolTip().contains(QStringLiteral("yüzde 45"))) << Durum()->toolTip().toStdString();

    // Changing the conditions marks the results stale before any calculation, and the line already
    // shows the new value.
    f->setKurulum(KurulumKosullari{30, 1000});
    EXPECT_TRUE(f->SonuclarEski());
    EXPECT_TRUE(Durum()->text().contains(QStringLiteral("%30")));
    // Cleared, the line stays visible with %50, because the results on screen were still computed
    // with 50 until the next run.
    f->setKurulum(std::nullopt);
    EXPECT_TRUE(f->SonuclarEski());
    EXPECT_FALSE(Durum()->isHidden());
    EXPECT_TRUE(Durum()->text().contains(QStringLiteral("%50")));
    // The run without conditions hides the line, and each cell must then equal the standard run.
    Tikla(ui.suiButton1);
    EXPECT_FALSE(f->SonuclarEski());
    EXPECT_TRUE(Durum()->isHidden());
    for (std::size_t i = 0; i < orva::kHucreSayisi; ++i)
        EXPECT_EQ(testdestegi::Cocuk<QLabel>(f, orva::kHucreAdlari[i])->text().toStdString(),
                  standart.hucreler[i]);
    EXPECT_TRUE(testdestegi::Cocuk<QLabel>(f, orva::kHucreAdlari[0])->accessibleDescription().isEmpty());
}

TEST_F(KurulumPenceresiTest, TheCommandIsInTheWindowMenuWithItsShortcut)
{
    QAction* komut = nullptr;
    // Searches the system menu of the form named "suiForm1" for the action whose caption matches
    // kKurulumKomutu.
    for (QAction* e : f->findChild<bilesen::TSuiForm*>("suiForm1")->sistemMenusu()->actions())
        if (e->text() == U(hesap::metinler::kKurulumKomutu))
            komut = e;
    ASSERT_NE(komut, nullptr);
    EXPECT_EQ(komut->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    // The action is also added to the window itself, because in Qt an action's shortcut is only
    // active on a widget it has been added to.
    EXPECT_TRUE(f->actions().contains(komut));
}

TEST(KurulumOkuma, EmptyIsNoneAndOutOfRangeGivesTheEnginesMessage)
{
    struct Durum {
        QString sikisma, rakim;
        // When both beklenen and hata are empty, the input is read as "no conditions"; when hata
        // is set, the input is refused.
        std::optional<KurulumKosullari> beklenen; // absent with hata: refused
        const char* hata;
    } durumlar[] = {
        {"", "", std::nullopt, nullptr},
        {" 15 ", "1000", KurulumKosullari{15, 1000}, nullptr},
        {"12,5", "", KurulumKosullari{12.5L, 0}, nullptr},
        {"", "-500", KurulumKosullari{0, -500}, nullptr},
        {"100,5", "0", std::nullopt, orva::mesaj::kSikismaAraligi},
        {"abc", "0", std::nullopt, orva::mesaj::kSikismaAraligi},
        {"inf", "0", std::nullopt, orva::mesaj::kSikismaAraligi},
        {"10", "5001", std::nullopt, orva::mesaj::kRakimAraligi},
    };
    for (const Durum& d : durumlar) {
        // The result is either a QString holding the refusal message or an optional set of
        // conditions; ',' is the decimal separator. For example, " 15 " is trimmed and read as 15,
        // and "12,5" with an empty altitude becomes {12.5, 0}.
        const auto okunan = KurulumOku(d.sikisma, d.rakim, ',');
        if (d.hata) {
            ASSERT_TRUE(std::holds_alternative<QString>(okunan)) << d.sikisma.toStdString();
            EXPECT_EQ(std::get<QString>(okunan), QString::fromStdString(d.hata));
            continue;
        }
        ASSERT_FALSE(std::holds_alternative<QString>(okunan)) << d.sikisma.toStdString();
        const auto& k = std::get<std::optional<KurulumKosullari>>(okunan);
        // Presence is compared first so that a missing value is never dereferenced.
        ASSERT_EQ(k.has_value(), d.beklenen.has_value());
        if (k) {
            EXPECT_EQ(k->Sikisma, d.beklenen->Sikisma);
            EXPECT_EQ(k->Rakim, d.beklenen->Rakim);
        }
    }
}

TEST_F(KurulumPenceresiTest, TheDialogRefusesWithTheMessageAndClearsBackToTheStandardMethod)
{
    hesap::KurulumPenceresi p(KurulumKosullari{15, 1000}, ',', f);
    EXPECT_EQ(p.sikismaAlani()->text(), QStringLiteral("15"));
    EXPECT_EQ(p.sikismaAlani()->accessibleName(), QStringLiteral("Sıkışma (%)"));
    // 120 is out of range: accept() shows the engine's message and leaves the dialog open, so its
    // result stays Rejected.
    p.sikismaAlani()->setText("120");
    p.accept();
    EXPECT_EQ(kayit.bildirimler, QStringList{QString::fromStdString(orva::mesaj::kSikismaAraligi)});
    EXPECT_EQ(p.result(), QDialog::Rejected); // still open
    // The standard-method button accepts the dialog with no conditions, which clears them.
    Tikla(testdestegi::Cocuk<QPushButton>(&p, "StandartYontem"));
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_FALSE(p.sonuc().has_value());
}

TEST(KurulumRaporu, TheReportCarriesTheConditionsAndEachShownColumnsTolerance)
{
    hesap::RaporKaynagi k;
    // With a default source, both the conditions line and the tolerance line stay empty.
    EXPECT_TRUE(hesap::RaporHazirla(k).Kurulum.isEmpty());
    EXPECT_TRUE(hesap::RaporHazirla(k).SikismaSiniri.isEmpty());
    orva::KurulumOzeti o;
    o.kosullar = {15, 1000};
    // 12.3456 is printed to two decimals with the ',' separator, as 12,35; a tolerance with no
    // value prints as "yok". Index 1 is left unset and does not appear in the line.
    o.sikismaSiniri[0] = orva::SikismaPayi{12.3456L};
    o.sikismaSiniri[2] = orva::SikismaPayi{std::nullopt};
    k.kurulum = o;
    k.ayirici = ',';
    const hesap::RaporDegerleri d = hesap::RaporHazirla(k);
    EXPECT_EQ(d.Kurulum, QStringLiteral("Kurulu durum: %15 sıkışma, 1000 m rakım"));
    EXPECT_EQ(d.SikismaSiniri,
              QStringLiteral("Sıkışma sınırı (%): Teorik değer 12,35 · Uygun üst değer yok"));
}

} // namespace
