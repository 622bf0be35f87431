// The calculator started exactly as its main does, timed to its first frame.
#include "calculator/Baslangic.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "bench/baslangic/IlkKare.h"
#include "components/KoruyanUygulama.h"
#include "calculator/TForm1.h"

using namespace bilesen;

int main(int argc, char** argv)
{
    TekBellekAlani();
    fontlar::OnYukleme yazitipleri; // while the application connects to the display
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    hesap::Orva orva = hesap::OrvaKur();
    new IlkKare(orva.Form1.get());
    orva.Form1->show();
    return uygulama.exec();
}
