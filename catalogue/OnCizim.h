#pragma once
// OnCizim: the start-up sheet made ready on a thread of its own while the
// window is being built: its bytes read and their digest worked out, for the
// gate (BelgeKapisi::Hazirla), and, when the bytes are a sheet this build
// wrote, its first page rendered at the size the view will draw it, so that
// the view's first paint shows the page instead of waiting for its renderer.
// Nothing is kept between starts: the page costs a rendering at each.
//
// No other bytes reach the PDF library here: whether a sheet is the build's
// own is decided by the digest of the very bytes read, as the gate decides
// it, and everything else goes to the gate's checker first.

#include "catalogue/BelgeKapisi.h"
#include "catalogue/SayfaGorunumu.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <optional>

namespace katalog {

class OnCizim {
public:
    // Reads the file at yol and works out its digest at once, on a thread of
    // its own; for the build's own sheets it then waits for the layout
    // (DuzenVer) and renders the first page for it.
    explicit OnCizim(const QString& yol);
    // Waits for the thread; a layout never given ends it without rendering.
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
