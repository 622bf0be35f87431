#include "CapListesi.h"

#include "AlanGorunumu.h"
#include "Tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <qdrawutil.h>

namespace {

// The list's window: the skin's rules (face, text and frame), then the
// calculator's own.
const char* const kListeStili = "QComboBox QAbstractItemView {"
                                " selection-background-color: rgb(0, 0, 128); selection-color: white; }"
                                "QComboBox QAbstractItemView::item { height: 16px; }";

using alan::kCerceve;
using alan::kIcBosluk;
constexpr int kDugmeGenisligi = 16;

// The field's frame and face, and its button drawn as a raised bevel whose
// face is the field's colour, with the style's own arrow on it.
class CapStili : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        if (cc != CC_ComboBox)
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QRect r = opt->rect;
        const QRect dolgu = r.adjusted(kCerceve, kCerceve, -kCerceve, -kCerceve);
        const QRect dugme(dolgu.right() + 1 - kDugmeGenisligi, dolgu.top(), kDugmeGenisligi, dolgu.height());
        QRect sonuc;
        switch (sc) {
        case SC_ComboBoxFrame: sonuc = r; break;
        case SC_ComboBoxArrow: sonuc = dugme; break;
        case SC_ComboBoxEditField:
            sonuc = dolgu.adjusted(kIcBosluk, 0, -kIcBosluk - kDugmeGenisligi, 0);
            break;
        default: return QProxyStyle::subControlRect(cc, opt, sc, w);
        }
        return visualRect(opt->direction, r, sonuc);
    }

    // The list's window has no frame of its own: the list draws one.
    int styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w,
                  QStyleHintReturn* donen) const override
    {
        if (sh == SH_ComboBox_PopupFrameStyle)
            return QFrame::NoFrame;
        return QProxyStyle::styleHint(sh, opt, w, donen);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        if (cc != CC_ComboBox || !cb) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        // The button's shades follow from the field's colour in this state
        // (the palette's button colour is that colour already).
        const QColor zemin = cb->palette.color(QPalette::Base);
        QPalette pal(cb->palette);
        pal.setColor(QPalette::Light, zemin.lighter(115));
        pal.setColor(QPalette::Midlight, zemin.lighter(107));
        pal.setColor(QPalette::Dark, zemin.darker(150));
        pal.setColor(QPalette::Shadow, zemin.darker(300));
        p->fillRect(cb->rect, pal.brush(QPalette::Base));
        alan::CerceveCiz(*p, cb->rect, pal.color(QPalette::WindowText));
        if (!(cb->subControls & SC_ComboBoxArrow))
            return;
        QRect ok = subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, w);
        const bool basili = cb->activeSubControls == SC_ComboBoxArrow && (cb->state & State_Sunken);
        if (basili) {
            p->setPen(pal.dark().color());
            p->setBrush(pal.brush(QPalette::Button));
            p->drawRect(ok.adjusted(0, 0, -1, -1));
        } else {
            // The bevel's light edge in the light colour, its face the button's.
            QPalette kabartma(pal);
            kabartma.setColor(QPalette::Button, pal.light().color());
            kabartma.setColor(QPalette::Light, pal.button().color());
            qDrawWinButton(p, ok, kabartma, false, &pal.brush(QPalette::Button));
        }
        QStyleOption okSecenegi(*cb);
        okSecenegi.palette = pal;
        // The arrow in the text's colour; the style would take the frame's.
        for (const auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            okSecenegi.palette.setColor(grup, QPalette::WindowText, pal.color(grup, QPalette::ButtonText));
        okSecenegi.rect = ok.adjusted(3, 3, -3, -3);
        okSecenegi.state = State_None;
        if (cb->state & State_Enabled)
            okSecenegi.state |= State_Enabled;
        if (cb->state & State_HasFocus)
            okSecenegi.state |= State_HasFocus;
        if (basili)
            okSecenegi.state |= State_Sunken;
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &okSecenegi, p, w);
    }
};

} // namespace

CapListesi::CapListesi(const Tema& tema, QWidget* ebeveyn)
    : QComboBox(ebeveyn), listeStili_(tema.StilSayfasi() + QString::fromLatin1(kListeStili))
{
    auto* stil = new CapStili();
    stil->setParent(this);
    setStyle(stil);
    setPalette(alan::Palet(palette(), tema));
    setEditable(true);
    // The edit sits inside the frame and the side spaces; its text a pixel
    // lower still, and in the application's font, not the list's: so the
    // diameter has always been shown.
    lineEdit()->setTextMargins(0, kCerceve, 0, kCerceve);
    lineEdit()->setFont(QApplication::font());
    // The list paints the edit's face (and, at a fractional screen scale, the
    // frame's half-covered device pixels); the edit only its text.
    QPalette p = lineEdit()->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    lineEdit()->setPalette(p);
}

void CapListesi::showPopup()
{
    if (!listeStili_.isEmpty()) {
        view()->setStyleSheet(listeStili_);
        listeStili_.clear();
    }
    QComboBox::showPopup();
}
