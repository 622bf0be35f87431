/*
 * Builds the calculator's field palettes from a Tema and paints a box's face and 1-pixel frame
 * through a proxy style. Renkle fills the Active, Inactive and Disabled groups; YaziPaleti and
 * Palet differ only in whether the button and window roles are set too. KutuYap installs a
 * KutuStili on a frame, whose drawControl takes the frame colour from the palette's WindowText,
 * the role Renkle sets as the frame, so the palette and the style work together.
 */
#include "calculator/AlanGorunumu.h"

#include "components/Tema.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QPainter>
#include <QRectF>
#include <QScrollBar>
#include <QStyleOption>

#include <utility>

using namespace bilesen;

namespace hesap {

namespace alan {

namespace {

QPalette Renkle(QPalette p, const Tema& tema, bool dugmeDe)
{
    // The disabled row frames in kutuPasifYazi, so a disabled box's frame takes its text colour,
    // not kutuCerceve.
    const struct {
        QPalette::ColorGroup grup;
        QColor zemin, yazi, cerceve;
    } gruplar[] = {{QPalette::Active, tema.kutuZemin, tema.kutuYazi, tema.kutuCerceve},
                   {QPalette::Inactive, tema.kutuZemin, tema.kutuYazi, tema.kutuCerceve},
                   {QPalette::Disabled, tema.kutuPasifZemin, tema.kutuPasifYazi, tema.kutuPasifYazi}};
    for (const auto& g : gruplar) {
        p.setColor(g.grup, QPalette::Base, g.zemin);
        p.setColor(g.grup, QPalette::Text, g.yazi);
        p.setColor(g.grup, QPalette::WindowText, g.cerceve);
        if (dugmeDe) {
            p.setColor(g.grup, QPalette::Button, g.zemin);
            p.setColor(g.grup, QPalette::Window, g.zemin);
            p.setColor(g.grup, QPalette::ButtonText, g.yazi);
        }
        p.setColor(g.grup, QPalette::Highlight, tema.secimZemin);
        p.setColor(g.grup, QPalette::HighlightedText, tema.secimYazi);
    }
    return p;
}

} // namespace

QPalette YaziPaleti(QPalette p, const Tema& tema) { return Renkle(std::move(p), tema, false); }

QPalette Palet(QPalette p, const Tema& tema) { return Renkle(std::move(p), tema, true); }

void CerceveCiz(QPainter& p, const QRect& r, const QColor& c)
{
    const QRectF k(r);
    // save and restore keep the antialiasing hint, the empty pen and the brush from leaking into
    // the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Strips in order bottom, right, left, top, all inside r: for r at (0,0) sized 10x5, the
    // bottom strip covers y 4 to 5 and the right one x 9 to 10.
    p.drawRect(QRectF(k.x(), k.y() + k.height() - 1, k.width(), 1));
    p.drawRect(QRectF(k.x() + k.width() - 1, k.y(), 1, k.height()));
    p.drawRect(QRectF(k.x(), k.y(), 1, k.height()));
    p.drawRect(QRectF(k.x(), k.y(), k.width(), 1));
    p.restore();
}

void KutuYap(QFrame* kutu, const QColor& zemin)
{
    kutu->setFrameStyle(QFrame::Box | QFrame::Plain);
    kutu->setLineWidth(kCerceve);
    // Parented to the box so the style is deleted with it; setStyle alone does not take ownership.
    auto* stil = new KutuStili(zemin);
    stil->setParent(kutu);
    kutu->setStyle(stil);
}

void MemoYap(QAbstractScrollArea* memo, const Tema& tema)
{
    KutuYap(memo, tema.kutuZemin);
    memo->setPalette(YaziPaleti(memo->palette(), tema));
    // Scroll bars draw their arrows in WindowText, which YaziPaleti made the frame colour, so it
    // is set back to the text colour here.
    for (QScrollBar* cubuk : {memo->verticalScrollBar(), memo->horizontalScrollBar()}) {
        QPalette p = cubuk->palette();
        p.setColor(QPalette::Active, QPalette::WindowText, tema.kutuYazi);
        p.setColor(QPalette::Inactive, QPalette::WindowText, tema.kutuYazi);
        p.setColor(QPalette::Disabled, QPalette::WindowText, tema.kutuPasifYazi);
        cubuk->setPalette(p);
    }
}

void KutuStili::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* cerceve = qstyleoption_cast<const QStyleOptionFrame*>(opt);
    // Only Box-shaped frames are repainted; every other element and shape falls through to the
    // base style.
    if (ce == CE_ShapedFrame && cerceve && cerceve->frameShape == QFrame::Box) {
        p->fillRect(cerceve->rect, zemin_);
        CerceveCiz(*p, cerceve->rect, cerceve->palette.color(QPalette::WindowText));
        return;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

} // namespace alan

} // namespace hesap
