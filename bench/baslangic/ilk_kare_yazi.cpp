// A reference beside the floor: the empty 842 x 650 window with one line of
// text in the application's font, which is what any window that shows text
// pays on top of the floor (the font configuration, a font engine, text
// shaping and glyph drawing).
#include "bench/baslangic/IlkKare.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QWidget pencere;
    pencere.setFixedSize(842, 650);
    QLabel yazi(QStringLiteral("Basınç kaybı hesabı"), &pencere);
    yazi.move(20, 20);
    new IlkKare(&pencere);
    pencere.show();
    return uygulama.exec();
}
