#include "calculator/KomutDugmesi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace hesap {

KomutDugmesi::KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn)
    : QAbstractButton(ebeveyn), yuz_(yuz), basili_(basili)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

KomutDugmesi::KomutDugmesi(const QPixmap& yuz, std::function<QPixmap()> basiliCiz, QWidget* ebeveyn)
    : KomutDugmesi(yuz, QPixmap(), ebeveyn)
{
    basiliCiz_ = std::move(basiliCiz);
}

void KomutDugmesi::mousePressEvent(QMouseEvent* olay)
{
    // The press has already moved the focus here; a field that may not be
    // left (an empty temperature) has shown its notice and taken the focus
    // back. The press then ends there, as with the notice in between the
    // button would never see its release.
    if (olay->button() == Qt::LeftButton && window()->focusWidget() != this) {
        olay->accept();
        return;
    }
    QAbstractButton::mousePressEvent(olay);
}

void KomutDugmesi::paintEvent(QPaintEvent*)
{
    if (isDown() && basiliCiz_) {
        basili_ = basiliCiz_();
        basiliCiz_ = nullptr;
    }
    QPainter p(this);
    const double oran = devicePixelRatioF();
    if (olcekliCiz_ && oran != 1.0) {
        if (olcekli_.oran != oran || olcekli_.boyut != size())
            olcekli_ = {oran, size(), olcekliCiz_(size(), oran, false), QPixmap()};
        if (isDown() && olcekli_.basili.isNull())
            olcekli_.basili = olcekliCiz_(size(), oran, true);
        p.drawPixmap(QPoint(0, 0), isDown() ? olcekli_.basili : olcekli_.yuz);
    } else {
        p.drawPixmap(rect(), isDown() ? basili_ : yuz_);
    }
    if (hasFocus()) {
        // A dotted line inside the face shows where the space bar acts.
        QPen kalem(QColor(255, 255, 255, 200));
        kalem.setStyle(Qt::DotLine);
        p.setPen(kalem);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

} // namespace hesap
