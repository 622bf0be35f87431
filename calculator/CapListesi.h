#pragma once
// The diameter field: an editable drop-down list drawn as the other fields
// are (black on white in a 1-pixel frame, grey when disabled), with a bevelled
// button at its right end. Its list is styled when it first opens.
//
// The open list behaves as a desktop drop-down does: it opens at its first
// entry, or at the entry the field holds, with nothing chosen unless the
// field holds one; the arrow and page keys move through it and put the entry
// they reach into the field; Escape closes it and gives back the text from
// before it opened. Enter belongs to the window's keyboard walk and leaves
// the list with the field as it stands. The mouse wheel changes the field
// only while it has the focus: passing over it does not.

#include <QComboBox>
#include <QString>

namespace bilesen {
struct Tema;
} // namespace bilesen

namespace hesap {

class CapListesi : public QComboBox {
public:
    CapListesi(const bilesen::Tema& tema, QWidget* ebeveyn);
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // A key that moves through the open list: the entry it reaches, or -1
    // when the key is not one of them.
    int Hedef(int tus, int simdiki) const;
    void Sec(int sira);

    QString listeStili_;          // for the list's window, until it first opens
    QObject* dinlenen_ = nullptr; // the list whose keys this sees
    // The field as it was when the list opened, for Escape.
    QString onceki_;
    int oncekiSira_ = -1;
};

} // namespace hesap
