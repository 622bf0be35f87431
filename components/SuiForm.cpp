/*
 * Turns a window into a frameless one drawn by hand. TSuiForm is a child covering the whole
 * window: it owns the title bar with its buttons, the system menu, the resize grips and a content
 * area, and an event filter on the window keeps them in step with its size, title, activation and
 * state. The window is moved in one of three ways: a move handed to the window system, a drag of
 * its own after a press passes the drag distance (bekleyenSurukleme_ then surukleniyor_), or a
 * keyboard move started from the menu (tasima_).
 */
#include "components/SuiForm.h"

#include "components/SuiBaslik.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace bilesen {

namespace {

using namespace sui;

// Edge grips are this thick and stop kTutamakKosesi short of each corner, where an 8 by 8 corner
// grip sits.
constexpr int kTutamakKalinligi = 4;
constexpr int kTutamakKosesi = 8;
constexpr int kSagBosluk = 4;
constexpr int kDugmeAraligi = 2;
constexpr int kSolBosluk = 5;
// Pixels the window and the pointer move for each arrow key during a keyboard move.
constexpr int kKlavyeAdimi = 8;

// A transparent strip along an edge or a corner that hands a resize to the
// window system.
class KenarTutamagi : public QWidget {
public:
    KenarTutamagi(Qt::Edges kenarlar, QWidget* pencere, QWidget* ust)
        : QWidget(ust), kenarlar_(kenarlar), pencere_(pencere)
    {
        // Nothing of its own is painted, so the frame painted underneath shows through the grip.
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("kenarTutamagi"));
        const bool yatay = kenarlar & (Qt::LeftEdge | Qt::RightEdge);
        const bool dikey = kenarlar & (Qt::TopEdge | Qt::BottomEdge);
        // Top-left and bottom-right corners share one diagonal cursor; the other two corners take
        // the opposite one.
        if (yatay && dikey) {
            const bool anaKosegen =
                kenarlar == (Qt::TopEdge | Qt::LeftEdge) || kenarlar == (Qt::BottomEdge | Qt::RightEdge);
            setCursor(anaKosegen ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        } else {
            setCursor(yatay ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        }
    }
    Qt::Edges kenarlar() const { return kenarlar_; }

protected:
    // Only the left button resizes; which edges move comes from kenarlar_.
    void mousePressEvent(QMouseEvent* olay) override
    {
        if (olay->button() != Qt::LeftButton)
            return;
        // Without a window system that resizes, the window keeps its size.
        if (QWindow* w = pencere_->windowHandle())
            w->startSystemResize(kenarlar_);
    }

private:
    Qt::Edges kenarlar_;
    QWidget* pencere_;
};

} // namespace

TSuiForm::TSuiForm(QWidget* pencere, const Tema& tema, const Secenekler& secenekler)
    : QWidget(pencere), pencere_(pencere), tema_(tema), secenekler_(secenekler)
{
    Q_ASSERT(pencere_);
    // The theme's title height, when it sets one, wins over the options; either way the bar is at
    // least 12 pixels high.
    if (tema_.baslikYuksekligi > 0)
        secenekler_.baslikYuksekligi = tema_.baslikYuksekligi;
    secenekler_.baslikYuksekligi = std::max(secenekler_.baslikYuksekligi, 12);
    setObjectName(QStringLiteral("suiForm"));

    // Frameless, but still a window of its own with a task bar button.
    const bool gorunur = pencere_->isVisible();
    // Changing window flags hides a shown widget, so a window that was visible is shown again.
    pencere_->setWindowFlags(pencere_->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    if (gorunur)
        pencere_->show();

    icerik_ = new QWidget(this);
    icerik_->setObjectName(QStringLiteral("icerik"));

    auto* baslik = new BaslikCubugu(tema_, pencere_, secenekler_.yuvarlakUstKose, secenekler_.baslik, this);
    baslik->setObjectName(QStringLiteral("baslikCubugu"));
    baslik_ = baslik;

    // Buttons are children of the title bar, so their positions in Yerlestir are in its
    // coordinates.
    auto dugme = [&](DugmeTuru tur, const char* ad, const QString& ipucu) {
        auto* d = new BaslikDugmesi(tur, tema_, baslik_);
        d->setObjectName(QLatin1String(ad));
        d->setToolTip(ipucu);
        d->setAccessibleName(ipucu);
        return d;
    };
    sistemDugmesi_ = dugme(DugmeTuru::SistemMenusu, "sistemMenusuDugmesi", QString());
    sistemDugmesi_->setAccessibleName(QStringLiteral("Pencere menüsü"));
    kucultDugmesi_ = dugme(DugmeTuru::Kucult, "kucultDugmesi", QStringLiteral("Simge Durumuna Küçült"));
    if (secenekler_.buyutDugmesi)
        buyutDugmesi_ = dugme(DugmeTuru::Buyut, "buyutDugmesi", QStringLiteral("Ekranı Kapla"));
    kapatDugmesi_ = dugme(DugmeTuru::Kapat, "kapatDugmesi", QStringLiteral("Kapat"));

    // The menu opens on press, not on release; the button is let up at once so it does not stay
    // drawn pressed while the menu holds the pointer, and the menu drops from its bottom-left
    // corner.
    connect(sistemDugmesi_, &QAbstractButton::pressed, this, [this] {
        sistemDugmesi_->setDown(false);
        SistemMenusuAc(sistemDugmesi_->mapToGlobal(QPoint(0, sistemDugmesi_->height())));
    });
    connect(kucultDugmesi_, &QAbstractButton::clicked, pencere_, &QWidget::showMinimized);
    if (buyutDugmesi_)
        connect(buyutDugmesi_, &QAbstractButton::clicked, this, &TSuiForm::EkraniKaplaDegistir);
    connect(kapatDugmesi_, &QAbstractButton::clicked, pencere_, &QWidget::close);

    sistemMenusu_ = new QMenu(this);
    sistemMenusu_->setObjectName(QStringLiteral("sistemMenusu"));
    geriYukleEylemi_ = sistemMenusu_->addAction(QStringLiteral("Geri Yükle"), pencere_, &QWidget::showNormal);
    // Taşı starts after the menu has closed and let go of the pointer.
    tasiEylemi_ = sistemMenusu_->addAction(QStringLiteral("Taşı..."));
    // Queued, so TasimaBasla runs only after the menu has closed and released its grab.
    connect(tasiEylemi_, &QAction::triggered, this, &TSuiForm::TasimaBasla, Qt::QueuedConnection);
    sistemMenusu_->addAction(QStringLiteral("Simge Durumuna Küçült"), pencere_, &QWidget::showMinimized);
    if (secenekler_.buyutDugmesi)
        ekraniKaplaEylemi_ =
            sistemMenusu_->addAction(QStringLiteral("Ekranı Kapla"), pencere_, &QWidget::showMaximized);
    sistemMenusu_->addSeparator();
    QAction* kapat = sistemMenusu_->addAction(QStringLiteral("Kapat"), pencere_, &QWidget::close);
    kapat->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    kapat->setShortcutContext(Qt::WindowShortcut);
    sistemMenusu_->setDefaultAction(kapat);
    // The shortcut works whether or not the menu is open.
    pencere_->addAction(kapat);
    // Enabled items are worked out afresh each time the menu opens.
    connect(sistemMenusu_, &QMenu::aboutToShow, this, &TSuiForm::DurumGuncelle);

    // Grips are made only for windows that can be enlarged; the others keep a fixed size.
    if (secenekler_.buyutDugmesi) {
        for (Qt::Edges kenar :
             {Qt::Edges(Qt::LeftEdge), Qt::Edges(Qt::RightEdge), Qt::Edges(Qt::TopEdge),
              Qt::Edges(Qt::BottomEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
              Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge})
            tutamaklar_ << new KenarTutamagi(kenar, pencere_, this);
    }

    // Raised first, then the filter, so that the setGeometry and the layout and state passes that
    // follow see every part in place.
    UsteAl();
    pencere_->installEventFilter(this);
    setGeometry(pencere_->rect());
    Yerlestir();
    DurumGuncelle();
}

void TSuiForm::UsteAl()
{
    baslik_->raise();
    for (QWidget* tutamak : tutamaklar_)
        tutamak->raise();
}

bool TSuiForm::buyuk() const { return pencere_->isMaximized() || pencere_->isFullScreen(); }

void TSuiForm::Yerlestir()
{
    const int w = width();
    const int h = height();
    const int bh = secenekler_.baslikYuksekligi;
    baslik_->setGeometry(0, 0, w, bh);

    const BaslikOlculeri o = Olculer(bh);
    int x = w - kSagBosluk;
    // Buttons go right to left. With width 400 and bar height 24, Olculer gives y 4, width 18 and
    // height 15: close at 378, enlarge at 358, shrink at 338, leaving x at 336.
    for (QAbstractButton* d : {kapatDugmesi_, buyutDugmesi_, kucultDugmesi_}) {
        if (!d)
            continue;
        x -= o.dugmeGenisligi;
        d->setGeometry(x, o.dugmeY, o.dugmeGenisligi, o.dugmeYuksekligi);
        x -= kDugmeAraligi;
    }
    sistemDugmesi_->setGeometry(kSolBosluk, o.dugmeY, o.dugmeYuksekligi, o.dugmeYuksekligi);
    // The caption runs from 7 pixels right of the system button to 4 pixels short of the last
    // button; in the example above that is 26 to 332.
    static_cast<BaslikCubugu*>(baslik_)->setYaziAlani(sistemDugmesi_->geometry().right() + 7, x - 4);

    // The content starts below the title bar and leaves one pixel at the left, right and bottom
    // for the frame line.
    icerik_->setGeometry(1, bh, std::max(0, w - 2), std::max(0, h - bh - 1));

    const int t = kTutamakKalinligi;
    const int k = kTutamakKosesi;
    for (QWidget* tutamak : tutamaklar_) {
        const Qt::Edges e = static_cast<KenarTutamagi*>(tutamak)->kenarlar();
        // For a 400 by 300 window the left grip is 4 by 284 at (0, 8), and the bottom-right corner
        // grip is 8 by 8 at (392, 292).
        const int gx = (e & Qt::LeftEdge)    ? 0
                       : (e & Qt::RightEdge) ? w - ((e & (Qt::TopEdge | Qt::BottomEdge)) ? k : t)
                                             : k;
        const int gy = (e & Qt::TopEdge)      ? 0
                       : (e & Qt::BottomEdge) ? h - ((e & (Qt::LeftEdge | Qt::RightEdge)) ? k : t)
                                              : k;
        const bool kose = (e & (Qt::LeftEdge | Qt::RightEdge)) && (e & (Qt::TopEdge | Qt::BottomEdge));
        int gw;
        int gh;
        if (kose) {
            gw = gh = k;
        } else if (e & (Qt::LeftEdge | Qt::RightEdge)) {
            gw = t;
            gh = h - 2 * k;
        } else {
            gw = w - 2 * k;
            gh = t;
        }
        tutamak->setGeometry(gx, gy, std::max(0, gw), std::max(0, gh));
    }
}

// Brings every piece that depends on the window's state in line with it; also run before the menu
// opens.
void TSuiForm::DurumGuncelle()
{
    const bool b = buyuk();
    const bool kucuk = pencere_->isMinimized();
    if (buyutDugmesi_) {
        static_cast<BaslikDugmesi*>(buyutDugmesi_)->setBuyuk(b);
        buyutDugmesi_->setToolTip(b ? QStringLiteral("Geri Yükle") : QStringLiteral("Ekranı Kapla"));
        buyutDugmesi_->setAccessibleName(buyutDugmesi_->toolTip());
    }
    geriYukleEylemi_->setEnabled(b || kucuk);
    tasiEylemi_->setEnabled(!b && !kucuk);
    if (ekraniKaplaEylemi_)
        ekraniKaplaEylemi_->setEnabled(!b);
    for (QWidget* tutamak : tutamaklar_)
        tutamak->setVisible(!b);

    // An enlarged or full-screen window gets no rounded mask; clearMask runs only when a mask is
    // actually set.
    if (secenekler_.yuvarlakUstKose && !b)
        pencere_->setMask(PencereBolgesi(pencere_->size()));
    else if (!pencere_->mask().isEmpty())
        pencere_->clearMask();
    baslik_->update();
    update();
}

void TSuiForm::EkraniKaplaDegistir()
{
    if (pencere_->isMaximized())
        pencere_->showNormal();
    else
        pencere_->showMaximized();
}

void TSuiForm::SistemMenusuAc(const QPoint& global) { sistemMenusu_->popup(global); }

// Clears the pending drag whether or not a move starts; an enlarged window or a running keyboard
// move is left alone.
void TSuiForm::SurukleBasla(const QPoint& global)
{
    bekleyenSurukleme_ = false;
    if (buyuk() || tasima_)
        return;
    // When the window system takes the move, the drag fields stay unset and the mouse handlers do
    // nothing more.
    if (QWindow* w = pencere_->windowHandle(); w && w->startSystemMove())
        return;
    // The pointer's offset from the window corner, kept so the window follows the pointer without
    // jumping.
    surukleFark_ = global - pencere_->pos();
    surukleniyor_ = true;
    // The press may have been on some child of the window; the rest of the
    // drag comes here.
    if (isVisible())
        grabMouse();
}

// Warps the pointer to the middle of the title bar and grabs pointer and keys, so that every move
// and key press reaches this widget until TasimaBitir.
void TSuiForm::TasimaBasla()
{
    if (buyuk() || pencere_->isMinimized() || tasima_ || !isVisible())
        return;
    tasima_ = true;
    tasimaBaslangici_ = pencere_->pos();
    const QPoint merkez = baslik_->mapToGlobal(baslik_->rect().center());
    QCursor::setPos(merkez);
    surukleFark_ = merkez - pencere_->pos();
    // Tracking is needed because no button is held down during a keyboard move.
    setMouseTracking(true);
    grabMouse(Qt::SizeAllCursor);
    grabKeyboard();
}

void TSuiForm::TasimaBitir(bool geriAl)
{
    if (!tasima_)
        return;
    tasima_ = false;
    // Escape passes true and puts the window back where the move began.
    if (geriAl)
        pencere_->move(tasimaBaslangici_);
    setMouseTracking(false);
    releaseKeyboard();
    releaseMouse();
}

bool TSuiForm::event(QEvent* olay)
{
    // Children that a window places later at window coordinates go under the
    // title bar, never over it; the resize grips stay on top of everything.
    if (olay->type() == QEvent::ChildAdded && baslik_)
        UsteAl();
    return QWidget::event(olay);
}

void TSuiForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painted bottom to top: ground colour, picture, the window's own drawing callback, then the
    // frame line over all of them.
    p.fillRect(rect(), secenekler_.zemin.isValid() ? secenekler_.zemin : tema_.pencereZemin);
    if (!secenekler_.arkaplan.isNull())
        p.drawPixmap(0, 0, secenekler_.arkaplan);
    if (secenekler_.arkaplanCiz)
        secenekler_.arkaplanCiz(p);
    CerceveCiz(p, size(), tema_.cerceve, secenekler_.yuvarlakUstKose && !buyuk());
}

void TSuiForm::mousePressEvent(QMouseEvent* olay)
{
    // Any click during a keyboard move ends it where the window stands.
    if (tasima_) {
        TasimaBitir(false);
        return;
    }
    // This widget's origin is the window's, so y counts from the window's top edge.
    const bool baslikta = olay->position().y() < secenekler_.baslikYuksekligi;
    if (olay->button() == Qt::RightButton && baslikta) {
        SistemMenusuAc(olay->globalPosition().toPoint());
        return;
    }
    if (olay->button() != Qt::LeftButton) {
        // Ignored, so other buttons go on to the parent.
        olay->ignore();
        return;
    }
    // A left press only arms a drag; a plain click moves nothing.
    bekleyenSurukleme_ = true;
    basilanNokta_ = olay->globalPosition().toPoint();
}

void TSuiForm::mouseMoveEvent(QMouseEvent* olay)
{
    const QPoint global = olay->globalPosition().toPoint();
    if (tasima_ || surukleniyor_) {
        pencere_->move(global - surukleFark_);
        return;
    }
    // Distance is measured as |dx|+|dy|: a move of (3, 4) counts as 7.
    if (bekleyenSurukleme_ && (olay->buttons() & Qt::LeftButton)
        && (global - basilanNokta_).manhattanLength() >= QApplication::startDragDistance()) {
        // The drag starts from the press point, so the window keeps the offset the pointer had
        // when pressed.
        SurukleBasla(basilanNokta_);
        if (surukleniyor_)
            pencere_->move(global - surukleFark_);
    }
}

void TSuiForm::mouseReleaseEvent(QMouseEvent* olay)
{
    bekleyenSurukleme_ = false;
    if (surukleniyor_ && olay->button() == Qt::LeftButton) {
        surukleniyor_ = false;
        // Releases the grab taken in SurukleBasla.
        releaseMouse();
    }
}

void TSuiForm::mouseDoubleClickEvent(QMouseEvent* olay)
{
    bekleyenSurukleme_ = false;
    // A double click in the title bar toggles enlargement only for windows that have an enlarge
    // button.
    if (olay->button() == Qt::LeftButton && olay->position().y() < secenekler_.baslikYuksekligi
        && secenekler_.buyutDugmesi)
        EkraniKaplaDegistir();
}

void TSuiForm::keyPressEvent(QKeyEvent* olay)
{
    // Outside a keyboard move, keys are handled as usual.
    if (!tasima_) {
        QWidget::keyPressEvent(olay);
        return;
    }
    QPoint adim;
    switch (olay->key()) {
    case Qt::Key_Left: adim = {-kKlavyeAdimi, 0}; break;
    case Qt::Key_Right: adim = {kKlavyeAdimi, 0}; break;
    case Qt::Key_Up: adim = {0, -kKlavyeAdimi}; break;
    case Qt::Key_Down: adim = {0, kKlavyeAdimi}; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: TasimaBitir(false); return;
    case Qt::Key_Escape: TasimaBitir(true); return;
    // Any other key is swallowed while a keyboard move is running.
    default: return;
    }
    pencere_->move(pencere_->pos() + adim);
    // The pointer moves by the same step, so it stays where it was over the window.
    QCursor::setPos(QCursor::pos() + adim);
}

void TSuiForm::resizeEvent(QResizeEvent*)
{
    Yerlestir();
    // The mask is cut anew to the new size, since it is not resized with the window.
    if (secenekler_.yuvarlakUstKose && !buyuk())
        pencere_->setMask(PencereBolgesi(pencere_->size()));
}

bool TSuiForm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == pencere_) {
        switch (olay->type()) {
        // This widget always covers the whole window.
        case QEvent::Resize: setGeometry(pencere_->rect()); break;
        case QEvent::WindowTitleChange: baslik_->update(); break;
        case QEvent::ActivationChange:
            // The title bar shows whether the window has the keys.
            baslik_->update();
            // The buttons' glyph colour also depends on activation, so each button is repainted
            // too.
            for (QWidget* d : baslik_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                d->update();
            break;
        case QEvent::WindowStateChange: DurumGuncelle(); break;
        // Losing activation ends a keyboard move and keeps the position it has reached.
        case QEvent::WindowDeactivate: TasimaBitir(false); break;
        default: break;
        }
    }
    // The events still reach the window; the filter only watches them.
    return QWidget::eventFilter(nesne, olay);
}

} // namespace bilesen
