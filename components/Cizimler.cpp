#include "components/Cizimler.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>

namespace bilesen {

namespace cizim {

namespace {

QFont Yazi(const QStringList& aileler, double px, bool kalin)
{
    QFont f;
    f.setFamilies(aileler);
    f.setPixelSize(qRound(px));
    f.setBold(kalin);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

} // namespace

QFont Sans(double px, bool kalin)
{
    return Yazi({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("Tahoma")},
                px, kalin);
}

QFont DarSans(double px, bool kalin)
{
    return Yazi({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("Tahoma")},
                px, kalin);
}

QFont Sigdir(QFont (*yazi)(double px, bool kalin), const QString& metin, int enBuyuk, double genislik)
{
    // Text width grows about linearly with the pixel size: start from the
    // size that the largest one's width suggests, then step down while it is
    // still too wide. Each size tried loads a font, which is what start-up
    // pays for.
    QFont f = yazi(enBuyuk, true);
    const double enBuyukGenislik = QFontMetricsF(f).horizontalAdvance(metin);
    if (enBuyukGenislik <= genislik)
        return f;
    int px = std::min(enBuyuk - 1, static_cast<int>(enBuyuk * genislik / enBuyukGenislik));
    // Hinting is not quite linear: the next size up may still fit.
    while (px + 1 < enBuyuk && QFontMetricsF(yazi(px + 1, true)).horizontalAdvance(metin) <= genislik)
        ++px;
    for (; px > 7; --px) {
        f = yazi(px, true);
        if (QFontMetricsF(f).horizontalAdvance(metin) <= genislik)
            return f;
    }
    return yazi(7, true);
}

QImage Tuval(int w, int h, const QColor& dolgu)
{
    QImage im(w, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(dolgu);
    return im;
}

QImage OlcekliTuval(int w, int h, double pikselOrani, const QColor& dolgu)
{
    if (!(pikselOrani > 1.0) || pikselOrani > 8.0)
        return Tuval(w, h, dolgu);
    QImage im = Tuval(int(std::ceil(w * pikselOrani)), int(std::ceil(h * pikselOrani)), dolgu);
    im.setDevicePixelRatio(pikselOrani);
    return im;
}

void GolgeliYaz(QPainter& p, const QRectF& kutu, int hiza, const QString& metin, const QColor& renk,
                const QColor& golge)
{
    p.setPen(golge);
    p.drawText(kutu.translated(0, 1), hiza, metin);
    p.setPen(renk);
    p.drawText(kutu, hiza, metin);
}

} // namespace cizim

} // namespace bilesen
