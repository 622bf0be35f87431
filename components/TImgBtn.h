#pragma once
// A button drawn from three pictures: Pic (normal), PicUp (pointer over it),
// PicDown (pointer over it with the left button held). It takes no keyboard
// focus and shows the pointing hand. With Supported off the picture never
// changes.
//
//   event              flags afterwards   picture shown
//   pointer enters     over on            PicDown if pressed, else PicUp
//   pointer leaves     over off           Pic (also while pressed)
//   left press on it   pressed on         PicDown if over, else unchanged
//   left release       pressed off        PicUp if over, else unchanged
//
// A press and release over the same button emits clicked().
//
// While the left button is held Qt keeps the pointer grabbed and reports no
// leave or enter; dragging out of (back into) the button therefore counts as
// leaving (entering) it. The shown picture is stretched to the button's size;
// a picture that was never set shows Pic instead.

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace bilesen {

class TImgBtn : public QWidget {
    Q_OBJECT
public:
    explicit TImgBtn(QWidget* parent = nullptr);

    void setPic(const QPixmap& p);
    void setPicUp(const QPixmap& p);
    void setPicDown(const QPixmap& p);
    // PicUp and PicDown both, drawn by `draw` when first shown: the pointer
    // reaches few buttons, and the window's first frame needs none of them.
    // A picture set before stays; one set later replaces the drawn one.
    void setPicOver(std::function<QPixmap()> draw);
    void setSupported(bool on) { supported_ = on; }
    bool supported() const { return supported_; }

    bool isOver() const { return over_; }
    bool isPressed() const { return pressed_; }
    // The picture now shown: 0 Pic, 1 PicUp, 2 PicDown.
    int shownPicture() const { return shown_; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void show_(int picture);
    void enter_();
    void leave_();

    QPixmap pics_[3];
    std::function<QPixmap()> drawOver_;
    bool drawnOver_[3] = {}; // which faces drawOver_ made
    bool supported_ = true;
    bool over_ = false;
    bool pressed_ = false;
    int shown_ = 0;
};

} // namespace bilesen
