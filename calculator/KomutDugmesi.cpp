#include "KomutDugmesi.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

KomutDugmesi::KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yuz_(yuz), basili_(basili)
{
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

KomutDugmesi::KomutDugmesi(const QPixmap& yuz, std::function<QPixmap()> basiliCiz, QWidget* ebeveyn)
    : KomutDugmesi(yuz, QPixmap(), ebeveyn)
{
    basiliCiz_ = std::move(basiliCiz);
}

void KomutDugmesi::paintEvent(QPaintEvent*)
{
    if (isDown() && basiliCiz_) {
        basili_ = basiliCiz_();
        basiliCiz_ = nullptr;
    }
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
