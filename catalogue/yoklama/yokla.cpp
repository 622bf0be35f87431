// katalog-yokla: opens one data sheet from standard input with the PDF
// library, under limits of memory and time, and renders every page, so that
// a document that would hang, crash or exhaust the catalogue does so here
// instead. The catalogue starts it for every document it has not seen; the
// exit status says what was found (Yoklama.h).
//
//   katalog-yokla <width in pixels at which to render> < document.pdf

#include "catalogue/yoklama/Platform.h"
#include "catalogue/yoklama/Yoklama.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPdfDocument>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <new>

namespace yoklama = katalog::yoklama;

namespace {

// Out of memory under the address-space limit: say so and end at once,
// without unwinding through the library.
[[noreturn]] void BellekBitti() { std::_Exit(yoklama::kCokBuyuk); }

// Ends without the destructors and exit handlers: the library's state may be
// anything after a hostile document, and none of it needs tidying.
[[noreturn]] void Bitir(int durum)
{
    std::fflush(stdout);
    std::_Exit(durum);
}

} // namespace

int main(int argc, char** argv)
{
    katalog::platform::SinirlariKoy(yoklama::kBellekSiniri, yoklama::kIslemciSiniri);
    std::set_new_handler(BellekBitti);
    QCoreApplication uygulama(argc, argv);

    int genislik = argc > 1 ? std::atoi(argv[1]) : 800;
    if (genislik < 16 || genislik > 4000)
        genislik = 800;

    QFile girdi;
    if (!girdi.open(stdin, QIODevice::ReadOnly))
        Bitir(yoklama::kOkunamadi);
    // A pipe gives what it has at each read: read to its end.
    QByteArray veri;
    for (;;) {
        const QByteArray parca = girdi.read(1 << 20);
        if (parca.isEmpty()) {
            if (girdi.error() != QFileDevice::NoError)
                Bitir(yoklama::kOkunamadi);
            break;
        }
        veri += parca;
        if (veri.size() > yoklama::kEnBuyukDosya)
            Bitir(yoklama::kCokBuyuk);
    }

    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() == QPdfDocument::Status::Loading) {
        QObject::connect(&belge, &QPdfDocument::statusChanged, &uygulama, [](QPdfDocument::Status s) {
            if (s != QPdfDocument::Status::Loading)
                QCoreApplication::quit();
        });
        QCoreApplication::exec();
    }
    if (belge.status() != QPdfDocument::Status::Ready) {
        switch (belge.error()) {
        case QPdfDocument::Error::IncorrectPassword: Bitir(yoklama::kParola);
        case QPdfDocument::Error::UnsupportedSecurityScheme: Bitir(yoklama::kGuvenlik);
        // Read without complaint but never ready: it has no first page.
        case QPdfDocument::Error::None: Bitir(belge.pageCount() == 0 ? yoklama::kSayfaYok : yoklama::kBozuk);
        default: Bitir(yoklama::kBozuk);
        }
    }

    const int sayfalar = belge.pageCount();
    if (sayfalar <= 0)
        Bitir(yoklama::kSayfaYok);
    if (sayfalar > yoklama::kEnFazlaSayfa)
        Bitir(yoklama::kCokBuyuk);
    for (int s = 0; s < sayfalar; ++s) {
        const QSizeF nokta = belge.pagePointSize(s);
        if (!(nokta.width() >= 1 && nokta.height() >= 1 && nokta.width() <= yoklama::kEnBuyukKenar
              && nokta.height() <= yoklama::kEnBuyukKenar
              && nokta.height() <= nokta.width() * yoklama::kEnFazlaOran
              && nokta.width() <= nokta.height() * yoklama::kEnFazlaOran))
            Bitir(yoklama::kCokBuyuk);
    }
    // Every page as the view first shows it, fitted to its width; what
    // would not end or not fit in memory stops here. The view renders
    // holding the library's one lock, so a page slow to render would hold
    // up every other document as well.
    for (int s = 0; s < sayfalar; ++s) {
        const QSizeF nokta = belge.pagePointSize(s);
        const QSize boyut(genislik, std::max(1, int(genislik * nokta.height() / nokta.width())));
        const std::clock_t basla = std::clock();
        if (belge.render(s, boyut).isNull())
            Bitir(yoklama::kCizilemedi);
        if (double(std::clock() - basla) / CLOCKS_PER_SEC * 1000 > yoklama::kEnUzunCizimMs)
            Bitir(yoklama::kCokUzun);
    }
    std::printf("tamam %d\n", sayfalar);
    Bitir(yoklama::kTamam);
}
