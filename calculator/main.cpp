#include "calculator/Baslangic.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "components/KoruyanUygulama.h"
#include "calculator/TForm1.h"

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
    fontlar::OnYukleme yazitipleri; // while the application connects to the display
    KoruyanUygulama uygulama(argc, argv);
    yazitipleri.Bekle();
    hesap::Orva orva = hesap::OrvaKur();
    orva.Form1->show();
    return uygulama.exec();
}
