#include "catalogue/OnCizim.h"

#include "catalogue/yoklama/Yoklama.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPdfDocument>

#include <utility>

using namespace bilesen;

namespace katalog {

namespace {

// Beyond this many pixels a side the view's own renderer is left to it.
constexpr int kEnBuyukKenar = 8192;

QImage IlkSayfayiCiz(const QByteArray& veri, std::future<std::optional<SayfaDuzeni>>& duzen)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() != QPdfDocument::Status::Ready || belge.pageCount() < 1)
        return {};
    const QSizeF nokta = belge.pagePointSize(0);
    const std::optional<SayfaDuzeni> d = duzen.get();
    if (!d)
        return {};
    const QSize boyut = CizimBoyutu(nokta, *d);
    if (boyut.isEmpty() || boyut.width() > kEnBuyukKenar || boyut.height() > kEnBuyukKenar)
        return {};
    // As the view's renderer asks for a page: the default options.
    return belge.render(0, boyut);
}

} // namespace

QSize SayfaBoyutu(QSizeF nokta, const SayfaDuzeni& duzen)
{
    const QMargins& kenar = duzen.kenar;
    QSize boyut = (nokta * duzen.piksel).toSize();
    switch (duzen.kip) {
    case QPdfView::ZoomMode::Custom: boyut = (nokta * duzen.piksel * duzen.olcek).toSize(); break;
    case QPdfView::ZoomMode::FitToWidth:
        if (boyut.width() > 0)
            boyut *= double(duzen.alan.width() - kenar.left() - kenar.right()) / boyut.width();
        break;
    case QPdfView::ZoomMode::FitInView:
        boyut =
            boyut.scaled(duzen.alan - QSize(kenar.left() + kenar.right(), duzen.aralik), Qt::KeepAspectRatio);
        break;
    }
    return boyut;
}

QSize CizimBoyutu(QSizeF nokta, const SayfaDuzeni& duzen) { return SayfaBoyutu(nokta, duzen) * duzen.oran; }

OnCizim::OnCizim(const QString& yol)
{
    std::promise<Okunan> okunanSozu;
    okunan_ = okunanSozu.get_future().share();
    cizilen_ = std::async(
        std::launch::async, [yol, okunanSozu = std::move(okunanSozu), duzen = duzen_.get_future()]() mutable {
            Okunan o;
            try {
                o.durum = dosya::Oku(yol, yoklama::kEnBuyukDosya, o.veri);
                if (o.durum == dosya::Okuma::Tamam)
                    o.ozet = QCryptographicHash::hash(o.veri, QCryptographicHash::Sha256);
            } catch (...) {
                o = Okunan{};
            }
            const bool yapim = o.durum == dosya::Okuma::Tamam && BelgeKapisi::YapimBelgesi(o.ozet);
            Cizilen c;
            c.veri = o.veri;
            okunanSozu.set_value(std::move(o));
            if (yapim) {
                try {
                    c.resim = IlkSayfayiCiz(c.veri, duzen);
                } catch (...) {
                    c.resim = QImage();
                }
            }
            return c;
        });
}

OnCizim::~OnCizim()
{
    if (!duzenVerildi_)
        duzen_.set_value(std::nullopt);
    if (cizilen_.valid())
        cizilen_.wait();
}

void OnCizim::DuzenVer(const SayfaDuzeni& duzen)
{
    if (duzenVerildi_)
        return;
    duzenVerildi_ = true;
    duzen_.set_value(duzen);
}

QImage OnCizim::Al(const QByteArray& veri, QSize boyut)
{
    if (!cizilen_.valid())
        return {};
    if (!duzenVerildi_) {
        duzenVerildi_ = true;
        duzen_.set_value(std::nullopt);
    }
    Cizilen c = cizilen_.get();
    if (c.resim.isNull() || c.resim.size() != boyut || c.veri != veri)
        return {};
    return std::move(c.resim);
}

} // namespace katalog
