#pragma once
// How the calculator's fields, drop-down list and memo look: black on white in
// a black 1-pixel frame; disabled, grey on light grey in a grey frame; the
// selection in the skin's colours.

#include <QColor>
#include <QPalette>

class Tema;

namespace alan {

inline const QColor kZemin(Qt::white);
inline const QColor kYazi(Qt::black);
inline const QColor kPasifZemin(236, 236, 236);
inline const QColor kPasifYazi(128, 128, 128);
// The frame is drawn in the text's colour.

// p with the colours of a text area in every group: the face (Base), the text
// (Text), the frame (WindowText) and the selection. Its scroll bars keep
// theirs.
QPalette YaziPaleti(QPalette p, const Tema& tema);

// As YaziPaleti, and the button and background colours too (Button, Window,
// ButtonText): the drop-down list's button and list window are field-coloured.
QPalette Palet(QPalette p, const Tema& tema);

} // namespace alan
