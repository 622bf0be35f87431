#pragma once
// OnCizim: the start-up sheet made ready on a thread of its own while the
// window is being built: its bytes read and their digest worked out, for the
// gate (BelgeKapisi::Hazirla), and, when the bytes are a sheet this build
// wrote, its first page rendered at the size the view will draw it, so that
// the view's first paint shows the page instead of waiting for its renderer.
// The picture is kept in the user's cache folder (SayfaOnbellegi.h): the
// next start with the same sheet, layout and library reads it instead of
// rendering it again. That file is written after the picture is handed
// over, before the thread ends.
//
// No other bytes reach the PDF library here: whether a sheet is the build's
// own is decided by the digest of the very bytes read, as the gate decides
// it, and everything else goes to the gate's checker first.

#include "catalogue/BelgeKapisi.h"

#include <QByteArray>
#include <QImage>
#include <QMargins>
#include <QPdfView>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <future>
#include <optional>

namespace katalog {

// How the document view lays out its pages: its zoom, the viewport and the
// margins, in logical pixels, the screen's logical pixels per point and its
// device pixel ratio.
struct SayfaDuzeni {
    QPdfView::ZoomMode kip = QPdfView::ZoomMode::FitToWidth;
    double olcek = 1.0; // the zoom factor, for ZoomMode::Custom
    QSize alan;         // the viewport
    QMargins kenar;     // the document margins
    int aralik = 0;     // the page spacing
    double piksel = 1.0;
    double oran = 1.0;
};

// A page of nokta points as the view lays it out, in logical pixels: the same
// reckoning as the view's own, rounding included.
QSize SayfaBoyutu(QSizeF nokta, const SayfaDuzeni& duzen);
// The picture the view's renderer is asked for, for that page: the page's
// size times the device pixel ratio.
QSize CizimBoyutu(QSizeF nokta, const SayfaDuzeni& duzen);

class OnCizim {
public:
    // Reads the file at yol and works out its digest at once, on a thread of
    // its own; for the build's own sheets it then waits for the layout
    // (DuzenVer) and takes the first page from the cache file onbellek, or
    // renders it and keeps it there. An empty onbellek keeps nothing; by
    // default, the user's cache folder.
    explicit OnCizim(const QString& yol);
    OnCizim(const QString& yol, const QString& onbellek);
    // Waits for the thread, the cache file written; a layout never given
    // ends it without rendering.
    ~OnCizim();
    OnCizim(const OnCizim&) = delete;
    OnCizim& operator=(const OnCizim&) = delete;

    // The bytes read and their digest, once read.
    std::shared_future<Okunan> okunan() const { return okunan_; }
    // The layout to render the first page for; only the first call counts.
    void DuzenVer(const SayfaDuzeni& duzen);
    // The first page, when it was rendered from exactly veri into a picture
    // of exactly boyut pixels; a null picture otherwise (other bytes, another
    // size, not the build's sheet, no layout given). Waits for the thread.
    // The picture is handed over once: a second call gets a null one.
    QImage Al(const QByteArray& veri, QSize boyut);

private:
    struct Cizilen {
        QByteArray veri;
        QImage resim;
    };

    std::promise<std::optional<SayfaDuzeni>> duzen_;
    bool duzenVerildi_ = false;
    std::shared_future<Okunan> okunan_;
    std::future<Cizilen> cizilen_;
    std::future<void> is_; // the thread, until it ends
};

} // namespace katalog
