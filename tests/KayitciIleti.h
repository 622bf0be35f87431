#pragma once
// A message sink for window tests: records notices and errors instead of
// showing message boxes, so that nothing modal ever waits for a click.

#include "components/Ileti.h"

#include <QStringList>

class KayitciIleti : public bilesen::IletiGosterici {
public:
    void Bildirim(const QString& metin) override { bildirimler << metin; }
    void Hata(const QString& metin) override { hatalar << metin; }
    QStringList bildirimler, hatalar;
};
