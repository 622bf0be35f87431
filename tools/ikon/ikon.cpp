// orva-ikon: draws the two programs' icons for the desktop menu.
//   orva-ikon <output folder>   -> orva.png, orva-katalog.png (256 x 256)

#include "calculator/Cizimler.h"
#include "catalogue/Cizimler.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Draws a 256 by 256 icon on a transparent ground: a square inset 8 pixels with 40-pixel rounded
// corners, filled with zemin and outlined by a 6-pixel pen, and the picture scaled to fit 208 by
// 208 with its proportions kept and centred. A 400 by 200 picture becomes 208 by 104 at (24, 76).
QImage Ikon(const QPixmap& resim, const QColor& zemin)
{
    QImage ikon(256, 256, QImage::Format_ARGB32_Premultiplied);
    ikon.fill(Qt::transparent);
    QPainter p(&ikon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath kare;
    kare.addRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    p.fillPath(kare, zemin);
    p.setPen(QPen(QColor(255, 203, 5), 6));
    p.drawPath(kare);
    const QSize boyut = resim.size().scaled(208, 208, Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint((256 - boyut.width()) / 2, (256 - boyut.height()) / 2), boyut), resim);
    return ikon;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication exists, so the program can start without a display; a platform the
    // user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orva-ikon <output folder>\n");
        return 2;
    }
    QDir klasor(QString::fromLocal8Bit(argv[1]));
    klasor.mkpath(QStringLiteral("."));
    const QColor zemin(33, 44, 53);
    // Because of &&, the second icon is drawn only when the first was saved; a failure in either
    // gives status 1.
    const bool tamam = Ikon(QPixmap::fromImage(hesap::cizim::MarkaLogosu()), zemin)
                           .save(klasor.filePath(QStringLiteral("orva.png")))
                       && Ikon(QPixmap::fromImage(katalog::cizim::AileLogosu()), zemin)
                              .save(klasor.filePath(QStringLiteral("orva-katalog.png")));
    return tamam ? 0 : 1;
}
