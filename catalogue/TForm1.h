#pragma once
// The catalogue's one window: a skinned frame with a side panel of fourteen
// picture buttons on the left, the document view filling the rest and a
// status bar across the bottom. Each button asks the view for its entry's
// document (KatalogTablosu); the window itself keeps no state.

#include "catalogue/KatalogTablosu.h"
#include "components/Tema.h"

#include <QWidget>

#include <array>

class QLabel;
class QStatusBar;
class TImgBtn;
class TPdf;
class TSuiForm;
class TSuiSideChannel;

namespace katalog {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const Tema& tema, QWidget* ebeveyn = nullptr);
    ~TForm1() override;

    // Client area at opening, and the fixed bands of the layout.
    static constexpr int kGenislik = 836;
    static constexpr int kYukseklik = 644;
    static constexpr int kBaslikYuksekligi = 31;
    static constexpr int kDurumCubuguYuksekligi = 19;

    // First showing: the start-up document.
    void FormShow();

    // One request per row of KatalogTablosu (0 to 13).
    void DugmeClick(int satir);
    void a1Click() { DugmeClick(0); }
    void a4Click() { DugmeClick(1); }
    void a6Click() { DugmeClick(2); }
    void a7Click() { DugmeClick(3); }
    void a9Click() { DugmeClick(4); }
    void a13Click() { DugmeClick(5); }
    void a11Click() { DugmeClick(6); }
    void a12Click() { DugmeClick(7); }
    void a2Click() { DugmeClick(8); }
    void a5Click() { DugmeClick(9); }
    void ImgBtn1Click() { DugmeClick(10); }
    void a14Click() { DugmeClick(11); }
    void montajClick() { DugmeClick(12); }
    void connectorClick() { DugmeClick(13); }

    // The parts, by their names.
    TSuiForm* suiForm1 = nullptr;
    TSuiSideChannel* suiSideChannel1 = nullptr;
    QWidget* suiImagePanel1 = nullptr;
    QLabel* suiImagePanel2 = nullptr;
    std::array<TImgBtn*, kSatirSayisi> Dugmeler{};
    TPdf* Pdf1 = nullptr;
    QStatusBar* suiStatusBar1 = nullptr;

    void setVisible(bool gorunur) override;

protected:
    void showEvent(QShowEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void DugmeleriKur(const Tema& tema);
    void ResimleriCiz();
    void VurguCiz(std::size_t i, double oran);
    void Yerlestir();
    QRect GorunumYeri() const; // the document view's place

    QWidget* cerceveSol_ = nullptr;
    QWidget* cerceveSag_ = nullptr;
    QWidget* cerceveAlt_ = nullptr;
    bool gosterildi_ = false;
    double cizilenOran_ = 0; // the device pixel ratio the pictures were drawn at
};

} // namespace katalog
