#include "catalogue/BelgeBaskisi.h"

#include "catalogue/KatalogMetinleri.h"
#include "components/Baski.h"
#include "components/GuvenliKayit.h"
#include "components/Ileti.h"
#include "components/Utf8.h"

#include <QDir>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>

using namespace bilesen;

namespace katalog {

namespace {

// Without CUPS, pages are rendered for print at most this fine; the printer
// scales up.
constexpr int kEnFazlaBaskiDpi = 300;

const baski::Metinler kBaskiMetinleri{
    metin::kYaziciYok,         metin::kYaziciDurmus,     metin::kYaziciIsAlmiyor,
    metin::kYaziciSunucusuYok, metin::kBaskiReddedildi,  metin::kBaskiIptalEdildi,
    metin::kBaskiKesildi,      metin::kYaziciDurdu,      metin::kYaziciSunucusuGitti,
};

// Qt's printer: each page rendered and fitted to the printable area.
bool Resimle(QPdfDocument& belge, int ilk, int bitis, QPrinter& yazici)
{
    QPainter boya;
    if (!boya.begin(&yazici))
        return false;
    const int dpi = std::min(yazici.resolution(), kEnFazlaBaskiDpi);
    bool tamam = true;
    for (int s = ilk; s <= bitis && tamam; ++s) {
        if (s != ilk && !yazici.newPage()) {
            tamam = false;
            break;
        }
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
        boya.setRenderHint(QPainter::SmoothPixmapTransform);
        boya.drawImage(yer, belge.render(s, goruntu));
    }
    return boya.end() && tamam;
}

} // namespace

QByteArray SayfalariKes(const QByteArray& veri, int ilk, int son, QString* neden)
{
    try {
        QPDF kaynak;
        kaynak.setSuppressWarnings(true);
        kaynak.processMemoryFile("veri-sayfasi", veri.constData(), static_cast<size_t>(veri.size()));
        const std::vector<QPDFPageObjectHelper> sayfalar = QPDFPageDocumentHelper(kaynak).getAllPages();
        const int sayi = static_cast<int>(sayfalar.size());
        if (ilk < 0 || son >= sayi || ilk > son)
            throw std::range_error("page range outside the document");
        if (ilk == 0 && son == sayi - 1)
            return veri;
        // A new document of the chosen pages: what only the others used
        // (their fonts, pictures, links) stays behind.
        QPDF kesit;
        kesit.emptyPDF();
        QPDFPageDocumentHelper yeni(kesit);
        for (int s = ilk; s <= son; ++s)
            yeni.addPage(sayfalar[static_cast<size_t>(s)], false);
        // The sheet's title and author go with its pages.
        QPDFObjectHandle bilgi = kaynak.getTrailer().getKey("/Info");
        if (bilgi.isDictionary())
            kesit.getTrailer().replaceKey("/Info", kesit.copyForeignObject(bilgi));
        QPDFWriter yazici(kesit);
        yazici.setOutputMemory();
        yazici.write();
        const std::shared_ptr<Buffer> cikti = yazici.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(cikti->getBuffer()),
                          static_cast<qsizetype>(cikti->getSize()));
    } catch (const std::bad_alloc&) {
        throw; // the program's own out-of-memory message
    } catch (const std::exception& e) {
        if (neden)
            *neden = QString::fromUtf8(e.what());
        return {};
    }
}

bool BelgeyiBas(QPdfDocument& belge, const QByteArray& veri, int okunan, QPrinter& yazici, QString* neden)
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
    const bool dosyaya = yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty();
    if (!dosyaya && !baski::CupsIle()) {
        switch (kayit::YaziciDurumu(yazici)) {
        case kayit::Kuyruk::Yok: return bildir(metin::kYaziciYok, yazici.printerName());
        case kayit::Kuyruk::Durmus: return bildir(metin::kYaziciDurmus, yazici.printerName());
        case kayit::Kuyruk::Hazir: break;
        }
        return Resimle(belge, ilk, bitis, yazici) || bildir(metin::kYazdirilamadi, yazici.printerName());
    }

    QString sebep;
    const QByteArray sayfalar = SayfalariKes(veri, ilk, bitis, &sebep);
    const QString hedef = dosyaya ? QDir::toNativeSeparators(yazici.outputFileName()) : yazici.printerName();
    if (sayfalar.isEmpty())
        return bildir(dosyaya ? metin::kPdfYazilamadi : metin::kYazdirilamadi, hedef, sebep);

    // Into a file: written beside it and put in its place only when whole.
    if (dosyaya) {
        kayit::GuvenliDosya dosya(yazici.outputFileName());
        if (dosya.Ac() && dosya.write(sayfalar) == sayfalar.size() && dosya.Bitir())
            return true;
        return bildir(metin::kPdfYazilamadi, hedef, dosya.neden());
    }

    // To the queue, followed while the view's document lives.
    const QString ad = yazici.printerName();
    baski::Gonder(baski::IsHazirla(yazici, sayfalar), &belge, [ad](baski::Sonuc sonuc, const QString& ayrinti) {
        if (sonuc != baski::Sonuc::Basildi)
            ileti::HataGoster(baski::Ileti(kBaskiMetinleri, sonuc, ad, ayrinti));
    });
    return true;
}

} // namespace katalog
