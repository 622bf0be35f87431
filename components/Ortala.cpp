/*
 * Picks the screen under the pointer, else the primary one, and moves a window to the centre of
 * its free area; with no screen at all the window stays where it is.
 */
#include "components/Ortala.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace bilesen {

QPoint OrtaKose(const QRect& ekran, const QSize& pencere)
{
    // A 2000-wide window on a 1920-wide area gives max(0, -40) = 0, so it starts at the area's
    // left edge.
    return {ekran.x() + std::max(0, (ekran.width() - pencere.width()) / 2),
            ekran.y() + std::max(0, (ekran.height() - pencere.height()) / 2)};
}

QScreen* AcilisEkrani()
{
    if (QScreen* imlecte = QGuiApplication::screenAt(QCursor::pos()))
        return imlecte;
    return QGuiApplication::primaryScreen();
}

void Ortala(QWidget& pencere)
{
    const QScreen* ekran = AcilisEkrani();
    if (ekran == nullptr)
        return;
    pencere.move(OrtaKose(ekran->availableGeometry(), pencere.size()));
}

} // namespace bilesen
