/*
 * Lays out the pages of a product data sheet for one product, or for two products shown together.
 * UrunSayfasi draws the first page with pictures, texts and a technical table. GrafikSayfasi draws
 * the loss chart with its legend of diameters, and KuruluSayfasi a table of losses in compressed
 * ducts. Both of these compute their curves from the first product over the diameters of all the
 * products. When that computation throws, they put a message in hata, set tamam to false and
 * return before drawing anything. Every block returns the height it used in millimetres, and y
 * carries the running position down the page.
 */
#include "tools/varlik/UrunSayfalari.h"

#include "engine/Cekirdek.h"
#include "engine/HavaTablosu.h"
#include "tools/varlik/KayipGrafigi.h"
#include "tools/varlik/SayfaKiti.h"
#include "tools/varlik/UrunMetinleri.h"
#include "tools/varlik/UrunResimleri.h"

#include <QDir>
#include <QImageReader>

#include <algorithm>
#include <exception>
#include <map>
#include <set>

namespace varlik::sayfa {

// Each entry of the diameter series is parsed with std::stoi. That reads leading digits and throws
// std::invalid_argument when an entry does not start with a number.
std::vector<int> Caplar(const orva::Urun& urun)
{
    std::vector<int> caplar;
    for (const std::string& c : orva::CapSerisi(urun.CapGrubu))
        caplar.push_back(std::stoi(c));
    return caplar;
}

QString Adi(const orva::Urun& urun) { return U(urun.Ad).trimmed(); }

// For example, two products named A and B give "A / B", which is used as the title of each page.
QString Adlar(const std::vector<const orva::Urun*>& urunler)
{
    QStringList l;
    for (const orva::Urun* u : urunler)
        l << Adi(*u);
    return l.join(QStringLiteral(" / "));
}

namespace {

QString CapListesi(const std::vector<int>& caplar)
{
    QStringList l;
    for (int c : caplar)
        l << QString::number(c);
    return l.join(QStringLiteral(", "));
}

// A picture already on disk under kok, such as one written by UrunResimleriniYaz, is used as it
// is. Only when reading fails is the picture drawn afresh.
QImage Resim(const QString& kok, const orva::Urun& urun)
{
    QImageReader okuyucu(QDir(kok).filePath(ResimYolu(urun)));
    QImage resim;
    if (okuyucu.read(&resim))
        return resim;
    return UrunResmi(urun);
}

// The technical values, one row per value, one column per product; the
// header names the products when there is more than one.
std::vector<QStringList> TeknikDegerler(const std::vector<const orva::Urun*>& urunler)
{
    // Each row has the label cell plus one cell per product. For example, two products give three
    // cells, matching the table's columns.
    std::vector<QStringList> satirlar;
    QStringList baslik{QStringLiteral("Özellik")};
    QStringList sicaklik{QStringLiteral("Çalışma sıcaklığı")};
    QStringList katsayi{QStringLiteral("Sürtünme kaybı katsayısı")};
    QStringList seri{QStringLiteral("Çap serisi")};
    QStringList caplar{QStringLiteral("Standart çaplar (mm)")};
    for (const orva::Urun* u : urunler) {
        const std::vector<int> c = Caplar(*u);
        baslik << Adi(*u);
        sicaklik << Sicaklik(u->EnDusukSicaklik) + QStringLiteral(" … ") + Sicaklik(u->EnYuksekSicaklik);
        katsayi << Ondalik(double(u->UrunKatsayisi), 3);
        // For example, a series of 9 diameters from 100 to 500 gives "9 çap, 100 – 500 mm".
        seri << QStringLiteral("%1 çap, %2 – %3 mm").arg(c.size()).arg(c.front()).arg(c.back());
        caplar << CapListesi(c);
    }
    // With one product the header names no product but gives a generic two-column heading, since
    // the page title already names it.
    if (urunler.size() == 1)
        baslik = QStringList{QStringLiteral("Özellik"), QStringLiteral("Değer")};
    satirlar.push_back(baslik);
    satirlar.push_back(sicaklik);
    satirlar.push_back(katsayi);
    satirlar.push_back(seri);
    satirlar.push_back(caplar);
    const int n = int(urunler.size());
    // Rows with the same value for every product repeat that value n times, so these rows have as
    // many cells as the others.
    auto ortak = [n](const char* ad, const char* deger) {
        QStringList l{U(ad)};
        for (int i = 0; i < n; ++i)
            l << U(deger);
        return l;
    };
    satirlar.push_back(ortak("Hesaptaki iç yüzey pürüzlülüğü", "3,048 mm"));
    satirlar.push_back(ortak("Önerilen basınç kaybı", "0,6 – 2,0 Pa/m"));
    return satirlar;
}

} // namespace

// Always draws page 1. Content starts at y = 33 mm, below the frame's band.
void UrunSayfasi(QPainter& p, const QString& kok, const std::vector<const orva::Urun*>& urunler, int toplam)
{
    SayfaCercevesi(p, QStringLiteral("TEKNİK VERİ SAYFASI"), 1, toplam);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, Adlar(urunler), Yazi(7.5, true), kKoyu) + 1.5;
    for (const orva::Urun* u : urunler)
        y += Paragraf(p, kKenar, y, kIcGenislik, U(u->Baslik), Yazi(3.5, true), kIkincil) + 0.8;
    y += 3;

    // oran is 500 / 1108, about 0.451, and keeps the pictures' proportions on the page.
    const double oran = double(kResimYukseklik) / kResimGenislik;
    if (urunler.size() == 1) {
        // The picture spans the 180 mm inner width and is about 81.2 mm high (180 × 0.451), with a
        // 0.3 mm rule under it.
        p.drawImage(R(kKenar, y, kIcGenislik, kIcGenislik * oran), Resim(kok, *urunler[0]));
        p.fillRect(R(kKenar, y + kIcGenislik * oran, kIcGenislik, 0.3), kCizgi);
        y += kIcGenislik * oran + 7;

        // Two columns of 86 mm with an 8 mm gap. The right column starts at 15 + 86 + 8 = 109 mm,
        // and its table splits 34 mm and 52 mm.
        const double sol = 86;
        const double sag = kIcGenislik - sol - 8;
        const double sagX = kKenar + sol + 8;
        const UrunMetni* m = MetinBul(*urunler[0]);
        double ys = y;
        ys += Bolum(p, kKenar, ys, sol, QStringLiteral("ÜRÜN TANIMI"));
        ys += Paragraf(p, kKenar, ys, sol, U(m->aciklama), Yazi(3.1), kYazi) + 5;
        ys += Bolum(p, kKenar, ys, sol, QStringLiteral("YAPI"));
        QStringList yapi;
        for (const char* s : m->yapi)
            yapi << U(s);
        ys += Maddeler(p, kKenar, ys, sol, yapi);

        double yd = y;
        yd += Bolum(p, sagX, yd, sag, QStringLiteral("TEKNİK DEĞERLER"));
        yd += Tablo(p, sagX, yd, {34, sag - 34}, TeknikDegerler(urunler), 2.9);
        // The page continues below whichever column ended lower.
        y = std::max(ys, yd) + 6;
    } else {
        // Two products: their pictures side by side, then their texts in two
        // columns and one table for both.
        const double w = (kIcGenislik - 6) / 2;
        // Only the first two products get a picture and a text column.
        for (std::size_t i = 0; i < urunler.size() && i < 2; ++i) {
            const double x = kKenar + double(i) * (w + 6);
            p.drawImage(R(x, y, w, w * oran), Resim(kok, *urunler[i]));
            p.fillRect(R(x, y + w * oran, w, 0.3), kCizgi);
        }
        y += w * oran + 6;
        // enAlt tracks the lower of the two text columns, so the table starts below both.
        double enAlt = y;
        for (std::size_t i = 0; i < urunler.size() && i < 2; ++i) {
            const double x = kKenar + double(i) * (w + 6);
            const UrunMetni* m = MetinBul(*urunler[i]);
            double ys = y;
            ys += Bolum(p, x, ys, w, Adi(*urunler[i]));
            ys += Paragraf(p, x, ys, w, U(m->aciklama), Yazi(3.0), kYazi) + 2.5;
            ys += Paragraf(p, x, ys, w, QStringLiteral("Yapı"), Yazi(3.1, true), kKoyu) + 1.2;
            QStringList yapi;
            for (const char* s : m->yapi)
                yapi << U(s);
            ys += Maddeler(p, x, ys, w, yapi, 3.0);
            enAlt = std::max(enAlt, ys);
        }
        y = enAlt + 4;
        y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("TEKNİK DEĞERLER"));
        const double ilk = 48;
        // The first column is 48 mm and the rest share the remaining 132 mm equally: 66 mm each
        // for two products.
        const double diger = (kIcGenislik - ilk) / double(urunler.size());
        std::vector<double> sutunlar{ilk};
        for (std::size_t i = 0; i < urunler.size(); ++i)
            sutunlar.push_back(diger);
        y += Tablo(p, kKenar, y, sutunlar, TeknikDegerler(urunler), 2.9) + 6;
    }

    // How it comes and what goes with it.
    QStringList boylar;
    // With several products each length is prefixed with the name, as in "A 10 m, B 3 m". With one
    // product it is just "10 m".
    for (const orva::Urun* u : urunler)
        boylar << (urunler.size() > 1 ? Adi(*u) + QStringLiteral(" ") : QString())
                      + QStringLiteral("%1 m").arg(MetinBul(*u)->boy);
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("KULLANIM VE AMBALAJ"));
    Maddeler(
        p, kKenar, y, kIcGenislik,
        {QStringLiteral("Standart boy: ") + boylar.join(QStringLiteral(", "))
             + QStringLiteral("; sıkıştırılmış olarak karton kutuda."),
         QStringLiteral("Bağlantı: ORVACONNECTOR bağlantı elemanları, kelepçe, bant ve askılar "
                        "(ORVACONNECTOR ve MONTAJ ELEMANLARI veri sayfaları)."),
         QStringLiteral("Çap seçimi: ORVA basınç kaybı hesap programı ya da sonraki sayfadaki diyagram.")});

    // This note sits at a fixed 272 mm, near the foot of the page, whatever height the content
    // above used.
    Paragraf(
        p, kKenar, 272, kIcGenislik,
        QStringLiteral("Basınç kaybı diyagramı ve her çap için önerilen debi aralığı sonraki sayfadadır."),
        Yazi(2.7), kIkincil);
}

// The products of a chart share its loss multiplier; their diameter series are
// merged, and a diameter that not all of them have carries a mark.
void GrafikSayfasi(QPainter& p, const std::vector<const orva::Urun*>& urunler, int sayfa, int toplam,
                   QString& hata, bool& tamam)
{
    // Maps each diameter to the names of the products that have it, in the order the products are
    // given.
    std::map<int, QStringList> sahipler;
    for (const orva::Urun* u : urunler)
        for (int c : Caplar(*u))
            sahipler[c] << Adi(*u);
    std::vector<int> caplar;
    caplar.reserve(sahipler.size());
    // std::map keeps its keys sorted and unique, so caplar is the ascending union of all the
    // series.
    for (const auto& [c, s] : sahipler)
        caplar.push_back(c);

    KayipVerisi veri;
    try {
        // The curves come from the first product only, which is why the products on one chart must
        // share its loss multiplier.
        veri = KayipHesapla(*urunler.front(), caplar, 20);
    } catch (const std::exception& e) {
        hata =
            QStringLiteral("loss chart of %1, air table %2: %3")
                .arg(Adlar(urunler), QDir::current().filePath(QString::fromLatin1(orva::kHavaDosyasiVirgul)),
                     QString::fromUtf8(e.what()));
        tamam = false;
        return;
    }
    // Footnote marks: one per distinct set of owners short of all products.
    QStringList notlar;
    std::map<QString, QString> isaretler;
    // Diameters owned by every product get no mark. Each distinct set of owners gets one more star
    // than the set before. For example, products A and B, with B alone having 560 and 630, mark
    // both with "*" and add the note "* yalnız B".
    for (KayipEgrisi& e : veri.egriler) {
        const QStringList& s = sahipler[e.cap];
        if (s.size() == int(urunler.size()))
            continue;
        const QString anahtar = s.join(QStringLiteral(", "));
        if (!isaretler.count(anahtar)) {
            isaretler[anahtar] = QString(int(isaretler.size()) + 1, QLatin1Char('*'));
            notlar << isaretler[anahtar] + QStringLiteral(" yalnız ") + anahtar;
        }
        e.dipnot = isaretler[anahtar];
    }

    SayfaCercevesi(p, QStringLiteral("BASINÇ KAYBI DİYAGRAMI"), sayfa, toplam);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, Adlar(urunler), Yazi(6.0, true), kKoyu) + 1;
    // The viscosity is printed in units of 10⁻⁵ Pa·s. For example, 1.81e-5 gives 1.81, written
    // "1,8100" with four decimals.
    const double mu = veri.viskozite / 1e-5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("Düz kanalda metre başına sürtünme basınç kaybı. Hava %1 °C "
                                 "(ρ = %2 kg/m³, μ = %3 × 10⁻⁵ Pa·s), sürtünme kaybı katsayısı %4.")
                      .arg(QString::number(veri.sicaklik), Ondalik(veri.yogunluk, 4), Ondalik(mu, 4),
                           Ondalik(veri.katsayi, 3)),
                  Yazi(3.0), kIkincil)
         + 2;

    // The chart reaches 4 mm into the left margin, is 184 mm wide and is 150 mm high. y then skips
    // those 150 mm plus a 5 mm gap.
    const QRectF alan = R(kKenar - 4, y, kIcGenislik + 4, 150);
    GrafikCiz(p, alan, veri, M);
    y += 150 + 5;

    y += Bolum(p, kKenar, y, kIcGenislik,
               QStringLiteral("ÇAPLAR VE ÖNERİLEN DEBİ ARALIĞI (%1 – %2 Pa/m)")
                   .arg(Ondalik(kBantAlt, 1), Ondalik(kBantUst, 1)));
    // The legend: every diameter with its curve's colour and the airflows at
    // the two ends of the band, in three groups side by side.
    const int n = int(veri.egriler.size());
    const int grup = 3;
    // Rows per group are rounded up. For example, 14 diameters give 5 rows, and the groups hold 5,
    // 5 and 4. Each group is (180 − 8) / 3, about 57.3 mm wide.
    const int satir = (n + grup - 1) / grup;
    const double gw = (kIcGenislik - 2 * 4) / grup;
    const double sh = 4.3;
    for (int g = 0; g < grup; ++g) {
        const double x = kKenar + g * (gw + 4);
        p.fillRect(R(x, y, gw, sh + 0.6), kKoyu);
        p.setFont(Yazi(2.6, true));
        p.setPen(Qt::white);
        p.drawText(R(x + 9, y, 14, sh + 0.6), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ø mm"));
        p.drawText(R(x + 22, y, 16, sh + 0.6), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Q₀,₆ m³/h"));
        p.drawText(R(x + 38, y, gw - 39, sh + 0.6), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Q₂,₀ m³/h"));
        for (int r = 0; r < satir; ++r) {
            // The groups fill column by column: group g holds diameters g·satir to g·satir + satir
            // − 1, in ascending order. An index past the last diameter ends that group's loop.
            const int i = g * satir + r;
            if (i >= n)
                break;
            const KayipEgrisi& e = veri.egriler[std::size_t(i)];
            const double ry = y + sh + 0.6 + r * sh;
            if (r % 2 == 1)
                p.fillRect(R(x, ry, gw, sh), kAcikZemin);
            // The sample line is 0.45 mm thick. Its colour and dashing come from the same index as
            // the chart's curve, so the legend matches the chart. Qt reads the dash pattern in
            // multiples of the pen width.
            QPen kalem(EgriRengi(i, n), 0.45 * M, Qt::SolidLine, Qt::FlatCap);
            if (EgriKesikli(i))
                kalem.setDashPattern({3.0, 1.5});
            p.setPen(kalem);
            p.drawLine(N(x + 1.5, ry + sh / 2), N(x + 7.5, ry + sh / 2));
            p.setFont(Yazi(2.7, true));
            p.setPen(kYazi);
            p.drawText(R(x + 9, ry, 14, sh), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(e.cap) + e.dipnot);
            p.setFont(Yazi(2.7));
            p.drawText(R(x + 22, ry, 16, sh), Qt::AlignRight | Qt::AlignVCenter, Debi(e.bantAltDebi));
            p.drawText(R(x + 38, ry, gw - 39, sh), Qt::AlignRight | Qt::AlignVCenter, Debi(e.bantUstDebi));
        }
    }
    // Moves y past the 4.9 mm header and all satir rows of 4.3 mm, plus a 3 mm gap.
    y += sh + 0.6 + satir * sh + 3;
    notlar << QStringLiteral(
        "Q₀,₆ ve Q₂,₀: kaybın 0,6 ve 2,0 Pa/m olduğu debiler; aradaki debilerde çap uygundur. "
        "Değerler ORVA basınç kaybı hesap programının yöntemiyle hesaplanmıştır "
        "(Darcy–Weisbach, Swamee–Jain sürtünme katsayısı, pürüzlülük 3,048 mm); "
        "önerilen aralık: ASHRAE Handbook, Fundamentals Volume, 1985.");
    for (const QString& s : notlar)
        y += Paragraf(p, kKenar, y, kIcGenislik, s, Yazi(2.5), kIkincil) + 0.8;
}

void KuruluSayfasi(QPainter& p, const std::vector<const orva::Urun*>& urunler, int sayfa, int toplam,
                   QString& hata, bool& tamam)
{
    // std::set gives the ascending union of the diameters. This page needs no owner marks, so it
    // keeps no owners.
    std::set<int> tum;
    for (const orva::Urun* u : urunler)
        for (int c : Caplar(*u))
            tum.insert(c);
    const std::vector<int> caplar(tum.begin(), tum.end());
    KayipVerisi veri;
    try {
        veri = KayipHesapla(*urunler.front(), caplar, 20);
    } catch (const std::exception& e) {
        hata =
            QStringLiteral("installed loss of %1, air table %2: %3")
                .arg(Adlar(urunler), QDir::current().filePath(QString::fromLatin1(orva::kHavaDosyasiVirgul)),
                     QString::fromUtf8(e.what()));
        tamam = false;
        return;
    }

    SayfaCercevesi(p, QStringLiteral("KURULU DURUMDA BASINÇ KAYBI"), sayfa, toplam);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, Adlar(urunler), Yazi(6.0, true), kKoyu) + 1;
    // The roughness wording depends only on the first product's wall, on the same assumption that
    // the products of a page share their type.
    const bool metal = urunler.front()->duvar == orva::Duvar::Metal;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("Esnek kanal çoğu zaman tam gerilmeden, boyu kısalmış olarak monte edilir. "
                                 "Sıkışma Kc = 100 × (L₀ − L) / L₀ (L monte edilen, L₀ tam gerilmiş boy); "
                                 "sıkışan kanalda kayıp, tam gerilmiş kanalınkinin PDCF = 1 + 0,58 · Kc · "
                                 "e^(−0,00496 · D) katıdır. Tam gerilmiş kanalın pürüzlülüğü %1 mm (%2). "
                                 "Hava %3 °C, deniz seviyesi; sürtünme kaybı katsayısı %4.")
                      .arg(Ondalik(veri.kuruluPuruzluluk, 2),
                           metal ? QStringLiteral("oluklu metal esnek kanal")
                                 : QStringLiteral("tel helisli, metal olmayan esnek kanal"),
                           QString::number(veri.sicaklik), Ondalik(veri.katsayi, 3)),
                  Yazi(3.0), kIkincil)
         + 3;

    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("SIKIŞMAYA GÖRE KAYIP VE DEBİ"));
    std::vector<QStringList> satirlar;
    QStringList baslik{QStringLiteral("Ø mm"), QStringLiteral("Q₂,₀ m³/h")};
    // In "%%1" the first % stays as written and %1 takes the value, so a compression of 15 gives
    // "Δp %15 Pa/m".
    for (double Kc : kSikismalar)
        baslik << QStringLiteral("Δp %%1 Pa/m").arg(QString::number(Kc));
    for (double Kc : kSikismalar)
        baslik << QStringLiteral("Q₂,₀ %%1 m³/h").arg(QString::number(Kc));
    satirlar.push_back(baslik);
    // Each row takes the losses and then the airflows in the order of kSikismalar, so they fall
    // under the matching headers.
    for (const KayipEgrisi& e : veri.egriler) {
        QStringList s{QString::number(e.cap), Debi(e.bantUstDebi)};
        for (double k : e.kuruluKayip)
            s << Ondalik(k, 2);
        for (double q : e.kuruluBantUstDebi)
            s << Debi(q);
        satirlar.push_back(s);
    }
    const double ilk = 20;
    std::vector<double> sutunlar{ilk};
    // geri counts every column after the diameter. With two compressions that is five columns of
    // (180 − 20) / 5 = 32 mm.
    const int geri = int(baslik.size()) - 1;
    for (int i = 0; i < geri; ++i)
        sutunlar.push_back((kIcGenislik - ilk) / geri);
    y += Tablo(p, kKenar, y, sutunlar, satirlar, 2.7) + 3;

    const QStringList notlar{
        QStringLiteral(
            "Q₂,₀: tam gerilmiş kanalda kaybın 2,0 Pa/m olduğu debi (önceki sayfadaki diyagram). "
            "Δp %15 ve Δp %30: bu debide, yüzde 15 ve yüzde 30 sıkışmış kanalın metre başına kaybı. "
            "Q₂,₀ %15 ve Q₂,₀ %30: sıkışmış kanalda kaybın 2,0 Pa/m olduğu debi; bu debinin üstünde "
            "çap önerilen aralığın dışına çıkar."),
        QStringLiteral("Rakım: kayıp, havanın yoğunluğuyla birlikte yaklaşık p / 101,325 kPa oranında azalır "
                       "(500 m: 0,94; 1000 m: 0,89; 1500 m: 0,84; 2000 m: 0,79). ORVA basınç kaybı hesap "
                       "programı sıkışmayı ve rakımı doğrudan hesaba katar."),
        QStringLiteral(
            "Kaynak: ASHRAE Handbook — Fundamentals 2021, bölüm 21, denklem 22 ve 23, tablo 1 "
            "(Abushakra, Walker ve Sherman, HVAC&R Research 10(3), 2004; Weaver ve Culp, ASHRAE "
            "RP-1333, 2007); standart atmosfer: aynı kitap, bölüm 1. Ölçümler yüzde 0 – 45 sıkışma "
            "ve 150 – 400 mm çapı kapsar; dışındaki değerler tahmindir.")};
    // Each note is stacked under the previous one with a 0.8 mm gap.
    for (const QString& s : notlar)
        y += Paragraf(p, kKenar, y, kIcGenislik, s, Yazi(2.5), kIkincil) + 0.8;
}
} // namespace varlik::sayfa
