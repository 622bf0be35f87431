/*
 * Every event delivery runs inside Koru; the result stays false unless QApplication::notify
 * returns.
 */
#include "OrvaUygulamasi.h"

#include "Koru.h"

OrvaUygulamasi::OrvaUygulamasi(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrvaUygulamasi::notify(QObject* alici, QEvent* olay)
{
    bool sonuc = false;
    Koru([&] { sonuc = QApplication::notify(alici, olay); });
    return sonuc;
}
