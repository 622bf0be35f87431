/*
 * Paints the fixed background of the result table in widget pixels: yellow header cells with their
 * captions, then nine rows of framed caption and value cells, the last four with a pictogram of
 * their part. The widget lets mouse events pass through to whatever lies beneath it. Row tops and
 * column lefts come from kSatirUstleri and kSutunSollari.
 */
#include "calculator/SonucZemini.h"

#include "calculator/Cizimler.h"
#include "components/Marka.h"
#include "calculator/Metinler.h"

#include <QPainter>

using namespace bilesen;

namespace hesap {

namespace {

const QColor kBaslikSarisi = marka::kSari;
const QColor kCerceveGrisi(128, 128, 128);

QFont Arial(int piksel, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

// A cell with a one-pixel frame inside its box.
void Hucre(QPainter& p, const QRect& kutu, const QColor& dolgu)
{
    p.fillRect(kutu, dolgu);
    p.setPen(kCerceveGrisi);
    p.setBrush(Qt::NoBrush);
    // The rectangle is drawn one pixel in from the right and bottom so the one-pixel pen stays
    // inside kutu; neighbouring cells then share their border line.
    p.drawRect(kutu.adjusted(0, 0, -1, -1));
}

// Draws a caption in its box; one that is wider than the box is narrowed to
// fit rather than cut.
void Yaz(QPainter& p, const QRect& kutu, int hiza, const QString& yazi)
{
    const int genislik = p.fontMetrics().horizontalAdvance(yazi);
    if (genislik <= kutu.width()) {
        p.drawText(kutu, hiza, yazi);
        return;
    }
    // Example: a 150 px caption in a 100 px box gives oran 0.667; it is laid out left-aligned at
    // its full width and the scale squeezes it into the box, which is why any horizontal alignment
    // is replaced by left.
    const qreal oran = qreal(kutu.width()) / genislik;
    p.save();
    // Translating before scaling keeps the box's x position itself unscaled; y needs no change
    // because only x is scaled.
    p.translate(kutu.x(), 0);
    p.scale(oran, 1.0);
    p.drawText(QRect(0, kutu.y(), genislik, kutu.height()),
               (hiza & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, yazi);
    p.restore();
}

} // namespace

SonucZemini::SonucZemini(QWidget* ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("SonucTablosu"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SonucZemini::paintEvent(QPaintEvent*)
{
    QPainter p(this);

    // Header row.
    struct Baslik {
        QRect kutu;
        const char* yazi;
        bool ortali;
    } basliklar[] = {
        {QRect(161, 410, 118, 24), metinler::kSonucBasligi, false},
        {QRect(278, 410, 101, 24), metinler::kTeorikBasligi, true},
        {QRect(378, 410, 101, 24), metinler::kUygunAltBasligi, true},
        {QRect(478, 410, 101, 24), metinler::kUygunUstBasligi, true},
        {QRect(593, 410, 206, 24), metinler::kDegerlendirmeBasligi, true},
    };
    p.setFont(Arial(11, true));
    for (const Baslik& b : basliklar) {
        Hucre(p, b.kutu, kBaslikSarisi);
        p.setPen(Qt::black);
        const QRect yazi = b.ortali ? b.kutu.adjusted(2, 0, -2, 0) : b.kutu.adjusted(3, 0, 0, 0);
        Yaz(p, yazi, (b.ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
            QString::fromUtf8(b.yazi));
    }

    // Nine rows: caption cell and three value cells.
    const cizim::Parca parcalar[4] = {cizim::Parca::Dirsek90, cizim::Parca::Dirsek45, cizim::Parca::SParcasi,
                                      cizim::Parca::UParcasi};
    for (int satir = 0; satir < 9; ++satir) {
        const int ust = kSatirUstleri[satir];
        Hucre(p, QRect(161, ust, 118, 18), Qt::white);
        for (int x : kSutunSollari)
            Hucre(p, QRect(x, ust, 101, 18), Qt::white);
        // The first five rows have no pictogram, so their captions start at 164; the last four
        // start at 191, leaving room for the pictogram drawn at 168.
        const int yaziX = satir < 5 ? 164 : 191;
        if (satir >= 5) {
            const QPixmap resim = cizim::Piktogram(parcalar[satir - 5]);
            // The pictogram is centred vertically in the 18-pixel row: a 14-pixel-high one starts
            // 2 pixels below the row's top.
            p.drawPixmap(168, ust + (18 - resim.height()) / 2, resim);
        }
        p.setPen(Qt::black);
        p.setFont(Arial(11, true));
        // Trailing blanks belong to the caption text but take no room on screen.
        Yaz(p, QRect(yaziX, ust + 1, 278 - yaziX - 1, 16), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromUtf8(metinler::kSatirBasliklari[satir]).trimmed());
    }
}

} // namespace hesap
