// qt_tabani: the floor under the catalogue's first page. A Qt window of the
// catalogue's size filled with the colour the benchmark watches for, linked
// with the same Qt libraries and with a PDF document object and a renderer
// made, and nothing else: the time it takes to be seen is what any program built on
// these libraries spends before it can show anything at all.
#include "catalogue/TForm1.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPrintDialog>
#include <QWidget>

int main(int argc, char** argv)
{
    // Named, not run, so that the linker keeps every library the catalogue loads.
    (void)&QPrintDialog::staticMetaObject;
    QApplication uygulama(argc, argv);
    QPdfDocument belge;
    QPdfPageRenderer cizici;
    QWidget pencere;
    QPalette palet = pencere.palette();
    palet.setColor(QPalette::Window, QColor(255, 203, 5)); // the data sheet's header rule
    pencere.setPalette(palet);
    pencere.setAutoFillBackground(true);
    pencere.resize(katalog::TForm1::kGenislik, katalog::TForm1::kYukseklik);
    pencere.show();
    return uygulama.exec();
}
