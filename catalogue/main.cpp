// katalog: the product catalogue. No title of its own, no arguments read;
// the documents are looked up relative to the working directory.
#include "Baslangic.h"
#include "KoruyanUygulama.h"

int main(int argc, char** argv)
{
    KoruyanUygulama uygulama(argc, argv);
    const auto pencere = katalog::KatalogKur();
    pencere->show();
    return uygulama.exec();
}
