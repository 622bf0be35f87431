#pragma once
// A flexible duct drawn in perspective: a tube around a gently bent centre
// line, its near end open towards the viewer, its radius shrinking with the
// distance. The surface is painted in thin bands across the tube, each band a
// polygon between two visible half-rings, filled with a gradient that carries
// the light across the tube; the corrugation and the helix come from the band's
// place within the ridge pitch.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace varlik {

// The centre line and the size of the tube in the picture. Positions along
// the tube are arc lengths s in pixels from the near end; "derinlik" (depth)
// counts the same distance in tube radii, so that ridges one radius apart
// shrink with the perspective.
class Boru {
public:
    Boru(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double yaricapYakin, double yaricapUzak,
         double basiklikYakin, double basiklikUzak);

    double uzunluk() const { return uzunluk_; }
    QPointF merkez(double s) const;
    QPointF teget(double s) const;  // unit, pointing away from the near end
    QPointF normal(double s) const; // unit, the teget turned towards the upper side
    double yaricap(double s) const;
    // Minor over major axis of a cross-section's ellipse.
    double basiklik(double s) const;

    double derinlik(double s) const;
    double sDerinlikten(double d) const;

    // A point of the surface at angle aci around the ring at s: 0 the upper
    // silhouette, pi/2 the side facing the viewer, pi the lower silhouette,
    // 3pi/2 the hidden back. olcek scales the radius (layers of the wall).
    QPointF nokta(double s, double aci, double olcek = 1.0) const;

private:
    struct Ornek {
        double s;
        QPointF m;
        QPointF t;
        double d;
    };
    Ornek ornek(double s) const;

    std::vector<Ornek> ornekler_;
    double uzunluk_ = 0;
    double rYakin_, rUzak_, eYakin_, eUzak_;
};

// How a wall looks: its colour, how it takes the light and how it is ridged.
struct Malzeme {
    QColor renk;                   // diffuse colour
    QColor yansima{255, 255, 255}; // tint of the reflected studio
    double metal = 0;              // share of the mirrored studio in the colour
    double parlama = 0.3;          // strength of the highlight
    double sertlik = 30;           // its sharpness
    double ortam = 0.35;           // light in the shadow

    double adim = 0.3; // ridge pitch in radii
    double sirt = 0.5; // slope of the ridges
    enum class Profil { Dalga, Kivrim, KalinHelis, Kirisik } profil = Profil::Dalga;
    bool helis = true;     // ridges wound as a helix rather than rings
    double kirisiklik = 0; // irregular creases of a loose foil jacket

    double opaklik = 1; // below 1: a translucent film
    // A second material over part of each pitch (bands wound along the helix).
    bool bantli = false;
    QColor bantRenk;
    double bantPayi = 0;

    QColor icRenk{70, 70, 70}; // the inside seen through the open end
};

// A visible wire or a rigid helix wound along the wall.
struct Tel {
    QColor renk;
    double kalinlik = 0.04; // in radii
    double parlama = 0.6;
    bool arkasiGorunur = false;     // seen through a translucent wall
    QColor arkaRenk{230, 230, 230}; // the wall's colour over the far half
};

class Cizer {
public:
    Cizer(QPainter& p, const Boru& boru) : p_(p), b_(boru) {}

    // The outside of a layer from sBas to sSon; olcek is its radius.
    void disYuzey(const Malzeme& m, double sBas, double sSon, double olcek = 1.0);
    // The inside seen through the open end at sBas, clipped to that end.
    void icYuzey(const Malzeme& m, double sBas, double olcek = 1.0, bool delikli = false);
    // The helix: back half (seen through a translucent film) or front half.
    void tel(const Tel& tel, const Malzeme& m, double sBas, double sSon, double olcek, bool on);
    // The cut rim of a layer at s.
    void kenar(double s, double olcek, const QColor& renk, double kalinlik);
    // Fibres of the insulation on the band from sBas to sSon and on the cut face at sBas
    // between the radii icOlcek and olcek.
    void yalitim(double sBas, double sSon, double olcek, double icOlcek, std::uint32_t tohum);
    // Perforation holes on the outside of a layer from sBas to sSon.
    void delikler(double sBas, double sSon, double olcek);

    // The outline of a layer from sBas to sSon, near end open.
    QPainterPath siluet(double sBas, double sSon, double olcek) const;
    QPainterPath elips(double s, double olcek) const;

private:
    // The colour of the wall at angle aci (0..pi) and ridge phase faz.
    QColor ton(const Malzeme& m, double aci, double faz, double kirisik, bool ic) const;
    double egim(const Malzeme& m, double faz) const;

    QPainter& p_;
    const Boru& b_;
};

// A soft shadow on the floor under the tube.
void ZeminGolgesi(QPainter& p, const Boru& boru, QSize boyut);

// A deterministic pseudo-random sequence, the same on every platform.
class Zar {
public:
    explicit Zar(std::uint32_t tohum) : d_(tohum * 2654435761u + 1u) {}
    double operator()()
    {
        d_ ^= d_ << 13;
        d_ ^= d_ >> 17;
        d_ ^= d_ << 5;
        return double(d_) / 4294967296.0;
    }

private:
    std::uint32_t d_;
};

} // namespace varlik
