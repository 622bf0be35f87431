#include "catalogue/BelgeBaskisi.h"

#include "catalogue/KatalogMetinleri.h"
#include "components/Utf8.h"
#include "components/GuvenliKayit.h"

#include <QDir>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <algorithm>

using namespace bilesen;

namespace katalog {

namespace {

// Pages are rendered for print at most this fine; the printer scales up.
constexpr int kEnFazlaBaskiDpi = 300;

} // namespace

bool BelgeyiBas(QPdfDocument& belge, int okunan, QPrinter& yazici, QString* neden)
{
    const int son = belge.pageCount() - 1;
    int ilk = 0;
    int bitis = son;
    switch (yazici.printRange()) {
    case QPrinter::PageRange:
        ilk = std::max(0, yazici.fromPage() - 1);
        bitis = std::min(son, yazici.toPage() - 1);
        break;
    case QPrinter::CurrentPage: ilk = bitis = std::clamp(okunan, 0, son); break;
    default: break;
    }
    if (ilk > bitis)
        return false;

    auto bildir = [neden](const char* metin, const QString& ne, const QString& sebep = {}) {
        if (neden)
            *neden =
                U(metin) + QLatin1Char(' ') + ne + (sebep.isEmpty() ? QString() : QLatin1Char('\n') + sebep);
        return false;
    };
    const int dpi = std::min(yazici.resolution(), kEnFazlaBaskiDpi);
    auto ciz = [&](QPainter& boya, QPagedPaintDevice& aygit) {
        for (int s = ilk; s <= bitis; ++s) {
            if (s != ilk && !aygit.newPage())
                return false;
            // The printable area in device pixels; the page keeps its proportions.
            const QRect alan = boya.viewport();
            const QSizeF nokta = belge.pagePointSize(s);
            if (nokta.isEmpty())
                continue;
            const QSizeF hedef = nokta.scaled(QSizeF(alan.size()), Qt::KeepAspectRatio);
            const QRectF yer(alan.x() + (alan.width() - hedef.width()) / 2,
                             alan.y() + (alan.height() - hedef.height()) / 2, hedef.width(), hedef.height());
            // Rendered at the printer's resolution up to the cap, never above the target size.
            QSize goruntu = (nokta * (dpi / 72.0)).toSize();
            goruntu = goruntu.boundedTo(hedef.toSize()).expandedTo(QSize(1, 1));
            const QImage resim = belge.render(s, goruntu);
            boya.setRenderHint(QPainter::SmoothPixmapTransform);
            boya.drawImage(yer, resim);
        }
        return true;
    };

    // Into a file: written beside it and put in its place only when whole.
    if (yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty()) {
        const QString yol = yazici.outputFileName();
        QString sebep;
        if (kayit::PdfKaydet(yol, yazici.pageLayout(), yazici.resolution(), yazici.docName(), ciz, &sebep))
            return true;
        return bildir(metin::kPdfYazilamadi, QDir::toNativeSeparators(yol), sebep);
    }
    switch (kayit::YaziciDurumu(yazici)) {
    case kayit::Kuyruk::Yok: return bildir(metin::kYaziciYok, yazici.printerName());
    case kayit::Kuyruk::Durmus: return bildir(metin::kYaziciDurmus, yazici.printerName());
    case kayit::Kuyruk::Hazir: break;
    }
    QPainter boya;
    if (!boya.begin(&yazici))
        return bildir(metin::kYazdirilamadi, yazici.printerName());
    const bool tamam = ciz(boya, yazici);
    return boya.end() && tamam;
}

} // namespace katalog
