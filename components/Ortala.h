#pragma once
// Centring a window on its screen, as both programs open.

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace bilesen {

// The top-left corner of a window of the given size centred on the screen:
// halved toward zero, never above or left of the screen's corner.
QPoint OrtaKose(const QRect& ekran, const QSize& pencere);

// The screen a window opens on: the one under the pointer, else the primary.
QScreen* AcilisEkrani();

// Moves the window to the centre of the free area of its opening screen (the
// desktop less its panels, so that a top panel never hides the title bar).
// Call it before the window is first shown: a window manager then maps the
// window once, where it was asked to, and Qt's idea of where the window
// stands is the real one. Moved from the show event instead, some managers
// (openbox) frame it before the move arrives, and popups, drags and pointer
// checks are then measured from the wrong corner.
void Ortala(QWidget& pencere);

} // namespace bilesen
