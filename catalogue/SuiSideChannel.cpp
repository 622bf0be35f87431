/*
 * A side panel that folds to a narrow bar and opens when the pointer comes onto it while the
 * window is active, with a pin button that keeps it open. raptiye_'s checked state is the pinned
 * state; acik_ records whether the panel is open; denetim_ runs only while the panel is open and
 * unpinned. On each tick, Denetle folds the panel once the pointer has left it. Genislet and
 * Daralt emit genislikDegisti and leave the width to whoever listens.
 */
#include "catalogue/SuiSideChannel.h"

#include "catalogue/KatalogMetinleri.h"
#include "components/SuiBaslik.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

using namespace bilesen;

namespace katalog {

namespace {

// The pin: pushed in (seen from above, its head round) while the panel is
// pinned, lying on its side when released.
class Raptiye : public sui::UzerindeBoyananDugme {
public:
    Raptiye(const Tema& tema, QWidget* ust) : sui::UzerindeBoyananDugme(ust), tema_(tema)
    {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        // A toggle's name stays; its state is told apart.
        setAccessibleName(QString::fromUtf8(katalog::metin::kRaptiyeIpucu));
        connect(this, &QAbstractButton::toggled, this, &Raptiye::IpucunuYaz);
        // This is set after the connect so that the toggle from false runs IpucunuYaz and the
        // first tooltip is written.
        setChecked(true);
    }

private:
    void IpucunuYaz(bool basili)
    {
        setToolTip(
            QString::fromUtf8(basili ? katalog::metin::kRaptiyeCozIpucu : katalog::metin::kRaptiyeIpucu));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF yuz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor kenar = tema_.baslikDugme;
        // The border is fainter when the pin is released.
        kenar.setAlpha(isChecked() ? 110 : 60);
        p.setPen(kenar);
        // The hover colour comes first; a pressed or pinned pin gets the panel's background
        // darkened, and a released one gets no fill.
        if (isDown() || isChecked())
            p.setBrush(underMouse() ? tema_.baslikDugmeVurgu : tema_.yanPanelZemin.darker(135));
        else
            p.setBrush(underMouse() ? tema_.baslikDugmeVurgu : Qt::NoBrush);
        p.drawRoundedRect(yuz, 2, 2);

        const QColor renk = tema_.baslikDugme;
        const QPointF m = QRectF(rect()).center();
        p.setPen(QPen(renk, 1.3, Qt::SolidLine, Qt::RoundCap));
        if (isChecked()) {
            // Pushed in: the round head with the needle's shadow below it.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(m + QPointF(0, -0.5), 3.6, 3.6);
            p.setBrush(renk);
            p.drawEllipse(m + QPointF(0, -0.5), 1.4, 1.4);
            p.drawLine(m + QPointF(0, 3.1), m + QPointF(0, 5.5));
        } else {
            // Released: lying with the needle to the left.
            p.setBrush(Qt::NoBrush);
            p.drawLine(m + QPointF(-7, 0), m + QPointF(-2, 0));
            p.drawRect(QRectF(m.x() - 2, m.y() - 2.5, 5, 5));
            p.drawLine(m + QPointF(3, -4), m + QPointF(3, 4));
            p.drawLine(m + QPointF(3, 0), m + QPointF(6.5, 0));
        }
    }

private:
    // Held by reference: the theme must outlive the button.
    const Tema& tema_;
};

} // namespace

TSuiSideChannel::TSuiSideChannel(const Tema& tema, QWidget* ebeveyn) : QWidget(ebeveyn), tema_(tema)
{
    setObjectName(QStringLiteral("suiSideChannel1"));
    setAccessibleName(QString::fromUtf8(katalog::metin::kUrunPaneli));
    // The pin starts checked, so the panel starts pinned and the timer is not started.
    raptiye_ = new Raptiye(tema_, this);
    raptiye_->setObjectName(QStringLiteral("raptiye"));
    raptiye_->resize(kRaptiyeGenisligi, kRaptiyeYuksekligi);

    denetim_ = new QTimer(this);
    denetim_->setInterval(1000);
    connect(denetim_, &QTimer::timeout, this, &TSuiSideChannel::Denetle);
    // Releasing starts the check even while folded; the first tick then stops it, as Denetle does
    // when the panel is not open.
    connect(raptiye_, &QAbstractButton::toggled, this, [this](bool basili) {
        if (basili)
            denetim_->stop();
        else
            denetim_->start();
        update();
    });
}

bool TSuiSideChannel::sabit() const { return raptiye_->isChecked(); }

void TSuiSideChannel::setSabit(bool sabit) { raptiye_->setChecked(sabit); }

void TSuiSideChannel::setDenetimAraligi(int ms) { denetim_->setInterval(ms); }

int TSuiSideChannel::denetimAraligi() const { return denetim_->interval(); }

bool TSuiSideChannel::denetimSuruyor() const { return denetim_->isActive(); }

void TSuiSideChannel::Denetle()
{
    if (!acik_ || sabit()) {
        denetim_->stop();
        return;
    }
    // The global cursor is read rather than waiting for a leave event, so the panel also folds
    // when the pointer has left the window.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        Daralt();
}

void TSuiSideChannel::Daralt()
{
    denetim_->stop();
    acik_ = false;
    raptiye_->hide();
    // Tracking sends mouseMoveEvent with no button held, so a folded bar can open without a fresh
    // enter event.
    setMouseTracking(true);
    update();
    emit genislikDegisti();
}

void TSuiSideChannel::Genislet()
{
    acik_ = true;
    setMouseTracking(false);
    raptiye_->show();
    if (!sabit())
        denetim_->start();
    update();
    emit genislikDegisti();
}

void TSuiSideChannel::UzerindeyseAc()
{
    // The panel opens only in the active window; a pointer resting over an inactive window leaves
    // it folded.
    if (!acik_ && window()->isActiveWindow())
        Genislet();
}

void TSuiSideChannel::enterEvent(QEnterEvent* olay)
{
    QWidget::enterEvent(olay);
    UzerindeyseAc();
}

void TSuiSideChannel::mouseMoveEvent(QMouseEvent* olay)
{
    QWidget::mouseMoveEvent(olay);
    // The window may have become active while the pointer rested on the bar.
    UzerindeyseAc();
}

void TSuiSideChannel::resizeEvent(QResizeEvent*)
{
    // The pin is placed from kGenislik rather than width(), so it keeps the open panel's place,
    // centred in the top strip.
    raptiye_->move(kGenislik - kRaptiyeGenisligi - 4, (kSeritYuksekligi - kRaptiyeYuksekligi) / 2);
}

void TSuiSideChannel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor zemin = tema_.yanPanelZemin;
    p.fillRect(rect(), zemin);

    // The top strip, lit from above, with a thin line under it.
    QLinearGradient serit(0, 0, 0, kSeritYuksekligi);
    serit.setColorAt(0, zemin.lighter(140));
    serit.setColorAt(1, zemin);
    p.fillRect(QRect(0, 0, width(), kSeritYuksekligi), serit);
    // This is a one-pixel line on the strip's last row.
    p.fillRect(QRect(0, kSeritYuksekligi - 1, width(), 1), zemin.darker(150));

    // The bar down the left edge, with a grip in its middle and, when the
    // panel is folded, an arrow that says it opens.
    const QRect cubuk(0, 0, kCubukGenisligi, height());
    QLinearGradient yan(0, 0, kCubukGenisligi, 0);
    yan.setColorAt(0, zemin.lighter(125));
    yan.setColorAt(1, zemin.darker(125));
    p.fillRect(cubuk, yan);
    p.fillRect(QRect(kCubukGenisligi - 1, 0, 1, height()), zemin.darker(170));
    const int orta = height() / 2;
    QColor nokta = tema_.baslikDugme;
    nokta.setAlpha(150);
    // Seven 2 x 2 dots, 4 pixels apart, from 12 above the middle to 12 below it.
    for (int i = -3; i <= 3; ++i)
        p.fillRect(QRect(4, orta + i * 4, 2, 2), nokta);
    if (!acik_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(tema_.baslikDugme);
        // This is a right-pointing triangle from 26 to 16 above the middle; its copy 42 lower
        // spans 16 to 26 below it, one on each side of the grip.
        const QPolygonF ok({QPointF(3, orta - 26), QPointF(7.5, orta - 21), QPointF(3, orta - 16)});
        p.drawPolygon(ok);
        p.drawPolygon(ok.translated(0, 42));
    }
}

} // namespace katalog
