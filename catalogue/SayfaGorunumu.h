#pragma once
// SayfaGorunumu: the pages of one PDF document one under the other in a
// scrolled area, each drawn from a picture of it rendered in the background
// at the size it is shown at. The layout is reckoned here and only here
// (SayfaYerlesimi), so that what is drawn ahead of the view (OnCizim) has
// exactly the size the view will show.
//
// The layout: each page's size in whole pixels from its size in points at
// the screen's logical pixels per point, scaled by the zoom, fitted to the
// viewport's width less the side margins, or fitted whole into the viewport
// less the side margins and one page spacing; the pages stacked from the top
// margin with the spacing between them, each centred across the wider of
// the widest page (with the margins) and the viewport.

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QSizeF>

class QPdfDocument;
class QPdfPageRenderer;

namespace katalog {

enum class Sigdirma {
    Yok,      // the zoom factor as it is
    Genislik, // each page as wide as the viewport less the margins
    Sayfa,    // each page whole in the viewport
};

// Everything the layout depends on; logical pixels but for oran, the
// device pixel ratio the pictures are rendered at.
struct SayfaDuzeni {
    Sigdirma kip = Sigdirma::Genislik;
    double olcek = 1.0;  // the zoom factor, without fitting
    QSize alan;          // the viewport
    QMargins kenar;      // around the pages
    int aralik = 0;      // between the pages
    double piksel = 1.0; // logical pixels per point
    double oran = 1.0;

    bool operator==(const SayfaDuzeni&) const = default;
};

struct SayfaYerlesimi {
    QList<QRect> sayfalar; // in the scrolled area
    QSize boyut;           // the scrolled area
};

// A page of nokta points laid out so, in logical pixels.
QSize SayfaBoyutu(QSizeF nokta, const SayfaDuzeni& duzen);
// The picture that page is drawn from: its size times the pixel ratio.
QSize CizimBoyutu(QSizeF nokta, const SayfaDuzeni& duzen);
SayfaYerlesimi Yerlestir(const QList<QSizeF>& noktalar, const SayfaDuzeni& duzen);

class SayfaGorunumu : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr QMargins kKenar{6, 6, 6, 6};
    static constexpr int kAralik = 3;

    explicit SayfaGorunumu(QWidget* ebeveyn = nullptr);
    ~SayfaGorunumu() override;

    // The document shown, not taken over; its pages are laid out whenever
    // it opens or closes.
    void setBelge(QPdfDocument* belge);

    // A new scale, whether by fitting, zoom or the viewport's size, keeps
    // the page being read: fitted to the page it stands whole in the middle,
    // otherwise the same share of it at the top of the view.
    Sigdirma kip() const { return kip_; }
    void setKip(Sigdirma kip);
    double olcekKatsayisi() const { return olcek_; }
    void setOlcekKatsayisi(double olcek);

    // The layout a viewport of alan has with the present zoom.
    SayfaDuzeni Duzen(QSize alan) const;
    // The layout a view of kip at pixel ratio oran has with a viewport of
    // alan, before any view exists.
    static SayfaDuzeni Duzen(Sigdirma kip, QSize alan, double oran);
    // The pages' places in the scrolled area.
    const QList<QRect>& sayfaYerleri() const { return yerlesim_.sayfalar; }

    // The page being read: the one across 40 % of the viewport's height, or
    // the nearest to it; -1 without pages.
    int sayfa() const { return sayfa_; }
    // The top of the page at the top of the viewport.
    void SayfayaGit(int sayfa);
    // The page in the middle of the viewport, up and down.
    void Ortala(int sayfa);

    // A picture of the page rendered elsewhere, taken when it has exactly
    // the size the page is drawn from now; false otherwise.
    bool ResimVer(int sayfa, const QImage& resim);

signals:
    void sayfaDegisti(int sayfa);
    // The scale or the viewport changed, and with them the layout.
    void duzenDegisti();
    // A page's picture is in hand, the next paint shows it.
    void sayfaHazir(int sayfa);

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where the view's top edge stands on the page being read.
    struct OkunanYer {
        int sayfa = -1;
        double pay = 0; // the share of the page above the edge
        int bosluk = 0; // or the grey between the edge and the page
    };
    OkunanYer Okunan() const;
    // The layout anew, the page being read kept.
    void YenidenYerlestir();
    void Yerlesimi();
    void SayfayiBul();
    void ResimGeldi(int sayfa, QSize boyut, const QImage& resim, quint64 istek);

    QPointer<QPdfDocument> belge_; // may go before the view
    QPdfPageRenderer* cizici_ = nullptr;
    Sigdirma kip_ = Sigdirma::Genislik;
    double olcek_ = 1.0;
    SayfaYerlesimi yerlesim_;
    int sayfa_ = -1;
    QHash<int, QImage> resimler_;  // by page, at whatever size they were drawn
    QHash<int, QSize> istenenler_; // the size asked for, by page, until it comes
    QSet<quint64> istekler_;       // the requests for the document shown
};

} // namespace katalog
