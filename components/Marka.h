#pragma once
// The family's colours, the same in the windows, the printed report and the
// data sheets: the dark blue-grey ground of the windows' panels and the golden
// yellow of the table headers and accents. Header only, so that the asset
// generator, which has no widgets, uses the same values.

#include <QBrush>
#include <QColor>

namespace bilesen {

namespace marka {

inline const QColor kKoyu(33, 44, 53);
inline const QColor kSari(255, 203, 5);

// The family's mark, a corrugated duct seen from its open end: its silver
// from top to bottom, its ridges, the rim of its open end and the two ends of
// its dark inside.
inline QLinearGradient GumusBoru(const QPointF& ust, const QPointF& alt)
{
    QLinearGradient g(ust, alt);
    g.setColorAt(0.0, QColor(150, 162, 172));
    g.setColorAt(0.25, QColor(248, 250, 252));
    g.setColorAt(0.6, QColor(176, 188, 197));
    g.setColorAt(1.0, QColor(96, 110, 121));
    return g;
}
inline const QColor kBoruSirti(92, 104, 114);
inline const QColor kBoruAgzi(226, 232, 237);
inline const QColor kBoruIciKoyu(6, 8, 10);
inline const QColor kBoruIciAcik(70, 82, 92);

} // namespace marka

} // namespace bilesen
