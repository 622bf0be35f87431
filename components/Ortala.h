#pragma once
// Centring a window on its screen, as both programs open.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window of the given size centred on the screen:
// halved toward zero, never above or left of the screen's corner.
QPoint OrtaKose(const QRect& ekran, const QSize& pencere);

// Moves the window there on its screen (the primary one before it has one).
void Ortala(QWidget& pencere);
