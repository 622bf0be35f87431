#pragma once
// A command button whose face is a picture with its word painted on it. It
// takes the focus by Tab and by a click; the space bar presses it (Enter
// belongs to the keyboard navigation). A click that the field being left
// refuses (it gave a notice and took the focus back) does not press it.

#include <QAbstractButton>
#include <QPixmap>

class KomutDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPixmap yuz_, basili_;
};
