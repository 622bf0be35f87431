#include "KoruyanUygulama.h"

#include "Koru.h"

KoruyanUygulama::KoruyanUygulama(int& argc, char** argv) : QApplication(argc, argv) {}

bool KoruyanUygulama::notify(QObject* alici, QEvent* olay)
{
    bool sonuc = false;
    Koru([&] { sonuc = QApplication::notify(alici, olay); });
    return sonuc;
}
