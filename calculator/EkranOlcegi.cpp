/*
 * Works out the pixel ratio at which a window of a given size fits the primary screen, and lowers
 * the Qt scale factor in the environment to reach it. It keeps the variable's earlier value so
 * that it can be put back later.
 */
#include "calculator/EkranOlcegi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace hesap {

namespace {

constexpr const char* kOlcekDegiskeni = "QT_SCALE_FACTOR";
// The variable as it was before OlcegiSigdir set it.
std::optional<QByteArray> eskiOlcek;
bool olcekDegisti = false;

} // namespace

double SigdiranOran(QSize pencere, QSizeF alan, double oran)
{
    // Empty sizes or a ratio that is not positive leave the desktop's ratio as it is.
    if (pencere.isEmpty() || alan.isEmpty() || !(oran > 0))
        return oran;
    const double sigan = std::min(alan.width() / pencere.width(), alan.height() / pencere.height());
    if (oran <= sigan)
        return oran;
    // For example, window 842 x 650, area 1366 x 728, ratio 1.5: sigan is min(1.62, 1.12), that is
    // 1.12, so the step is floor(4.48) / 4, which is 1.0.
    const double adim = std::max(1.0, std::floor(sigan * 4) / 4);
    return std::min(adim, oran);
}

bool OlcegiSigdir(QSize pencere)
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (ekran == nullptr)
        return false;
    const double oran = ekran->devicePixelRatio();
    const QSizeF alan = QSizeF(ekran->availableGeometry().size()) * oran;
    const double yeni = SigdiranOran(pencere, alan, oran);
    if (!(yeni < oran))
        return false;
    const bool vardi = qEnvironmentVariableIsSet(kOlcekDegiskeni);
    eskiOlcek = vardi ? std::optional<QByteArray>(qgetenv(kOlcekDegiskeni)) : std::nullopt;
    bool sayi = false;
    // A value that does not parse, or is not positive, counts as 1.
    double carpan = vardi ? qEnvironmentVariable(kOlcekDegiskeni).toDouble(&sayi) : 1.0;
    if (!sayi || !(carpan > 0))
        carpan = 1.0;
    // Scales any factor already set: with none, ratio 1.5 and target 1.0, the factor is 0.666667.
    qputenv(kOlcekDegiskeni, QByteArray::number(carpan * yeni / oran, 'g', 6));
    olcekDegisti = true;
    return true;
}

void OlcekOrtaminiGeriAl()
{
    // Acts only after OlcegiSigdir changed the variable, and once.
    if (!olcekDegisti)
        return;
    if (eskiOlcek)
        qputenv(kOlcekDegiskeni, *eskiOlcek);
    else
        qunsetenv(kOlcekDegiskeni);
    olcekDegisti = false;
}

} // namespace hesap
