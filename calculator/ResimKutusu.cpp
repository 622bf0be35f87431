#include "ResimKutusu.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {

// Decodes as a reader of the file would: the format is told by the contents.
QImage Coz(const QByteArray& veri)
{
    QBuffer tampon;
    tampon.setData(veri);
    if (!tampon.open(QIODevice::ReadOnly))
        return {};
    QImageReader okuyucu(&tampon);
    QImage resim;
    okuyucu.read(&resim);
    return resim;
}

// QLabel's scaling of scaled contents.
QImage Olceklenmis(const QImage& resim, QSize boyut)
{
    return resim.scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ResimKutusu::ResimKutusu(QWidget* ebeveyn) : QLabel(ebeveyn) { setScaledContents(true); }

ResimKutusu::Dosya ResimKutusu::Oku(const QString& yol, QSize olcekliBoyut)
{
    Dosya dosya;
    QFile f(yol);
    const qint64 sinir = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!f.open(QIODevice::ReadOnly) || (sinir > 0 && f.size() > sinir))
        return dosya;
    dosya.veri = f.readAll();
    if (olcekliBoyut.isEmpty())
        return dosya;
    // Decoded opaque pictures are RGB32, the format in which the pixmaps of
    // common displays hold them; only such a picture is scaled here (Goster
    // checks the display).
    const QImage tam = Coz(dosya.veri);
    if (tam.format() == QImage::Format_RGB32)
        dosya.olcekli = Olceklenmis(tam, olcekliBoyut);
    return dosya;
}

bool ResimKutusu::Goster(Dosya dosya)
{
    veri_ = std::move(dosya.veri);
    if (!dosya.olcekli.isNull() && dosya.olcekli.size() == OlcekliBoyut()) {
        QPixmap p = QPixmap::fromImage(std::move(dosya.olcekli));
        // This display's pixmaps keep RGB32 as it is: a pixmap of the full
        // picture would have held it as decoded, and QLabel would have scaled
        // exactly that.
        if (p.toImage().format() == QImage::Format_RGB32) {
            p.setDevicePixelRatio(devicePixelRatio());
            setPixmap(p);
            return true;
        }
    }
    return Olcekle();
}

void ResimKutusu::Bosalt()
{
    veri_.clear();
    clear();
}

QImage ResimKutusu::Resim() const { return pixmap().isNull() ? QImage() : TamResim(); }

QSize ResimKutusu::OlcekliBoyut() const
{
    const int m = margin();
    return contentsRect().marginsRemoved(QMargins(m, m, m, m)).size() * devicePixelRatio();
}

void ResimKutusu::paintEvent(QPaintEvent* olay)
{
    if (!veri_.isEmpty() && !pixmap().isNull() && pixmap().size() != OlcekliBoyut())
        Olcekle();
    QLabel::paintEvent(olay);
}

QImage ResimKutusu::TamResim() const { return QPixmap::fromImage(Coz(veri_)).toImage(); }

bool ResimKutusu::Olcekle()
{
    const QImage tam = TamResim();
    if (tam.isNull()) {
        Bosalt();
        return false;
    }
    QPixmap p = QPixmap::fromImage(Olceklenmis(tam, OlcekliBoyut()));
    p.setDevicePixelRatio(devicePixelRatio());
    setPixmap(p);
    return true;
}
