#include "calculator/Baslangic.h"
#include "calculator/EkranOlcegi.h"
#include "components/BellekAlani.h"
#include "components/Fontlar.h"
#include "components/KoruyanUygulama.h"
#include "calculator/TForm1.h"

#include <csignal>
#include <optional>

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
    std::optional<KoruyanUygulama> uygulama(std::in_place, argc, argv);
    // A window too large for the screen at its scale: the application made
    // again at a scale at which it fits (only then; the usual start pays
    // nothing).
    if (hesap::OlcegiSigdir(QSize(hesap::TForm1::kGenislik, hesap::TForm1::kYukseklik))) {
        yazitipleri.Bekle(); // no font work under the application being taken down
        uygulama.reset();
        uygulama.emplace(argc, argv);
        hesap::OlcekOrtaminiGeriAl();
    }
    yazitipleri.Bekle();
    hesap::Orva orva = hesap::OrvaKur();
    orva.Form1->show();
    return uygulama->exec();
}
