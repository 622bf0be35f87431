#pragma once
// A command button whose face is a picture with its word painted on it. It
// takes the focus by Tab and by a click; the space bar presses it (Enter
// belongs to the keyboard navigation). A click that the field being left
// refuses (it gave a notice and took the focus back) does not press it.

#include <QAbstractButton>
#include <QPixmap>

#include <functional>

namespace hesap {

class KomutDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn);
    // The pressed face drawn when first pressed: the first frame needs only `yuz`.
    KomutDugmesi(const QPixmap& yuz, std::function<QPixmap()> basiliCiz, QWidget* ebeveyn);

    // The face when it was not at hand at construction.
    void setYuz(const QPixmap& yuz)
    {
        yuz_ = yuz;
        update();
    }
    // Draws the face (basili: pressed) for the button's size at a pixel
    // ratio. Used on a scaled screen, where the picture at its own size
    // would be stretched and blurred; at 1 the pictures above are drawn.
    void setOlcekliCiz(std::function<QPixmap(QSize, double, bool)> ciz) { olcekliCiz_ = std::move(ciz); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPixmap yuz_, basili_;
    std::function<QPixmap()> basiliCiz_;
    std::function<QPixmap(QSize, double, bool)> olcekliCiz_;
    // The faces drawn for this ratio and size: normal and pressed.
    struct Olcekli {
        double oran = 0;
        QSize boyut;
        QPixmap yuz, basili;
    };
    Olcekli olcekli_;
};

} // namespace hesap
