#pragma once
// The skinned window frame: turns a top-level window borderless and draws its
// own title bar across the top: the caption (the window title, bold, in the
// theme's caption colour), a system-menu box at the left, and at the right
// minimise, (maximise,) close. Pressing on the title bar, or on any free spot
// of the frame (or of the window, when the window routes the press here) and
// dragging moves the window. A 1-pixel frame line in the theme's colour goes
// round the window; optionally the top corners are rounded.
//
// The frame is a child widget that covers the window's client area; the
// window's own content goes into icerik() (the area under the title bar,
// inside the frame line), or, for a window whose layout uses window
// coordinates, is placed as children of the frame at their window positions.
// The title bar always stays above the frame's other children.
//
// A window with the maximise button can also be resized: thin grips along its
// edges and corners hand the resize to the window system. A window without it
// keeps its size.

#include "components/Tema.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QMenu;
class QAbstractButton;
class QAction;

namespace bilesen {

class TSuiForm : public QWidget {
    Q_OBJECT
public:
    struct Secenekler {
        int baslikYuksekligi = 31; // overridden by the theme's height when that is set
        bool buyutDugmesi = false; // maximise button (catalogue); also makes the window resizable
        bool yuvarlakUstKose = false;
        QColor zemin;     // fill under the content; invalid: theme's window background
        QPixmap arkaplan; // drawn at the window's top-left over the fill; the title bar covers its top
        QString baslik;   // caption drawn in the title bar; empty: the window's title
        // Paints the background, after arkaplan, at every paint. Cheaper in
        // memory than a window-sized arkaplan for a picture that is mostly fill.
        std::function<void(QPainter&)> arkaplanCiz;
    };
    TSuiForm(QWidget* pencere, const Tema& tema, const Secenekler& secenekler);

    // Area under the title bar, for windows that lay out their content.
    QWidget* icerik() const { return icerik_; }
    // The title bar's height in force (the theme's, else the window's own).
    int baslikYuksekligi() const { return secenekler_.baslikYuksekligi; }
    const Tema& tema() const { return tema_; }
    QMenu* sistemMenusu() const { return sistemMenusu_; }

    // Starts a window drag from a mouse press at a global position; windows
    // call this for presses on their free background. The window system moves
    // the window where it can; elsewhere the frame follows the mouse itself
    // until the button is released.
    void SurukleBasla(const QPoint& global);

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool buyuk() const; // maximised or full screen
    void UsteAl();
    void Yerlestir();
    void DurumGuncelle();
    void EkraniKaplaDegistir();
    void SistemMenusuAc(const QPoint& global);
    void TasimaBasla();
    void TasimaBitir(bool geriAl);

    QWidget* pencere_;
    Tema tema_;
    Secenekler secenekler_;
    QWidget* baslik_ = nullptr;
    QAbstractButton* sistemDugmesi_ = nullptr;
    QAbstractButton* kucultDugmesi_ = nullptr;
    QAbstractButton* buyutDugmesi_ = nullptr;
    QAbstractButton* kapatDugmesi_ = nullptr;
    QWidget* icerik_ = nullptr;
    QList<QWidget*> tutamaklar_;
    QMenu* sistemMenusu_ = nullptr;
    QAction* geriYukleEylemi_ = nullptr;
    QAction* tasiEylemi_ = nullptr;
    QAction* ekraniKaplaEylemi_ = nullptr;

    // A press on the title bar or free frame waits for the pointer to travel
    // before it turns into a drag, so that a double-click stays a double-click.
    bool bekleyenSurukleme_ = false;
    QPoint basilanNokta_;
    // Manual drag, where the window system does not move the window itself.
    QPoint surukleFark_;
    bool surukleniyor_ = false;
    // "Taşı..." from the system menu: the window follows the pointer (or the
    // arrow keys) until a click or Enter; Esc puts it back.
    bool tasima_ = false;
    QPoint tasimaBaslangici_;
};

} // namespace bilesen
