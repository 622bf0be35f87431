#include "catalogue/Baslangic.h"

#include "components/Fontlar.h"
#include "components/Tema.h"

using namespace bilesen;

namespace katalog {

std::unique_ptr<TForm1> KatalogKur(const QString& temaSabitYolu, const QString& programKlasoru)
{
    fontlar::IkameleriKaydet();
    return std::make_unique<TForm1>(TemaYukle(temaSabitYolu, programKlasoru));
}

} // namespace katalog
