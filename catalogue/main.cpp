// katalog: the product catalogue. No title of its own, no arguments read;
// the documents are looked up relative to the working directory.
#include "catalogue/Baslangic.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "components/KoruyanUygulama.h"

using namespace bilesen;

int main(int argc, char** argv)
{
    TekBellekAlani();
    fontlar::OnYukleme yazitipleri; // while the application connects to the display
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    const auto pencere = katalog::KatalogKur();
    pencere->show();
    return uygulama.exec();
}
