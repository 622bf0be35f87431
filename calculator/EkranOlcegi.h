#pragma once
// The window is drawn to a fixed design (842 x 650 units). On a small screen
// at a large scale (1366 x 768 at 125 or 150 %, 1920 x 1080 at 175 or 200 %)
// that many units do not fit: the bottom row of buttons would sit on or past
// the screen's edge. The calculator then runs at the largest scale, in
// quarter steps and not below 1, at which the window fits the free area of
// the screen; it never grows beyond the scale the desktop asks for.

#include <QSize>
#include <QSizeF>

namespace hesap {

// The pixel ratio to run at: `oran` (the desktop's) when a window of
// `pencere` units fits the free area `alan` (in device pixels) at it, else
// the largest quarter step from 1 up that fits (1 when none does).
double SigdiranOran(QSize pencere, QSizeF alan, double oran);

// After the application object is made: whether the window fits the primary
// screen at its scale; if not, the scale factor that makes it fit is put in
// the environment, for the application object that the caller makes anew,
// and true is returned. OlcekOrtaminiGeriAl then restores the environment as
// it was, so that the programs this one starts see the desktop's.
bool OlcegiSigdir(QSize pencere);
void OlcekOrtaminiGeriAl();

} // namespace hesap
