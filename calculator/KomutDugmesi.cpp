#include "KomutDugmesi.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

KomutDugmesi::KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yuz_(yuz), basili_(basili)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void KomutDugmesi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), isDown() ? basili_ : yuz_);
    if (hasFocus()) {
        // A dotted line inside the face shows where the space bar acts.
        QPen kalem(QColor(255, 255, 255, 200));
        kalem.setStyle(Qt::DotLine);
        p.setPen(kalem);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
