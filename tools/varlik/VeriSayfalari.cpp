#include "VeriSayfalari.h"

#include "Cekirdek.h"
#include "KatalogTablosu.h"
#include "KayipGrafigi.h"
#include "Marka.h"
#include "UrunResimleri.h"
#include "Urunler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <vector>

namespace varlik {

namespace {

// The writer runs at 254 dpi: ten device units to the millimetre. Every
// position below is written in millimetres and scaled by M.
constexpr double M = 10;
constexpr int kCozunurluk = 254;
constexpr double kSayfaGenisligi = 210;
constexpr double kKenar = 15;
constexpr double kIcGenislik = kSayfaGenisligi - 2 * kKenar;

// The family's colours: the dark blue-grey of the catalogue's button panel
// and the yellow accent; text in near-black and grey.
const QColor kKoyu = marka::kKoyu;
const QColor kSari = marka::kSari;
const QColor kYazi(28, 32, 36);
const QColor kIkincil(84, 94, 104);
const QColor kCizgi(196, 202, 208);
const QColor kAcikZemin(238, 241, 244);

QString U(const char* s) { return QString::fromUtf8(s); }

QRectF R(double x, double y, double w, double h) { return QRectF(x * M, y * M, w * M, h * M); }
QPointF N(double x, double y) { return QPointF(x * M, y * M); }

QFont Yazi(double mm, bool kalin = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(std::max(1, int(std::lround(mm * M))));
    f.setBold(kalin);
    return f;
}

// A decimal number with the comma, to a fixed number of decimals.
QString Ondalik(double deger, int basamak)
{
    return QString::number(deger, 'f', basamak).replace(QLatin1Char('.'), QLatin1Char(','));
}

// An airflow as the tables write it: one decimal below 100 m3/h, whole above.
QString Debi(double debi) { return debi < 100 ? Ondalik(debi, 1) : QString::number(std::lround(debi)); }

QString Sicaklik(int derece) { return (derece > 0 ? QStringLiteral("+") : QString()) + QString::number(derece) + QStringLiteral(" °C"); }

// --- What the sheets say of each product ---------------------------------------

struct UrunMetni {
    const char* ad;
    const char* aciklama;
    std::vector<const char*> yapi;
    int boy = 10; // standard length in metres
};

const std::vector<UrunMetni>& UrunMetinleri()
{
    static const std::vector<UrunMetni> metinler = {
        {"ZEDAZIR",
         "Çok katlı alüminyum folyonun yüksek karbonlu çelik tel üzerine helis biçiminde sarılmasıyla "
         "üretilen izolesiz esnek hava kanalı. Klima, havalandırma ve egzoz tesisatlarında menfez, "
         "difüzör ve cihaz bağlantıları için kullanılır.",
         {"İç ve dış yüzey: çok katlı alüminyum folyo (alüminyum / polyester lamine)",
          "Takviye: helisel yüksek karbonlu çelik tel", "Yalıtım: yok"}},
        {"VAZORAD-ARU",
         "Alüminyum iç kanalın cam yünü ile sarılıp alüminyum folyo ceketle kaplanmasıyla elde edilen "
         "ısı yalıtımlı esnek hava kanalı. Şartlandırılmış havanın taşındığı hatlarda ısı kaybını ve "
         "yoğuşmayı önler.",
         {"İç kanal: çok katlı alüminyum folyo, helisel çelik tel", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: alüminyum folyo (buhar kesici)"}},
        {"DEZOZURE-VOR",
         "Mikro delikli alüminyum iç kanalı sayesinde fan ve menfez seslerini sönümleyen, ses ve ısı "
         "yalıtımlı esnek hava kanalı. Ofis, otel ve hastane gibi sessizlik istenen yapılar için.",
         {"İç kanal: mikro delikli çok katlı alüminyum folyo, helisel çelik tel",
          "Ses geçirgen polyester film", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: alüminyum folyo (buhar kesici)"}},
        {"DODORUVO",
         "Polyester film katmanlarının çelik tel üzerine helis biçiminde sarılmasıyla üretilen izolesiz, "
         "hafif esnek hava kanalı. Havalandırma, taze hava ve dönüş havası hatlarında kullanılır.",
         {"İç ve dış yüzey: çok katlı polyester film (PET)", "Takviye: helisel yüksek karbonlu çelik tel",
          "Yalıtım: yok"}},
        {"ZIROVIZ-EZOV",
         "Polyester iç kanalın cam yünü ile sarılıp polyester ceketle kaplanmasıyla elde edilen ısı "
         "yalıtımlı esnek hava kanalı.",
         {"İç kanal: çok katlı polyester film, helisel çelik tel", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: polyester film"}},
        {"DAVUVURAZ",
         "Alüminyum folyo ile PVC şeridin birlikte helis biçiminde sarılmasıyla üretilen esnek hava "
         "kanalı; alüminyumun ısıya dayanımını PVC'nin darbeye ve yırtılmaya dayanımıyla birleştirir.",
         {"Duvar: çok katlı alüminyum folyo ve PVC şerit, birlikte sarılmış",
          "Takviye: helisel yüksek karbonlu çelik tel", "Yalıtım: yok"}},
        {"DAREROR",
         "PVC kaplı polyester kumaştan, sert PVC helis ile takviyeli endüstriyel esnek kanal. Toz, talaş "
         "ve duman emişi, havalandırma ve hafif aşındırıcı ortamlar için.",
         {"Duvar: PVC kaplı polyester kumaş", "Takviye: sert PVC helis, içinde yay çeliği tel",
          "Yalıtım: yok"}},
        {"VADURUZ-EVO",
         "Takviyeli PVC iç kanalın cam yünü ile sarılıp PVC ceketle kaplanmasıyla elde edilen ısı "
         "yalıtımlı endüstriyel esnek kanal.",
         {"İç kanal: PVC kaplı polyester kumaş, sert PVC helis", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: PVC"}},
        {"RIZODAVAD-EZERI",
         "Beyaz PVC kaplı cam elyafı kumaştan, helisel çelik tel takviyeli endüstriyel esnek kanal. "
         "Sıcak hava ve duman hatları, makine bağlantıları için.",
         {"Duvar: beyaz PVC kaplı cam elyafı kumaş", "Takviye: helisel galvanizli çelik tel",
          "Yalıtım: yok"}},
        {"ZUDEZERUZ-AZEVI",
         "Siyah PVC kaplı cam elyafı kumaştan, helisel çelik tel takviyeli endüstriyel esnek kanal. "
         "Sıcak hava ve duman hatları, makine bağlantıları için.",
         {"Duvar: siyah PVC kaplı cam elyafı kumaş", "Takviye: helisel galvanizli çelik tel",
          "Yalıtım: yok"}},
        {"DOVAVUVAV-ERIDADIVORA",
         "Şeffaf PVC duvarlı, sert PVC helis ile takviyeli ağır hizmet endüstriyel esnek kanal. İçinden "
         "geçen malzeme görülebilir; talaş, granül ve toz taşıma hatları için.",
         {"Duvar: şeffaf esnek PVC", "Takviye: kalın sert PVC helis (ağır hizmet)", "Yalıtım: yok"}},
        {"VOVOREZI",
         "Alüminyum şeridin kilitli spiral biçiminde sarılmasıyla üretilen yarı esnek hava kanalı. Elle "
         "bükülür ve verilen biçimi korur; egzoz, baca ve sıcak hava bağlantıları için.",
         {"Duvar: alüminyum şerit, kilitli spiral, ondüleli", "Takviye: gerekmez, duvar kendini taşır",
          "Yalıtım: yok"},
         3},
    };
    return metinler;
}

const UrunMetni* MetinBul(const orva::Urun& urun)
{
    const QString ad = U(urun.Ad).trimmed();
    for (const UrunMetni& m : UrunMetinleri())
        if (ad == U(m.ad))
            return &m;
    return nullptr;
}

// --- Drawing on a page -----------------------------------------------------------

// Text wrapped into a column from (x, y); returns the height used, in mm.
double Paragraf(QPainter& p, double x, double y, double w, const QString& metin, const QFont& f,
                const QColor& renk, int hiza = Qt::AlignLeft)
{
    p.setFont(f);
    p.setPen(renk);
    const QRectF kutu = R(x, y, w, 400);
    const QRectF kullanilan = p.boundingRect(kutu, hiza | Qt::TextWordWrap, metin);
    p.drawText(kutu, hiza | Qt::TextWordWrap, metin);
    return kullanilan.height() / M;
}

double Maddeler(QPainter& p, double x, double y, double w, const QStringList& maddeler, double yazi = 3.1)
{
    double h = 0;
    for (const QString& m : maddeler) {
        p.setBrush(kSari.darker(115));
        p.setPen(Qt::NoPen);
        p.drawEllipse(N(x + 1.1, y + h + yazi * 0.62), 0.75 * M, 0.75 * M);
        h += Paragraf(p, x + 3.6, y + h, w - 3.6, m, Yazi(yazi), kYazi) + 1.4;
    }
    return h;
}

// A section heading with a yellow mark and a rule under it; returns its height.
double Bolum(QPainter& p, double x, double y, double w, const QString& baslik)
{
    p.fillRect(R(x, y + 0.4, 1.3, 4.4), kSari);
    p.setFont(Yazi(3.6, true));
    p.setPen(kKoyu);
    p.drawText(R(x + 3.2, y, w - 3.2, 5.2), Qt::AlignLeft | Qt::AlignVCenter, baslik);
    p.fillRect(R(x, y + 6.0, w, 0.25), kCizgi);
    return 8.4;
}

// A table: the first row a dark header, then rows shaded in turn; cells wrap.
// Returns the height used.
double Tablo(QPainter& p, double x, double y, const std::vector<double>& sutunlar,
             const std::vector<QStringList>& satirlar, double yazi = 3.0, bool ilkSutunKalin = true)
{
    const double bosluk = 1.3;
    double h = 0;
    for (std::size_t r = 0; r < satirlar.size(); ++r) {
        const bool baslik = r == 0;
        const QFont duz = Yazi(yazi, baslik);
        // The row is as high as its tallest cell.
        double satir = 0;
        for (std::size_t c = 0; c < sutunlar.size() && c < std::size_t(satirlar[r].size()); ++c) {
            p.setFont(baslik || (c == 0 && ilkSutunKalin) ? Yazi(yazi, true) : duz);
            const QRectF k = p.boundingRect(R(0, 0, sutunlar[c] - 2 * bosluk, 400), Qt::TextWordWrap,
                                            satirlar[r][int(c)]);
            satir = std::max(satir, k.height() / M);
        }
        satir += 2 * bosluk;
        double genislik = 0;
        for (double s : sutunlar)
            genislik += s;
        if (baslik)
            p.fillRect(R(x, y + h, genislik, satir), kKoyu);
        else if (r % 2 == 0)
            p.fillRect(R(x, y + h, genislik, satir), kAcikZemin);
        double cx = x;
        for (std::size_t c = 0; c < sutunlar.size() && c < std::size_t(satirlar[r].size()); ++c) {
            p.setFont(baslik || (c == 0 && ilkSutunKalin) ? Yazi(yazi, true) : duz);
            p.setPen(baslik ? Qt::white : (c == 0 ? kKoyu : kYazi));
            p.drawText(R(cx + bosluk, y + h + bosluk, sutunlar[c] - 2 * bosluk, satir - 2 * bosluk),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, satirlar[r][int(c)]);
            cx += sutunlar[c];
        }
        h += satir;
        p.fillRect(R(x, y + h - 0.15, genislik, 0.15), kCizgi);
    }
    return h;
}

// The family's small mark: a corrugated duct seen from its open end, in
// silver, as on the catalogue's logo.
void Isaret(QPainter& p, double x, double y, double w, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF boru = R(x + w * 0.15, y, w * 0.85, h);
    QLinearGradient gumus(boru.topLeft(), boru.bottomLeft());
    gumus.setColorAt(0.0, QColor(150, 162, 172));
    gumus.setColorAt(0.25, QColor(248, 250, 252));
    gumus.setColorAt(0.6, QColor(176, 188, 197));
    gumus.setColorAt(1.0, QColor(96, 110, 121));
    p.setPen(Qt::NoPen);
    p.setBrush(gumus);
    p.drawRoundedRect(boru, 0.08 * h * M, 0.08 * h * M);
    p.setPen(QPen(QColor(92, 104, 114), 0.12 * M));
    for (double sx = x + w * 0.36; sx < x + w - 0.5; sx += w * 0.11) {
        QPainterPath sirt;
        sirt.moveTo(N(sx, y + 0.05));
        sirt.quadTo(N(sx + w * 0.07, y + h / 2), N(sx, y + h - 0.05));
        p.drawPath(sirt);
    }
    const QRectF agiz = R(x, y, w * 0.32, h);
    QLinearGradient ic(agiz.topLeft(), agiz.topRight());
    ic.setColorAt(0.0, QColor(70, 82, 92));
    ic.setColorAt(1.0, QColor(6, 8, 10));
    p.setPen(QPen(QColor(226, 232, 237), 0.22 * M));
    p.setBrush(ic);
    p.drawEllipse(agiz);
    p.restore();
}

// The band across the top with the family's name and the page's kind, and the
// line at the foot with the maker and the page number.
void SayfaCercevesi(QPainter& p, const QString& tur, int sayfa, int toplam)
{
    p.fillRect(R(0, 0, kSayfaGenisligi, 26), kKoyu);
    p.fillRect(R(0, 26, kSayfaGenisligi, 2), kSari);
    Isaret(p, kKenar, 7.5, 14, 9.5);
    p.setFont(Yazi(9.5, true));
    p.setPen(Qt::white);
    p.drawText(R(kKenar + 17, 3.5, 60, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVA"));
    p.setFont(Yazi(2.6, true));
    p.setPen(QColor(214, 222, 228));
    p.drawText(R(kKenar + 17.4, 16.2, 80, 4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("FLEXIBLE HAVA KANALLARI"));
    p.setFont(Yazi(3.6, true));
    p.setPen(Qt::white);
    p.drawText(R(90, 6, kSayfaGenisligi - kKenar - 90, 6), Qt::AlignRight | Qt::AlignVCenter, tur);
    p.setFont(Yazi(2.8));
    p.setPen(QColor(190, 200, 208));
    p.drawText(R(90, 13.5, kSayfaGenisligi - kKenar - 90, 5), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("VELDRA · www.veldra.com.tr"));

    p.fillRect(R(kKenar, 283, kIcGenislik, 0.25), kCizgi);
    p.setFont(Yazi(2.5));
    p.setPen(kIkincil);
    p.drawText(R(kKenar, 284.5, 140, 5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORVA flexible hava kanalları · VELDRA · www.veldra.com.tr"));
    p.drawText(R(kKenar, 284.5, kIcGenislik, 5), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam));
}

// --- Product sheets ------------------------------------------------------------

std::vector<int> Caplar(const orva::Urun& urun)
{
    std::vector<int> caplar;
    for (const std::string& c : orva::CapSerisi(urun.CapGrubu))
        caplar.push_back(std::stoi(c));
    return caplar;
}

QString CapListesi(const std::vector<int>& caplar)
{
    QStringList l;
    for (int c : caplar)
        l << QString::number(c);
    return l.join(QStringLiteral(", "));
}

QString Adi(const orva::Urun& urun) { return U(urun.Ad).trimmed(); }

QString Adlar(const std::vector<const orva::Urun*>& urunler)
{
    QStringList l;
    for (const orva::Urun* u : urunler)
        l << Adi(*u);
    return l.join(QStringLiteral(" / "));
}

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
        seri << QStringLiteral("%1 çap, %2 – %3 mm").arg(c.size()).arg(c.front()).arg(c.back());
        caplar << CapListesi(c);
    }
    if (urunler.size() == 1)
        baslik = QStringList{QStringLiteral("Özellik"), QStringLiteral("Değer")};
    satirlar.push_back(baslik);
    satirlar.push_back(sicaklik);
    satirlar.push_back(katsayi);
    satirlar.push_back(seri);
    satirlar.push_back(caplar);
    const int n = int(urunler.size());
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

void UrunSayfasi(QPainter& p, const QString& kok, const std::vector<const orva::Urun*>& urunler, int toplam)
{
    SayfaCercevesi(p, QStringLiteral("TEKNİK VERİ SAYFASI"), 1, toplam);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, Adlar(urunler), Yazi(7.5, true), kKoyu) + 1.5;
    for (const orva::Urun* u : urunler)
        y += Paragraf(p, kKenar, y, kIcGenislik, U(u->Baslik), Yazi(3.5, true), kIkincil) + 0.8;
    y += 3;

    const double oran = double(kResimYukseklik) / kResimGenislik;
    if (urunler.size() == 1) {
        p.drawImage(R(kKenar, y, kIcGenislik, kIcGenislik * oran), Resim(kok, *urunler[0]));
        p.fillRect(R(kKenar, y + kIcGenislik * oran, kIcGenislik, 0.3), kCizgi);
        y += kIcGenislik * oran + 7;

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
        y = std::max(ys, yd) + 6;
    } else {
        // Two products: their pictures side by side, then their texts in two
        // columns and one table for both.
        const double w = (kIcGenislik - 6) / 2;
        for (std::size_t i = 0; i < urunler.size() && i < 2; ++i) {
            const double x = kKenar + double(i) * (w + 6);
            p.drawImage(R(x, y, w, w * oran), Resim(kok, *urunler[i]));
            p.fillRect(R(x, y + w * oran, w, 0.3), kCizgi);
        }
        y += w * oran + 6;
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
        const double diger = (kIcGenislik - ilk) / double(urunler.size());
        std::vector<double> sutunlar{ilk};
        for (std::size_t i = 0; i < urunler.size(); ++i)
            sutunlar.push_back(diger);
        y += Tablo(p, kKenar, y, sutunlar, TeknikDegerler(urunler), 2.9) + 6;
    }

    // How it comes and what goes with it.
    QStringList boylar;
    for (const orva::Urun* u : urunler)
        boylar << (urunler.size() > 1 ? Adi(*u) + QStringLiteral(" ") : QString())
                      + QStringLiteral("%1 m").arg(MetinBul(*u)->boy);
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("KULLANIM VE AMBALAJ"));
    Maddeler(p, kKenar, y, kIcGenislik,
             {QStringLiteral("Standart boy: ") + boylar.join(QStringLiteral(", "))
                  + QStringLiteral("; sıkıştırılmış olarak karton kutuda."),
              QStringLiteral("Bağlantı: ORVACONNECTOR bağlantı elemanları, kelepçe, bant ve askılar "
                             "(ORVACONNECTOR ve MONTAJ ELEMANLARI veri sayfaları)."),
              QStringLiteral("Çap seçimi: ORVA basınç kaybı hesap programı ya da sonraki sayfadaki diyagram.")});

    Paragraf(p, kKenar, 272, kIcGenislik,
             QStringLiteral("Basınç kaybı diyagramı ve her çap için önerilen debi aralığı sonraki sayfadadır."),
             Yazi(2.7), kIkincil);
}

// The products of a chart share its loss multiplier; their diameter series are
// merged, and a diameter that not all of them have carries a mark.
void GrafikSayfasi(QPainter& p, const std::vector<const orva::Urun*>& urunler, int sayfa, int toplam,
                   QString& hata, bool& tamam)
{
    std::map<int, QStringList> sahipler;
    for (const orva::Urun* u : urunler)
        for (int c : Caplar(*u))
            sahipler[c] << Adi(*u);
    std::vector<int> caplar;
    caplar.reserve(sahipler.size());
    for (const auto& [c, s] : sahipler)
        caplar.push_back(c);

    KayipVerisi veri;
    try {
        veri = KayipHesapla(*urunler.front(), caplar, 20);
    } catch (const std::exception& e) {
        hata = QStringLiteral("loss chart of %1, air table %2: %3")
                   .arg(Adlar(urunler), QDir::current().filePath(QString::fromLatin1(orva::kHavaDosyasiVirgul)),
                        QString::fromUtf8(e.what()));
        tamam = false;
        return;
    }
    // Footnote marks: one per distinct set of owners short of all products.
    QStringList notlar;
    std::map<QString, QString> isaretler;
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
    const double mu = veri.viskozite / 1e-5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("Düz kanalda metre başına sürtünme basınç kaybı. Hava %1 °C "
                                 "(ρ = %2 kg/m³, μ = %3 × 10⁻⁵ Pa·s), sürtünme kaybı katsayısı %4.")
                      .arg(QString::number(veri.sicaklik), Ondalik(veri.yogunluk, 4), Ondalik(mu, 4),
                           Ondalik(veri.katsayi, 3)),
                  Yazi(3.0), kIkincil) +
         2;

    const QRectF alan = R(kKenar - 4, y, kIcGenislik + 4, 150);
    GrafikCiz(p, alan, veri, M);
    y += 150 + 5;

    y += Bolum(p, kKenar, y, kIcGenislik,
               QStringLiteral("ÇAPLAR VE ÖNERİLEN DEBİ ARALIĞI (%1 – %2 Pa/m)").arg(Ondalik(kBantAlt, 1), Ondalik(kBantUst, 1)));
    // The legend: every diameter with its curve's colour and the airflows at
    // the two ends of the band, in three groups side by side.
    const int n = int(veri.egriler.size());
    const int grup = 3;
    const int satir = (n + grup - 1) / grup;
    const double gw = (kIcGenislik - 2 * 4) / grup;
    const double sh = 4.3;
    for (int g = 0; g < grup; ++g) {
        const double x = kKenar + g * (gw + 4);
        p.fillRect(R(x, y, gw, sh + 0.6), kKoyu);
        p.setFont(Yazi(2.6, true));
        p.setPen(Qt::white);
        p.drawText(R(x + 9, y, 14, sh + 0.6), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ø mm"));
        p.drawText(R(x + 22, y, 16, sh + 0.6), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Q₀,₆ m³/h"));
        p.drawText(R(x + 38, y, gw - 39, sh + 0.6), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Q₂,₀ m³/h"));
        for (int r = 0; r < satir; ++r) {
            const int i = g * satir + r;
            if (i >= n)
                break;
            const KayipEgrisi& e = veri.egriler[std::size_t(i)];
            const double ry = y + sh + 0.6 + r * sh;
            if (r % 2 == 1)
                p.fillRect(R(x, ry, gw, sh), kAcikZemin);
            QPen kalem(EgriRengi(i, n), 0.45 * M, Qt::SolidLine, Qt::FlatCap);
            if (EgriKesikli(i))
                kalem.setDashPattern({3.0, 1.5});
            p.setPen(kalem);
            p.drawLine(N(x + 1.5, ry + sh / 2), N(x + 7.5, ry + sh / 2));
            p.setFont(Yazi(2.7, true));
            p.setPen(kYazi);
            p.drawText(R(x + 9, ry, 14, sh), Qt::AlignLeft | Qt::AlignVCenter, QString::number(e.cap) + e.dipnot);
            p.setFont(Yazi(2.7));
            p.drawText(R(x + 22, ry, 16, sh), Qt::AlignRight | Qt::AlignVCenter, Debi(e.bantAltDebi));
            p.drawText(R(x + 38, ry, gw - 39, sh), Qt::AlignRight | Qt::AlignVCenter, Debi(e.bantUstDebi));
        }
    }
    y += sh + 0.6 + satir * sh + 3;
    notlar << QStringLiteral("Q₀,₆ ve Q₂,₀: kaybın 0,6 ve 2,0 Pa/m olduğu debiler; aradaki debilerde çap uygundur. "
                             "Değerler ORVA basınç kaybı hesap programının yöntemiyle hesaplanmıştır "
                             "(Darcy–Weisbach, Swamee–Jain sürtünme katsayısı, pürüzlülük 3,048 mm); "
                             "önerilen aralık: ASHRAE Handbook, Fundamentals Volume, 1985.");
    for (const QString& s : notlar)
        y += Paragraf(p, kKenar, y, kIcGenislik, s, Yazi(2.5), kIkincil) + 0.8;
}

// --- Installation fittings and connectors ---------------------------------------

void GumusDolgu(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(214, 220, 226));
    g.setColorAt(0.35, QColor(250, 251, 252));
    g.setColorAt(1.0, QColor(150, 160, 170));
    p.setBrush(g);
}

// A short piece of round duct seen from the side, its axis horizontal.
void Boru(QPainter& p, const QRectF& r, bool sagUcAcik = true)
{
    GumusDolgu(p, r);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(r);
    const double e = r.height() * 0.18;
    p.setBrush(QColor(120, 130, 140));
    if (sagUcAcik)
        p.drawEllipse(QRectF(r.right() - e / 2, r.top(), e, r.height()));
}

using Piktogram = std::function<void(QPainter&, const QRectF&)>;

void Kelepce(QPainter& p, const QRectF& k)
{
    const QPointF m = k.center() + QPointF(0, 0.06 * k.height());
    const double r = std::min(k.width(), k.height()) * 0.34;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 68, 76), r * 0.2));
    p.drawEllipse(m, r, r);
    p.setPen(QPen(QColor(206, 212, 218), r * 0.13));
    p.drawEllipse(m, r, r);
    // The screw housing on top and the screw through it.
    const QRectF kutu(m.x() - r * 0.45, m.y() - r * 1.32, r * 0.9, r * 0.5);
    GumusDolgu(p, kutu);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRoundedRect(kutu, r * 0.06, r * 0.06);
    p.setPen(QPen(QColor(60, 68, 76), r * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kutu.left() - r * 0.35, kutu.center().y()), QPointF(kutu.right() + r * 0.2, kutu.center().y()));
    p.setBrush(QColor(60, 68, 76));
    p.drawRect(QRectF(kutu.left() - r * 0.5, kutu.top() + r * 0.08, r * 0.16, kutu.height() - r * 0.16));
}

void Manson(QPainter& p, const QRectF& k)
{
    const QRectF r(k.left() + k.width() * 0.12, k.center().y() - k.height() * 0.22, k.width() * 0.76, k.height() * 0.44);
    Boru(p, r);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QColor(190, 198, 206));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.04, r.top() - r.height() * 0.08, r.width() * 0.08, r.height() * 1.16));
    for (double t : {0.16, 0.84})
        p.drawLine(QPointF(r.left() + r.width() * t, r.top()), QPointF(r.left() + r.width() * t, r.bottom()));
}

void Bant(QPainter& p, const QRectF& k)
{
    const QPointF m = k.center() + QPointF(-k.width() * 0.08, 0);
    const double r = std::min(k.width(), k.height()) * 0.36;
    QRadialGradient g(m, r);
    g.setColorAt(0.4, QColor(250, 251, 252));
    g.setColorAt(1.0, QColor(160, 170, 180));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    // The tape running off the roll.
    QPainterPath uc;
    uc.moveTo(m + QPointF(0, r));
    uc.lineTo(m + QPointF(r * 1.7, r));
    uc.lineTo(m + QPointF(r * 1.55, r * 0.62));
    uc.lineTo(m + QPointF(r * 0.2, r * 0.62));
    p.drawPath(uc);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(m, r * 0.45, r * 0.45);
}

void Aski(QPainter& p, const QRectF& k)
{
    const double tavan = k.top() + k.height() * 0.14;
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QBrush(QColor(150, 158, 166), Qt::BDiagPattern));
    p.drawRect(QRectF(k.left() + k.width() * 0.08, k.top() + k.height() * 0.04, k.width() * 0.84, k.height() * 0.1));
    const QPointF m(k.center().x(), k.top() + k.height() * 0.62);
    const double r = k.height() * 0.25;
    // The duct's section hanging in a strap.
    GumusDolgu(p, QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r));
    p.drawEllipse(m, r, r);
    QPen serit(QColor(120, 128, 136), r * 0.16, Qt::SolidLine, Qt::FlatCap);
    p.setPen(serit);
    p.setBrush(Qt::NoBrush);
    QPainterPath yol;
    yol.moveTo(m.x() - r * 1.08, tavan);
    yol.lineTo(m.x() - r * 1.08, m.y());
    yol.arcTo(QRectF(m.x() - r * 1.08, m.y() - r * 1.08, 2.16 * r, 2.16 * r), 180, 180);
    yol.lineTo(m.x() + r * 1.08, tavan);
    p.drawPath(yol);
}

void TBaglanti(QPainter& p, const QRectF& k)
{
    const QRectF ana(k.left() + k.width() * 0.1, k.center().y(), k.width() * 0.8, k.height() * 0.34);
    const QRectF kol(k.center().x() - k.height() * 0.15, k.top() + k.height() * 0.12, k.height() * 0.3,
                     k.center().y() - k.top() - k.height() * 0.12 + 0.1);
    GumusDolgu(p, kol);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(kol);
    Boru(p, ana);
}

void Reduksiyon(QPainter& p, const QRectF& k)
{
    const double cy = k.center().y();
    const double H = k.height() * 0.5;
    const double h = k.height() * 0.28;
    QPainterPath yol;
    yol.moveTo(k.left() + k.width() * 0.08, cy - H / 2);
    yol.lineTo(k.left() + k.width() * 0.42, cy - H / 2);
    yol.lineTo(k.left() + k.width() * 0.6, cy - h / 2);
    yol.lineTo(k.left() + k.width() * 0.92, cy - h / 2);
    yol.lineTo(k.left() + k.width() * 0.92, cy + h / 2);
    yol.lineTo(k.left() + k.width() * 0.6, cy + h / 2);
    yol.lineTo(k.left() + k.width() * 0.42, cy + H / 2);
    yol.lineTo(k.left() + k.width() * 0.08, cy + H / 2);
    yol.closeSubpath();
    GumusDolgu(p, yol.boundingRect());
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawPath(yol);
}

void YBaglanti(QPainter& p, const QRectF& k)
{
    const QRectF ana(k.left() + k.width() * 0.08, k.top() + k.height() * 0.55, k.width() * 0.84, k.height() * 0.3);
    p.save();
    p.translate(k.left() + k.width() * 0.38, ana.top() + 0.2);
    p.rotate(-40);
    const QRectF kol(0, -k.height() * 0.3, k.width() * 0.45, k.height() * 0.3);
    GumusDolgu(p, kol);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(kol);
    p.restore();
    Boru(p, ana);
}

void Tapa(QPainter& p, const QRectF& k)
{
    const QRectF r(k.left() + k.width() * 0.22, k.center().y() - k.height() * 0.24, k.width() * 0.42, k.height() * 0.48);
    Boru(p, r, false);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QColor(120, 130, 140));
    p.drawRoundedRect(QRectF(r.right() - 0.2, r.top() - r.height() * 0.06, r.width() * 0.14, r.height() * 1.12), 1.5, 1.5);
}

void Plenum(QPainter& p, const QRectF& k)
{
    const QRectF kutu(k.left() + k.width() * 0.16, k.top() + k.height() * 0.42, k.width() * 0.68, k.height() * 0.42);
    const QRectF agiz(k.center().x() - k.height() * 0.16, k.top() + k.height() * 0.12, k.height() * 0.32,
                      k.height() * 0.3 + 0.1);
    GumusDolgu(p, agiz);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(agiz);
    GumusDolgu(p, kutu);
    p.drawRect(kutu);
    // The grille on its face.
    p.setPen(QPen(QColor(90, 98, 106), 0.2 * M));
    for (int i = 1; i < 6; ++i) {
        const double y = kutu.top() + kutu.height() * i / 6;
        p.drawLine(QPointF(kutu.left() + kutu.width() * 0.1, y), QPointF(kutu.right() - kutu.width() * 0.1, y));
    }
}

// An item of an accessory sheet: its picture in a framed box on the left, its
// name, text and sizes on the right. Returns the height used.
double Eleman(QPainter& p, double x, double y, double w, const Piktogram& ciz, const QString& ad,
              const QString& aciklama, const QStringList& ozellikler)
{
    const double kw = 42;
    const double kh = 32;
    p.fillRect(R(x, y, kw, kh), kAcikZemin);
    p.setPen(QPen(kCizgi, 0.25 * M));
    p.setBrush(Qt::NoBrush);
    p.drawRect(R(x, y, kw, kh));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ciz(p, R(x + 2, y + 2, kw - 4, kh - 4));
    p.restore();
    const double tx = x + kw + 5;
    const double tw = w - kw - 5;
    double h = Paragraf(p, tx, y, tw, ad, Yazi(3.8, true), kKoyu) + 1.2;
    h += Paragraf(p, tx, y + h, tw, aciklama, Yazi(3.0), kYazi) + 1.5;
    h += Maddeler(p, tx, y + h, tw, ozellikler, 2.8);
    return std::max(h, kh);
}

void MontajSayfalari(QPdfWriter& yazici, QPainter& p)
{
    SayfaCercevesi(p, QStringLiteral("MONTAJ ELEMANLARI"), 1, 2);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, QStringLiteral("MONTAJ ELEMANLARI"), Yazi(7.5, true), kKoyu) + 1.5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("ORVA esnek ve yarı esnek hava kanallarının bağlanması, sızdırmazlığı ve "
                                 "asılması için kelepçeler, bağlantı parçaları, bantlar ve askı elemanları."),
                  Yazi(3.4, true), kIkincil) +
         6;
    y += Eleman(p, kKenar, y, kIcGenislik, Kelepce, QStringLiteral("Kelepçeler"),
                QStringLiteral("Kanalı manşona, menfez kutusuna ya da cihaz ağzına sızdırmaz biçimde sıkar. "
                               "Yalıtımlı kanallarda iç kanal ve dış ceket ayrı ayrı kelepçelenir."),
                {QStringLiteral("Sonsuz vidalı paslanmaz çelik kelepçe, 9 mm şerit"),
                 QStringLiteral("Kilitli plastik kelepçe (kablo bağı), 9 × 780 mm"),
                 QStringLiteral("Çap aralığı: Ø 80 – 800 mm")}) +
         7;
    y += Eleman(p, kKenar, y, kIcGenislik, Manson, QStringLiteral("Bağlantı parçaları"),
                QStringLiteral("Galvaniz sac manşonlar iki kanalı ya da kanalı bir cihaza birleştirir; "
                               "T, Y, redüksiyon ve kör tapa parçaları ORVACONNECTOR veri sayfasındadır."),
                {QStringLiteral("Boncuklu galvaniz manşon, contalı veya contasız"),
                 QStringLiteral("Her iki uçta en az 50 mm bindirme")}) +
         7;
    y += Eleman(p, kKenar, y, kIcGenislik, Bant, QStringLiteral("Bantlar"),
                QStringLiteral("Bağlantıların hava sızdırmazlığı ve yalıtım ceketinin eklerinin kapatılması "
                               "için; kelepçenin altına ve üstüne sarılır."),
                {QStringLiteral("Alüminyum folyo bant, 50 mm × 50 m, akrilik yapışkan"),
                 QStringLiteral("PVC bant, 50 mm × 33 m, PVC kanallar için")}) +
         7;
    Eleman(p, kKenar, y, kIcGenislik, Aski, QStringLiteral("Askı elemanları"),
           QStringLiteral("Kanalı tavana ya da taşıyıcıya asar; kanalın bel vermesini ve kesitinin "
                          "daralmasını önler."),
           {QStringLiteral("Galvaniz delikli askı bandı, 25 mm × 10 m"),
            QStringLiteral("Geniş askı kelepçesi: şerit genişliği en az 40 mm"),
            QStringLiteral("Askı aralığı en çok 1,5 m")});

    yazici.newPage();
    SayfaCercevesi(p, QStringLiteral("MONTAJ ELEMANLARI"), 2, 2);
    y = 33;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("MONTAJ ÖNERİLERİ"));
    y += Maddeler(p, kKenar, y, kIcGenislik,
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
                  3.2) +
         4;
    y += Bolum(p, kKenar, y, kIcGenislik, QStringLiteral("KELEPÇE SEÇİMİ"));
    Tablo(p, kKenar, y, {45, 45, 45, 45},
          {{QStringLiteral("Kanal çapı (mm)"), QStringLiteral("Kelepçe aralığı (mm)"),
            QStringLiteral("Şerit (mm)"), QStringLiteral("Kelepçe adedi / bağlantı")},
           {QStringLiteral("80 – 127"), QStringLiteral("70 – 140"), QStringLiteral("9"), QStringLiteral("1")},
           {QStringLiteral("133 – 203"), QStringLiteral("120 – 220"), QStringLiteral("9"), QStringLiteral("1")},
           {QStringLiteral("229 – 315"), QStringLiteral("200 – 330"), QStringLiteral("12"), QStringLiteral("1")},
           {QStringLiteral("356 – 508"), QStringLiteral("340 – 530"), QStringLiteral("12"), QStringLiteral("2")},
           {QStringLiteral("560 – 800"), QStringLiteral("540 – 820"), QStringLiteral("12"), QStringLiteral("2")}},
          3.0, false);
}

void ConnectorSayfalari(QPdfWriter& yazici, QPainter& p)
{
    SayfaCercevesi(p, QStringLiteral("ORVACONNECTOR"), 1, 2);
    double y = 33;
    y += Paragraf(p, kKenar, y, kIcGenislik, QStringLiteral("ORVACONNECTOR"), Yazi(7.5, true), kKoyu) + 1.5;
    y += Paragraf(p, kKenar, y, kIcGenislik,
                  QStringLiteral("Esnek hava kanalları için galvaniz sac bağlantı elemanları: kanalları birbirine, "
                                 "ana kanala, menfeze ve cihaza bağlar."),
                  Yazi(3.4, true), kIkincil) +
         6;
    struct Parca {
        Piktogram ciz;
        const char* ad;
        const char* aciklama;
        const char* olcu;
    };
    const Parca parcalar[] = {
        {Manson, "Düz bağlantı (manşon)", "İki kanalı uç uca birleştirir; ortasındaki dayama boncuğu iki kanalı da eşit geçirir.",
         "Ø 82 – 800 mm"},
        {TBaglanti, "T bağlantı", "Ana hattan dik açıyla bir kol ayırır; kol çapı ana çapa eşit ya da küçük olabilir.",
         "Ana hat Ø 102 – 800 mm, kol Ø 82 – 406 mm"},
        {Reduksiyon, "Redüksiyon", "İki farklı çaptaki kanalı birleştirir; koni açısı akışı bozmayacak kadar dardır.",
         "Ø 102/82 – 800/710 mm, bir ya da iki çap adımı"},
        {YBaglanti, "Y bağlantı", "Ana hattan 45° ile bir kol ayırır; T bağlantıdan daha az basınç kaybı verir.",
         "Ana hat Ø 127 – 800 mm, kol Ø 82 – 406 mm"},
        {Tapa, "Kör tapa", "Kullanılmayan ağzı ya da hattın ucunu kapatır; sonradan açılacak kollar için.",
         "Ø 82 – 800 mm"},
        {Plenum, "Menfez bağlantı kutusu", "Kanalı menfeze ya da difüzöre bağlar; yandan ya da üstten ağızlı.",
         "Ağız Ø 102 – 315 mm, yalıtımlı ya da yalıtımsız"},
    };
    const double w = (kIcGenislik - 8) / 2;
    double satirY = y;
    for (int i = 0; i < 6; ++i) {
        const double x = kKenar + (i % 2) * (w + 8);
        if (i % 2 == 0 && i > 0)
            satirY += 39;
        const Parca& pa = parcalar[i];
        p.fillRect(R(x, satirY, w, 34), kAcikZemin);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        pa.ciz(p, R(x + 2, satirY + 3, 36, 26));
        p.restore();
        double yy = satirY + 3 + Paragraf(p, x + 40, satirY + 3, w - 42, U(pa.ad), Yazi(3.5, true), kKoyu) + 1;
        yy += Paragraf(p, x + 40, yy, w - 42, U(pa.aciklama), Yazi(2.8), kYazi) + 1;
        Paragraf(p, x + 40, yy, w - 42, U(pa.olcu), Yazi(2.8, true), kIkincil);
        p.fillRect(R(x, satirY + 34 - 0.6, w, 0.6), kSari);
    }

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
    for (const std::string& c : orva::CapSerisi("1")) {
        const int d = std::stoi(c);
        int kanallar = 0;
        for (const orva::Urun& u : orva::UrunTablosu) {
            const std::vector<int> seri = Caplar(u);
            kanallar += std::count(seri.begin(), seri.end(), d) > 0;
        }
        tablo.push_back({QString::number(d), QString::number(d <= 203 ? 100 : d <= 406 ? 150 : 200),
                         d <= 315 ? QStringLiteral("0,5") : QStringLiteral("0,6"),
                         QStringLiteral("%1 / %2").arg(kanallar).arg(orva::kUrunSayisi)});
    }
    Tablo(p, kKenar, y, {36, 42, 42, 60}, tablo, 2.8, true);
}

// One document: the rows of the catalogue table that name it.
struct Belge {
    QString yol;                             // "pdf/zedazir.pdf"
    std::vector<const orva::Urun*> urunler;  // empty for the accessory sheets
    QString dugme;                           // the first row's button
};

std::vector<Belge> Belgeler()
{
    std::vector<Belge> belgeler;
    for (const katalog::KatalogSatiri& s : katalog::KatalogTablosu) {
        const QString yol = QString::fromUtf16(s.Yol);
        auto b = std::find_if(belgeler.begin(), belgeler.end(), [&](const Belge& x) { return x.yol == yol; });
        if (b == belgeler.end()) {
            belgeler.push_back({yol, {}, QString::fromLatin1(s.Dugme)});
            b = belgeler.end() - 1;
        }
        if (s.Ipucu)
            if (const orva::Urun* u = orva::UrunByAd(s.Ipucu))
                b->urunler.push_back(u);
    }
    return belgeler;
}

bool BelgeYaz(const QString& kok, const Belge& belge, QString& hata)
{
    const QString yol = QDir(kok).filePath(belge.yol);
    // Checked before the file exists: a sheet without its texts is not begun.
    for (const orva::Urun* u : belge.urunler) {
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
            auto g = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto& x) {
                return x.front()->UrunKatsayisi == u->UrunKatsayisi;
            });
            if (g == gruplar.end())
                gruplar.push_back({u});
            else
                g->push_back(u);
        }
        const int toplam = 1 + int(gruplar.size());
        UrunSayfasi(p, kok, belge.urunler, toplam);
        for (std::size_t i = 0; i < gruplar.size() && tamam; ++i) {
            yazici.newPage();
            GrafikSayfasi(p, gruplar[i], int(i) + 2, toplam, hata, tamam);
        }
    } else if (belge.dugme == QLatin1String("montaj")) {
        MontajSayfalari(yazici, p);
    } else if (belge.dugme == QLatin1String("connector")) {
        ConnectorSayfalari(yazici, p);
    } else {
        hata = QStringLiteral("no sheet for the catalogue entry \"%1\"").arg(belge.dugme);
        tamam = false;
    }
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
    for (const Belge& b : Belgeler())
        if (!BelgeYaz(kok, b, hata))
            return false;
    return true;
}

} // namespace varlik
