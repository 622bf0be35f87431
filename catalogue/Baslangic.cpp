#include "Baslangic.h"

#include "Fontlar.h"
#include "HataSiniri.h"
#include "Tema.h"

namespace katalog {

KatalogUygulamasi::KatalogUygulamasi(int& argc, char** argv) : QApplication(argc, argv) {}

bool KatalogUygulamasi::notify(QObject* alici, QEvent* olay)
{
    bool sonuc = false;
    Koru([&] { sonuc = QApplication::notify(alici, olay); });
    return sonuc;
}

std::unique_ptr<TForm1> KatalogKur(const QString& temaSabitYolu, const QString& programKlasoru)
{
    fontlar::IkameleriKaydet();
    return std::make_unique<TForm1>(tema::TemaYukle(temaSabitYolu, programKlasoru));
}

} // namespace katalog
