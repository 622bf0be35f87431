#include "SuiForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kKoseYaricapi = 6;
constexpr int kTutamakKalinligi = 4;
constexpr int kTutamakKosesi = 8;
constexpr int kSagBosluk = 4;
constexpr int kDugmeAraligi = 2;
constexpr int kSolBosluk = 5;
constexpr int kKlavyeAdimi = 8;

// How far in from the side each of the top rows of a rounded corner starts.
std::vector<int> KoseGirintileri()
{
    std::vector<int> girinti(kKoseYaricapi);
    for (int i = 0; i < kKoseYaricapi; ++i) {
        const double dy = kKoseYaricapi - i - 0.5;
        const double dx = std::sqrt(double(kKoseYaricapi * kKoseYaricapi) - dy * dy);
        girinti[i] = int(std::lround(kKoseYaricapi - dx));
    }
    return girinti;
}

QRegion PencereBolgesi(const QSize& boyut)
{
    const int w = boyut.width();
    const int h = boyut.height();
    QRegion bolge(0, kKoseYaricapi, w, std::max(0, h - kKoseYaricapi));
    const std::vector<int> girinti = KoseGirintileri();
    for (int i = 0; i < kKoseYaricapi && i < h; ++i)
        bolge += QRect(girinti[i], i, std::max(0, w - 2 * girinti[i]), 1);
    return bolge;
}

// The frame line round a window of the given size, in window coordinates.
void CerceveCiz(QPainter& p, const QSize& boyut, const QColor& renk, bool yuvarlak)
{
    const int w = boyut.width();
    const int h = boyut.height();
    if (w <= 0 || h <= 0)
        return;
    int ust = 0;
    if (yuvarlak) {
        const std::vector<int> girinti = KoseGirintileri();
        ust = kKoseYaricapi;
        p.fillRect(girinti[0], 0, w - 2 * girinti[0], 1, renk);
        for (int i = 0; i < kKoseYaricapi; ++i) {
            // Each row's outermost pixel, joined to the row above by a step.
            const int onceki = i > 0 ? girinti[i - 1] : girinti[0];
            const int genislik = std::max(1, onceki - girinti[i]);
            p.fillRect(girinti[i], i, genislik, 1, renk);
            p.fillRect(w - girinti[i] - genislik, i, genislik, 1, renk);
        }
    } else {
        p.fillRect(0, 0, w, 1, renk);
    }
    p.fillRect(0, ust, 1, h - ust, renk);
    p.fillRect(w - 1, ust, 1, h - ust, renk);
    p.fillRect(0, h - 1, w, 1, renk);
}

struct BaslikOlculeri {
    int dugmeY;
    int dugmeGenisligi;
    int dugmeYuksekligi;
};

BaslikOlculeri Olculer(int baslikYuksekligi)
{
    const int yukseklik = std::max(10, int(std::lround(baslikYuksekligi * 0.62)));
    return {(baslikYuksekligi - yukseklik) / 2, yukseklik + yukseklik / 5, yukseklik};
}

QFont BaslikYazitipi(int baslikYuksekligi)
{
    QFont yazitipi(QStringLiteral("Tahoma"));
    yazitipi.setStyleHint(QFont::SansSerif);
    yazitipi.setBold(true);
    yazitipi.setPixelSize(std::clamp(int(std::lround(baslikYuksekligi * 0.42)), 11, 18));
    return yazitipi;
}

enum class DugmeTuru { SistemMenusu, Kucult, Buyut, Kapat };

// One of the title bar's buttons: a glyph on the title bar, a filled face
// under the pointer.
class BaslikDugmesi : public QAbstractButton {
public:
    BaslikDugmesi(DugmeTuru tur, const Tema& tema, QWidget* ust)
        : QAbstractButton(ust), tur_(tur), tema_(tema)
    {
        setFocusPolicy(Qt::NoFocus);
    }
    void setBuyuk(bool buyuk)
    {
        buyuk_ = buyuk;
        update();
    }

protected:
    void enterEvent(QEnterEvent* olay) override
    {
        QAbstractButton::enterEvent(olay);
        update();
    }
    void leaveEvent(QEvent* olay) override
    {
        QAbstractButton::leaveEvent(olay);
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF yuz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor vurgu = tur_ == DugmeTuru::Kapat ? tema_.kapatVurgu : tema_.baslikDugmeVurgu;
        QColor kenar = tema_.baslikDugme;
        kenar.setAlpha(70);
        p.setPen(kenar);
        if (isDown())
            p.setBrush(vurgu.darker(125));
        else if (underMouse())
            p.setBrush(vurgu);
        else
            p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(yuz, 2, 2);
        Glif(p);
    }

private:
    void Glif(QPainter& p)
    {
        // Whole pixels: the glyphs are a few pixels wide and must stay sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor renk = tema_.baslikDugme;
        const int w = width();
        const int h = height();
        const int kalinlik = std::max(2, h / 10);
        const int k = int(std::lround(std::min(w, h) * 0.45)); // glyph box
        const QRect kutu((w - k) / 2, (h - k) / 2, k, k);
        p.setBrush(Qt::NoBrush);
        switch (tur_) {
        case DugmeTuru::SistemMenusu:
            p.fillRect(QRect(kutu.left(), kutu.top() + (k - kalinlik) / 2, k, kalinlik), renk);
            break;
        case DugmeTuru::Kucult:
            p.fillRect(QRect(kutu.left(), kutu.top() + k - kalinlik, k * 4 / 5, kalinlik), renk);
            break;
        case DugmeTuru::Buyut:
            if (buyuk_) {
                // Restore: a window in front of another.
                const int s = int(std::lround(k * 0.75));
                const QRect arka(kutu.left() + k - s, kutu.top(), s, s);
                const QRect on(kutu.left(), kutu.top() + k - s, s, s);
                p.save();
                p.setClipRegion(QRegion(rect()) - QRegion(on));
                Pencere(p, arka, renk, 1);
                p.restore();
                Pencere(p, on, renk, kalinlik);
            } else {
                Pencere(p, kutu, renk, kalinlik);
            }
            break;
        case DugmeTuru::Kapat: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(renk, kalinlik, Qt::SolidLine, Qt::FlatCap));
            const QRectF x = QRectF(kutu).adjusted(0.5, 0.5, -0.5, -0.5);
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.topRight(), x.bottomLeft());
            break;
        }
        }
    }

    // A window outline with a thicker top edge.
    static void Pencere(QPainter& p, const QRect& r, const QColor& renk, int ust)
    {
        p.fillRect(QRect(r.left(), r.top(), r.width(), ust), renk);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), renk);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), renk);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), renk);
    }

    DugmeTuru tur_;
    const Tema& tema_;
    bool buyuk_ = false;
};

// The title bar strip: gradient, caption and its part of the frame line. It
// takes no mouse presses of its own; they reach the frame underneath.
class BaslikCubugu : public QWidget {
public:
    BaslikCubugu(const Tema& tema, QWidget* pencere, bool yuvarlak, const QString& yazi, QWidget* ust)
        : QWidget(ust), tema_(tema), pencere_(pencere), yuvarlak_(yuvarlak), yazi_(yazi)
    {
    }
    // Caption room: from the system-menu box to the first right-hand button.
    void setYaziAlani(int sol, int sag)
    {
        yaziSol_ = sol;
        yaziSag_ = sag;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient gecis(0, 0, 0, height());
        gecis.setColorAt(0, tema_.baslikZemin);
        gecis.setColorAt(1, tema_.baslikZemin2);
        p.fillRect(rect(), gecis);

        const QString baslik = yazi_.isEmpty() ? pencere_->windowTitle() : yazi_;
        if (!baslik.isEmpty() && yaziSag_ > yaziSol_) {
            p.setFont(BaslikYazitipi(height()));
            p.setPen(tema_.baslikYazi);
            const QRect alan(yaziSol_, 0, yaziSag_ - yaziSol_, height());
            const QString sigan = p.fontMetrics().elidedText(baslik, Qt::ElideRight, alan.width());
            p.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sigan);
        }
        const bool buyuk = pencere_->isMaximized() || pencere_->isFullScreen();
        CerceveCiz(p, parentWidget()->size(), tema_.cerceve, yuvarlak_ && !buyuk);
    }

private:
    const Tema& tema_;
    QWidget* pencere_;
    bool yuvarlak_;
    QString yazi_; // drawn instead of the window title when set
    int yaziSol_ = 0;
    int yaziSag_ = 0;
};

// A transparent strip along an edge or a corner that hands a resize to the
// window system.
class KenarTutamagi : public QWidget {
public:
    KenarTutamagi(Qt::Edges kenarlar, QWidget* pencere, QWidget* ust)
        : QWidget(ust), kenarlar_(kenarlar), pencere_(pencere)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("kenarTutamagi"));
        const bool yatay = kenarlar & (Qt::LeftEdge | Qt::RightEdge);
        const bool dikey = kenarlar & (Qt::TopEdge | Qt::BottomEdge);
        if (yatay && dikey) {
            const bool anaKosegen = kenarlar == (Qt::TopEdge | Qt::LeftEdge)
                                    || kenarlar == (Qt::BottomEdge | Qt::RightEdge);
            setCursor(anaKosegen ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        } else {
            setCursor(yatay ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        }
    }
    Qt::Edges kenarlar() const { return kenarlar_; }

protected:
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
    if (tema_.baslikYuksekligi > 0)
        secenekler_.baslikYuksekligi = tema_.baslikYuksekligi;
    secenekler_.baslikYuksekligi = std::max(secenekler_.baslikYuksekligi, 12);
    setObjectName(QStringLiteral("suiForm"));

    // Frameless, but still a window of its own with a task bar button.
    const bool gorunur = pencere_->isVisible();
    pencere_->setWindowFlags(pencere_->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    if (gorunur)
        pencere_->show();

    icerik_ = new QWidget(this);
    icerik_->setObjectName(QStringLiteral("icerik"));

    auto* baslik = new BaslikCubugu(tema_, pencere_, secenekler_.yuvarlakUstKose, secenekler_.baslik, this);
    baslik->setObjectName(QStringLiteral("baslikCubugu"));
    baslik_ = baslik;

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
    connect(sistemMenusu_, &QMenu::aboutToShow, this, &TSuiForm::DurumGuncelle);

    if (secenekler_.buyutDugmesi) {
        for (Qt::Edges kenar : {Qt::Edges(Qt::LeftEdge), Qt::Edges(Qt::RightEdge), Qt::Edges(Qt::TopEdge),
                                Qt::Edges(Qt::BottomEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
                                Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge})
            tutamaklar_ << new KenarTutamagi(kenar, pencere_, this);
    }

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

bool TSuiForm::buyuk() const
{
    return pencere_->isMaximized() || pencere_->isFullScreen();
}

void TSuiForm::Yerlestir()
{
    const int w = width();
    const int h = height();
    const int bh = secenekler_.baslikYuksekligi;
    baslik_->setGeometry(0, 0, w, bh);

    const BaslikOlculeri o = Olculer(bh);
    int x = w - kSagBosluk;
    for (QAbstractButton* d : {kapatDugmesi_, buyutDugmesi_, kucultDugmesi_}) {
        if (!d)
            continue;
        x -= o.dugmeGenisligi;
        d->setGeometry(x, o.dugmeY, o.dugmeGenisligi, o.dugmeYuksekligi);
        x -= kDugmeAraligi;
    }
    sistemDugmesi_->setGeometry(kSolBosluk, o.dugmeY, o.dugmeYuksekligi, o.dugmeYuksekligi);
    static_cast<BaslikCubugu*>(baslik_)->setYaziAlani(sistemDugmesi_->geometry().right() + 7, x - 4);

    icerik_->setGeometry(1, bh, std::max(0, w - 2), std::max(0, h - bh - 1));

    const int t = kTutamakKalinligi;
    const int k = kTutamakKosesi;
    for (QWidget* tutamak : tutamaklar_) {
        const Qt::Edges e = static_cast<KenarTutamagi*>(tutamak)->kenarlar();
        const int gx = (e & Qt::LeftEdge) ? 0 : (e & Qt::RightEdge) ? w - ((e & (Qt::TopEdge | Qt::BottomEdge)) ? k : t) : k;
        const int gy = (e & Qt::TopEdge) ? 0 : (e & Qt::BottomEdge) ? h - ((e & (Qt::LeftEdge | Qt::RightEdge)) ? k : t) : k;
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

void TSuiForm::SistemMenusuAc(const QPoint& global)
{
    sistemMenusu_->popup(global);
}

void TSuiForm::SurukleBasla(const QPoint& global)
{
    bekleyenSurukleme_ = false;
    if (buyuk() || tasima_)
        return;
    if (QWindow* w = pencere_->windowHandle(); w && w->startSystemMove())
        return;
    surukleFark_ = global - pencere_->pos();
    surukleniyor_ = true;
    // The press may have been on some child of the window; the rest of the
    // drag comes here.
    if (isVisible())
        grabMouse();
}

void TSuiForm::TasimaBasla()
{
    if (buyuk() || pencere_->isMinimized() || tasima_ || !isVisible())
        return;
    tasima_ = true;
    tasimaBaslangici_ = pencere_->pos();
    const QPoint merkez = baslik_->mapToGlobal(baslik_->rect().center());
    QCursor::setPos(merkez);
    surukleFark_ = merkez - pencere_->pos();
    setMouseTracking(true);
    grabMouse(Qt::SizeAllCursor);
    grabKeyboard();
}

void TSuiForm::TasimaBitir(bool geriAl)
{
    if (!tasima_)
        return;
    tasima_ = false;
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
    p.fillRect(rect(), secenekler_.zemin.isValid() ? secenekler_.zemin : tema_.pencereZemin);
    if (!secenekler_.arkaplan.isNull())
        p.drawPixmap(0, 0, secenekler_.arkaplan);
    if (secenekler_.arkaplanCiz)
        secenekler_.arkaplanCiz(p);
    CerceveCiz(p, size(), tema_.cerceve, secenekler_.yuvarlakUstKose && !buyuk());
}

void TSuiForm::mousePressEvent(QMouseEvent* olay)
{
    if (tasima_) {
        TasimaBitir(false);
        return;
    }
    const bool baslikta = olay->position().y() < secenekler_.baslikYuksekligi;
    if (olay->button() == Qt::RightButton && baslikta) {
        SistemMenusuAc(olay->globalPosition().toPoint());
        return;
    }
    if (olay->button() != Qt::LeftButton) {
        olay->ignore();
        return;
    }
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
    if (bekleyenSurukleme_ && (olay->buttons() & Qt::LeftButton)
        && (global - basilanNokta_).manhattanLength() >= QApplication::startDragDistance()) {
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
        releaseMouse();
    }
}

void TSuiForm::mouseDoubleClickEvent(QMouseEvent* olay)
{
    bekleyenSurukleme_ = false;
    if (olay->button() == Qt::LeftButton && olay->position().y() < secenekler_.baslikYuksekligi
        && secenekler_.buyutDugmesi)
        EkraniKaplaDegistir();
}

void TSuiForm::keyPressEvent(QKeyEvent* olay)
{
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
    default: return;
    }
    pencere_->move(pencere_->pos() + adim);
    QCursor::setPos(QCursor::pos() + adim);
}

void TSuiForm::resizeEvent(QResizeEvent*)
{
    Yerlestir();
    if (secenekler_.yuvarlakUstKose && !buyuk())
        pencere_->setMask(PencereBolgesi(pencere_->size()));
}

bool TSuiForm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == pencere_) {
        switch (olay->type()) {
        case QEvent::Resize:
            setGeometry(pencere_->rect());
            break;
        case QEvent::WindowTitleChange:
            baslik_->update();
            break;
        case QEvent::WindowStateChange:
            DurumGuncelle();
            break;
        case QEvent::WindowDeactivate:
            TasimaBitir(false);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
