#pragma once
// The catalogue's side panel: a column along the window's left edge that can
// fold away to a narrow bar. Its top strip carries a pin button at its right
// end, a 10-pixel bar runs down its left edge; the window puts its content
// (the button panel) on it below the strip.
//
// - At start it is open and pinned (pin down); pinned, it stays open.
// - With the pin released a check runs every second (denetimAraligi); the
//   first one that finds the pointer outside the panel folds it to the bar at
//   once, hides the pin and stops.
// - The pointer on the folded bar, while the window is active, opens it again
//   at once, shows the pin and resumes the checks.
// Folding and opening change the panel's width; genislikDegisti() tells the
// window, which gives the freed width to its neighbour.

#include "components/Tema.h"

#include <QWidget>

class QAbstractButton;
class QTimer;

namespace katalog {

class TSuiSideChannel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 244;
    static constexpr int kCubukGenisligi = 10;
    static constexpr int kSeritYuksekligi = 31;
    static constexpr int kRaptiyeGenisligi = 20;
    static constexpr int kRaptiyeYuksekligi = 16;

    explicit TSuiSideChannel(const bilesen::Tema& tema, QWidget* ebeveyn = nullptr);

    bool acik() const { return acik_; }
    bool sabit() const;
    void setSabit(bool sabit);

    // The check's interval in ms; 1000 unless a test wants it shorter.
    void setDenetimAraligi(int ms);
    int denetimAraligi() const;
    bool denetimSuruyor() const;

    // The width for the state: kGenislik open, kCubukGenisligi folded.
    int istenenGenislik() const { return acik_ ? kGenislik : kCubukGenisligi; }

signals:
    void genislikDegisti();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Denetle();
    void Daralt();
    void Genislet();
    void UzerindeyseAc();

    bilesen::Tema tema_;
    QAbstractButton* raptiye_ = nullptr;
    QTimer* denetim_ = nullptr;
    bool acik_ = true;
};

} // namespace katalog
