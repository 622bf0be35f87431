// The calculator started exactly as its main does, timed to its first frame.
#include "Baslangic.h"
#include "Fontlar.h"
#include "IlkKare.h"
#include "KoruyanUygulama.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    TekBellekAlani();
    fontlar::OnYukleme yazitipleri; // while the application connects to the display
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    Orva orva = OrvaKur();
    new IlkKare(orva.Form1.get());
    orva.Form1->show();
    return uygulama.exec();
}
