#pragma once
// What the skinned frame paints: the window's shape with its rounded top
// corners, the frame line round it, the title bar strip with its caption and
// the title bar's buttons. The frame (TSuiForm, SuiForm.cpp) places these and
// moves and resizes the window.

#include "components/Tema.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace bilesen {

namespace sui {

// The window's shape: a rectangle with its top corners rounded.
QRegion PencereBolgesi(const QSize& boyut);

// The frame line round a window of the given size, in window coordinates.
void CerceveCiz(QPainter& p, const QSize& boyut, const QColor& renk, bool yuvarlak);

struct BaslikOlculeri {
    int dugmeY;
    int dugmeGenisligi;
    int dugmeYuksekligi;
};

BaslikOlculeri Olculer(int baslikYuksekligi);

QFont BaslikYazitipi(int baslikYuksekligi);

enum class DugmeTuru { SistemMenusu, Kucult, Buyut, Kapat };

// A button whose face changes under the pointer: it is painted again as the
// pointer comes and goes.
class UzerindeBoyananDugme : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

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
};

// One of the title bar's buttons: a glyph on the title bar, a filled face
// under the pointer.
class BaslikDugmesi : public UzerindeBoyananDugme {
public:
    BaslikDugmesi(DugmeTuru tur, const Tema& tema, QWidget* ust)
        : UzerindeBoyananDugme(ust), tur_(tur), tema_(tema)
    {
        setFocusPolicy(Qt::NoFocus);
    }
    void setBuyuk(bool buyuk)
    {
        buyuk_ = buyuk;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF yuz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor vurgu = tur_ == DugmeTuru::Kapat ? tema_.kapatVurgu : tema_.baslikDugmeVurgu;
        QColor kenar = glifRengi();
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
        const QColor renk = glifRengi();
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

    // Dimmed with the title bar while the window does not have the keys; the
    // pointer over a button lights it up all the same.
    QColor glifRengi() const
    {
        return isActiveWindow() || underMouse() || isDown() ? tema_.baslikDugme : tema_.baslikPasifDugme;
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
        // Dimmed while another window has the keys, as the desktop's own
        // frames are: the user sees at a glance which window types.
        const bool etkin = pencere_->isActiveWindow();
        QLinearGradient gecis(0, 0, 0, height());
        gecis.setColorAt(0, etkin ? tema_.baslikZemin : tema_.baslikPasifZemin);
        gecis.setColorAt(1, etkin ? tema_.baslikZemin2 : tema_.baslikPasifZemin2);
        p.fillRect(rect(), gecis);

        const QString baslik = yazi_.isEmpty() ? pencere_->windowTitle() : yazi_;
        if (!baslik.isEmpty() && yaziSag_ > yaziSol_) {
            p.setFont(BaslikYazitipi(height()));
            p.setPen(etkin ? tema_.baslikYazi : tema_.baslikPasifYazi);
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

} // namespace sui

} // namespace bilesen
