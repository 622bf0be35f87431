// The floor: a minimal Qt Widgets program showing an empty 842 x 650 window.
#include "bench/baslangic/IlkKare.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QWidget pencere;
    pencere.setFixedSize(842, 650);
    new IlkKare(&pencere);
    pencere.show();
    return uygulama.exec();
}
