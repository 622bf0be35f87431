#pragma once
// The page kit of the data sheets: an A4 page measured in millimetres, the
// family's colours, the sheets' fonts and number texts, and the blocks every
// sheet is built from (paragraphs, bullet lists, section headings, tables and
// the frame with the band, the mark and the page number).

#include "components/Marka.h"
#include "components/Utf8.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace varlik::sayfa {

// The writer runs at 254 dpi: ten device units to the millimetre. Every
// position below is written in millimetres and scaled by M.
constexpr double M = 10;
constexpr int kCozunurluk = 254;
constexpr double kSayfaGenisligi = 210;
constexpr double kKenar = 15;
constexpr double kIcGenislik = kSayfaGenisligi - 2 * kKenar;

// The family's colours: the dark blue-grey of the catalogue's button panel
// and the yellow accent; text in near-black and grey.
inline const QColor kKoyu = bilesen::marka::kKoyu;
inline const QColor kSari = bilesen::marka::kSari;
inline const QColor kYazi(28, 32, 36);
inline const QColor kIkincil(84, 94, 104);
inline const QColor kCizgi(196, 202, 208);
inline const QColor kAcikZemin(238, 241, 244);

using bilesen::U;

inline QRectF R(double x, double y, double w, double h) { return QRectF(x * M, y * M, w * M, h * M); }
inline QPointF N(double x, double y) { return QPointF(x * M, y * M); }

QFont Yazi(double mm, bool kalin = false);

// A decimal number with the comma, to a fixed number of decimals.
QString Ondalik(double deger, int basamak);

// An airflow as the tables write it: one decimal below 100 m3/h, whole above.
QString Debi(double debi);

QString Sicaklik(int derece);

// Text wrapped into a column from (x, y); returns the height used, in mm.
double Paragraf(QPainter& p, double x, double y, double w, const QString& metin, const QFont& f,
                const QColor& renk, int hiza = Qt::AlignLeft);

// A bullet list; returns the height used.
double Maddeler(QPainter& p, double x, double y, double w, const QStringList& maddeler, double yazi = 3.1);

// A section heading with a yellow mark and a rule under it; returns its height.
double Bolum(QPainter& p, double x, double y, double w, const QString& baslik);

// A table: the first row a dark header, then rows shaded in turn; cells wrap.
// Returns the height used.
double Tablo(QPainter& p, double x, double y, const std::vector<double>& sutunlar,
             const std::vector<QStringList>& satirlar, double yazi = 3.0, bool ilkSutunKalin = true);

// The band across the top with the family's name and the page's kind, and the
// line at the foot with the maker and the page number.
void SayfaCercevesi(QPainter& p, const QString& tur, int sayfa, int toplam);

} // namespace varlik::sayfa
