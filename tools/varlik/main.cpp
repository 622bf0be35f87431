// orva-varlik: writes the files that the programs read at run time beside
// them, drawn from the product table rather than kept as binaries.
//
//   orva-varlik <output folder> [imaj|pdf|all]
//
// imaj: the product pictures, <output folder>/imaj/*.jpg.
// pdf: the catalogue's documents, <output folder>/pdf/*.pdf; their loss
//   charts read the air table "havatur.csv" from the working directory, and
//   the product pictures from <output folder>/imaj/ where they already are.
// all (the default) writes every part, the pictures first.

#include "UrunResimleri.h"
#include "VeriSayfalari.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

struct Parca {
    const char* ad;
    bool (*yaz)(const QString& kok, QString& hata);
};

// Each part writes its own subfolder of the output folder.
const Parca kParcalar[] = {
    {"imaj", &varlik::UrunResimleriniYaz},
    {"pdf", &varlik::VeriSayfalariniYaz},
};

void Kullanim()
{
    QString parcalar;
    for (const Parca& p : kParcalar)
        parcalar += QLatin1String(p.ad) + QLatin1Char('|');
    std::fprintf(stderr, "usage: orva-varlik <output folder> [%sall]\n", qPrintable(parcalar));
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        Kullanim();
        return 2;
    }
    const QString kok = args[0];
    const QString secim = args.size() > 1 ? args[1] : QStringLiteral("all");

    bool bulundu = false;
    for (const Parca& p : kParcalar) {
        if (secim != QLatin1String("all") && secim != QLatin1String(p.ad))
            continue;
        bulundu = true;
        QString hata;
        if (!p.yaz(kok, hata)) {
            std::fprintf(stderr, "orva-varlik: %s\n", qPrintable(hata));
            return 1;
        }
    }
    if (!bulundu) {
        Kullanim();
        return 2;
    }
    return 0;
}
