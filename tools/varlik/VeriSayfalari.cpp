/*
 * Groups the rows of the catalogue table into documents by their path and writes each one as an A4
 * PDF under the output folder. VeriSayfalariniYaz builds the list with Belgeler and hands each
 * entry to BelgeYaz. BelgeYaz checks the products' texts, creates the folder and sets up the
 * writer. It then draws either a product sheet (a first page, then a chart page and an installed
 * page per loss multiplier) or an accessory sheet chosen by the button. VeriSayfasiYollari reads
 * the same list, so the paths it reports match the files written.
 */
#include "tools/varlik/VeriSayfalari.h"

#include "tools/varlik/AksesuarSayfalari.h"
#include "catalogue/KatalogTablosu.h"
#include "tools/varlik/SayfaKiti.h"
#include "tools/varlik/UrunMetinleri.h"
#include "tools/varlik/UrunSayfalari.h"
#include "engine/Urunler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace varlik {

namespace {

using namespace sayfa;

// One document: the rows of the catalogue table that name it.
struct Belge {
    QString yol;                            // "pdf/zedazir.pdf"
    std::vector<const orva::Urun*> urunler; // empty for the accessory sheets
    QString dugme;                          // the first row's button
};

// Rows sharing a path merge into one document, kept in the order first seen. The button comes from
// that first row, and a row without a product still yields a document, which then has no products.
std::vector<Belge> Belgeler()
{
    std::vector<Belge> belgeler;
    for (const katalog::KatalogSatiri& s : katalog::KatalogTablosu) {
        const QString yol = QString::fromUtf8(s.Yol);
        auto b = std::find_if(belgeler.begin(), belgeler.end(), [&](const Belge& x) { return x.yol == yol; });
        if (b == belgeler.end()) {
            belgeler.push_back({yol, {}, QString::fromLatin1(s.Dugme)});
            b = belgeler.end() - 1;
        }
        if (s.Urun)
            b->urunler.push_back(s.Urun);
    }
    return belgeler;
}

bool BelgeYaz(const QString& kok, const Belge& belge, QString& hata)
{
    const QString yol = QDir(kok).filePath(belge.yol);
    // Checked before the file exists: a sheet without its texts is not begun.
    for (const orva::Urun* u : belge.urunler) {
        // Every product must have its texts before anything is created, so a failure here leaves
        // no file or folder behind.
        if (!MetinBul(*u)) {
            hata = QStringLiteral("no texts for the product \"%1\"").arg(Adi(*u));
            return false;
        }
    }
    if (!QDir().mkpath(QFileInfo(yol).absolutePath())) {
        hata = QStringLiteral("cannot create the folder of %1").arg(yol);
        return false;
    }
    QPdfWriter yazici(yol);
    yazici.setResolution(kCozunurluk);
    yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    yazici.setCreator(QStringLiteral("orva-varlik"));
    QString baslik;
    if (!belge.urunler.empty())
        baslik = Adlar(belge.urunler) + QStringLiteral(" – Teknik Veri Sayfası");
    else if (belge.dugme == QLatin1String("montaj"))
        baslik = QStringLiteral("Montaj Elemanları");
    else
        baslik = QStringLiteral("ORVACONNECTOR Bağlantı Elemanları");
    yazici.setTitle(baslik);

    QPainter p;
    if (!p.begin(&yazici)) {
        hata = QStringLiteral("cannot write %1").arg(yol);
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    bool tamam = true;
    if (!belge.urunler.empty()) {
        // One chart per loss multiplier among the sheet's products.
        std::vector<std::vector<const orva::Urun*>> gruplar;
        for (const orva::Urun* u : belge.urunler) {
            // Groups match on exact equality of UrunKatsayisi and keep the order of first
            // appearance.
            auto g = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto& x) {
                return x.front()->UrunKatsayisi == u->UrunKatsayisi;
            });
            if (g == gruplar.end())
                gruplar.push_back({u});
            else
                g->push_back(u);
        }
        // With two multipliers, toplam = 1 + 2·2 = 5: group 0 draws pages 2 and 3, group 1 pages 4
        // and 5.
        const int toplam = 1 + 2 * int(gruplar.size());
        UrunSayfasi(p, kok, belge.urunler, toplam);
        // A failure in KuruluSayfasi ends the loop through the tamam test in its condition.
        for (std::size_t i = 0; i < gruplar.size() && tamam; ++i) {
            yazici.newPage();
            GrafikSayfasi(p, gruplar[i], 2 * int(i) + 2, toplam, hata, tamam);
            if (!tamam)
                break;
            yazici.newPage();
            KuruluSayfasi(p, gruplar[i], 2 * int(i) + 3, toplam, hata, tamam);
        }
    } else if (belge.dugme == QLatin1String("montaj")) {
        MontajSayfalari(yazici, p);
    } else if (belge.dugme == QLatin1String("connector")) {
        ConnectorSayfalari(yazici, p);
    } else {
        hata = QStringLiteral("no sheet for the catalogue entry \"%1\"").arg(belge.dugme);
        tamam = false;
    }
    // p.end() is always called, but its failure replaces the reason only when nothing failed
    // before, so an earlier message in hata is kept.
    if (!p.end() && tamam) {
        hata = QStringLiteral("cannot write %1").arg(yol);
        tamam = false;
    }
    // No half-written document stays behind to pass for a finished one.
    if (!tamam)
        QFile::remove(yol);
    return tamam;
}

} // namespace

QStringList VeriSayfasiYollari()
{
    QStringList yollar;
    for (const Belge& b : Belgeler())
        yollar << b.yol;
    return yollar;
}

bool VeriSayfalariniYaz(const QString& kok, QString& hata)
{
    // Stops at the first failing document; documents already written stay on disk.
    for (const Belge& b : Belgeler())
        if (!BelgeYaz(kok, b, hata))
            return false;
    return true;
}

} // namespace varlik
