/*
 * Draws two two-page accessory data sheets into a PDF through a QPainter: the mounting elements
 * and the ORVACONNECTOR fittings. Each page is framed by SayfaCercevesi with its page number and
 * total, then filled top-down with a running y cursor that each layout helper advances by the
 * height it returns. Both functions expect the painter to be active on the given writer and call
 * newPage on it once, between their two pages. The connector size table is built at run time: for
 * each diameter it counts the engine's products whose diameter series includes it.
 */
#include "tools/varlik/AksesuarSayfalari.h"

#include "tools/varlik/ParcaCizimleri.h"
#include "tools/varlik/SayfaKiti.h"
#include "tools/varlik/UrunSayfalari.h"
#include "engine/Urunler.h"

#include <algorithm>

namespace varlik::sayfa {

namespace {

// An item of an accessory sheet: its picture in a framed box on the left, its
// name, text and sizes on the right. Returns the height used.
double Eleman(QPainter& p, double x, double y, double w, const Piktogram& ciz, const QString& ad,
              const QString& aciklama, const QStringList& ozellikler)
{
    // The picture box is 42 wide and 32 high, in the same units as x and y; the text column is
    // placed relative to it.
    const double kw = 42;
    const double kh = 32;
    p.fillRect(R(x, y, kw, kh), kAcikZemin);
    p.setPen(QPen(kCizgi, 0.25 * M));
    p.setBrush(Qt::NoBrush);
    p.drawRect(R(x, y, kw, kh));
    // save/restore confines the antialiasing hint to the picture, so the frame and the text are
    // drawn as before.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is inset by 2 on every side so it does not cover the frame just drawn.
    ciz(p, R(x + 2, y + 2, kw - 4, kh - 4));
    p.restore();
    const double tx = x + kw + 5;
    const double tw = w - kw - 5;
    // The text column starts 5 to the right of the box; h adds up the name, a 1.2 gap, the
    // description, a 1.5 gap and the bullet list, each placed at y + h.
    double h = Paragraf(p, tx, y, tw, ad, Yazi(3.8, true), kKoyu) + 1.2;
    h += Paragraf(p, tx, y + h, tw, aciklama, Yazi(3.0), kYazi) + 1.5;
    h += Maddeler(p, tx, y + h, tw, ozellikler, 2.8);
    // The item is never shorter than its box, so the next item clears the picture: text 20 high
    // still returns 32.
    return std::max(h, kh);
}
} // namespace

void MontajSayfalari(QPdfWriter& yazici, QPainter& p)
{
    SayfaCercevesi(p, QStringLiteral("MONTAJ ELEMANLARI"), 1, 2);
    // Content starts at 33, below the frame that SayfaCercevesi draws.
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, QStringLiteral("MONTAJ ELEMANLARI"), Yazi(7.5, true), kKoyu)
         + 1.5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("ORVA esnek ve yarı esnek hava kanallarının bağlanması, sızdırmazlığı ve "
                                 "asılması için kelepçeler, bağlantı parçaları, bantlar ve askı elemanları."),
                  Yazi(3.4, true), kIkincil)
         + 6;
    // Each item moves y by its own height plus a gap of 7.
    y += Eleman(p, kKenar, y, kIcGenislik, Kelepce, QStringLiteral("Kelepçeler"),
                QStringLiteral("Kanalı manşona, menfez kutusuna ya da cihaz ağzına sızdırmaz biçimde sıkar. "
                               "Yalıtımlı kanallarda iç kanal ve dış ceket ayrı ayrı kelepçelenir."),
                {QStringLiteral("Sonsuz vidalı paslanmaz çelik kelepçe, 9 mm şerit"),
                 QStringLiteral("Kilitli plastik kelepçe (kablo bağı), 9 × 780 mm"),
                 QStringLiteral("Çap aralığı: Ø 80 – 800 mm")})
         + 7;
    y += Eleman(p, kKenar, y, kIcGenislik, Manson, QStringLiteral("Bağlantı parçaları"),
                QStringLiteral("Galvaniz sac manşonlar iki kanalı ya da kanalı bir cihaza birleştirir; "
                               "T, Y, redüksiyon ve kör tapa parçaları ORVACONNECTOR veri sayfasındadır."),
                {QStringLiteral("Boncuklu galvaniz manşon, contalı veya contasız"),
                 QStringLiteral("Her iki uçta en az 50 mm bindirme")})
         + 7;
    y += Eleman(p, kKenar, y, kIcGenislik, Bant, QStringLiteral("Bantlar"),
                QStringLiteral("Bağlantıların hava sızdırmazlığı ve yalıtım ceketinin eklerinin kapatılması "
                               "için; kelepçenin altına ve üstüne sarılır."),
                {QStringLiteral("Alüminyum folyo bant, 50 mm × 50 m, akrilik yapışkan"),
                 QStringLiteral("PVC bant, 50 mm × 33 m, PVC kanallar için")})
         + 7;
    // The last item on the page does not advance y, since nothing follows it on this page.
    Eleman(p, kKenar, y, kIcGenislik, Aski, QStringLiteral("Askı elemanları"),
           QStringLiteral("Kanalı tavana ya da taşıyıcıya asar; kanalın bel vermesini ve kesitinin "
                          "daralmasını önler."),
           {QStringLiteral("Galvaniz delikli askı bandı, 25 mm × 10 m"),
            QStringLiteral("Geniş askı kelepçesi: şerit genişliği en az 40 mm"),
            QStringLiteral("Askı aralığı en çok 1,5 m")});

    // The second page starts over at the same top position, 33.
    yazici.newPage();
    SayfaCercevesi(p, QStringLiteral("MONTAJ ELEMANLARI"), 2, 2);
    // y is reset here because the cursor still holds the first page's position.
    y = 33;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("MONTAJ ÖNERİLERİ"));
    y += Maddeler(
             p, kKenar, y, kIcGenislik,
             {QStringLiteral("Kanalı tam boyuna açarak gerin; sıkışık kalan kanal basınç kaybını "
                             "belirgin biçimde artırır."),
              QStringLiteral("Gereğinden uzun kanal kullanmayın; fazlasını kesin, kesilen uçta çelik teli "
                             "kesme pensesiyle kısaltıp içe doğru bükün."),
              QStringLiteral("Büküm iç yarıçapı kanal çapından az olmasın; keskin dirsek ve kıvrılmalardan "
                             "kaçının."),
              QStringLiteral("Kanalı manşona en az 50 mm geçirin, bant sarın, kelepçeyi bandın üzerinden "
                             "sıkın."),
              QStringLiteral("Yalıtımlı kanallarda önce iç kanalı bağlayın, sonra yalıtımı manşonun üzerine "
                             "çekip dış ceketi ayrıca kelepçeleyin ve bantlayın."),
              QStringLiteral("Askı aralığı en çok 1,5 m olsun; askı kelepçesi kanalın kesitini "
                             "daraltmamalıdır."),
              QStringLiteral("Kanalı keskin kenarlara, sıcak yüzeylere ve ultraviyole ışığa karşı koruyun.")},
             3.2)
         + 4;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("KELEPÇE SEÇİMİ"));
    Tablo(
        p, kKenar, y, {45, 45, 45, 45},
        {{QStringLiteral("Kanal çapı (mm)"), QStringLiteral("Kelepçe aralığı (mm)"),
          QStringLiteral("Şerit (mm)"), QStringLiteral("Kelepçe adedi / bağlantı")},
         {QStringLiteral("80 – 127"), QStringLiteral("70 – 140"), QStringLiteral("9"), QStringLiteral("1")},
         {QStringLiteral("133 – 203"), QStringLiteral("120 – 220"), QStringLiteral("9"), QStringLiteral("1")},
         {QStringLiteral("229 – 315"), QStringLiteral("200 – 330"), QStringLiteral("12"),
          QStringLiteral("1")},
         {QStringLiteral("356 – 508"), QStringLiteral("340 – 530"), QStringLiteral("12"),
          QStringLiteral("2")},
         {QStringLiteral("560 – 800"), QStringLiteral("540 – 820"), QStringLiteral("12"),
          QStringLiteral("2")}},
        3.0, false);
}

void ConnectorSayfalari(QPdfWriter& yazici, QPainter& p)
{
    SayfaCercevesi(p, QStringLiteral("ORVACONNECTOR"), 1, 2);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, QStringLiteral("ORVACONNECTOR"), Yazi(7.5, true), kKoyu) + 1.5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral(
                      "Esnek hava kanalları için galvaniz sac bağlantı elemanları: kanalları birbirine, "
                      "ana kanala, menfeze ve cihaza bağlar."),
                  Yazi(3.4, true), kIkincil)
         + 6;
    // One fitting card: its picture function and three UTF-8 texts, turned into QStrings by U when
    // drawn.
    struct Parca {
        Piktogram ciz;
        const char* ad;
        const char* aciklama;
        const char* olcu;
    };
    const Parca parcalar[] = {
        {Manson, "Düz bağlantı (manşon)",
         "İki kanalı uç uca birleştirir; ortasındaki dayama boncuğu iki kanalı da eşit geçirir.",
         "Ø 82 – 800 mm"},
        {TBaglanti, "T bağlantı",
         "Ana hattan dik açıyla bir kol ayırır; kol çapı ana çapa eşit ya da küçük olabilir.",
         "Ana hat Ø 102 – 800 mm, kol Ø 82 – 406 mm"},
        {Reduksiyon, "Redüksiyon",
         "İki farklı çaptaki kanalı birleştirir; koni açısı akışı bozmayacak kadar dardır.",
         "Ø 102/82 – 800/710 mm, bir ya da iki çap adımı"},
        {YBaglanti, "Y bağlantı",
         "Ana hattan 45° ile bir kol ayırır; T bağlantıdan daha az basınç kaybı verir.",
         "Ana hat Ø 127 – 800 mm, kol Ø 82 – 406 mm"},
        {Tapa, "Kör tapa", "Kullanılmayan ağzı ya da hattın ucunu kapatır; sonradan açılacak kollar için.",
         "Ø 82 – 800 mm"},
        {Plenum, "Menfez bağlantı kutusu",
         "Kanalı menfeze ya da difüzöre bağlar; yandan ya da üstten ağızlı.",
         "Ağız Ø 102 – 315 mm, yalıtımlı ya da yalıtımsız"},
    };
    // Two columns with a gap of 8 between them share the inner width.
    const double w = (kIcGenislik - 8) / 2;
    double satirY = y;
    // The count 6 matches the six entries of parcalar.
    for (int i = 0; i < 6; ++i) {
        // Even entries go in the left column, odd ones in the right; each new row after the first
        // starts 39 lower, a card of 34 plus a gap of 5. Example: i = 3 gives x = kKenar + w + 8
        // and satirY = y + 39.
        const double x = kKenar + (i % 2) * (w + 8);
        if (i % 2 == 0 && i > 0)
            satirY += 39;
        const Parca& pa = parcalar[i];
        p.fillRect(R(x, satirY, w, 34), kAcikZemin);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // The picture takes 36 by 26 at the card's left; the texts start at x + 40 with width w -
        // 42, leaving 2 at the right.
        pa.ciz(p, R(x + 2, satirY + 3, 36, 26));
        p.restore();
        // Name, description and size are stacked with a gap of 1 after each of the first two; the
        // card stays 34 high whatever the texts measure.
        double yy =
            satirY + 3 + Paragraf(p, x + 40, satirY + 3, w - 42, U(pa.ad), Yazi(3.5, true), kKoyu) + 1;
        yy += Paragraf(p, x + 40, yy, w - 42, U(pa.aciklama), Yazi(2.8), kYazi) + 1;
        Paragraf(p, x + 40, yy, w - 42, U(pa.olcu), Yazi(2.8, true), kIkincil);
        // A yellow strip 0.6 high lines the bottom edge of each card.
        p.fillRect(R(x, satirY + 34 - 0.6, w, 0.6), kSari);
    }

    // After the loop satirY is the top of the last row, so the next section starts 8 below that
    // row's cards.
    y = satirY + 34 + 8;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("MALZEME VE MONTAJ"));
    Maddeler(p, kKenar, y, kIcGenislik,
             {QStringLiteral("Malzeme: DX51D Z275 galvaniz sac; istenirse paslanmaz çelik."),
              QStringLiteral("Uçlarda kanalın kaymasını önleyen boncuk; istenirse EPDM contalı."),
              QStringLiteral("Kanal parçanın ucuna en az 50 mm geçirilir, bantlanır ve kelepçelenir (MONTAJ "
                             "ELEMANLARI veri sayfasına bakınız)."),
              QStringLiteral("Parçalar kanalın iç çapına göre seçilir: Ø 203 mm kanal için Ø 203 mm parça.")},
             3.1);

    yazici.newPage();
    SayfaCercevesi(p, QStringLiteral("ORVACONNECTOR"), 2, 2);
    y = 33;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("ÖLÇÜLER"));
    std::vector<QStringList> tablo{{QStringLiteral("Çap Ø (mm)"), QStringLiteral("Manşon boyu L (mm)"),
                                    QStringLiteral("Sac kalınlığı (mm)"),
                                    QStringLiteral("Bu çapta üretilen ORVA kanalları")}};
    // Each entry of the diameter series is a decimal string, read as an integer in millimetres by
    // std::stoi.
    for (const std::string& c : orva::CapSerisi("1")) {
        const int d = std::stoi(c);
        int kanallar = 0;
        // Counts the products whose own diameter series contains d; the comparison with 0 makes
        // each product count once even if d appears in its series more than once.
        for (const orva::Urun& u : orva::UrunTablosu) {
            const std::vector<int> seri = Caplar(u);
            kanallar += std::count(seri.begin(), seri.end(), d) > 0;
        }
        // The sleeve length grows in steps: up to 203 gives 100, up to 406 gives 150, larger gives
        // 200; thickness is 0,5 up to 315 and 0,6 above, written with a decimal comma. Example: d
        // = 315 gives 150 and 0,5.
        tablo.push_back({QString::number(d),
                         QString::number(d <= 203   ? 100
                                         : d <= 406 ? 150
                                                    : 200),
                         d <= 315 ? QStringLiteral("0,5") : QStringLiteral("0,6"),
                         QStringLiteral("%1 / %2").arg(kanallar).arg(orva::kUrunSayisi)});
    }
    Tablo(p, kKenar, y, {36, 42, 42, 60}, tablo, 2.8, true);
}
} // namespace varlik::sayfa
