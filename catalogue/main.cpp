// katalog: the product catalogue. No title of its own, no arguments read;
// the documents are looked up relative to the working directory.
#include "catalogue/Baslangic.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "components/KoruyanUygulama.h"

#include <csignal>

using namespace bilesen;

int main(int argc, char** argv)
{
#if defined(SIGXFSZ)
    // Past a file-size limit a write then fails as on a full disk, and the
    // save says so, instead of the signal ending the program mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    TekBellekAlani();
    // Both while the application connects to the display.
    auto acilis = katalog::AcilisCizimi();
    fontlar::OnYukleme yazitipleri;
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    const auto pencere = katalog::KatalogKur(std::move(acilis));
    pencere->show();
    return uygulama.exec();
}
