// The calculator started exactly as its main does, timed to its first frame.
#include "Baslangic.h"
#include "IlkKare.h"
#include "KoruyanUygulama.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    KoruyanUygulama uygulama(argc, argv);
    Orva orva = OrvaKur();
    new IlkKare(orva.Form1.get());
    orva.Form1->show();
    return uygulama.exec();
}
