#pragma once
// What the window tests share: a click in the middle of a control, the name
// of the control with the focus, a control's interface for screen readers, a
// control found by its object name, and a guard that moves the working folder
// for a test and brings the old one back however the test ends.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace testdestegi {

inline void Tikla(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline QString Odak()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

inline QAccessibleInterface* Erisim(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The child of `ebeveyn` of type T named `ad`, as a screen reader or a user's
// tool finds a control. A test that asks for one the window does not have
// stops there, naming it, instead of failing further on a null pointer.
template <typename T = QWidget> T* Cocuk(const QObject* ebeveyn, const QString& ad)
{
    T* c = ebeveyn ? ebeveyn->findChild<T*>(ad) : nullptr;
    if (!c) {
        throw std::logic_error("no " + std::string(std::remove_pointer_t<T>::staticMetaObject.className())
                               + " named '" + ad.toStdString() + "' in "
                               + (ebeveyn ? ebeveyn->objectName().toStdString() : std::string("nothing")));
    }
    return c;
}

template <typename T = QWidget> T* Cocuk(const QObject* ebeveyn, const char* ad)
{
    return Cocuk<T>(ebeveyn, QString::fromLatin1(ad));
}

// The programs resolve their files against the working folder; a test that
// moves it must not leave the next test in its folder.
class CalismaKlasoru {
public:
    // Only remembers the folder, for a test that moves about itself.
    CalismaKlasoru() : eski_(QDir::currentPath()), tamam_(true) {}
    explicit CalismaKlasoru(const QString& klasor)
        : eski_(QDir::currentPath()), tamam_(QDir::setCurrent(klasor))
    {
    }
    ~CalismaKlasoru() { QDir::setCurrent(eski_); }
    CalismaKlasoru(const CalismaKlasoru&) = delete;
    CalismaKlasoru& operator=(const CalismaKlasoru&) = delete;

    // Whether the folder could be entered.
    bool tamam() const { return tamam_; }

private:
    QString eski_;
    bool tamam_;
};

} // namespace testdestegi
