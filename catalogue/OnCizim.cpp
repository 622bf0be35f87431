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

QImage IlkSayfayiCiz(const QByteArray& veri, const SayfaDuzeni& duzen)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() != QPdfDocument::Status::Ready || belge.pageCount() < 1)
        return {};
    const QSize boyut = CizimBoyutu(belge.pagePointSize(0), duzen);
    if (boyut.isEmpty() || boyut.width() > kEnBuyukKenar || boyut.height() > kEnBuyukKenar)
        return {};
    // As the view's renderer asks for a page: the default options.
    return belge.render(0, boyut);
}

} // namespace

OnCizim::OnCizim(const QString& yol)
{
    std::promise<Okunan> okunanSozu;
    okunan_ = okunanSozu.get_future().share();
    std::promise<Cizilen> cizilenSozu;
    cizilen_ = cizilenSozu.get_future();
    is_ = std::async(std::launch::async, [yol, okunanSozu = std::move(okunanSozu),
                                          cizilenSozu = std::move(cizilenSozu),
                                          duzen = duzen_.get_future()]() mutable {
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
                if (const std::optional<SayfaDuzeni> d = duzen.get())
                    c.resim = IlkSayfayiCiz(c.veri, *d);
            } catch (...) {
                c.resim = QImage();
            }
        }
        cizilenSozu.set_value(std::move(c));
    });
}

OnCizim::~OnCizim()
{
    if (!duzenVerildi_)
        duzen_.set_value(std::nullopt);
    if (is_.valid())
        is_.wait();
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
    Cizilen c;
    try {
        c = cizilen_.get();
    } catch (...) {
        return {}; // the thread failed before handing anything over
    }
    if (c.resim.isNull() || c.resim.size() != boyut || c.veri != veri)
        return {};
    return std::move(c.resim);
}

} // namespace katalog
