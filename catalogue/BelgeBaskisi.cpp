#include "catalogue/BelgeBaskisi.h"

#include "catalogue/KatalogMetinleri.h"
#include "components/Baski.h"
#include "components/BaskiMetinleri.h"
#include "components/Kayit.h"
#include "components/Ileti.h"
#include "components/Kitaplik.h"
#include "components/Utf8.h"

#include <QDir>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <qpdf/qpdf-c.h>

#include <algorithm>

using namespace bilesen;

namespace katalog {

namespace {

// Without CUPS, pages are rendered for print at most this fine; the printer
// scales up.
constexpr int kEnFazlaBaskiDpi = 300;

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

// The qpdf library, opened on the first print (components/Kitaplik.h): the
// functions used here, each a pointer of its declared type.
// clang-format off
#define ORVA_QPDF_ISLEVLERI(X) \
    X(qpdf_cleanup) \
    X(qpdf_get_buffer) \
    X(qpdf_get_buffer_length) \
    X(qpdf_get_error) \
    X(qpdf_get_error_full_text) \
    X(qpdf_get_num_pages) \
    X(qpdf_get_page_n) \
    X(qpdf_has_error) \
    X(qpdf_init) \
    X(qpdf_init_write_memory) \
    X(qpdf_read_memory) \
    X(qpdf_remove_page) \
    X(qpdf_set_suppress_warnings) \
    X(qpdf_write)
// clang-format on

struct Qpdf {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name to declare, not an expression
#define ORVA_ISLEV(ad) decltype(&::ad) ad = nullptr;
    ORVA_QPDF_ISLEVLERI(ORVA_ISLEV)
#undef ORVA_ISLEV
    bool acik = false; // every one of them found
    QString neden;     // otherwise, why not
};

const Qpdf& qpdf()
{
    static const Qpdf kitaplik = [] {
        Qpdf q;
        QLibrary k;
        q.acik = kitaplik::Ac(k, QStringLiteral(ORVA_QPDF_KITAPLIGI), q.neden)
#define ORVA_COZ(ad) &&kitaplik::Coz(k, q.ad, #ad, q.neden)
            ORVA_QPDF_ISLEVLERI(ORVA_COZ);
#undef ORVA_COZ
        return q;
    }();
    return kitaplik;
}

} // namespace

QByteArray SayfalariKes(const QByteArray& veri, int ilk, int son, QString* neden)
{
    // qpdf through its C interface: it catches its own exceptions and says
    // what went wrong.
    const Qpdf& q = qpdf();
    if (!q.acik) {
        if (neden)
            *neden = q.neden;
        return {};
    }
    qpdf_data pdf = q.qpdf_init();
    auto hata = [&](const char* yoksa) {
        if (neden)
            *neden = q.qpdf_has_error(pdf)
                         ? QString::fromUtf8(q.qpdf_get_error_full_text(pdf, q.qpdf_get_error(pdf)))
                         : QString::fromUtf8(yoksa);
        q.qpdf_cleanup(&pdf);
        return QByteArray();
    };
    q.qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
    if (q.qpdf_read_memory(pdf, "veri-sayfasi", veri.constData(),
                           static_cast<unsigned long long>(veri.size()), nullptr)
        & QPDF_ERRORS)
        return hata("unreadable PDF");
    const int sayi = q.qpdf_get_num_pages(pdf);
    if (sayi < 0 || ilk < 0 || son >= sayi || ilk > son)
        return hata("page range outside the document");
    if (ilk == 0 && son == sayi - 1) {
        q.qpdf_cleanup(&pdf);
        return veri;
    }
    // The other pages go; what only they used (their fonts, pictures) is
    // not written.
    for (int s = sayi - 1; s >= 0; --s)
        if ((s < ilk || s > son)
            && (q.qpdf_remove_page(pdf, q.qpdf_get_page_n(pdf, static_cast<size_t>(s))) & QPDF_ERRORS))
            return hata("page not removed");
    if ((q.qpdf_init_write_memory(pdf) & QPDF_ERRORS) || (q.qpdf_write(pdf) & QPDF_ERRORS))
        return hata("not written");
    QByteArray cikti(reinterpret_cast<const char*>(q.qpdf_get_buffer(pdf)),
                     static_cast<qsizetype>(q.qpdf_get_buffer_length(pdf)));
    q.qpdf_cleanup(&pdf);
    return cikti;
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
        case kayit::Kuyruk::Yok: return bildir(baski::metin::kYaziciYok, yazici.printerName());
        case kayit::Kuyruk::Durmus: return bildir(baski::metin::kYaziciDurmus, yazici.printerName());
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
    baski::Gonder(baski::IsHazirla(yazici, sayfalar), &belge,
                  [ad](baski::Sonuc sonuc, const QString& ayrinti) {
                      if (sonuc != baski::Sonuc::Basildi)
                          ileti::HataGoster(baski::Ileti(sonuc, ad, ayrinti));
                  });
    return true;
}

} // namespace katalog
