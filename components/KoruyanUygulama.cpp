#include "components/KoruyanUygulama.h"

#include "components/Ceviri.h"
#include "components/Koru.h"

namespace bilesen {

KoruyanUygulama::KoruyanUygulama(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's own parts speak the desktop's language; without a translation
    // for it they stay in English.
    ceviri::QtCevirileriniYukle();
}

bool KoruyanUygulama::notify(QObject* alici, QEvent* olay)
{
    bool sonuc = false;
    Koru([&] { sonuc = QApplication::notify(alici, olay); });
    return sonuc;
}

} // namespace bilesen
