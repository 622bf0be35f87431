/*
 * Implements the picture button. Mouse events update over_ and pressed_, and show_ picks which of
 * the three pictures paintEvent draws, repainting only when that choice changes. A hover face
 * given to setPicOver is drawn on the first paint that needs it and fills whichever of PicUp and
 * PicDown is still empty. The first button built installs an accessibility factory for the
 * process, which presents each button as a push button that can be pressed.
 */
#include "components/TImgBtn.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace bilesen {

namespace {

// What a screen reader learns of a picture button: a push button with the
// window's name for it (else its tooltip), which it can press.
class TImgBtnErisimi : public QAccessibleWidget {
public:
    explicit TImgBtnErisimi(TImgBtn* dugme) : QAccessibleWidget(dugme, QAccessible::Button) {}

    QString text(QAccessible::Text tur) const override
    {
        // A button with no accessible name is read by its trimmed tooltip, so a button given only
        // a tooltip still gets a spoken name.
        if (tur == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->toolTip().trimmed();
        return QAccessibleWidget::text(tur);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& eylem) override
    {
        // A press from assistive technology emits clicked() directly, without changing the
        // picture; a disabled button ignores it.
        if (eylem == pressAction() && widget()->isEnabled())
            emit static_cast<TImgBtn*>(widget())->clicked();
    }
};

QAccessibleInterface* Erisim(const QString& sinif, QObject* nesne)
{
    // Only TImgBtn itself is matched, by class name; for any other class the factory returns null.
    if (sinif == QLatin1String(TImgBtn::staticMetaObject.className()) && nesne && nesne->isWidgetType())
        return new TImgBtnErisimi(static_cast<TImgBtn*>(nesne));
    return nullptr;
}

} // namespace

TImgBtn::TImgBtn(QWidget* parent) : QWidget(parent)
{
    // A function-local static is initialised once, so only the first button installs the factory.
    static const bool kuruldu = [] {
        QAccessible::installFactory(Erisim);
        return true;
    }();
    (void)kuruldu;
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void TImgBtn::setPic(const QPixmap& p)
{
    pics_[0] = p;
    updateGeometry();
    update();
}

void TImgBtn::setPicUp(const QPixmap& p)
{
    pics_[1] = p;
    drawnOver_[1] = false;
    update();
}

void TImgBtn::setPicDown(const QPixmap& p)
{
    pics_[2] = p;
    drawnOver_[2] = false;
    update();
}

void TImgBtn::setPicOver(std::function<QPixmap()> draw)
{
    drawOver_ = std::move(draw);
    // A new drawing replaces the faces an earlier one made; faces set by
    // themselves stay.
    for (int i : {1, 2})
        if (drawnOver_[i])
            pics_[i] = QPixmap();
    update();
}

QSize TImgBtn::sizeHint() const
{
    // With no Pic the button asks for 16 by 16; otherwise it asks for the picture's
    // device-independent size, so a 64 by 64 pixmap at ratio 2 asks for 32 by 32.
    return pics_[0].isNull() ? QSize(16, 16) : pics_[0].deviceIndependentSize().toSize();
}

void TImgBtn::show_(int picture)
{
    // With Supported off the picture stays; the same choice again skips the repaint.
    if (!supported_ || picture == shown_)
        return;
    shown_ = picture;
    update();
}

void TImgBtn::enter_()
{
    over_ = true;
    show_(pressed_ ? 2 : 1);
}

void TImgBtn::leave_()
{
    over_ = false;
    show_(0);
}

void TImgBtn::paintEvent(QPaintEvent*)
{
    // The drawer runs at most once and is then dropped; its picture fills only faces still empty,
    // and drawnOver_ marks them so a later setPicOver can clear them.
    if (shown_ != 0 && pics_[shown_].isNull() && drawOver_) {
        const QPixmap over = drawOver_();
        drawOver_ = nullptr;
        for (int i : {1, 2})
            if (pics_[i].isNull()) {
                pics_[i] = over;
                drawnOver_[i] = true;
            }
    }
    // A face that was never set falls back to Pic.
    const QPixmap& pic = pics_[shown_].isNull() ? pics_[0] : pics_[shown_];
    if (pic.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pic);
}

void TImgBtn::enterEvent(QEnterEvent*) { enter_(); }

void TImgBtn::leaveEvent(QEvent*) { leave_(); }

void TImgBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    if (over_)
        show_(2);
}

void TImgBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    // While the button is held the pointer is grabbed, so moves outside still arrive here and
    // stand in for the missing enter and leave.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !over_)
        enter_();
    else if (!inside && over_)
        leave_();
}

void TImgBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    // The release point decides the click: releasing outside the button emits nothing.
    const bool inside = rect().contains(event->position().toPoint());
    if (over_)
        show_(1);
    // Last: the handler may open a modal box or even delete this button.
    if (inside)
        emit clicked();
}

} // namespace bilesen
