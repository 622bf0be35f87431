#include "Baslangic.h"
#include "KoruyanUygulama.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    KoruyanUygulama uygulama(argc, argv);
    Orva orva = OrvaKur();
    orva.Form1->show();
    return uygulama.exec();
}
