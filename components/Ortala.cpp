#include "Ortala.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint OrtaKose(const QRect& ekran, const QSize& pencere)
{
    return {ekran.x() + std::max(0, (ekran.width() - pencere.width()) / 2),
            ekran.y() + std::max(0, (ekran.height() - pencere.height()) / 2)};
}

void Ortala(QWidget& pencere)
{
    const QScreen* ekran = pencere.screen() ? pencere.screen() : QGuiApplication::primaryScreen();
    if (ekran == nullptr)
        return;
    pencere.move(OrtaKose(ekran->geometry(), pencere.size()));
}
