#include "components/SuiBaslik.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bilesen {

namespace sui {

namespace {

constexpr int kKoseYaricapi = 6;

// How far in from the side each of the top rows of a rounded corner starts.
std::vector<int> KoseGirintileri()
{
    std::vector<int> girinti(kKoseYaricapi);
    for (int i = 0; i < kKoseYaricapi; ++i) {
        const double dy = kKoseYaricapi - i - 0.5;
        const double dx = std::sqrt(double(kKoseYaricapi * kKoseYaricapi) - dy * dy);
        girinti[i] = int(std::lround(kKoseYaricapi - dx));
    }
    return girinti;
}

} // namespace

QRegion PencereBolgesi(const QSize& boyut)
{
    const int w = boyut.width();
    const int h = boyut.height();
    QRegion bolge(0, kKoseYaricapi, w, std::max(0, h - kKoseYaricapi));
    const std::vector<int> girinti = KoseGirintileri();
    for (int i = 0; i < kKoseYaricapi && i < h; ++i)
        bolge += QRect(girinti[i], i, std::max(0, w - 2 * girinti[i]), 1);
    return bolge;
}

// The frame line round a window of the given size, in window coordinates.
void CerceveCiz(QPainter& p, const QSize& boyut, const QColor& renk, bool yuvarlak)
{
    const int w = boyut.width();
    const int h = boyut.height();
    if (w <= 0 || h <= 0)
        return;
    int ust = 0;
    if (yuvarlak) {
        const std::vector<int> girinti = KoseGirintileri();
        ust = kKoseYaricapi;
        p.fillRect(girinti[0], 0, w - 2 * girinti[0], 1, renk);
        for (int i = 0; i < kKoseYaricapi; ++i) {
            // Each row's outermost pixel, joined to the row above by a step.
            const int onceki = i > 0 ? girinti[i - 1] : girinti[0];
            const int genislik = std::max(1, onceki - girinti[i]);
            p.fillRect(girinti[i], i, genislik, 1, renk);
            p.fillRect(w - girinti[i] - genislik, i, genislik, 1, renk);
        }
    } else {
        p.fillRect(0, 0, w, 1, renk);
    }
    p.fillRect(0, ust, 1, h - ust, renk);
    p.fillRect(w - 1, ust, 1, h - ust, renk);
    p.fillRect(0, h - 1, w, 1, renk);
}

BaslikOlculeri Olculer(int baslikYuksekligi)
{
    const int yukseklik = std::max(10, int(std::lround(baslikYuksekligi * 0.62)));
    return {(baslikYuksekligi - yukseklik) / 2, yukseklik + yukseklik / 5, yukseklik};
}

QFont BaslikYazitipi(int baslikYuksekligi)
{
    QFont yazitipi(QStringLiteral("Tahoma"));
    yazitipi.setStyleHint(QFont::SansSerif);
    yazitipi.setBold(true);
    yazitipi.setPixelSize(std::clamp(int(std::lround(baslikYuksekligi * 0.42)), 11, 18));
    return yazitipi;
}

} // namespace sui

} // namespace bilesen
