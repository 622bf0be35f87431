#include "catalogue/OnCizim.h"

#include "catalogue/yoklama/Yoklama.h"
#include "components/Kayit.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPdfDocument>

#include <array>
#include <cmath>
#include <utility>

using namespace bilesen;

namespace katalog {

namespace {

// Beyond this many pixels a side the view's own renderer is left to it.
constexpr int kEnBuyukKenar = 8192;
// A remembered layout is one short line; a longer file holds none.
constexpr qint64 kEnBuyukDuzenDosyasi = 512;

// Page 1 of one document, loaded once however often it is drawn.
class Cizici {
public:
    explicit Cizici(const QByteArray& veri)
    {
        tampon_.setData(veri);
        tampon_.open(QIODevice::ReadOnly);
        belge_.load(&tampon_);
    }

    QSize Boyut(const SayfaDuzeni& duzen) const
    {
        if (belge_.status() != QPdfDocument::Status::Ready || belge_.pageCount() < 1)
            return {};
        return CizimBoyutu(belge_.pagePointSize(0), duzen);
    }

    QImage Ciz(const SayfaDuzeni& duzen)
    {
        const QSize boyut = Boyut(duzen);
        if (boyut.isEmpty() || boyut.width() > kEnBuyukKenar || boyut.height() > kEnBuyukKenar)
            return {};
        // As the view's renderer asks for a page: the default options.
        return belge_.render(0, boyut);
    }

private:
    QBuffer tampon_;
    QPdfDocument belge_; // goes before the bytes it reads
};

} // namespace

OnCizim::OnCizim(const QString& yol, const QString& duzenDosyasi)
{
    // The view's document before the worker starts: making one takes the
    // PDF library's lock, which the worker holds while it draws. Made before
    // the application, it also makes this thread the first to create a Qt
    // object, the one Qt then takes for the main thread.
    gorunumBelgesi_ = std::make_unique<QPdfDocument>();

    std::promise<Okunan> okunanSozu;
    okunan_ = okunanSozu.get_future().share();
    std::promise<Cizilen> cizilenSozu;
    cizilen_ = cizilenSozu.get_future();
    is_ = std::async(std::launch::async, [yol, duzenDosyasi, okunanSozu = std::move(okunanSozu),
                                          cizilenSozu = std::move(cizilenSozu),
                                          duzen = duzen_.get_future()]() mutable {
        const std::optional<SayfaDuzeni> hatirlanan =
            duzenDosyasi.isEmpty() ? std::nullopt : DuzenOku(duzenDosyasi);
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

        std::optional<SayfaDuzeni> verilen;
        if (yapim) {
            try {
                Cizici cizici(c.veri);
                if (hatirlanan)
                    c.resim = cizici.Ciz(*hatirlanan);
                verilen = duzen.get();
                if (!verilen)
                    c.resim = QImage();
                else if (c.resim.isNull() || c.resim.size() != cizici.Boyut(*verilen))
                    c.resim = cizici.Ciz(*verilen);
            } catch (...) {
                c.resim = QImage();
            }
        }
        cizilenSozu.set_value(std::move(c));
        // Out of the first paint's way: the window has its page by now.
        if (!duzenDosyasi.isEmpty() && verilen && verilen != hatirlanan)
            DuzenYaz(duzenDosyasi, *verilen);
    });
}

OnCizim::~OnCizim()
{
    if (!duzenVerildi_)
        duzen_.set_value(std::nullopt);
    if (is_.valid())
        is_.wait();
}

std::unique_ptr<QPdfDocument> OnCizim::GorunumBelgesi() { return std::move(gorunumBelgesi_); }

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

QString OnCizim::DuzenDosyasi()
{
    const QString kararlar = BelgeKapisi::VarsayilanOnbellekDosyasi();
    return kararlar.isEmpty() ? QString()
                              : QFileInfo(kararlar).dir().filePath(QStringLiteral("katalog-acilis"));
}

// One line: the fitting, the zoom, the viewport's width and height, the
// margins (left, top, right, bottom), the spacing, the logical pixels per
// point and the pixel ratio.
std::optional<SayfaDuzeni> OnCizim::DuzenOku(const QString& dosya)
{
    QByteArray veri;
    if (dosya::Oku(dosya, kEnBuyukDuzenDosyasi, veri) != dosya::Okuma::Tamam)
        return std::nullopt;
    const QList<QByteArray> alanlar = veri.simplified().split(' ');
    if (alanlar.size() != 11)
        return std::nullopt;
    std::array<double, 11> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool sayi = false;
        s.at(i) = alanlar.at(static_cast<qsizetype>(i)).toDouble(&sayi);
        if (!sayi)
            return std::nullopt;
    }
    const auto [kip, olcek, genislik, yukseklik, sol, ust, sag, alt, aralik, piksel, oran] = s;
    auto kesir = [](double x, double en, double cok) { return x >= en && x <= cok; };
    auto tam = [&](double x, double en, double cok) { return kesir(x, en, cok) && x == std::floor(x); };
    if (!tam(kip, 0, 2) || !kesir(olcek, 0.01, 100) || !tam(genislik, 1, kEnBuyukKenar)
        || !tam(yukseklik, 1, kEnBuyukKenar) || !tam(sol, 0, 1000) || !tam(ust, 0, 1000) || !tam(sag, 0, 1000)
        || !tam(alt, 0, 1000) || !tam(aralik, 0, 1000) || !kesir(piksel, 0.1, 100) || !kesir(oran, 0.1, 100))
        return std::nullopt;
    auto t = [](double x) { return static_cast<int>(x); };
    SayfaDuzeni d;
    d.kip = static_cast<Sigdirma>(t(kip));
    d.olcek = olcek;
    d.alan = QSize(t(genislik), t(yukseklik));
    d.kenar = QMargins(t(sol), t(ust), t(sag), t(alt));
    d.aralik = t(aralik);
    d.piksel = piksel;
    d.oran = oran;
    return d;
}

bool OnCizim::DuzenYaz(const QString& dosya, const SayfaDuzeni& d)
{
    auto sayi = [](double x) { return QByteArray::number(x, 'g', 17); };
    const QByteArray satir = QByteArray::number(static_cast<int>(d.kip)) + ' ' + sayi(d.olcek) + ' '
                             + QByteArray::number(d.alan.width()) + ' ' + QByteArray::number(d.alan.height())
                             + ' ' + QByteArray::number(d.kenar.left()) + ' '
                             + QByteArray::number(d.kenar.top()) + ' ' + QByteArray::number(d.kenar.right())
                             + ' ' + QByteArray::number(d.kenar.bottom()) + ' ' + QByteArray::number(d.aralik)
                             + ' ' + sayi(d.piksel) + ' ' + sayi(d.oran) + '\n';
    return QDir().mkpath(QFileInfo(dosya).absolutePath()) && kayit::VeriKaydet(dosya, satir);
}

} // namespace katalog
