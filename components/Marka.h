#pragma once
// The family's colours, the same in the windows, the printed report and the
// data sheets: the dark blue-grey ground of the windows' panels and the golden
// yellow of the table headers and accents. Header only, so that the asset
// generator, which has no widgets, uses the same values.

#include <QColor>

namespace marka {

inline const QColor kKoyu(33, 44, 53);
inline const QColor kSari(255, 203, 5);

} // namespace marka
