#include "AlanGorunumu.h"

#include "Tema.h"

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

} // namespace alan
