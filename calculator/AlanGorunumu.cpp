#include "AlanGorunumu.h"

#include "Tema.h"

#include <QFrame>
#include <QPainter>
#include <QRectF>
#include <QStyleOption>

#include <utility>

namespace alan {

namespace {

QPalette Renkle(QPalette p, const Tema& tema, bool dugmeDe)
{
    const struct {
        QPalette::ColorGroup grup;
        QColor zemin, yazi;
    } gruplar[] = {{QPalette::Active, kZemin, kYazi},
                   {QPalette::Inactive, kZemin, kYazi},
                   {QPalette::Disabled, kPasifZemin, kPasifYazi}};
    for (const auto& g : gruplar) {
        p.setColor(g.grup, QPalette::Base, g.zemin);
        p.setColor(g.grup, QPalette::Text, g.yazi);
        p.setColor(g.grup, QPalette::WindowText, g.yazi);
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
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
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
    auto* stil = new KutuStili(zemin);
    stil->setParent(kutu);
    kutu->setStyle(stil);
}

void KutuStili::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* cerceve = qstyleoption_cast<const QStyleOptionFrame*>(opt);
    if (ce == CE_ShapedFrame && cerceve && cerceve->frameShape == QFrame::Box) {
        p->fillRect(cerceve->rect, zemin_);
        CerceveCiz(*p, cerceve->rect, cerceve->palette.color(QPalette::WindowText));
        return;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

} // namespace alan
