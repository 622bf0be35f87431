/*
 * Lays out the pages of a PDF one under another in a scroll area and paints each from a picture
 * rendered in the background. The free functions turn page sizes in points and a SayfaDuzeni into
 * rectangles; Yerlesimi builds that SayfaDuzeni from the view's mode, zoom and viewport, sets the
 * scroll bars from the result, and finds the page being read. paintEvent asks the renderer for any
 * visible page that has no picture at the current size, and each request id is kept in istekler_.
 * ResimGeldi accepts only replies whose ids are still kept, and ResimVer keeps a picture only if
 * its size matches the current layout. The three caches are emptied whenever the document or its
 * status changes.
 */
#include "catalogue/SayfaGorunumu.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace katalog {

namespace {

// Logical pixels per point: the primary screen's, so that a page has one
// size wherever the window stands.
double EkranPikseli()
{
    // Without a primary screen it falls back to 96 dpi, so a point is 96 / 72 ≈ 1.333 logical
    // pixels.
    const QScreen* ekran = QGuiApplication::primaryScreen();
    return (ekran ? ekran->logicalDotsPerInch() : 96.0) / 72.0;
}

} // namespace

QSize SayfaBoyutu(QSizeF nokta, const SayfaDuzeni& duzen)
{
    const QMargins& kenar = duzen.kenar;
    // The size at zoom 1, rounded to whole pixels, which the fitting modes start from; Yok
    // recomputes it from the unrounded product so that it is rounded only once. An A4 page of 595
    // x 842 points gives 793 x 1123.
    QSize boyut = (nokta * duzen.piksel).toSize();
    switch (duzen.kip) {
    case Sigdirma::Yok: boyut = (nokta * duzen.piksel * duzen.olcek).toSize(); break;
    case Sigdirma::Genislik:
        // Scales so the width equals the viewport's width less the side margins, and each side is
        // rounded. In a viewport 812 wide, 793 x 1123 becomes 800 x 1133. A page of zero width is
        // left as it is, so there is no division by zero.
        if (boyut.width() > 0)
            boyut *= double(duzen.alan.width() - kenar.left() - kenar.right()) / boyut.width();
        break;
    case Sigdirma::Sayfa:
        boyut =
            boyut.scaled(duzen.alan - QSize(kenar.left() + kenar.right(), duzen.aralik), Qt::KeepAspectRatio);
        break;
    }
    return boyut;
}

// This is the same product, the page's size times the pixel ratio, that paintEvent requests and
// that ResimVer demands.
QSize CizimBoyutu(QSizeF nokta, const SayfaDuzeni& duzen) { return SayfaBoyutu(nokta, duzen) * duzen.oran; }

SayfaYerlesimi Yerlestir(const QList<QSizeF>& noktalar, const SayfaDuzeni& duzen)
{
    SayfaYerlesimi y;
    // No pages give an empty list and a default QSize for the scrolled area.
    if (noktalar.isEmpty())
        return y;
    const QMargins& kenar = duzen.kenar;
    int genislik = 0;
    for (const QSizeF& nokta : noktalar) {
        const QSize boyut = SayfaBoyutu(nokta, duzen);
        genislik = std::max(genislik, boyut.width());
        y.sayfalar << QRect(QPoint(), boyut);
    }
    genislik += kenar.left() + kenar.right();
    int ust = kenar.top();
    for (QRect& yer : y.sayfalar) {
        // Each page is centred across the wider of the content and the viewport, so a narrow page
        // sits in the middle of a wide view, while the horizontal range stays 0.
        yer.moveTopLeft(QPoint((std::max(genislik, duzen.alan.width()) - yer.width()) / 2, ust));
        // One spacing also follows the last page: two pages 100 high with a margin of 6 and a
        // spacing of 3 get tops 6 and 109, and a height of 212 + 6 = 218.
        ust += yer.height() + duzen.aralik;
    }
    y.boyut = QSize(genislik, ust + kenar.bottom());
    return y;
}

SayfaGorunumu::SayfaGorunumu(QWidget* ebeveyn) : QAbstractScrollArea(ebeveyn)
{
    // A wheel notch or an arrow key moves a few lines of text, not a pixel.
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    cizici_ = new QPdfPageRenderer(this);
    // Pages render off the GUI thread and arrive through pageRendered.
    cizici_->setRenderMode(QPdfPageRenderer::RenderMode::MultiThreaded);
    connect(cizici_, &QPdfPageRenderer::pageRendered, this,
            [this](int sayfa, QSize boyut, const QImage& resim, QPdfDocumentRenderOptions, quint64 istek) {
                // The render options are dropped; the request id goes on so that ResimGeldi can
                // match it.
                ResimGeldi(sayfa, boyut, resim, istek);
            });
}

SayfaGorunumu::~SayfaGorunumu()
{
    if (belge_)
        QObject::disconnect(belge_, nullptr, this, nullptr);
}

void SayfaGorunumu::setBelge(QPdfDocument* belge)
{
    if (belge_)
        QObject::disconnect(belge_, nullptr, this, nullptr);
    belge_ = belge;
    cizici_->setDocument(belge);
    if (belge_) {
        // Another document, or none: nothing drawn or asked for counts any longer.
        connect(belge_, &QPdfDocument::statusChanged, this, [this] {
            resimler_.clear();
            istenenler_.clear();
            istekler_.clear();
            Yerlesimi();
        });
        connect(belge_, &QPdfDocument::pageCountChanged, this, &SayfaGorunumu::Yerlesimi);
    }
    // With istekler_ emptied, replies still on their way for the previous document are ignored in
    // ResimGeldi.
    resimler_.clear();
    istenenler_.clear();
    istekler_.clear();
    Yerlesimi();
}

void SayfaGorunumu::setKip(Sigdirma kip)
{
    if (kip == kip_)
        return;
    kip_ = kip;
    YenidenYerlestir();
    emit duzenDegisti();
}

void SayfaGorunumu::setOlcekKatsayisi(double olcek)
{
    if (olcek == olcek_)
        return;
    olcek_ = olcek;
    // The zoom only shapes the layout without fitting; otherwise it is only stored until the mode
    // returns to Yok.
    if (kip_ == Sigdirma::Yok) {
        YenidenYerlestir();
        emit duzenDegisti();
    }
}

SayfaGorunumu::OkunanYer SayfaGorunumu::Okunan() const
{
    OkunanYer o;
    if (sayfa_ < 0 || sayfa_ >= yerlesim_.sayfalar.size())
        return o;
    o.sayfa = sayfa_;
    const QRect& yer = yerlesim_.sayfalar[sayfa_];
    const int y = verticalScrollBar()->value();
    // When the edge is in a margin or a spacing, the gap in pixels is kept. Otherwise the share of
    // the page is kept: a top of 400, height 1000 and scroll 650 give 0.25; after zooming to a top
    // of 600 and height 2000, the scroll becomes 1100.
    if (y < yer.top())
        o.bosluk = yer.top() - y;
    else if (yer.height() > 0)
        o.pay = double(y - yer.top()) / yer.height();
    return o;
}

void SayfaGorunumu::YenidenYerlestir()
{
    // This must be read before Yerlesimi, which replaces yerlesim_ and may change sayfa_.
    const OkunanYer o = Okunan();
    Yerlesimi();
    if (o.sayfa < 0 || o.sayfa >= yerlesim_.sayfalar.size())
        return;
    if (kip_ == Sigdirma::Sayfa) {
        Ortala(o.sayfa);
        return;
    }
    const QRect& yer = yerlesim_.sayfalar[o.sayfa];
    // The scroll bar clamps the value to its range, so a place near the end settles at the bottom.
    verticalScrollBar()->setValue(o.bosluk > 0 ? yer.top() - o.bosluk
                                               : yer.top() + int(std::lround(o.pay * yer.height())));
}

SayfaDuzeni SayfaGorunumu::Duzen(QSize alan) const
{
    SayfaDuzeni d = Duzen(kip_, alan, devicePixelRatioF());
    d.olcek = olcek_;
    return d;
}

SayfaDuzeni SayfaGorunumu::Duzen(Sigdirma kip, QSize alan, double oran)
{
    SayfaDuzeni d;
    d.kip = kip;
    d.alan = alan;
    d.kenar = kKenar;
    d.aralik = kAralik;
    d.piksel = EkranPikseli();
    d.oran = oran;
    return d;
}

void SayfaGorunumu::Yerlesimi()
{
    QList<QSizeF> noktalar;
    // Pages count only once the document is Ready; until then the layout is empty and the page is
    // -1.
    if (belge_ && belge_->status() == QPdfDocument::Status::Ready)
        for (int i = 0; i < belge_->pageCount(); ++i)
            noktalar << belge_->pagePointSize(i);
    const QSize alan = viewport()->size();
    yerlesim_ = Yerlestir(noktalar, Duzen(alan));
    // The range is the content less the viewport, never below 0; a page step is one viewport.
    horizontalScrollBar()->setRange(0, std::max(0, yerlesim_.boyut.width() - alan.width()));
    horizontalScrollBar()->setPageStep(alan.width());
    verticalScrollBar()->setRange(0, std::max(0, yerlesim_.boyut.height() - alan.height()));
    verticalScrollBar()->setPageStep(alan.height());
    SayfayiBul();
    viewport()->update();
}

void SayfaGorunumu::SayfayiBul()
{
    const QList<QRect>& yerler = yerlesim_.sayfalar;
    int bulunan = -1;
    if (!yerler.isEmpty()) {
        // A line across 40 % of the viewport's height: the page it crosses,
        // or the nearest one when it runs between two.
        const int y = verticalScrollBar()->value() + int(viewport()->height() * 0.4);
        int enYakin = std::numeric_limits<int>::max();
        for (int i = 0; i < yerler.size(); ++i) {
            // QRect::bottom() is the last row inside. Because of the strict comparison, a tie
            // keeps the earlier page.
            const int uzaklik = y < yerler[i].top()      ? yerler[i].top() - y
                                : y > yerler[i].bottom() ? y - yerler[i].bottom()
                                                         : 0;
            if (uzaklik < enYakin) {
                enYakin = uzaklik;
                bulunan = i;
            }
        }
    }
    if (bulunan != sayfa_) {
        sayfa_ = bulunan;
        emit sayfaDegisti(sayfa_);
    }
}

void SayfaGorunumu::SayfayaGit(int sayfa)
{
    const QList<QRect>& yerler = yerlesim_.sayfalar;
    if (yerler.isEmpty())
        return;
    sayfa = std::clamp(sayfa, 0, int(yerler.size()) - 1);
    // Moving the scroll bar can run scrollContentsBy and so SayfayiBul, which may announce another
    // page first; the lines after it put the requested one back.
    verticalScrollBar()->setValue(yerler[sayfa].top());
    // The page asked for is the one being read, even where its top cannot
    // reach the top of the view (the last pages of a short view).
    if (sayfa != sayfa_) {
        sayfa_ = sayfa;
        emit sayfaDegisti(sayfa_);
    }
}

void SayfaGorunumu::Ortala(int sayfa)
{
    const QList<QRect>& yerler = yerlesim_.sayfalar;
    if (sayfa < 0 || sayfa >= yerler.size())
        return;
    const QRect& yer = yerler[sayfa];
    // A viewport 600 high and a page 400 high with its top at 1000 scroll to 900. For a page
    // taller than the view, its middle is shown.
    verticalScrollBar()->setValue(yer.top() - (viewport()->height() - yer.height()) / 2);
    if (sayfa != sayfa_) {
        sayfa_ = sayfa;
        emit sayfaDegisti(sayfa_);
    }
}

bool SayfaGorunumu::ResimVer(int sayfa, const QImage& resim)
{
    // Only a picture of exactly the current page size times the pixel ratio is kept; one rendered
    // for an older layout is turned away.
    if (sayfa < 0 || sayfa >= yerlesim_.sayfalar.size() || resim.isNull()
        || resim.size() != yerlesim_.sayfalar[sayfa].size() * devicePixelRatioF())
        return false;
    resimler_.insert(sayfa, resim);
    viewport()->update();
    emit sayfaHazir(sayfa);
    return true;
}

void SayfaGorunumu::ResimGeldi(int sayfa, QSize boyut, const QImage& resim, quint64 istek)
{
    // QSet::remove is false for ids it does not hold, such as those cleared by a document change.
    if (!istekler_.remove(istek))
        return; // asked for another document
    // The pending mark goes only if this reply has the size still pending; a reply of an older
    // size leaves the newer request standing, so it is not asked for twice.
    if (istenenler_.value(sayfa) == boyut)
        istenenler_.remove(sayfa);
    ResimVer(sayfa, resim); // one of another size came too late: the next paint asks again
}

void SayfaGorunumu::paintEvent(QPaintEvent* olay)
{
    QPainter p(viewport());
    // The Dark brush is the grey around and between the pages.
    p.fillRect(olay->rect(), palette().brush(QPalette::Dark));
    const QPoint kayma(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect gorunen = viewport()->rect().translated(kayma);
    // Pictures are kept for the pages in sight and a viewport's height
    // around them; the others are let go.
    const QRect yakin = gorunen.adjusted(0, -gorunen.height(), 0, gorunen.height());
    p.translate(-kayma);
    const double oran = devicePixelRatioF();
    for (int i = 0; i < yerlesim_.sayfalar.size(); ++i) {
        const QRect& yer = yerlesim_.sayfalar[i];
        if (!yer.intersects(yakin)) {
            // Pictures far from the view are dropped to free memory, and they are requested again
            // when scrolled back.
            resimler_.remove(i);
            continue;
        }
        // A page near the view keeps its picture but is neither drawn nor requested.
        if (!yer.intersects(gorunen))
            continue;
        p.fillRect(yer, Qt::white);
        const QSize boyut = yer.size() * oran;
        const auto resim = resimler_.constFind(i);
        // One drawn at another scale stands in until its own comes.
        if (resim != resimler_.cend())
            p.drawImage(yer, *resim);
        // A request goes out when there is no picture or it is the wrong size, unless that same
        // size is already pending; an empty size is never requested.
        if ((resim == resimler_.cend() || resim->size() != boyut) && istenenler_.value(i) != boyut
            && !boyut.isEmpty()) {
            istenenler_.insert(i, boyut);
            istekler_.insert(cizici_->requestPage(i, boyut));
        }
    }
}

void SayfaGorunumu::resizeEvent(QResizeEvent* olay)
{
    QAbstractScrollArea::resizeEvent(olay);
    YenidenYerlestir();
    emit duzenDegisti();
}

// The deltas are unused: paintEvent reads the scroll bars itself and repaints the whole viewport.
void SayfaGorunumu::scrollContentsBy(int, int)
{
    SayfayiBul();
    viewport()->update();
}

} // namespace katalog
