#include "calculator/Rapor.h"

#include "calculator/KurulumPenceresi.h"
#include "calculator/Metinler.h"
#include "components/Utf8.h"
#include "engine/HesapMotoru.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace hesap {

namespace {

// --- Where everything stands on the band, mm (x, y, width, height) ---

const QRectF kBaslik(9.3, 1.3, 176.2, 8.7);
const QRectF kGirdilerBasligi(9.3, 11.6, 176.2, 6.1);
const QRectF kSonucBasligi(9.3, 48.9, 176.2, 6.1);
const QRectF kDegerlendirmeBasligi(9.3, 116.4, 176.2, 6.1);
const QRectF kSutunBasliklari[3] = {
    {66.1, 55.0, 39.4, 5.3},
    {105.8, 55.0, 39.7, 5.3},
    {145.5, 55.0, 39.7, 5.3},
};

// Inputs table: caption and value cell of each row, framed all round.
constexpr double kGirdiY[4] = {19.6, 25.7, 31.8, 37.8};
constexpr double kGirdiBaslikX = 9.3, kGirdiBaslikW = 56.9;
constexpr double kGirdiDegerX = 65.6, kGirdiDegerW = 39.4;
constexpr double kGirdiH = 6.6;

const QRectF kResim(118.3, 19.1, 66.4, 31.2);

// Results table.
constexpr double kSatirY[9] = {60.3, 66.1, 72.0, 77.8, 83.6, 89.4, 95.2, 101.1, 106.9};
constexpr double kSatirH = 5.8;
constexpr double kSatirBaslikX = 9.3, kSatirBaslikW = 56.9;
constexpr double kSutunX[3] = {66.1, 105.8, 145.5};
constexpr double kSutunW = 39.7;
constexpr double kDarSutunW = 39.4; // the first two cells of the first value column
constexpr int kKaybiSatiri = 5;     // pressure loss per metre, filled silver

// Fitting pictograms at the left end of the captions of rows 6 to 9.
constexpr double kPiktogramX = 9.5;
constexpr double kPiktogramY[4] = {89.4, 95.2, 101.3, 107.2};
constexpr double kPiktogramW = 5.0, kPiktogramH = 4.8;

const QRectF kNotKutusu(9.3, 123.6, 176.2, 32.3);

// Added to the page without moving anything on it: the product's caption at
// the right end of the inputs heading, over the picture; the footer at the
// foot of the band, date left, version right.
const QRectF kUrunYeri = kGirdilerBasligi;
const QRectF kDipnot(9.3, 271.0, 176.2, 5.0);
// The installed conditions' two lines, under the assessment box.
const QRectF kKurulumSatiri(9.3, 158.0, 176.2, 5.0);
const QRectF kSikismaSatiri(9.3, 163.0, 176.2, 5.0);

// --- Look ---

const QColor kGumus(192, 192, 192);
const QColor kNotZemini(249, 249, 249);
constexpr double kInceCizgi = 0.2;             // frame of a cell, mm
constexpr double kKalinCizgi = 2 * kInceCizgi; // rule under a heading

enum class Hiza { Sol, Sag, Orta };

enum Kenar : unsigned { Ust = 1, Sol = 2, Sag = 4, Alt = 8, Hepsi = Ust | Sol | Sag | Alt };

using bilesen::U;

// One line of text in its box: aligned, centred vertically, in one of the
// report's fonts. A text wider than its box is narrowed to fit rather than
// losing its leading digits.
void YaziYaz(QPainter& p, const QRectF& kutu, const QString& metin, RaporYazisi yazi, Hiza hiza)
{
    if (metin.isEmpty())
        return;
    const QFont font = RaporFontu(yazi);
    const QFontMetricsF olcu(font, p.device());
    const double dogal = olcu.horizontalAdvance(metin) * kYaziBirimiMm;
    const double yer = kutu.width() - 2 * kYaziDolgusu;
    const double daralt = dogal > yer ? yer / dogal : 1.0;
    const double genislik = dogal * daralt;
    double x = 0;
    switch (hiza) {
    case Hiza::Sol: x = kutu.left() + kYaziDolgusu; break;
    case Hiza::Sag: x = kutu.right() - kYaziDolgusu - genislik; break;
    case Hiza::Orta: x = kutu.center().x() - genislik / 2; break;
    }
    // Centred on its capitals: the middle of the cap height on the middle of the box.
    const double taban = kutu.center().y() + olcu.capHeight() * kYaziBirimiMm / 2;

    p.save();
    p.translate(x, taban);
    p.scale(kYaziBirimiMm * daralt, kYaziBirimiMm);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(0, 0), metin);
    p.restore();
}

void Cizgi(QPainter& p, const QPointF& a, const QPointF& b, const QColor& renk, double kalinlik)
{
    p.setPen(QPen(renk, kalinlik, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(a, b);
}

// A table cell: its fill, its text, then the silver frame on the sides asked
// for. A later cell paints over an earlier one where they overlap (the cells
// of the inputs table do, by half a millimetre), so that neighbours show one
// line between them, not two.
void Hucre(QPainter& p, const QRectF& kutu, const QString& metin, Hiza hiza, unsigned kenarlar,
           const QColor& zemin = Qt::white)
{
    p.fillRect(kutu, zemin);
    YaziYaz(p, kutu, metin, RaporYazisi::Metin, hiza);
    if (kenarlar & Ust)
        Cizgi(p, kutu.topLeft(), kutu.topRight(), kGumus, kInceCizgi);
    if (kenarlar & Sol)
        Cizgi(p, kutu.topLeft(), kutu.bottomLeft(), kGumus, kInceCizgi);
    if (kenarlar & Sag)
        Cizgi(p, kutu.topRight(), kutu.bottomRight(), kGumus, kInceCizgi);
    if (kenarlar & Alt)
        Cizgi(p, kutu.bottomLeft(), kutu.bottomRight(), kGumus, kInceCizgi);
}

// A section heading: bold, left-aligned, a black rule of double width along
// its bottom edge, no fill (the product picture reaches into the results
// heading's box).
void Bolum(QPainter& p, const QRectF& kutu, const char* metin)
{
    YaziYaz(p, kutu, U(metin), RaporYazisi::Kalin, Hiza::Sol);
    Cizgi(p, kutu.bottomLeft(), kutu.bottomRight(), Qt::black, kKalinCizgi);
}

// The fitting pictograms as line drawings of a duct (two walls), drawn to
// fill their 5.0 x 4.8 mm box. The same four fittings as the window's
// pictograms (cizim::Piktogram), but drawn apart on purpose: the window's
// paths lie on whole-pixel centre lines of a 17 x 13 picture so that each
// wall is one crisp pixel, and run past its edges; these are proportioned
// for the millimetre box of a vector page, where no pixel grid exists.
// Scaling one into the other would blur the window's or distort the page's.
void Piktogram(QPainter& p, int parca, const QRectF& kutu)
{
    QPainterPath yol;
    switch (parca) {
    case 0: // 90 degree elbow: up from the bottom, a quarter turn, out to the right
        yol.moveTo(1.2, 4.8);
        yol.lineTo(1.2, 3.4);
        yol.arcTo(QRectF(1.2, 1.2, 4.4, 4.4), 180, -90);
        yol.lineTo(5.0, 1.2);
        break;
    case 1: // 45 degree elbow: in from the left, then up and away at 45 degrees
        yol.moveTo(0.0, 3.6);
        yol.lineTo(1.4, 3.6);
        yol.quadTo(2.3, 3.6, 2.9, 3.0);
        yol.lineTo(4.4, 1.5);
        break;
    case 2: // S piece: two parallel runs joined by a double bend
        yol.moveTo(0.0, 3.5);
        yol.lineTo(0.9, 3.5);
        yol.cubicTo(2.5, 3.5, 2.5, 1.3, 4.1, 1.3);
        yol.lineTo(5.0, 1.3);
        break;
    default: // U piece: down, a half turn, back up
        yol.moveTo(1.2, 0.0);
        yol.lineTo(1.2, 2.7);
        yol.arcTo(QRectF(1.2, 1.4, 2.6, 2.6), 180, 180);
        yol.lineTo(3.8, 0.0);
        break;
    }
    p.save();
    p.setClipRect(kutu, Qt::IntersectClip);
    p.translate(kutu.topLeft());
    p.scale(kutu.width() / 5.0, kutu.height() / 4.8);
    p.setBrush(Qt::NoBrush);
    // A wide black stroke hollowed out by a white one leaves the two walls.
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(yol);
    p.setPen(QPen(Qt::white, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(yol);
    p.restore();
}

// The assessment box: filled, word-wrapped from its top, cut at its bottom
// edge; it never grows. Lines that start below the box are not drawn at all.
void NotKutusu(QPainter& p, const QRectF& kutu, const QString& metin)
{
    p.save();
    p.fillRect(kutu, kNotZemini);
    p.setClipRect(kutu, Qt::IntersectClip);
    p.translate(kutu.left() + kNotDolgusu, kutu.top() + kNotDolgusu);
    p.scale(kYaziBirimiMm, kYaziBirimiMm);
    p.setPen(Qt::black);

    const QFont font = RaporFontu(RaporYazisi::Not);
    const double genislik = (kutu.width() - 2 * kNotDolgusu) / kYaziBirimiMm;
    const double alt = (kutu.height() - kNotDolgusu) / kYaziBirimiMm;
    QTextOption secenek(Qt::AlignLeft);
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QString duz = metin;
    duz.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    double y = 0;
    for (const QString& paragraf : duz.split(QLatin1Char('\n'))) {
        if (y >= alt)
            break;
        QTextLayout duzen(paragraf, font, p.device());
        duzen.setTextOption(secenek);
        duzen.beginLayout();
        for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
            satir.setLeadingIncluded(true);
            satir.setLineWidth(genislik);
            satir.setPosition(QPointF(0, y));
            y += satir.height();
        }
        duzen.endLayout();
        for (int i = 0; i < duzen.lineCount(); ++i) {
            const QTextLine satir = duzen.lineAt(i);
            if (satir.y() < alt)
                satir.draw(&p, QPointF(0, 0));
        }
    }
    p.restore();
}

QString Satir(const std::array<QString, 9>& sutun, int satir)
{
    return sutun[static_cast<std::size_t>(satir)];
}

} // namespace

// --- The values ---

RaporDegerleri RaporHazirla(const RaporKaynagi& k)
{
    using namespace orva;
    RaporDegerleri d;
    const QLatin1Char bosluk(' ');
    const QString girilmedi = U(metinler::kRaporGirilmedi);
    auto alan = [&](Alan a) { return U(k.deger.Metin(a)) + bosluk; };
    d.Sicaklik = alan(Alan::Sicaklik);
    d.Havadebisi = k.debiGirildi ? alan(Alan::HavaDebisi) : girilmedi;
    d.Havahizi = k.hizGirildi ? alan(Alan::HavaHizi) : girilmedi;
    d.KanlaCapi = k.capGirildi ? alan(Alan::KanalCapi) : girilmedi;

    auto hucre = [&](Sutun sutun, int satir) { return U(k.deger.HucreMetni(HucreAt(sutun, satir))); };
    auto sutun = [&](Sutun s, std::array<QString, 9>& hedef, bool dolu) {
        for (int satir = 1; satir <= orva::kSatirSayisi; ++satir)
            hedef[static_cast<std::size_t>(satir - 1)] =
                dolu ? bosluk + hucre(s, satir) + bosluk : QString(bosluk);
    };
    sutun(Sutun::Teorik, d.te, true);
    // A suitable column only when its row 5 shows a diameter's loss.
    sutun(Sutun::UygunAlt, d.Ua, !hucre(Sutun::UygunAlt, 5).isEmpty());
    sutun(Sutun::UygunUst, d.Uu, !hucre(Sutun::UygunUst, 5).isEmpty());

    if (k.kendiDegerlendirme) {
        d.QRMemo1 = k.degerlendirme;
    } else {
        QStringList satirlar;
        for (const std::string& satir : k.deger.sonuc)
            satirlar << U(satir);
        d.QRMemo1 = satirlar.join(QLatin1Char('\n'));
    }
    d.Image1 = k.resim;
    d.Urun = k.urunBasligi;
    if (k.zaman.isValid())
        d.Tarih = k.zaman.toString(QString::fromLatin1(metinler::kRaporTarihBicimi));
    if (!k.surum.isEmpty())
        d.Surum = U(metinler::kRaporSurumu).arg(k.surum);
    if (k.kurulum) {
        d.Kurulum = KuruluDurumMetni(metinler::kRaporKuruluDurum, k.kurulum->kosullar, k.ayirici);
        const char* const adlar[3] = {metinler::kRaporTeorik, metinler::kRaporUygunAlt,
                                      metinler::kRaporUygunUst};
        QStringList siniri;
        for (std::size_t s = 0; s < 3; ++s)
            if (const auto& pay = k.kurulum->sikismaSiniri[s])
                siniri << U(adlar[s]) + bosluk + U(SikismaSiniriMetni(*pay, k.ayirici));
        if (!siniri.isEmpty())
            d.SikismaSiniri = U(metinler::kRaporSikismaSiniri) + bosluk + siniri.join(QStringLiteral(" · "));
    }
    return d;
}

QByteArray RaporXmp(const QDateTime& olusturma)
{
    auto x = [](const char* metin) { return U(metin).toHtmlEscaped(); };
    const QString tarih = olusturma.toOffsetFromUtc(olusturma.offsetFromUtc()).toString(Qt::ISODate);
    const QString paket =
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\"\n"
                       " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                       " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                       " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
                       "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
                       "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt>"
                       "</dc:description>\n"
                       "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>\n"
                       "<dc:format>application/pdf</dc:format>\n"
                       "<xmp:CreateDate>%4</xmp:CreateDate>\n"
                       "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
                       "</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end=\"w\"?>")
            .arg(x(metinler::kRaporBasligi), x(metinler::kRaporKonusu), x(metinler::kRaporYazari), tarih);
    return paket.toUtf8();
}

// --- RaporSayfaDuzeni ---

QPageLayout RaporSayfaDuzeni::yerlesim() const
{
    QPageLayout yerlesim(QPageSize(kagit), yon,
                         QMarginsF(kenarBoslugu, kenarBoslugu, kenarBoslugu, kenarBoslugu),
                         QPageLayout::Millimeter);
    yerlesim.setMode(QPageLayout::FullPageMode);
    return yerlesim;
}

void RaporSayfaDuzeni::Uygula(QPrinter& yazici) const
{
    // The painter starts at the paper's corner and RaporuCiz steps in by the
    // margins itself: left to the printer, the margins are rounded to whole
    // points on the way to a PDF file.
    yazici.setPageLayout(yerlesim());
    yazici.setFullPage(true);
    yazici.setCopyCount(kopya);
    yazici.setDuplex(QPrinter::DuplexNone);
    yazici.setPaperSource(QPrinter::Auto);
    yazici.setColorMode(QPrinter::Color);
}

// --- Fonts ---

QFont RaporFontu(RaporYazisi yazi)
{
    QFont f(QStringLiteral("Futura Lt BT"));
    int punto = 12;
    switch (yazi) {
    case RaporYazisi::Metin: break;
    case RaporYazisi::Kalin: f.setBold(true); break;
    case RaporYazisi::Baslik:
        f.setFamily(QStringLiteral("Futura Bk BT"));
        f.setBold(true);
        punto = 16;
        break;
    case RaporYazisi::Not: punto = 10; break;
    case RaporYazisi::Dipnot: punto = 8; break;
    }
    f.setPixelSize(punto * 10);
    f.setStyleHint(QFont::SansSerif);
    // Outlines as designed: the page must measure the same on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// --- The page ---

void RaporuCiz(QPainter& p, const RaporDegerleri& d)
{
    p.save();
    QPaintDevice* cihaz = p.device();
    p.scale(cihaz->logicalDpiX() / 25.4, cihaz->logicalDpiY() / 25.4);
    // The band starts at the top-left corner of the margins: those of the
    // printer's page set-up, or the report's own on any other device.
    const double b = RaporSayfaDuzeni{}.kenarBoslugu;
    QMarginsF kenar(b, b, b, b);
    if (const auto* sayfa = dynamic_cast<const QPagedPaintDevice*>(cihaz))
        kenar = sayfa->pageLayout().margins(QPageLayout::Millimeter);
    p.translate(kenar.left(), kenar.top());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    YaziYaz(p, kBaslik, U(metinler::kRaporBasligi), RaporYazisi::Baslik, Hiza::Orta);

    // Inputs.
    Bolum(p, kGirdilerBasligi, metinler::kRaporGirdiler);
    YaziYaz(p, kUrunYeri, d.Urun, RaporYazisi::Not, Hiza::Sag);
    const QString* girdiler[4] = {&d.Sicaklik, &d.Havadebisi, &d.Havahizi, &d.KanlaCapi};
    for (int i = 0; i < 4; ++i) {
        Hucre(p, QRectF(kGirdiBaslikX, kGirdiY[i], kGirdiBaslikW, kGirdiH),
              U(metinler::kRaporGirdiBasliklari[i]), Hiza::Sol, Hepsi);
        Hucre(p, QRectF(kGirdiDegerX, kGirdiY[i], kGirdiDegerW, kGirdiH), *girdiler[i], Hiza::Sag, Hepsi);
    }

    if (!d.Image1.isNull())
        p.drawImage(kResim, d.Image1);

    // Results: a closed grid of nine rows.
    Bolum(p, kSonucBasligi, metinler::kRaporSonuc);
    const char* sutunBasliklari[3] = {metinler::kRaporTeorik, metinler::kRaporUygunAlt,
                                      metinler::kRaporUygunUst};
    for (int s = 0; s < 3; ++s)
        YaziYaz(p, kSutunBasliklari[s], U(sutunBasliklari[s]), RaporYazisi::Kalin, Hiza::Orta);
    const std::array<QString, 9>* sutunlar[3] = {&d.te, &d.Ua, &d.Uu};
    for (int r = 0; r < 9; ++r) {
        const unsigned alt = r == 8 ? Alt : 0u;
        const QColor zemin = r + 1 == kKaybiSatiri ? kGumus : QColor(Qt::white);
        Hucre(p, QRectF(kSatirBaslikX, kSatirY[r], kSatirBaslikW, kSatirH),
              U(metinler::kRaporSatirBasliklari[r]), Hiza::Sol, Ust | Sol | alt, zemin);
        for (int s = 0; s < 3; ++s) {
            const double w = s == 0 && r < 2 ? kDarSutunW : kSutunW;
            const unsigned sag = s == 2 ? Sag : 0u;
            Hucre(p, QRectF(kSutunX[s], kSatirY[r], w, kSatirH), Satir(*sutunlar[s], r), Hiza::Sag,
                  Ust | Sol | sag | alt, zemin);
        }
    }
    for (int i = 0; i < 4; ++i)
        Piktogram(p, i, QRectF(kPiktogramX, kPiktogramY[i], kPiktogramW, kPiktogramH));

    // Assessment.
    Bolum(p, kDegerlendirmeBasligi, metinler::kRaporDegerlendirme);
    NotKutusu(p, kNotKutusu, d.QRMemo1);

    // The installed conditions, in the free room under the assessment.
    YaziYaz(p, kKurulumSatiri, d.Kurulum, RaporYazisi::Not, Hiza::Sol);
    YaziYaz(p, kSikismaSatiri, d.SikismaSiniri, RaporYazisi::Not, Hiza::Sol);

    YaziYaz(p, kDipnot, d.Tarih, RaporYazisi::Dipnot, Hiza::Sol);
    YaziYaz(p, kDipnot, d.Surum, RaporYazisi::Dipnot, Hiza::Sag);

    p.restore();
}

} // namespace hesap
