#include "calculator/SayiKisaltma.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

namespace hesap {

QString SayiKisalt(const QString& metin, double yer, const std::function<double(const QString&)>& genislik)
{
    if (genislik(metin) <= yer)
        return metin;
    static const QRegularExpression kUs(QStringLiteral("[eE][-+]?\\d+$"));
    const QRegularExpressionMatch us = kUs.match(metin);
    const qsizetype bas = us.hasMatch() && us.capturedStart() > 0 ? us.capturedStart() : metin.size();
    const QString govde = metin.left(bas);
    const QString kuyruk = QStringLiteral("\u2026") + metin.mid(bas);
    const bool isaretli = govde.startsWith(u'-') || govde.startsWith(u'+');
    const qsizetype enAz = std::min<qsizetype>(govde.size(), isaretli ? 2 : 1);
    // The longest head that fits, found by halving: a longer head is never
    // narrower, and a pasted text of many thousand digits must not be
    // measured once for every digit at every paint.
    qsizetype sigan = enAz;            // fits, or the least there is
    qsizetype sigmayan = govde.size(); // does not fit (the whole did not)
    while (sigmayan - sigan > 1) {
        const qsizetype n = sigan + (sigmayan - sigan) / 2;
        if (genislik(govde.left(n) + kuyruk) <= yer)
            sigan = n;
        else
            sigmayan = n;
    }
    return govde.left(sigan) + kuyruk;
}

QString SayiKisalt(const QString& metin, double yer, const QFontMetricsF& olcu)
{
    return SayiKisalt(metin, yer, [&olcu](const QString& s) { return olcu.horizontalAdvance(s); });
}

namespace {

// Where the line edit draws its text: its contents, less its text margins
// and the two pixels it keeps either side.
QRectF YaziAlani(const QLineEdit& satir)
{
    QStyleOptionFrame secenek;
    secenek.initFrom(&satir);
    secenek.lineWidth = satir.hasFrame() ? satir.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect icerik = satir.style()->subElementRect(QStyle::SE_LineEditContents, &secenek, &satir);
    return QRectF(icerik.marginsRemoved(satir.textMargins())).adjusted(2, 1, -2, -1);
}

// The shortened text, or null when the field shows its own.
QString Kisasi(const QLineEdit& satir)
{
    if (satir.hasFocus() || satir.text().isEmpty())
        return {};
    const QFontMetricsF olcu(satir.font());
    const double yer = YaziAlani(satir).width();
    if (olcu.horizontalAdvance(satir.text()) <= yer)
        return {};
    return SayiKisalt(satir.text(), yer, olcu);
}

} // namespace

bool KisaltilmisCiz(QLineEdit& satir)
{
    const QString kisa = Kisasi(satir);
    if (kisa.isNull())
        return false;
    QPainter p(&satir);
    const QPalette::ColorGroup grup = !satir.isEnabled()       ? QPalette::Disabled
                                      : satir.isActiveWindow() ? QPalette::Active
                                                               : QPalette::Inactive;
    p.fillRect(satir.rect(), satir.palette().brush(grup, QPalette::Base));
    p.setPen(satir.palette().color(grup, QPalette::Text));
    p.setFont(satir.font());
    p.drawText(YaziAlani(satir), Qt::AlignLeft | Qt::AlignVCenter, kisa);
    return true;
}

bool KisaltilmisIpucu(QLineEdit& satir, const QHelpEvent& olay)
{
    if (Kisasi(satir).isNull())
        return false;
    QToolTip::showText(olay.globalPos(), satir.text(), &satir);
    return true;
}

} // namespace hesap
