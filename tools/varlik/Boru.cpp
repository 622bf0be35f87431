/*
 * Models a bent tube on a cubic Bezier centre line and paints it layer by layer. Boru samples the
 * curve once, storing arc length, tangent and a running depth measured in local radii. Every
 * drawing call maps a ridge phase to depth, depth to arc length through sDerinlikten, and arc
 * length plus a ring angle to a pixel through nokta. Cizer builds the surface from thin strip
 * polygons painted far to near, each filled with a gradient from ton, a lighting model that mixes
 * diffuse light, a highlight and a mirrored studio. ZeminGolgesi renders a separate blurred floor
 * shadow from the same Boru.
 */
#include "tools/varlik/Boru.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace varlik {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The curve is cut into this many chords; arc length is the sum of chord lengths, and every later
// lookup interpolates linearly between these 4001 samples.
constexpr int kOrnekSayisi = 4000;

// Cubic Bezier in Bernstein form: t = 0 gives p[0] and t = 1 gives p[3].
QPointF Bezier(const QPointF p[4], double t)
{
    const double u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Derivative of the curve; at t = 0 it is 3 * (p[1] - p[0]), so the start tangent points from p0
// towards p1.
QPointF BezierTurev(const QPointF p[4], double t)
{
    const double u = 1 - t;
    return 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
}

// A zero vector returns (1, 0) instead of dividing by zero, so a degenerate tangent such as p1 ==
// p0 at t = 0 still gives a usable direction.
QPointF Birim(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

double Kelepce(double x, double a, double b) { return std::min(std::max(x, a), b); }

// Smoothstep: 0 for x at or below a, 1 at or above b, with zero slope at both ends; x halfway
// between gives 0.5. Needs a != b.
double Yumusak(double a, double b, double x)
{
    const double t = Kelepce((x - a) / (b - a), 0, 1);
    return t * t * (3 - 2 * t);
}

// Fractional part that also wraps negatives: Kesir(-0.25) is 0.75, which keeps a ridge phase in
// 0..1 when egim steps below zero.
double Kesir(double x) { return x - std::floor(x); }

struct Yon {
    double n, v, t; // along the normal (up), towards the viewer, along the tube
};

// Unit length is needed so that Nokta of two results is the cosine of the angle between them.
Yon Olcekle(Yon a)
{
    const double l = std::sqrt(a.n * a.n + a.v * a.v + a.t * a.t);
    return {a.n / l, a.v / l, a.t / l};
}

double Nokta(Yon a, Yon b) { return a.n * b.n + a.v * b.v + a.t * b.t; }

// The studio: a big soft box above and in front, the grey floor below.
const Yon kIsik = Olcekle({0.6, 0.75, -0.3});

// Brightness of the environment seen along r, driven mostly by its upward component. Straight up
// (n = 1, v = 0) gives 0.36 + 0.26 + 0.45 = 1.07, the horizon dip being negligible, times 0.9,
// which is about 0.96; values above 1 are possible and are clipped later by Renk.
double Studyo(Yon r)
{
    const double yukari = r.n;
    double e = 0.36 + 0.26 * Yumusak(-0.55, -0.05, yukari) + 0.45 * Yumusak(0.1, 0.6, yukari);
    // The dark line where floor and wall meet, which gives metal its edge.
    e -= 0.22 * std::exp(-std::pow((yukari + 0.02) / 0.07, 2));
    // The reflected viewer side of the room is a little darker.
    e *= 0.9 + 0.1 * Kelepce(r.v, 0, 1);
    return e;
}

// Each channel is clamped to 0..1, so shading sums pushed over 1 by the highlight saturate instead
// of producing an invalid colour.
QColor Renk(double r, double g, double b, double a = 1)
{
    return QColor::fromRgbF(float(Kelepce(r, 0, 1)), float(Kelepce(g, 0, 1)), float(Kelepce(b, 0, 1)),
                            float(Kelepce(a, 0, 1)));
}

// Height of the wall over one ridge pitch, phase 0..1.
double Yukseklik(Malzeme::Profil profil, double f)
{
    // Every profile has period 1 in f, so wrapping the phase with Kesir leaves no seam between
    // pitches.
    const double a = 2 * kPi * f;
    switch (profil) {
    case Malzeme::Profil::Dalga: return std::sin(a);
    case Malzeme::Profil::Kivrim:
        // Foil pleats around the wire: a sharp crest, uneven flanks.
        return 0.6 * std::sin(a) + 0.28 * std::sin(2 * a + 0.7) + 0.12 * std::sin(3 * a + 1.9);
    case Malzeme::Profil::KalinHelis: {
        // A round raised helix over a slightly sagging wall.
        const double w = 0.3;
        // The crest fills the first 30% of the pitch and peaks at 1 at f = 0.15; the rest sags to
        // -0.15 at f = 0.65. Both pieces are 0 at f = 0, 0.3 and 1, so the profile is continuous.
        return f < w ? std::sin(kPi * f / w) : -0.15 * std::sin(kPi * (f - w) / (1 - w));
    }
    case Malzeme::Profil::Kirisik: return 0.7 * std::sin(a) + 0.3 * std::sin(3 * a + 0.4);
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

} // namespace

// The first sample has s = 0 because onceki starts at p0, which is also Bezier(p, 0).
Boru::Boru(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double yaricapYakin, double yaricapUzak,
           double basiklikYakin, double basiklikUzak)
    : rYakin_(yaricapYakin), rUzak_(yaricapUzak), eYakin_(basiklikYakin), eUzak_(basiklikUzak)
{
    const QPointF p[4] = {p0, p1, p2, p3};
    ornekler_.reserve(kOrnekSayisi + 1);
    double s = 0;
    QPointF onceki = p0;
    for (int i = 0; i <= kOrnekSayisi; ++i) {
        const double t = double(i) / kOrnekSayisi;
        const QPointF m = Bezier(p, t);
        s += std::hypot(m.x() - onceki.x(), m.y() - onceki.y());
        onceki = m;
        ornekler_.push_back({s, m, Birim(BezierTurev(p, t)), 0});
    }
    // uzunluk_ must be set before the depth loop, because yaricap divides by it to find the
    // fraction along the tube.
    uzunluk_ = s;
    // Depth in radii: the integral of ds / r(s).
    double d = 0;
    // Midpoint rule: each chord's length is divided by the radius at its middle. With a constant
    // radius of 50 px over 500 px the total depth is 10 radii; a shrinking radius makes far pixels
    // count for more depth.
    for (int i = 1; i <= kOrnekSayisi; ++i) {
        const double ds = ornekler_[i].s - ornekler_[i - 1].s;
        const double sOrta = 0.5 * (ornekler_[i].s + ornekler_[i - 1].s);
        d += ds / yaricap(sOrta);
        ornekler_[i].d = d;
    }
}

// Binary search works because s never decreases from sample to sample. The query is clamped first,
// so out-of-range s returns an end sample.
Boru::Ornek Boru::ornek(double s) const
{
    s = Kelepce(s, 0, uzunluk_);
    auto it = std::lower_bound(ornekler_.begin(), ornekler_.end(), s,
                               [](const Ornek& o, double x) { return o.s < x; });
    if (it == ornekler_.begin())
        return ornekler_.front();
    if (it == ornekler_.end())
        return ornekler_.back();
    const Ornek& b = *it;
    const Ornek& a = *(it - 1);
    // Two samples with equal s, from a zero-length chord, give k = 0 instead of a division by
    // zero.
    const double k = b.s > a.s ? (s - a.s) / (b.s - a.s) : 0;
    // The interpolated tangent is renormalised, since blending two unit vectors shortens them.
    return {s, a.m + (b.m - a.m) * k, Birim(a.t + (b.t - a.t) * k), a.d + (b.d - a.d) * k};
}

QPointF Boru::merkez(double s) const { return ornek(s).m; }
QPointF Boru::teget(double s) const { return ornek(s).t; }

// Rotates the tangent a quarter turn: in Qt's y-down coordinates a tangent (1, 0) gives (0, -1),
// which points up on screen.
QPointF Boru::normal(double s) const
{
    const QPointF t = teget(s);
    return QPointF(t.y(), -t.x());
}

// Radius varies linearly with the fraction of arc length, not of depth; a zero-length tube takes
// the near radius.
double Boru::yaricap(double s) const
{
    const double k = uzunluk_ > 0 ? Kelepce(s / uzunluk_, 0, 1) : 0;
    return rYakin_ + (rUzak_ - rYakin_) * k;
}

double Boru::basiklik(double s) const
{
    const double k = uzunluk_ > 0 ? Kelepce(s / uzunluk_, 0, 1) : 0;
    return eYakin_ + (eUzak_ - eYakin_) * k;
}

double Boru::derinlik(double s) const { return ornek(s).d; }

// Inverse of derinlik by binary search over the sample depths, which never decrease for positive
// radii. Depths past the far end return uzunluk_.
double Boru::sDerinlikten(double d) const
{
    if (d <= 0)
        return 0;
    auto it = std::lower_bound(ornekler_.begin(), ornekler_.end(), d,
                               [](const Ornek& o, double x) { return o.d < x; });
    if (it == ornekler_.end())
        return uzunluk_;
    if (it == ornekler_.begin())
        return 0;
    const Ornek& b = *it;
    const Ornek& a = *(it - 1);
    return a.s + (b.s - a.s) * (b.d > a.d ? (d - a.d) / (b.d - a.d) : 0);
}

// The cos term moves along the normal and the sin term along the tangent, flattened by basiklik.
// With r = 40 and basiklik 0.3, aci = pi/2 lands 12 px along the tangent from the centre; aci = 0
// and pi are the two silhouette points.
QPointF Boru::nokta(double s, double aci, double olcek) const
{
    const Ornek o = ornek(s);
    const QPointF n(o.t.y(), -o.t.x());
    const double r = yaricap(s) * olcek;
    return o.m + n * (r * std::cos(aci)) + o.t * (r * basiklik(s) * std::sin(aci));
}

// ---------------------------------------------------------------------------

double Cizer::egim(const Malzeme& m, double faz) const
{
    // Central difference of the profile height with step h; the Kesir calls let a phase near 0 or
    // 1 look across the pitch boundary.
    const double h = 1e-3;
    const double d = (Yukseklik(m.profil, Kesir(faz + h)) - Yukseklik(m.profil, Kesir(faz - h))) / (2 * h);
    // Converts the slope per pitch to a surface tilt scaled by sirt. For Dalga the derivative is 2
    // pi cos(2 pi f), so the result is sirt * cos(2 pi f): 0.5 at f = 0 when sirt is 0.5.
    return m.sirt * d / (2 * kPi);
}

QColor Cizer::ton(const Malzeme& m, double aci, double faz, double kirisik, bool ic) const
{
    // Inside the first bantPayi of each pitch the colour comes from a non-metal copy using
    // bantRenk; clearing bantli stops the recursion after one level.
    if (m.bantli && Kesir(faz) < m.bantPayi) {
        // The strip wound on the wall: the same ridge, another skin.
        Malzeme bant = m;
        bant.bantli = false;
        bant.renk = m.bantRenk;
        bant.metal = 0;
        bant.parlama = 0.25;
        bant.sertlik = 20;
        return ton(bant, aci, faz, kirisik, ic);
    }
    const double egimT = egim(m, faz) + kirisik;
    // The ring angle supplies the up and towards-viewer parts of the normal; the ridge slope tilts
    // it along the tube. At aci = pi/2 the normal is (0, 1, -slope), facing the viewer.
    const Yon n = Olcekle({std::cos(aci), std::sin(aci), -egimT});
    const Yon v{0, 1, 0};
    const double isik = std::max(0.0, Nokta(n, kIsik));
    const Yon yari = Olcekle({kIsik.n + v.n, kIsik.v + v.v, kIsik.t + v.t});
    const double parilti = m.parlama * std::pow(std::max(0.0, Nokta(n, yari)), m.sertlik);
    const double nv = Nokta(n, v);
    // Reflection of the view direction about the normal, 2(n.v)n - v; a normal equal to v reflects
    // straight back to v.
    const Yon yansiyan{2 * nv * n.n - v.n, 2 * nv * n.v - v.v, 2 * nv * n.t - v.t};
    const double studyo = Studyo(yansiyan);

    // The metal share takes its weight from the diffuse term: metal 1 leaves only the mirrored
    // studio and the highlight.
    const double mat = (m.ortam + (1 - m.ortam) * isik) * (1 - m.metal);
    const double ayna = studyo * m.metal;
    double r = m.renk.redF() * mat + m.renk.redF() * m.yansima.redF() * ayna * 1.25 + parilti;
    double g = m.renk.greenF() * mat + m.renk.greenF() * m.yansima.greenF() * ayna * 1.25 + parilti;
    double b = m.renk.blueF() * mat + m.renk.blueF() * m.yansima.blueF() * ayna * 1.25 + parilti;
    // The ic flag darkens every channel by 15%.
    if (ic) {
        r *= 0.85;
        g *= 0.85;
        b *= 0.85;
    }
    double a = 1;
    if (m.opaklik < 1) {
        // A film is seen more through at its middle than at its edges.
        const double kenar = std::pow(1 - std::abs(std::sin(aci)), 3);
        a = std::min(1.0, m.opaklik + (1 - m.opaklik) * kenar + parilti * 0.6);
    }
    return Renk(r, g, b, a);
}

void Cizer::disYuzey(const Malzeme& m, double sBas, double sSon, double olcek)
{
    const int kAci = 28;
    const int kBolum = 12;                   // bands per ridge pitch
    const double egik = m.helis ? 0.5 : 0.0; // a helix advances half a pitch over the front
    // Positions become ridge phases: depth in radii divided by the pitch, so one unit of f is one
    // ridge.
    const double fBas = b_.derinlik(sBas) / m.adim;
    const double fSon = b_.derinlik(sSon) / m.adim;
    const double df = 1.0 / kBolum;
    auto nokta = [&](double f, double aci) {
        // Phases are mapped to s and clamped to the layer's span, so bands past either end are
        // squashed onto the end ring rather than drawn beyond it.
        const double s = Kelepce(b_.sDerinlikten(f * m.adim), sBas, sSon);
        return b_.nokta(s, aci, olcek);
    };

    // A see-through film is painted on a layer of its own, each band replacing
    // what lies under it, so that where bands overlap the film is not doubled.
    const bool film = m.opaklik < 1;
    QImage katman;
    QPainter katmanCizeri;
    QPainter& p = film ? katmanCizeri : p_;
    if (film) {
        // The layer matches the device size and copies p_'s transform, so it is later drawn at 0,0
        // with p_'s transform reset to avoid transforming twice; Source mode makes each band
        // replace pixels instead of blending with them.
        katman = QImage(p_.device()->width(), p_.device()->height(), QImage::Format_ARGB32_Premultiplied);
        katman.fill(Qt::transparent);
        katmanCizeri.begin(&katman);
        katmanCizeri.setTransform(p_.transform());
        katmanCizeri.setCompositionMode(QPainter::CompositionMode_Source);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (!film) {
        // An underlay, so that no hairline shows between the bands.
        p.setBrush(ton(m, kPi / 2, 0.25, 0, false));
        p.drawPath(siluet(sBas, sSon, olcek));
    }

    // One extra band at each end, plus egik on the near side, because a slanted helix band
    // starting before fBas still reaches into the span on its far side.
    const int iBas = int(std::floor((fBas - egik) / df)) - 1;
    const int iSon = int(std::ceil(fSon / df)) + 1;
    // Far bands first, the near ones over them.
    for (int i = iSon; i >= iBas; --i) {
        const double fa = i * df;
        const double fb = fa + df;
        if (fb + egik <= fBas || fa >= fSon)
            continue;

        // Creases of a loose foil: slow random changes from band to band.
        double kirisik = 0;
        double kirAci = 0, kirFaz = 0;
        if (m.kirisiklik > 0) {
            // floor keeps negative indices consistent: i = -1 gives grup -1 and k = 2/3. For i =
            // 7, grup is 2 and k = 1/3, so the tilt is two thirds group 2's value and one third
            // group 3's, changing smoothly every three bands.
            const int grup = int(std::floor(i / 3.0));
            // Seeds depend only on the band index, so repeated renders give the same creases.
            Zar z(std::uint32_t(grup * 7919 + 17));
            Zar z2(std::uint32_t((grup + 1) * 7919 + 17));
            const double k = (i - 3 * grup) / 3.0;
            kirisik = m.kirisiklik * ((z() - 0.5) * (1 - k) + (z2() - 0.5) * k);
            Zar z3(std::uint32_t(i * 104729 + 5));
            kirAci = m.kirisiklik * (z3() - 0.5) * 0.8;
            kirFaz = z3() * 2 * kPi;
        }

        QPolygonF cokgen;
        // Near half-ring at fa forwards, then far half-ring backwards, forming one closed strip.
        cokgen.reserve(qsizetype{2} * (kAci + 1));
        for (int j = 0; j <= kAci; ++j) {
            const double aci = kPi * j / kAci;
            cokgen << nokta(fa + egik * aci / kPi, aci);
        }
        // The far edge reaches a little under the next band.
        const double fbOrt = std::min(fb + df * 0.6, fSon);
        for (int j = kAci; j >= 0; --j) {
            const double aci = kPi * j / kAci;
            cokgen << nokta(fbOrt + egik * aci / kPi, aci);
        }

        const double fOrta = fa + df / 2 + egik / 2;
        const double sOrta = Kelepce(b_.sDerinlikten(fOrta * m.adim), sBas, sSon);
        // The gradient runs from the upper to the lower silhouette at the band's middle. The stop
        // (1 - cos aci) / 2 follows the cos term in nokta: aci 0 maps to 0, pi/2 to 0.5 and pi to
        // 1.
        QLinearGradient gr(b_.nokta(sOrta, 0, olcek), b_.nokta(sOrta, kPi, olcek));
        for (int j = 0; j <= kAci; ++j) {
            const double aci = kPi * j / kAci;
            const double k = kirisik + kirAci * std::sin(2.3 * aci + kirFaz);
            // The whole band shares the ridge phase of its middle, so shading changes from band to
            // band, not along one band.
            gr.setColorAt((1 - std::cos(aci)) / 2, ton(m, aci, fa + df / 2, k, false));
        }
        p.setBrush(gr);
        p.drawPolygon(cokgen);
    }
    p.restore();
    if (film) {
        katmanCizeri.end();
        p_.save();
        p_.resetTransform();
        p_.drawImage(0, 0, katman);
        p_.restore();
    }
}

void Cizer::icYuzey(const Malzeme& m, double sBas, double olcek, bool delikli)
{
    const int kAci = 28;
    const int kBolum = 10;
    const double egik = m.helis ? 0.5 : 0.0;
    const double dBas = b_.derinlik(sBas);
    // The inside is drawn at most 3.5 radii deep, or to the far end of the tube if that is nearer.
    const double dSon = std::min(dBas + 3.5, b_.derinlik(b_.uzunluk()));
    const double df = 1.0 / kBolum;
    auto nokta = [&](double f, double aci) {
        const double s = Kelepce(b_.sDerinlikten(f * m.adim), sBas, b_.uzunluk());
        return b_.nokta(s, aci, olcek);
    };

    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    // Clipping to the end ellipse keeps the inner wall inside the opening; the fill at 8% of
    // icRenk is the dark backdrop behind the bands.
    p_.setClipPath(elips(sBas, olcek));
    p_.setPen(Qt::NoPen);
    p_.setBrush(Renk(m.icRenk.redF() * 0.08, m.icRenk.greenF() * 0.08, m.icRenk.blueF() * 0.08));
    p_.drawPath(elips(sBas, olcek));

    Malzeme ic = m;
    ic.renk = m.icRenk;
    ic.opaklik = 1;
    const double fBas = dBas / m.adim;
    const double fSon = dSon / m.adim;
    for (int i = int(std::ceil(fSon / df)); i >= int(std::floor((fBas - egik) / df)) - 1; --i) {
        const double fa = i * df;
        const double fb = fa + df;
        if (fb + egik <= fBas || fa >= fSon)
            continue;
        QPolygonF cokgen;
        // The back half of the ring: the helix goes on from the front half.
        for (int j = 0; j <= kAci; ++j) {
            // Angles pi..2pi give the back half of the ring. With a helix, egik * aci / pi runs
            // 0.5..1 here, continuing where the front half's 0..0.5 stops.
            const double aci = kPi + kPi * j / kAci;
            cokgen << nokta(fa + egik * aci / kPi, aci);
        }
        const double fbOrt = fb + df * 0.6;
        for (int j = kAci; j >= 0; --j) {
            const double aci = kPi + kPi * j / kAci;
            cokgen << nokta(fbOrt + egik * aci / kPi, aci);
        }
        // Deeper is darker: the light comes in through the open end only.
        const double derin = (fa * m.adim - dBas);
        // derin counts radii beyond the opening: 0 gives 1, one radius gives 0.12 + 0.88 * 0.33,
        // about 0.41, and deeper bands fall towards 0.12.
        const double sonum = 0.12 + 0.88 * std::exp(-derin / 0.9);
        // egik * 1.5 is the helix offset at aci = 3pi/2, the middle of the back half.
        const double sOrta =
            Kelepce(b_.sDerinlikten((fa + df / 2 + egik * 1.5) * m.adim), sBas, b_.uzunluk());
        QLinearGradient gr(b_.nokta(sOrta, 0, olcek), b_.nokta(sOrta, kPi, olcek));
        for (int j = 0; j <= kAci; ++j) {
            const double aci = kPi + kPi * j / kAci;
            // The inner wall faces the other way: light it as the outside half a turn on.
            QColor c = ton(ic, aci - kPi, fa + df / 2, 0, true);
            // The upper lip shades the back wall's top.
            const double golge = 0.55 + 0.45 * Yumusak(-0.9, 0.2, -std::cos(aci));
            c = Renk(c.redF() * sonum * golge, c.greenF() * sonum * golge, c.blueF() * sonum * golge);
            gr.setColorAt((1 - std::cos(aci)) / 2, c);
        }
        p_.setBrush(gr);
        p_.drawPolygon(cokgen);

        // Holes go on every fourth band, spaced 0.16 rad across the back half, away from its ends.
        if (delikli && i % 4 == 0) {
            // The holes of the perforated core, seen from inside.
            p_.setBrush(Renk(0, 0, 0, 0.55 * sonum));
            const double sD = b_.sDerinlikten((fa + df / 2) * m.adim);
            const double r = b_.yaricap(sD) * olcek;
            for (double aci = kPi + 0.12; aci < 2 * kPi - 0.1; aci += 0.16) {
                const QPointF q = nokta(fa + df / 2 + egik * aci / kPi, aci);
                const double yayik = 0.35 + 0.65 * std::abs(std::sin(aci));
                p_.drawEllipse(q, r * 0.014 * (0.4 + 0.6 * std::abs(std::cos(aci)) + 0.3),
                               r * 0.012 * yayik + 0.3);
            }
        }
    }
    p_.restore();
}

void Cizer::tel(const Tel& tel, const Malzeme& m, double sBas, double sSon, double olcek, bool on)
{
    // Each turn is drawn as two half-turns of 48 segments. on selects angles 0..pi, the front,
    // otherwise pi..2pi; with a helix the phase runs tur..tur+0.5 on the front and tur+0.5..tur+1
    // on the back.
    const int kParca = 48;
    const double egik = m.helis ? 0.5 : 0.0;
    const double fBas = b_.derinlik(sBas) / m.adim;
    const double fSon = b_.derinlik(sSon) / m.adim;
    const double aciBas = on ? 0 : kPi;

    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setBrush(Qt::NoBrush);
    // A flat (sirt 0), non-metal material, so egim is zero and only the ring angle shades the
    // wire.
    Malzeme telM;
    telM.renk = tel.renk;
    telM.metal = 0;
    telM.parlama = tel.parlama;
    telM.sertlik = 40;
    telM.ortam = 0.45;
    telM.sirt = 0;

    for (int tur = int(std::floor(fSon)); tur >= int(std::floor(fBas)) - 1; --tur) {
        // Half a turn as one stroke, its shading carried by a gradient across the tube.
        QPainterPath yol;
        bool ilk = true;
        for (int j = 0; j <= kParca; ++j) {
            const double a = aciBas + kPi * j / kParca;
            const double f = tur + egik * a / kPi;
            // Points outside the span are dropped, not clamped, so the wire stops at the layer's
            // ends.
            if (f < fBas || f > fSon)
                continue;
            const QPointF q = b_.nokta(b_.sDerinlikten(f * m.adim), a, olcek);
            if (ilk)
                yol.moveTo(q);
            else
                yol.lineTo(q);
            ilk = false;
        }
        // A path with fewer than two points has nothing to stroke.
        if (yol.elementCount() < 2)
            continue;
        // The gradient sits at the middle of the half-turn: phase offset 0.5 on the front, 1.5 on
        // the back.
        const double sOrta = b_.sDerinlikten((tur + egik * (aciBas / kPi + 0.5)) * m.adim);
        QLinearGradient gr(b_.nokta(sOrta, 0, olcek), b_.nokta(sOrta, kPi, olcek));
        for (int j = 0; j <= 16; ++j) {
            const double a = aciBas + kPi * j / 16;
            // The back half is shaded as an inside surface, 15% darker, then mixed 55% towards
            // arkaRenk.
            QColor c = on ? ton(telM, a, 0.25, 0, false) : ton(telM, a - kPi, 0.25, 0, true);
            if (!on) {
                // Seen through the wall: paled by it.
                const QColor arka = tel.arkaRenk;
                const double k = 0.55;
                c = QColor::fromRgbF(float(c.redF() * (1 - k) + arka.redF() * k),
                                     float(c.greenF() * (1 - k) + arka.greenF() * k),
                                     float(c.blueF() * (1 - k) + arka.blueF() * k));
            }
            gr.setColorAt((1 - std::cos(a)) / 2, c);
        }
        // Thickness is in radii at the local radius: kalinlik 0.04 at r = 50 and olcek 1 gives a 2
        // px stroke.
        const double kalin = tel.kalinlik * b_.yaricap(sOrta) * olcek;
        // Flat caps let consecutive half-turns meet end to end without round blobs.
        p_.setPen(QPen(QBrush(gr), kalin, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p_.drawPath(yol);

        if (on) {
            // A glint along the wire's near side.
            QPainterPath isilti;
            ilk = true;
            // Segments 4 to 32 of 48 cover aci pi/12 to 2pi/3; each point is pulled back along the
            // tube by 22% of the wire width.
            for (int j = 4; j <= kParca - 16; ++j) {
                const double a = kPi * j / kParca;
                const double f = tur + egik * a / kPi;
                if (f < fBas || f > fSon)
                    continue;
                const double s = b_.sDerinlikten(f * m.adim);
                const QPointF q = b_.nokta(s, a, olcek) - b_.teget(s) * (kalin * 0.22);
                if (ilk)
                    isilti.moveTo(q);
                else
                    isilti.lineTo(q);
                ilk = false;
            }
            // The glint's alpha scales with parlama: 0.6 gives 90 of 255.
            p_.setPen(QPen(QColor(255, 255, 255, int(150 * tel.parlama)), kalin * 0.3, Qt::SolidLine,
                           Qt::RoundCap));
            p_.drawPath(isilti);
        }
    }
    p_.restore();
}

void Cizer::kenar(double s, double olcek, const QColor& renk, double kalinlik)
{
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(renk, kalinlik));
    p_.drawPath(elips(s, olcek));
    p_.restore();
}

void Cizer::yalitim(double sBas, double sSon, double olcek, double icOlcek, std::uint32_t tohum)
{
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);

    // The cut face: lit glass wool, darker towards the core.
    const QPainterPath yuz = elips(sBas, olcek);
    const QPointF m = b_.merkez(sBas);
    const double r = b_.yaricap(sBas) * olcek;
    QRadialGradient gr(m, r);
    // Stops at icOlcek/olcek mark the core boundary on the face: icOlcek 0.6 with olcek 1 puts
    // them at 0.588 and 0.672, dark inside, light outside.
    gr.setColorAt(0.0, QColor(150, 112, 40));
    gr.setColorAt(icOlcek / olcek * 0.98, QColor(160, 122, 46));
    gr.setColorAt(icOlcek / olcek * 1.12, QColor(222, 182, 90));
    gr.setColorAt(0.8, QColor(240, 208, 118));
    gr.setColorAt(1.0, QColor(214, 174, 84));
    p_.setPen(Qt::NoPen);
    p_.setBrush(gr);
    p_.drawPath(yuz);

    // Fibres over the face and the exposed band.
    QPainterPath alan = yuz.united(siluet(sBas, sSon, olcek));
    p_.setClipPath(alan);
    Zar z(tohum);
    const QRectF kutu = alan.boundingRect();
    // About one fibre per 18 px² of the bounding box: a 300 by 200 box tries 3333 points, and
    // those outside the face and band are skipped.
    const int adet = int(kutu.width() * kutu.height() / 18);
    for (int i = 0; i < adet; ++i) {
        const QPointF q(kutu.left() + z() * kutu.width(), kutu.top() + z() * kutu.height());
        if (!alan.contains(q))
            continue;
        const double aci = z() * 2 * kPi;
        const double boy = 3 + z() * 9;
        const double kivrim = (z() - 0.5) * 6;
        const double secim = z();
        // Half the fibres are light, half dark, each with a random alpha of 0.18..0.43.
        QColor c = secim < 0.5 ? QColor(255, 236, 170) : QColor(168, 124, 40);
        c.setAlphaF(float(0.18 + 0.25 * z()));
        p_.setPen(QPen(c, 0.6 + z() * 0.9));
        QPainterPath lif;
        const QPointF yon(std::cos(aci), std::sin(aci));
        const QPointF dik(-yon.y(), yon.x());
        lif.moveTo(q);
        // The control point sits up to 3 px to the side of the midpoint, so each fibre bends
        // slightly.
        lif.quadTo(q + yon * (boy / 2) + dik * kivrim, q + yon * boy);
        p_.drawPath(lif);
    }
    p_.restore();
}

void Cizer::delikler(double sBas, double sSon, double olcek)
{
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(Qt::NoPen);
    const double dBas = b_.derinlik(sBas);
    const double dSon = b_.derinlik(sSon);
    const double adim = 0.08; // hole spacing in radii
    int sira = 0;
    // Rows are spaced 0.08 radii in depth; odd rows shift half an angular step, so holes are
    // staggered.
    for (double d = dBas + adim / 2; d < dSon - adim / 3; d += adim, ++sira) {
        // Dividing by olcek keeps the angular spacing the same on wider and narrower layers.
        const double aciAdim = adim / olcek;
        const double kay = (sira % 2) * aciAdim / 2;
        for (double aci = 0.08 + kay; aci < kPi - 0.05; aci += aciAdim) {
            QPolygonF delik;
            const double h = 0.022; // hole radius in radii
            // Each hole is a 10-gon laid out in depth and angle, of radius 0.022 radii, so
            // perspective and the ring's curve shape it.
            for (int k = 0; k < 10; ++k) {
                const double th = 2 * kPi * k / 10;
                delik << b_.nokta(b_.sDerinlikten(d + h * std::cos(th)), aci + h / olcek * std::sin(th),
                                  olcek);
            }
            // Holes are 0.35 opaque at the silhouettes and 0.7 where the wall faces the viewer.
            const double karanlik = 0.35 + 0.35 * std::sin(aci);
            p_.setBrush(Renk(0.1, 0.1, 0.11, karanlik));
            p_.drawPolygon(delik);
        }
    }
    p_.restore();
}

QPainterPath Cizer::siluet(double sBas, double sSon, double olcek) const
{
    // The outline runs along the upper edge, round the far end's front half-ring, back along the
    // lower edge, then round the near end's back half-ring.
    const int kAdim = 160;
    const int kAci = 32;
    QPainterPath yol;
    for (int i = 0; i <= kAdim; ++i) {
        const double s = sBas + (sSon - sBas) * i / kAdim;
        const QPointF q = b_.nokta(s, 0, olcek);
        if (i == 0)
            yol.moveTo(q);
        else
            yol.lineTo(q);
    }
    for (int j = 1; j <= kAci; ++j)
        yol.lineTo(b_.nokta(sSon, kPi * j / kAci, olcek));
    for (int i = kAdim; i >= 0; --i)
        yol.lineTo(b_.nokta(sBas + (sSon - sBas) * i / kAdim, kPi, olcek));
    // The loop stops short of 2pi because the path closes back to the first point.
    for (int j = 1; j < kAci; ++j)
        yol.lineTo(b_.nokta(sBas, kPi + kPi * j / kAci, olcek));
    yol.closeSubpath();
    return yol;
}

QPainterPath Cizer::elips(double s, double olcek) const
{
    // A closed 72-gon around the full ring at s.
    const int kAci = 72;
    QPainterPath yol;
    yol.moveTo(b_.nokta(s, 0, olcek));
    for (int j = 1; j < kAci; ++j)
        yol.lineTo(b_.nokta(s, 2 * kPi * j / kAci, olcek));
    yol.closeSubpath();
    return yol;
}

// ---------------------------------------------------------------------------

namespace {

// Three box blurs in a row come close to a Gaussian.
void Bulaniklastir(std::vector<float>& v, int w, int h, int r)
{
    // Sliding-window box blur: a horizontal pass into tmp, then a vertical pass back into v,
    // repeated three times. The running sum adds the entering sample and removes the leaving one,
    // so the cost does not depend on r; r = 3 averages 7 pixels. Edge pixels repeat beyond the
    // border.
    std::vector<float> tmp(v.size());
    for (int gecis = 0; gecis < 3; ++gecis) {
        for (int y = 0; y < h; ++y) {
            double toplam = 0;
            for (int x = -r; x <= r; ++x)
                toplam += v[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = float(toplam / (2 * r + 1));
                toplam += v[y * w + std::min(x + r + 1, w - 1)] - v[y * w + std::max(x - r, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            double toplam = 0;
            for (int y = -r; y <= r; ++y)
                toplam += tmp[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                v[y * w + x] = float(toplam / (2 * r + 1));
                toplam += tmp[std::min(y + r + 1, h - 1) * w + x] - tmp[std::max(y - r, 0) * w + x];
            }
        }
    }
}

} // namespace

// Two masks are built, a wide one blurred with radius 14 and a narrow one with radius 3 (half-size
// pixels), then combined into one semi-transparent image.
void ZeminGolgesi(QPainter& p, const Boru& boru, QSize boyut)
{
    // Drawn at half size: the shadow is soft anyway.
    const int w = boyut.width() / 2;
    const int h = boyut.height() / 2;
    auto katman = [&](double yayvan, double basik, double kayma, int yaricap) {
        QImage maske(w, h, QImage::Format_Grayscale8);
        maske.fill(0);
        QPainter mp(&maske);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::white);
        // Tube coordinates are full-size pixels; halving them places them on the half-size mask.
        mp.scale(0.5, 0.5);
        // An ellipse is stamped every 3 px along the lower silhouette (aci pi), shifted down by
        // kayma radii.
        for (double s = 0; s <= boru.uzunluk(); s += 3) {
            const double r = boru.yaricap(s);
            const QPointF alt = boru.nokta(s, kPi) + QPointF(0, r * kayma);
            mp.drawEllipse(alt, r * yayvan, r * basik);
        }
        mp.end();
        std::vector<float> v(size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            const uchar* satir = maske.constScanLine(y);
            for (int x = 0; x < w; ++x)
                v[size_t(y) * w + x] = satir[x] / 255.0f;
        }
        Bulaniklastir(v, w, h, yaricap);
        return v;
    };
    const std::vector<float> genis = katman(0.75, 0.16, 0.02, 14);
    const std::vector<float> dar = katman(0.45, 0.05, 0.0, 3);

    QImage golge(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* satir = reinterpret_cast<QRgb*>(golge.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Both masks at 1 give 0.34 + 0.45 = 0.79, so alpha is 201 and the colour (32, 33,
            // 36).
            const double a = std::min(1.0, 0.34 * genis[i] + 0.45 * dar[i]);
            const int ai = int(std::lround(a * 255));
            // The format is premultiplied, so colour is scaled by a; a * 46 never exceeds a * 255,
            // which keeps each channel within alpha.
            satir[x] =
                qRgba(int(std::lround(a * 40)), int(std::lround(a * 42)), int(std::lround(a * 46)), ai);
        }
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing the half-size image into the full rectangle scales it back up, with smooth
    // filtering.
    p.drawImage(QRectF(0, 0, boyut.width(), boyut.height()), golge);
    p.restore();
}

} // namespace varlik
