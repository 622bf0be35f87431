// The catalogue started exactly as its main does, timed to the first paint of
// the start-up document's first page.
#include "catalogue/Baslangic.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "components/KoruyanUygulama.h"
#include "bench/katalog/IlkSayfa.h"

using namespace bilesen;

int main(int argc, char** argv)
{
    TekBellekAlani();
    auto acilis = katalog::AcilisCizimi();
    fontlar::OnYukleme yazitipleri;
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    const auto pencere = katalog::KatalogKur(std::move(acilis));
    new IlkSayfa(pencere->findChild<katalog::TPdf*>(QStringLiteral("Pdf1")));
    pencere->show();
    return uygulama.exec();
}
