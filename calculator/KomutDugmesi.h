#pragma once
// A command button whose face is a picture with its word painted on it. It
// takes the focus by Tab; the space bar presses it (Enter belongs to the
// keyboard navigation).

#include <QAbstractButton>
#include <QPixmap>

class KomutDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    KomutDugmesi(const QPixmap& yuz, const QPixmap& basili, QWidget* ebeveyn);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap yuz_, basili_;
};
