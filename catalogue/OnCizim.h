#pragma once
// OnCizim: the start-up sheet made ready on a thread of its own while the
// window is being built: its bytes read and their digest worked out, for the
// gate (BelgeKapisi::Hazirla), and, when the bytes are a sheet this build
// wrote, its first page rendered at the size the view will draw it, so that
// the view's first paint shows the page instead of waiting for its renderer.
//
// The page's size depends on the screen (its pixels per point and pixel
// ratio) and the style, none of which is known before the application is
// up; the rendering takes longer than the window does to build. So the
// layout the page was drawn for is remembered (a line of numbers in the
// user's cache folder), the next start draws the page for it from the first
// moment of main, and draws it again only when the window's layout turns
// out to give another size. No pixels are kept between starts.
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

class QPdfDocument;

#include <future>
#include <memory>
#include <optional>

namespace katalog {

class OnCizim {
public:
    // Reads the file at yol and works out its digest at once, on a thread of
    // its own; for the build's own sheets it then waits for the layout
    // (DuzenVer) and renders the first page for it. Given duzenDosyasi, the
    // thread first reads the layout remembered there and renders for it
    // without waiting, renders again when DuzenVer's layout gives the page
    // another size, and remembers DuzenVer's layout there when it differs.
    // Safe to make before the application exists.
    explicit OnCizim(const QString& yol, const QString& duzenDosyasi = {});
    // Waits for the thread; a layout never given ends it without rendering.
    ~OnCizim();
    OnCizim(const OnCizim&) = delete;
    OnCizim& operator=(const OnCizim&) = delete;

    // A document for the view that shows the page, made before the thread
    // started: making one takes the PDF library's lock, which the thread
    // holds while it draws. Handed over once.
    std::unique_ptr<QPdfDocument> GorunumBelgesi();

    // The bytes read and their digest, once read.
    std::shared_future<Okunan> okunan() const { return okunan_; }
    // The layout to render the first page for; only the first call counts.
    void DuzenVer(const SayfaDuzeni& duzen);
    // The first page, when it was rendered from exactly veri into a picture
    // of exactly boyut pixels; a null picture otherwise (other bytes, another
    // size, not the build's sheet, no layout given). Waits for the thread.
    // The picture is handed over once: a second call gets a null one.
    QImage Al(const QByteArray& veri, QSize boyut);

    // The file the layout is remembered in: in the user's cache folder.
    static QString DuzenDosyasi();
    // The layout remembered in dosya; none when the file is missing or does
    // not hold one that could be a view's.
    static std::optional<SayfaDuzeni> DuzenOku(const QString& dosya);
    static bool DuzenYaz(const QString& dosya, const SayfaDuzeni& duzen);

private:
    struct Cizilen {
        QByteArray veri;
        QImage resim;
    };

    std::unique_ptr<QPdfDocument> gorunumBelgesi_;
    std::promise<std::optional<SayfaDuzeni>> duzen_;
    bool duzenVerildi_ = false;
    std::shared_future<Okunan> okunan_;
    std::future<Cizilen> cizilen_;
    std::future<void> is_; // the thread, until it ends
};

} // namespace katalog
