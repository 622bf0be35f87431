#pragma once
// A program's main window: centred on its opening screen before the window
// system first sees it, and told once, at its first showing, to do what it
// does then (IlkGosterim). Both programs' windows open this way.

#include <QWidget>

namespace bilesen {

class AnaPencere : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setVisible(bool gorunur) override;

protected:
    void showEvent(QShowEvent* olay) override;
    // The first showing, once, after the window is placed and shown.
    virtual void IlkGosterim() = 0;

private:
    bool gosterildi_ = false;
};

} // namespace bilesen
