// orva-varlik: writes the files that the programs read at run time beside
// them, drawn from the product table rather than kept as binaries.
//
//   orva-varlik <output folder> [imaj|pdf|all] [--liste <file>]
//
// imaj: the product pictures, <output folder>/imaj/*.jpg.
// pdf: the catalogue's documents, <output folder>/pdf/*.pdf; their loss
//   charts read the air table "havatur.csv" from the working directory, and
//   the product pictures from <output folder>/imaj/ where they already are.
// all (the default) writes every part, the pictures first.
// --liste writes the paths of the files written, relative to the output
// folder, one a line, into <file>: the build's record of what it made.

#include "tools/varlik/UrunResimleri.h"
#include "engine/Urunler.h"
#include "tools/varlik/VeriSayfalari.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace varlik {
namespace {

struct Parca {
    const char* ad;
    bool (*yaz)(const QString& kok, QString& hata);
    QStringList (*yollar)(); // what yaz writes, relative to the output folder
};

QStringList ResimYollari()
{
    QStringList yollar;
    for (const orva::Urun& urun : orva::UrunTablosu)
        yollar << ResimYolu(urun);
    return yollar;
}

// Each part writes its own subfolder of the output folder.
const Parca kParcalar[] = {
    {"imaj", &UrunResimleriniYaz, &ResimYollari},
    {"pdf", &VeriSayfalariniYaz, &VeriSayfasiYollari},
};

void Kullanim()
{
    QString parcalar;
    for (const Parca& p : kParcalar)
        parcalar += QLatin1String(p.ad) + QLatin1Char('|');
    std::fprintf(stderr, "usage: orva-varlik <output folder> [%sall] [--liste <file>]\n",
                 qPrintable(parcalar));
}

} // namespace
} // namespace varlik

int main(int argc, char** argv)
{
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString liste;
    if (const qsizetype i = args.indexOf(QStringLiteral("--liste")); i >= 0) {
        if (i + 1 >= args.size()) {
            varlik::Kullanim();
            return 2;
        }
        liste = args[i + 1];
        args.remove(i, 2);
    }
    if (args.isEmpty() || args.size() > 2) {
        varlik::Kullanim();
        return 2;
    }
    const QString kok = args[0];
    const QString secim = args.size() > 1 ? args[1] : QStringLiteral("all");

    bool bulundu = false;
    QStringList yazilanlar;
    for (const varlik::Parca& p : varlik::kParcalar) {
        if (secim != QLatin1String("all") && secim != QLatin1String(p.ad))
            continue;
        bulundu = true;
        QString hata;
        if (!p.yaz(kok, hata)) {
            std::fprintf(stderr, "orva-varlik: %s\n", qPrintable(hata));
            return 1;
        }
        yazilanlar << p.yollar();
    }
    if (!bulundu) {
        varlik::Kullanim();
        return 2;
    }
    if (!liste.isEmpty()) {
        QFile dosya(liste);
        if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || dosya.write((yazilanlar.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0
            || !dosya.flush()) {
            std::fprintf(stderr, "orva-varlik: cannot write %s\n", qPrintable(liste));
            return 1;
        }
    }
    return 0;
}
