#include "KoruyanUygulama.h"

#include "Ceviri.h"
#include "Koru.h"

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
