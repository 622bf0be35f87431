/*
 * Paints the memo as the plain text box does, then covers with the box's face the first line whose
 * foot passes the viewport's bottom, from that line's top down. Scrolling repaints the whole
 * viewport, so the covered band is found anew each time.
 */
#include "calculator/DegerlendirmeKutusu.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace hesap {

void DegerlendirmeKutusu::paintEvent(QPaintEvent* olay)
{
    QPlainTextEdit::paintEvent(olay);
    // The first line that the box's foot cuts, and everything below its top,
    // in the box's face.
    const int alt = viewport()->height();
    QTextBlock blok = firstVisibleBlock();
    // Block geometry is in document coordinates; adding the content offset puts the top in the
    // viewport's.
    double ust = blockBoundingGeometry(blok).translated(contentOffset()).top();
    for (; blok.isValid() && ust < alt; blok = blok.next()) {
        const QTextLayout* dizgi = blok.layout();
        if (blok.isVisible() && dizgi != nullptr) {
            for (int i = 0; i < dizgi->lineCount(); ++i) {
                const QTextLine satir = dizgi->lineAt(i);
                const double satirUst = ust + satir.y();
                // A line's y is relative to its block; the fill reaches the bottom, so only the
                // first cut line matters.
                if (satirUst + satir.height() > alt) {
                    QPainter p(viewport());
                    p.fillRect(QRectF(0, satirUst, viewport()->width(), alt - satirUst),
                               palette().brush(QPalette::Base));
                    return;
                }
            }
        }
        ust += blockBoundingRect(blok).height();
    }
}

void DegerlendirmeKutusu::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    viewport()->update();
}

} // namespace hesap
