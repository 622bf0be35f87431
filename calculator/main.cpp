#include "Baslangic.h"
#include "OrvaUygulamasi.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    OrvaUygulamasi uygulama(argc, argv);
    Orva orva = OrvaKur();
    orva.Form1->show();
    return uygulama.exec();
}
