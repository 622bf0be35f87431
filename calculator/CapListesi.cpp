#include "calculator/CapListesi.h"

#include "calculator/AlanGorunumu.h"
#include "components/Tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <qdrawutil.h>

#include <algorithm>

using namespace bilesen;

namespace hesap {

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
    : QComboBox(ebeveyn), listeStili_(tema.stilSayfasi() + QString::fromLatin1(kListeStili))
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
    if (dinlenen_ != view()) {
        // After Qt's own watcher of the list, so that this sees its keys first.
        view()->installEventFilter(this);
        dinlenen_ = view();
    }
    onceki_ = currentText();
    oncekiSira_ = currentIndex();
    QComboBox::showPopup();
    if (!view()->isVisible())
        return;
    // Qt would keep the entry last chosen, or none, and the list's focus
    // marks the first one: the field's own entry, or none, from the top.
    QAbstractItemView* liste = view();
    const int sira = onceki_.isEmpty() ? -1 : findText(onceki_, Qt::MatchExactly);
    liste->scrollToTop();
    if (sira < 0) {
        liste->selectionModel()->clear();
    } else {
        const QModelIndex secili = model()->index(sira, modelColumn(), rootModelIndex());
        liste->selectionModel()->setCurrentIndex(secili, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(secili);
    }
}

int CapListesi::Hedef(int tus, int simdiki) const
{
    const int son = count() - 1;
    // A page is as many entries as the list shows.
    const int satir = view()->sizeHintForRow(0);
    const int sayfa = satir > 0 ? std::max(1, view()->viewport()->height() / satir) : 1;
    switch (tus) {
    case Qt::Key_Up: return simdiki < 0 ? 0 : std::max(0, simdiki - 1);
    case Qt::Key_Down: return simdiki < 0 ? 0 : std::min(son, simdiki + 1);
    case Qt::Key_PageUp: return simdiki < 0 ? 0 : std::max(0, simdiki - sayfa + 1);
    case Qt::Key_PageDown: return std::min(son, (simdiki < 0 ? 0 : simdiki) + sayfa - 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return son;
    default: return -1;
    }
}

void CapListesi::Sec(int sira)
{
    QAbstractItemView* liste = view();
    const QModelIndex yeni = model()->index(sira, modelColumn(), rootModelIndex());
    liste->selectionModel()->setCurrentIndex(yeni, QItemSelectionModel::ClearAndSelect);
    liste->scrollTo(yeni);
    setCurrentIndex(sira); // the entry's text in the field
}

void CapListesi::wheelEvent(QWheelEvent* olay)
{
    if (!hasFocus()) {
        olay->ignore();
        return;
    }
    QComboBox::wheelEvent(olay);
}

bool CapListesi::eventFilter(QObject* nesne, QEvent* olay)
{
    const bool kisayolDenetimi = olay->type() == QEvent::ShortcutOverride;
    if (nesne != dinlenen_ || (olay->type() != QEvent::KeyPress && !kisayolDenetimi) || !view()->isVisible())
        return QComboBox::eventFilter(nesne, olay);
    auto* tus = static_cast<QKeyEvent*>(olay);
    if ((tus->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (tus->key() == Qt::Key_Escape) {
        // Qt closes the list at the shortcut check already; the text goes
        // back first.
        setCurrentIndex(oncekiSira_);
        setEditText(onceki_);
        if (kisayolDenetimi)
            return false;
        hidePopup();
        return true;
    }
    if (kisayolDenetimi)
        return false;
    const int simdiki = view()->currentIndex().isValid() && view()->selectionModel()->hasSelection()
                            ? view()->currentIndex().row()
                            : -1;
    const int hedef = Hedef(tus->key(), simdiki);
    if (hedef < 0)
        return false;
    if (count() > 0)
        Sec(hedef);
    return true;
}

} // namespace hesap
