/*
 * Draws one illustration per duct product and writes the illustrations out as JPEG files. Each
 * product name maps to a Gorunum assembled from Malzeme wall presets and Tel helix presets.
 * UrunResmi finds that look, paints a studio backdrop and hands the duct to Ciz, which builds a
 * Boru from the look and draws through a Cizer, far parts before near ones. It then writes the
 * product's name in the corner. UrunResimleriniYaz walks the product table, renders each picture
 * and saves it at the path from ResimYolu. It stops at the first product without a look or the
 * first folder or file that cannot be written.
 */
#include "tools/varlik/UrunResimleri.h"

#include "tools/varlik/Boru.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <vector>

namespace varlik {

namespace {

// --- Walls -------------------------------------------------------------------

// Multi-ply aluminium foil wound on a steel wire: bright, finely pleated.
Malzeme Aluminyum()
{
    // FolyoCeket, AluPvc and OnduleAlu start from a copy of this preset. A field changed here also
    // reaches them unless they set it again.
    Malzeme m;
    m.renk = QColor(204, 209, 214);
    m.metal = 0.72;
    m.parlama = 0.45;
    m.sertlik = 45;
    m.ortam = 0.3;
    m.adim = 0.17;
    m.sirt = 0.95;
    m.profil = Malzeme::Profil::Kivrim;
    m.icRenk = QColor(182, 188, 194);
    return m;
}

// The loose outer jacket of an insulated duct: soft, irregularly creased.
Malzeme FolyoCeket()
{
    // Starts from the foil wall, so the fields it leaves alone, such as ortam and icRenk, stay the
    // foil's values.
    Malzeme m = Aluminyum();
    m.renk = QColor(200, 205, 210);
    m.metal = 0.6;
    m.parlama = 0.3;
    m.sertlik = 25;
    m.adim = 0.34;
    m.sirt = 0.3;
    m.profil = Malzeme::Profil::Kirisik;
    m.helis = true;
    m.kirisiklik = 0.55;
    return m;
}

// Polyester film over a wire helix: creamy white, slightly see-through.
Malzeme Polyester()
{
    Malzeme m;
    m.renk = QColor(250, 247, 236);
    m.metal = 0.1;
    m.yansima = QColor(255, 250, 240);
    m.parlama = 0.22;
    m.sertlik = 16;
    m.ortam = 0.62;
    m.adim = 0.22;
    m.sirt = 0.55;
    m.profil = Malzeme::Profil::Dalga;
    m.opaklik = 0.62;
    m.icRenk = QColor(236, 231, 218);
    return m;
}

// Copies the film, makes it fully opaque and gives it the creased profile. Only the insulated
// polyester duct uses it, as its jacket.
Malzeme PolyesterCeket()
{
    Malzeme m = Polyester();
    m.renk = QColor(236, 234, 228);
    m.opaklik = 1;
    m.adim = 0.36;
    m.sirt = 0.28;
    m.profil = Malzeme::Profil::Kirisik;
    m.kirisiklik = 0.45;
    return m;
}

// Aluminium foil with a grey PVC strip wound along the helix.
Malzeme AluPvc()
{
    Malzeme m = Aluminyum();
    m.adim = 0.24;
    m.sirt = 0.75;
    // This is the only preset that turns bantli on. The strip's colour and bantPayi are set beside
    // it.
    m.bantli = true;
    m.bantRenk = QColor(104, 110, 117);
    m.bantPayi = 0.38;
    return m;
}

// Reinforced PVC: a thick rigid helix in a flexible wall.
Malzeme Pvc(QColor renk, double parlama, double sertlik)
{
    Malzeme m;
    m.renk = renk;
    m.metal = 0.08;
    m.parlama = parlama;
    m.sertlik = sertlik;
    m.ortam = 0.38;
    m.adim = 0.3;
    m.sirt = 0.85;
    m.profil = Malzeme::Profil::KalinHelis;
    // The inside is the wall colour scaled to 80% per channel and truncated. For example, (132,
    // 138, 144) gives (105, 110, 115).
    m.icRenk = QColor(int(renk.red() * 0.8), int(renk.green() * 0.8), int(renk.blue() * 0.8));
    return m;
}

Malzeme PvcCeket()
{
    // PvcCeket overrides the pitch and profile of the Pvc result but keeps its metal, ortam and
    // the darkened icRenk derived from the grey passed in.
    Malzeme m = Pvc(QColor(112, 118, 124), 0.25, 22);
    m.adim = 0.38;
    m.sirt = 0.3;
    m.profil = Malzeme::Profil::Kirisik;
    m.kirisiklik = 0.4;
    return m;
}

// Clear PVC with a light blue tint; the helix shows through.
Malzeme SeffafPvc()
{
    Malzeme m;
    m.renk = QColor(150, 196, 226);
    m.metal = 0.25;
    m.yansima = QColor(220, 238, 250);
    m.parlama = 0.75;
    m.sertlik = 70;
    m.ortam = 0.6;
    m.adim = 0.3;
    m.sirt = 0.5;
    m.profil = Malzeme::Profil::Dalga;
    // With opaklik below 1 this wall takes DuvarCiz's see-through branch. The look that uses it
    // also sets seffaf, so only a faint tint is drawn for the far side.
    m.opaklik = 0.22;
    m.icRenk = QColor(150, 196, 226);
    return m;
}

// Semi-rigid corrugated aluminium: deep regular rings, a hard shine.
Malzeme OnduleAlu()
{
    Malzeme m = Aluminyum();
    m.renk = QColor(206, 211, 216);
    m.metal = 0.82;
    m.parlama = 0.6;
    m.sertlik = 70;
    m.adim = 0.13;
    m.sirt = 1.15;
    m.profil = Malzeme::Profil::Dalga;
    m.helis = false;
    return m;
}

// The glass wool between an insulated duct's core and its jacket. Ciz draws it itself and no
// Gorunum uses it as a wall.
Malzeme CamYunu()
{
    Malzeme m;
    m.renk = QColor(236, 196, 98);
    m.parlama = 0.05;
    m.sertlik = 8;
    m.ortam = 0.5;
    m.adim = 0.2;
    m.sirt = 0.25;
    m.profil = Malzeme::Profil::Kirisik;
    m.helis = false;
    m.kirisiklik = 0.6;
    return m;
}

// --- Products ----------------------------------------------------------------

struct Gorunum {
    const char* ad;         // product name, as in the product table
    Malzeme duvar;          // the wall, or the inner core when insulated
    bool yalitimli = false; // a jacket over glass wool around the core
    Malzeme ceket;
    bool telli = false; // a helix seen on (or through) the wall
    Tel tel;
    bool delikli = false;   // perforated core (sound insulation)
    bool seffaf = false;    // clear wall: no dark inside
    bool yariEsnek = false; // semi-rigid: hardly bent
};

// Both Tel presets set arkasiGorunur. That flag is what lets DuvarCiz draw the far half of the
// helix through a see-through wall.
Tel CelikTel()
{
    Tel t;
    t.renk = QColor(118, 122, 128);
    t.kalinlik = 0.028;
    t.parlama = 0.7;
    t.arkasiGorunur = true;
    t.arkaRenk = QColor(236, 232, 220);
    return t;
}

Tel PvcHelis()
{
    Tel t;
    t.renk = QColor(238, 244, 250);
    t.kalinlik = 0.075;
    t.parlama = 0.8;
    t.arkasiGorunur = true;
    t.arkaRenk = QColor(190, 214, 232);
    return t;
}

std::vector<Gorunum> Gorunumler()
{
    std::vector<Gorunum> g;
    // ekle returns a reference into g, and the next push_back may reallocate the vector and leave
    // that reference dangling. So each block below finishes with x before the next ekle.
    auto ekle = [&](const char* ad) -> Gorunum& {
        g.push_back(Gorunum{});
        g.back().ad = ad;
        return g.back();
    };
    // Looks that need only a wall are set in one expression. The others use a block so that
    // several fields can be set on x.
    ekle("ZEDAZIR").duvar = Aluminyum();
    {
        Gorunum& x = ekle("VAZORAD-ARU");
        x.duvar = Aluminyum();
        x.yalitimli = true;
        x.ceket = FolyoCeket();
    }
    {
        Gorunum& x = ekle("DEZOZURE-VOR");
        x.duvar = Aluminyum();
        x.yalitimli = true;
        x.ceket = FolyoCeket();
        x.delikli = true;
    }
    {
        Gorunum& x = ekle("DODORUVO");
        x.duvar = Polyester();
        x.telli = true;
        x.tel = CelikTel();
    }
    {
        Gorunum& x = ekle("ZIROVIZ-EZOV");
        x.duvar = Polyester();
        x.yalitimli = true;
        x.ceket = PolyesterCeket();
        x.telli = true;
        x.tel = CelikTel();
    }
    ekle("DAVUVURAZ").duvar = AluPvc();
    ekle("DAREROR").duvar = Pvc(QColor(132, 138, 144), 0.35, 28);
    {
        Gorunum& x = ekle("VADURUZ-EVO");
        x.duvar = Pvc(QColor(132, 138, 144), 0.35, 28);
        x.yalitimli = true;
        x.ceket = PvcCeket();
    }
    {
        // The white and black ducts start from the Pvc preset and then adjust ortam after the
        // call, and for black also metal and icRenk, because Pvc takes only colour, shine and
        // hardness.
        Malzeme beyaz = Pvc(QColor(244, 245, 246), 0.4, 40);
        beyaz.ortam = 0.55;
        ekle("RIZODAVAD-EZERI").duvar = beyaz;
    }
    {
        Malzeme siyah = Pvc(QColor(30, 32, 35), 0.55, 45);
        siyah.ortam = 0.25;
        siyah.metal = 0.18;
        siyah.icRenk = QColor(40, 42, 45);
        ekle("ZUDEZERUZ-AZEVI").duvar = siyah;
    }
    {
        Gorunum& x = ekle("DOVAVUVAV-ERIDADIVORA");
        x.duvar = SeffafPvc();
        x.telli = true;
        x.tel = PvcHelis();
        x.seffaf = true;
    }
    {
        Gorunum& x = ekle("VOVOREZI");
        x.duvar = OnduleAlu();
        x.yariEsnek = true;
    }
    return g;
}

const Gorunum* GorunumBul(const orva::Urun& urun)
{
    // The looks are built once, on the first search, and kept for the program's life, so the
    // returned pointer stays valid.
    static const std::vector<Gorunum> gorunumler = Gorunumler();
    // The product name is decoded as UTF-8 and trimmed. Each look's name is read as Latin-1, which
    // gives the same text for names made only of plain ASCII letters and hyphens, as all of these
    // are.
    const QString ad = QString::fromUtf8(urun.Ad).trimmed();
    for (const Gorunum& g : gorunumler)
        if (ad == QLatin1String(g.ad))
            return &g;
    return nullptr;
}

// --- Drawing -----------------------------------------------------------------

void Studyo(QPainter& p)
{
    // A seamless paper sweep: a bright wall curving into a slightly darker floor.
    QLinearGradient g(0, 0, 0, kResimYukseklik);
    // The stops run from the top (0) to the bottom (kResimYukseklik, 500 px), and the colour
    // darkens from 45%, that is from 225 px down.
    g.setColorAt(0.0, QColor(252, 252, 253));
    g.setColorAt(0.45, QColor(243, 245, 247));
    g.setColorAt(0.75, QColor(230, 233, 236));
    g.setColorAt(1.0, QColor(218, 222, 226));
    p.fillRect(QRect(0, 0, kResimGenislik, kResimYukseklik), g);
    // A white highlight centred at (498.6, 150) px, 45% across and 30% down, with a 664.8 px
    // radius. It fades from alpha 120 at the centre to 0 at the edge and brightens the left and
    // middle over the gradient.
    QRadialGradient isik(QPointF(kResimGenislik * 0.45, kResimYukseklik * 0.3), kResimGenislik * 0.6);
    isik.setColorAt(0.0, QColor(255, 255, 255, 120));
    isik.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, kResimGenislik, kResimYukseklik), isik);
}

Boru Geometri(const Gorunum& g)
{
    // The same duct with different points. The semi-rigid one's y values stay between 190 and 300
    // and its fourth number is smaller. The flexible one's y values swing from 150 to 345.
    if (g.yariEsnek)
        return Boru(QPointF(250, 290), QPointF(520, 300), QPointF(780, 240), QPointF(1010, 190), 112, 64, 0.4,
                    0.3);
    return Boru(QPointF(255, 300), QPointF(500, 345), QPointF(760, 250), QPointF(1005, 150), 122, 64, 0.42,
                0.3);
}

// A wall from sBas to sSon. Through a film the far side shows first: the
// inside of the far wall (or, when clear, just its tint) and the far half of
// the helix.
void DuvarCiz(QPainter& p, Cizer& c, const Gorunum& g, const Malzeme& m, double sBas, double sSon,
              double olcek)
{
    // Only a see-through wall shows its far side. It must be painted before the near surface at
    // the end of this function, which lies over it.
    if (m.opaklik < 1) {
        if (g.seffaf) {
            QColor renk = m.renk;
            renk.setAlpha(46);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(renk);
            p.drawPath(c.siluet(sBas, sSon, olcek));
            p.restore();
        } else {
            // The far side is the same material made opaque and coloured with icRenk, drawn over
            // the same stretch as the near wall.
            Malzeme arka = m;
            arka.opaklik = 1;
            arka.renk = m.icRenk;
            c.disYuzey(arka, sBas, sSon, olcek);
        }
        // The far half of the helix comes next, still under the near surface. The caller draws the
        // near half last, on top.
        if (g.telli && g.tel.arkasiGorunur)
            c.tel(g.tel, m, sBas, sSon, olcek, false);
    }
    // Always runs, for opaque and see-through walls alike, so the near surface covers what was
    // drawn above.
    c.disYuzey(m, sBas, sSon, olcek);
}

// The open near end: the inside and the cut rim.
void UcCiz(Cizer& c, const Gorunum& g, const Malzeme& m, double olcek)
{
    if (g.seffaf) {
        // A clear wall: only its cut edge shows.
        c.kenar(0, olcek, QColor(120, 160, 190, 200), 2.5);
        c.kenar(0, olcek * 0.985, QColor(255, 255, 255, 200), 1.2);
        return;
    }
    // The inside at the open end goes first, with holes when the core is perforated. The two rims
    // then go on top: a lightened wall colour and a faint dark line at 98.5% of the scale.
    c.icYuzey(m, 0, olcek, g.delikli);
    c.kenar(0, olcek, m.renk.lighter(112), 3.0);
    c.kenar(0, olcek * 0.985, QColor(0, 0, 0, 70), 1.2);
}

void Ciz(QPainter& p, const Gorunum& g)
{
    // r0 is the radius at the open end. The insulated stretches below are measured in multiples of
    // it along the duct.
    const Boru b = Geometri(g);
    Cizer c(p, b);
    const double L = b.uzunluk();
    const double r0 = b.yaricap(0);

    // The floor shadow is painted before any part of the duct, so every part lies over it.
    ZeminGolgesi(p, b, QSize(kResimGenislik, kResimYukseklik));

    // A plain duct is drawn in this order: the wall, the open end, then the near helix on top.
    if (!g.yalitimli) {
        DuvarCiz(p, c, g, g.duvar, 0, L, 1.0);
        UcCiz(c, g, g.duvar, 1.0);
        if (g.telli)
            c.tel(g.tel, g.duvar, 0, L, 1.0, true);
        return;
    }

    // Insulated: the jacket is drawn back, the glass wool stands out of it,
    // and the inner core out of the wool; a perforated core further, to show
    // its holes.
    const double sCeket = (g.delikli ? 1.3 : 0.95) * r0;
    const double sYun = (g.delikli ? 0.8 : 0.5) * r0;
    const double yunOlcek = 0.93;
    const double cekirdek = 0.64;

    // Painter's order carries the depth: jacket, its cut end, wool, the core's shadow and finally
    // the core, each drawn over the ones before.
    c.disYuzey(g.ceket, sCeket, L, 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The ellipse at the jacket's cut is filled dark brown before its rim is drawn, so the wool
    // drawn next stands against it.
    p.setBrush(QColor(60, 52, 36));
    p.drawPath(c.elips(sCeket, 1.0));
    p.restore();
    c.kenar(sCeket, 1.0, g.ceket.renk.lighter(108), 2.5);

    // The wool runs from sYun to the jacket's cut at scale 0.93, a little inside the jacket's
    // scale of 1.0.
    c.disYuzey(CamYunu(), sYun, sCeket, yunOlcek);
    c.yalitim(sYun, sCeket, yunOlcek, cekirdek, 7);

    // The core's shadow on the wool around it.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps the shadow ring on the wool's end face. The pen is 0.09 r0 wide (9 px when r0
    // = 100) and drawn at 1.06 times the core's scale.
    p.setClipPath(c.elips(sYun, yunOlcek));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 62, 16, 90), r0 * 0.09));
    p.drawPath(c.elips(sYun, cekirdek * 1.06));
    p.restore();

    // The core is drawn last, at scale 0.64. Its holes and then the open end follow it, and the
    // near helix comes last of all.
    DuvarCiz(p, c, g, g.duvar, 0, sYun, cekirdek);
    if (g.delikli)
        c.delikler(0, sYun, cekirdek);
    UcCiz(c, g, g.duvar, cekirdek);
    if (g.telli)
        c.tel(g.tel, g.duvar, 0, sYun, cekirdek, true);
}

void AdYaz(QPainter& p, const QString& ad)
{
    QFont f;
    // The families are tried in order, so the label uses whichever of them the system has first.
    f.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(24);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(f);
    p.setPen(QColor(96, 104, 112));
    // The box spans 452–486 px down and 0–1080 px across, so the right-aligned name ends 28 px
    // from the right edge, near the bottom.
    const QRectF kutu(0, kResimYukseklik - 48, kResimGenislik - 28, 34);
    p.drawText(kutu, Qt::AlignRight | Qt::AlignVCenter, ad);
}

} // namespace

QImage UrunResmi(const orva::Urun& urun)
{
    // A product with no look gives the default QImage, which is null. UrunResimleriniYaz checks
    // for this.
    const Gorunum* g = GorunumBul(urun);
    if (!g)
        return {};
    // RGB32 has no alpha. Studyo fills every pixel first, so nothing of the uninitialised buffer
    // remains.
    QImage im(kResimGenislik, kResimYukseklik, QImage::Format_RGB32);
    QPainter p(&im);
    Studyo(p);
    Ciz(p, *g);
    AdYaz(p, QString::fromUtf8(urun.Ad).trimmed());
    // Ends painting before the image is returned by value, so every stroke is already in the
    // image.
    p.end();
    return im;
}

QString ResimYolu(const orva::Urun& urun)
{
    // Backslashes in the stored path become '/', so QDir::filePath and the file system on any
    // platform read it as folders.
    return QString::fromUtf8(urun.Resim).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool UrunResimleriniYaz(const QString& kok, QString& hata)
{
    const QDir dizin(kok);
    // Pictures written before a failure stay on disk. The function returns at the first error with
    // that error in hata.
    for (const orva::Urun& urun : orva::UrunTablosu) {
        const QString yol = dizin.filePath(ResimYolu(urun));
        const QImage im = UrunResmi(urun);
        if (im.isNull()) {
            hata = QStringLiteral("no picture for the product \"%1\"").arg(QString::fromUtf8(urun.Ad));
            return false;
        }
        // Creates every missing folder on the way to the file, for example kok/imaj. mkpath also
        // succeeds when the folder already exists.
        if (!QDir().mkpath(QFileInfo(yol).absolutePath())) {
            hata = QStringLiteral("cannot create the folder of %1").arg(yol);
            return false;
        }
        // The format is given explicitly, so the file's extension is not relied on. Quality 90 is
        // on Qt's 0–100 scale.
        QImageWriter yazici(yol, "jpg");
        yazici.setQuality(90);
        if (!yazici.write(im)) {
            hata = QStringLiteral("cannot write %1: %2").arg(yol, yazici.errorString());
            return false;
        }
    }
    return true;
}

} // namespace varlik
