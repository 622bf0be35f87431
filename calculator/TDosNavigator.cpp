#include "calculator/TDosNavigator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace hesap {

TDosNavigator::TDosNavigator(QWidget* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }

// The control of the order that an object belongs to: the control itself,
// a child of it (the line of the diameter list) or the open list of a
// drop-down.
QWidget* TDosNavigator::Kontrol(QObject* nesne) const
{
    for (QWidget* kontrol : sira_) {
        for (QObject* o = nesne; o != nullptr; o = o->parent())
            if (o == kontrol)
                return kontrol;
        if (auto* liste = qobject_cast<QComboBox*>(kontrol)) {
            QWidget* acilan = liste->view() ? liste->view()->window() : nullptr;
            for (QObject* o = nesne; o != nullptr && acilan != nullptr; o = o->parent())
                if (o == acilan)
                    return kontrol;
        }
    }
    return nullptr;
}

void TDosNavigator::Gec(QWidget* kontrol, bool ileri)
{
    const int n = static_cast<int>(sira_.size());
    const int bas = static_cast<int>(sira_.indexOf(kontrol));
    if (n == 0 || bas < 0)
        return;
    if (auto* liste = qobject_cast<QComboBox*>(kontrol))
        liste->hidePopup();
    for (int adim = 1; adim <= n; ++adim) {
        QWidget* aday = sira_[((bas + (ileri ? adim : -adim)) % n + n) % n];
        if (aday->isEnabled() && aday->isVisible()) {
            aday->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool TDosNavigator::eventFilter(QObject* nesne, QEvent* olay)
{
    // The shortcut check comes before the key itself. The open diameter list
    // answers it for Enter by choosing its highlighted entry, so a key that
    // moves the focus is kept from it too: it arrives as a plain key press.
    const bool kisayolDenetimi = olay->type() == QEvent::ShortcutOverride;
    if (olay->type() != QEvent::KeyPress && !kisayolDenetimi)
        return false;
    auto* tus = static_cast<QKeyEvent*>(olay);
    const Qt::KeyboardModifiers ek = tus->modifiers() & ~Qt::KeypadModifier;
    const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;

    const bool enterIleri = enter && ek == Qt::NoModifier;
    const bool enterGeri = enter && ek == Qt::ShiftModifier;
    const bool asagiTusu = tus->key() == Qt::Key_Down && ek == Qt::NoModifier;
    if (!enterIleri && !enterGeri && !asagiTusu)
        return false;
    // Shift+Enter goes back; Enter and Down go forward.
    const bool ileri = !enterGeri;

    QWidget* kontrol = Kontrol(nesne);
    if (kontrol == nullptr || kontrol->window() != form_)
        return false;
    if (tus->key() == Qt::Key_Down && !asagi_.contains(kontrol))
        return false;
    // Down in an open drop-down list moves in the list, as Up does.
    if (auto* liste = qobject_cast<QComboBox*>(kontrol);
        asagiTusu && liste && liste->view() && liste->view()->isVisible())
        return false;
    if (kisayolDenetimi) {
        olay->accept();
        return true;
    }
    Gec(kontrol, ileri);
    return true;
}

} // namespace hesap
