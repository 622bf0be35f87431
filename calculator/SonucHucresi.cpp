/*
 * Draws one result cell, narrowing or shortening a value that is too wide, and presents it to
 * accessibility tools as a table cell. gorunumu decides the text and the horizontal scale;
 * paintEvent draws by it, and event shows the whole value as a tool tip only when that scale is
 * below 1. The accessibility factory is installed by the first cell constructed and answers for
 * every SonucHucresi.
 */
#include "calculator/SonucHucresi.h"

#include "calculator/Metinler.h"
#include "calculator/SayiKisaltma.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

namespace hesap {

namespace {

class SonucHucresiErisimi : public QAccessibleWidget {
public:
    explicit SonucHucresiErisimi(SonucHucresi* hucre) : QAccessibleWidget(hucre, QAccessible::Cell) {}

    QString text(QAccessible::Text tur) const override
    {
        const auto* hucre = static_cast<const SonucHucresi*>(widget());
        switch (tur) {
        case QAccessible::Name: return hucre->konum();
        case QAccessible::Value: return hucre->text();
        default: return QAccessibleWidget::text(tur);
        }
    }
};

// Qt asks each installed factory by class name; a null answer leaves the object to other factories
// or to the default interface.
QAccessibleInterface* Erisim(const QString& sinif, QObject* nesne)
{
    if (sinif == QLatin1String(SonucHucresi::staticMetaObject.className()) && nesne && nesne->isWidgetType())
        return new SonucHucresiErisimi(static_cast<SonucHucresi*>(nesne));
    return nullptr;
}

} // namespace

SonucHucresi::SonucHucresi(const QString& metin, const QString& konum, QWidget* ebeveyn)
    : QLabel(metin, ebeveyn), konum_(konum)
{
    // The static's initialiser runs once per process, so later cells do not install the factory
    // again.
    static const bool kuruldu = [] {
        QAccessible::installFactory(Erisim);
        return true;
    }();
    (void)kuruldu;
}

SonucHucresi::Gorunum SonucHucresi::gorunumu() const
{
    const QString metin = text();
    const double yer = contentsRect().width();
    const double dogal = QFontMetricsF(font()).horizontalAdvance(metin);
    // A cell with no width yet is drawn at scale 1 rather than at a zero or negative scale.
    if (dogal <= yer || yer <= 0)
        return {metin, 1.0};
    // Example: a natural width of 100 px in 80 px gives 70 <= 80, so it is drawn at 0.8; in 60 px,
    // 70 > 60, so the text is shortened to fit 60 / 0.7 ≈ 85.7 px and drawn at 0.7.
    if (dogal * kEnDar <= yer)
        return {metin, yer / dogal};
    // At the narrowest, shortened in its mantissa.
    return {SayiKisalt(metin, yer / kEnDar, QFontMetricsF(font())), kEnDar};
}

void SonucHucresi::contextMenuEvent(QContextMenuEvent* olay)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("HucreMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* kopyala = menu->addAction(QString::fromUtf8(metinler::kKopyala),
                                       [deger = text()] { QGuiApplication::clipboard()->setText(deger); });
    kopyala->setEnabled(!text().isEmpty());
    if (tumSonuclar_) {
        menu->addAction(QString::fromUtf8(metinler::kTumSonuclariKopyala),
                        [tumu = tumSonuclar_] { QGuiApplication::clipboard()->setText(tumu()); });
    }
    menu->popup(olay->globalPos());
    olay->accept();
}

bool SonucHucresi::event(QEvent* olay)
{
    if (olay->type() == QEvent::ToolTip) {
        // The whole value, where the cell cannot show it as it is.
        const auto* yardim = static_cast<QHelpEvent*>(olay);
        if (gorunumu().daralt < 1.0)
            QToolTip::showText(yardim->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(olay);
}

void SonucHucresi::paintEvent(QPaintEvent* olay)
{
    const Gorunum g = gorunumu();
    if (g.daralt >= 1.0) {
        QLabel::paintEvent(olay);
        return;
    }
    // Drawn at its scale into the cell's box, aligned as the cell aligns.
    const QRectF kutu(contentsRect());
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    // Only x is scaled, so the box's left and width are divided by the scale to land back on the
    // cell's contents after scaling.
    p.scale(g.daralt, 1.0);
    p.drawText(QRectF(kutu.left() / g.daralt, kutu.top(), kutu.width() / g.daralt, kutu.height()),
               static_cast<int>(alignment()), g.yazi);
}

} // namespace hesap
