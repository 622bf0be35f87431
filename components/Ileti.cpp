#include "Ileti.h"

#include "Hata.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The two message boxes, parented to the active window so that they stay in
// front of it.
class KutuGosterici : public IletiGosterici {
public:
    void Bildirim(const QString& metin) override { Goster(QMessageBox::NoIcon, metin); }
    void Hata(const QString& metin) override { Goster(QMessageBox::Critical, ileti::GenelHataMetni(metin)); }

private:
    static void Goster(QMessageBox::Icon simge, const QString& metin)
    {
        QMessageBox kutu(simge, QGuiApplication::applicationDisplayName(), ileti::KutuMetni(metin),
                         QMessageBox::Ok, QApplication::activeWindow());
        // Error texts quote what the user typed; nothing in them is markup.
        kutu.setTextFormat(Qt::PlainText);
        kutu.exec();
    }
};

KutuGosterici& Kutular()
{
    static KutuGosterici kutular;
    return kutular;
}

IletiGosterici* gecerli = nullptr;

} // namespace

namespace ileti {

IletiGosterici& Gosterici() { return gecerli ? *gecerli : Kutular(); }

IletiGosterici* GostericiAta(IletiGosterici* yeni)
{
    IletiGosterici* onceki = &Gosterici();
    gecerli = yeni;
    return onceki;
}

void Bildir(const QString& metin) { Gosterici().Bildirim(metin); }

void HataGoster(const QString& metin) { Gosterici().Hata(metin); }

QString GenelHataMetni(const QString& metin)
{
    // The engine's rule, on the last UTF-16 unit.
    if (!metin.isEmpty() && orva::GenelHataNoktasi(metin.back().unicode()))
        return metin + u'.';
    return metin;
}

QString KutuMetni(const QString& metin)
{
    QStringList satirlar = metin.split(u'\n');
    for (QString& satir : satirlar) {
        if (satir.size() <= kEnUzunSatir)
            continue;
        qsizetype bas = (kEnUzunSatir - 1) / 2;
        qsizetype son = kEnUzunSatir - 1 - bas;
        // Never half of a surrogate pair on either side of the ellipsis.
        if (satir.at(bas - 1).isHighSurrogate())
            --bas;
        if (satir.at(satir.size() - son).isLowSurrogate())
            --son;
        satir = satir.left(bas) + QChar(0x2026) + satir.right(son);
    }
    return satirlar.join(u'\n');
}

} // namespace ileti
