/*
 * Builds the catalogue's main window, first registering font substitutes and loading the skin,
 * then handing it any start-up sheet already being drawn.
 */
#include "catalogue/Baslangic.h"

#include "components/Fontlar.h"
#include "components/Tema.h"

using namespace bilesen;

namespace katalog {

std::unique_ptr<TForm1> KatalogKur(const QString& temaSabitYolu, const QString& programKlasoru,
                                   std::unique_ptr<OnCizim> acilis)
{
    fontlar::IkameleriKaydet();
    // nullptr is the window's parent, so the returned pointer alone owns it.
    return std::make_unique<TForm1>(TemaYukle(temaSabitYolu, programKlasoru), nullptr, std::move(acilis));
}

// Forwards with main's defaults, so a caller can pass only the start-up sheet.
std::unique_ptr<TForm1> KatalogKur(std::unique_ptr<OnCizim> acilis)
{
    return KatalogKur(QString::fromUtf8(metin::kTemaSabitYolu), QCoreApplication::applicationDirPath(),
                      std::move(acilis));
}

std::unique_ptr<OnCizim> AcilisCizimi()
{
    return std::make_unique<OnCizim>(QString::fromUtf8(kBaslangicBelgesi), OnCizim::DuzenDosyasi());
}

} // namespace katalog
