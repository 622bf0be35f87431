#pragma once
// Keyboard navigation of the calculator window. It sees every key of the
// window before the focused control does:
// - Enter (no modifier) moves the focus to the next control of the order and
//   is consumed, so a focused button is not pressed and the memo gets no line;
// - Shift+Enter moves it to the previous control;
// - Down (no modifier) moves on like Enter, but only in the controls given as
//   Down controls (the input fields and the memo); in an open drop-down list
//   it is the list's, which moves to the next entry.
// Disabled or hidden controls are skipped; the order wraps at both ends.

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace hesap {

class TDosNavigator : public QObject {
    Q_OBJECT
public:
    explicit TDosNavigator(QWidget* form);

    void setSira(const QList<QWidget*>& sira) { sira_ = sira; }
    void setAsagiKontrolleri(const QList<QWidget*>& kontroller) { asagi_ = kontroller; }

    // Focus the next (ileri) or previous control after `kontrol`.
    void Gec(QWidget* kontrol, bool ileri);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* Kontrol(QObject* nesne) const;

    QWidget* form_;
    QList<QWidget*> sira_;
    QList<QWidget*> asagi_;
};

} // namespace hesap
