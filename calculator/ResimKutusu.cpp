#include "calculator/ResimKutusu.h"

#include "components/DosyaOku.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

using namespace bilesen;

namespace hesap {

namespace {

// Decodes as QImageReader reads a file: with the handler of the file name's
// suffix when that handler recognises the contents, otherwise with the first
// handler that does (which loads the image plug-ins one after another).
QImage Coz(const QByteArray& veri, const QByteArray& bicim)
{
    QBuffer tampon;
    tampon.setData(veri);
    if (!tampon.open(QIODevice::ReadOnly))
        return {};
    QImage resim;
    QImageReader uzantidan(&tampon, bicim);
    uzantidan.setAutoDetectImageFormat(false);
    if (uzantidan.canRead()) {
        uzantidan.read(&resim);
        return resim;
    }
    QImageReader icerikten(&tampon);
    icerikten.read(&resim);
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
    Dosya okunan;
    // No picture Qt decodes is larger than its allocation limit (without a
    // limit, that of Qt's default); a pipe or a device in the picture's place
    // is no picture and must not block the window.
    const int mb = QImageReader::allocationLimit();
    const qint64 sinir = qint64(mb > 0 ? mb : 256) * 1024 * 1024;
    if (dosya::Oku(yol, sinir, okunan.veri) != dosya::Okuma::Tamam)
        return okunan;
    okunan.bicim = QFileInfo(yol).suffix().toLatin1();
    if (olcekliBoyut.isEmpty())
        return okunan;
    // Decoded opaque pictures are RGB32, the format in which the pixmaps of
    // common displays hold them; only such a picture is scaled here (Goster
    // checks the display).
    const QImage tam = Coz(okunan.veri, okunan.bicim);
    if (tam.format() == QImage::Format_RGB32)
        okunan.olcekli = Olceklenmis(tam, olcekliBoyut);
    return okunan;
}

bool ResimKutusu::Goster(Dosya dosya)
{
    veri_ = std::move(dosya.veri);
    bicim_ = std::move(dosya.bicim);
    if (!dosya.olcekli.isNull() && dosya.olcekli.size() == olcekliBoyut()) {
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
    bicim_.clear();
    clear();
}

QImage ResimKutusu::resim() const { return pixmap().isNull() ? QImage() : TamResim(); }

QSize ResimKutusu::olcekliBoyut() const
{
    const int m = margin();
    return contentsRect().marginsRemoved(QMargins(m, m, m, m)).size() * devicePixelRatio();
}

void ResimKutusu::paintEvent(QPaintEvent* olay)
{
    if (!veri_.isEmpty() && !pixmap().isNull() && pixmap().size() != olcekliBoyut())
        Olcekle();
    QLabel::paintEvent(olay);
}

QImage ResimKutusu::TamResim() const { return QPixmap::fromImage(Coz(veri_, bicim_)).toImage(); }

bool ResimKutusu::Olcekle()
{
    const QImage tam = TamResim();
    if (tam.isNull()) {
        Bosalt();
        return false;
    }
    QPixmap p = QPixmap::fromImage(Olceklenmis(tam, olcekliBoyut()));
    p.setDevicePixelRatio(devicePixelRatio());
    setPixmap(p);
    return true;
}

} // namespace hesap
