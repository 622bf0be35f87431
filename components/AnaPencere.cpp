#include "components/AnaPencere.h"

#include "components/Ortala.h"

namespace bilesen {

void AnaPencere::setVisible(bool gorunur)
{
    // Centred once, before the window system sees the window; the window
    // keeps its size, so the place is the one the first showing leaves.
    if (gorunur && !gosterildi_)
        Ortala(*this);
    QWidget::setVisible(gorunur);
}

void AnaPencere::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    IlkGosterim();
}

} // namespace bilesen
