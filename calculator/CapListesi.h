#pragma once
// The diameter field: an editable drop-down list drawn as the other fields
// are (black on white in a 1-pixel frame, grey when disabled), with a bevelled
// button at its right end. Its list is styled when it first opens.

#include <QComboBox>
#include <QString>

class Tema;

class CapListesi : public QComboBox {
public:
    CapListesi(const Tema& tema, QWidget* ebeveyn);
    void showPopup() override;

private:
    QString listeStili_; // for the list's window, until it first opens
};
