#pragma once
// The catalogue's one window: a skinned frame with a side panel of fourteen
// picture buttons on the left, the document view filling the rest and a
// status bar across the bottom. Each button asks the view for its entry's
// document (KatalogTablosu); the window itself keeps no state.

#include "catalogue/KatalogTablosu.h"
#include "components/AnaPencere.h"
#include "components/Tema.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QStatusBar;

namespace bilesen {
class TImgBtn;
class TSuiForm;
} // namespace bilesen

namespace katalog {

class OnCizim;
class TPdf;
class TSuiSideChannel;

class TForm1 : public bilesen::AnaPencere {
    Q_OBJECT
public:
    // hazirlanan: the start-up sheet already under way; without it the window
    // starts reading and drawing it itself.
    explicit TForm1(const bilesen::Tema& tema, QWidget* ebeveyn = nullptr,
                    std::unique_ptr<OnCizim> hazirlanan = nullptr);
    ~TForm1() override;

    // Client area at opening, and the fixed bands of the layout.
    static constexpr int kGenislik = 836;
    static constexpr int kYukseklik = 644;
    static constexpr int kBaslikYuksekligi = 31;
    static constexpr int kDurumCubuguYuksekligi = 19;

    // First showing: the start-up document.
    void FormShow();

    // The click of the button of a row of KatalogTablosu (0 to 13): one
    // request for its document.
    void DugmeClick(int satir);

protected:
    void showEvent(QShowEvent* olay) override;
    // The first showing: FormShow.
    void IlkGosterim() override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void DugmeleriKur();
    void ResimleriCiz();
    void VurguCiz(std::size_t i, double oran);
    void Yerlestir();
    QRect GorunumYeri() const; // the document view's place

    // The parts, by their names; each carries its name as its object name.
    bilesen::TSuiForm* suiForm1 = nullptr;
    TSuiSideChannel* suiSideChannel1 = nullptr;
    QWidget* suiImagePanel1 = nullptr;
    QLabel* suiImagePanel2 = nullptr;
    std::array<bilesen::TImgBtn*, kSatirSayisi> Dugmeler{};
    TPdf* Pdf1 = nullptr;
    QStatusBar* suiStatusBar1 = nullptr;
    QWidget* cerceveSol_ = nullptr;
    QWidget* cerceveSag_ = nullptr;
    QWidget* cerceveAlt_ = nullptr;
    double cizilenOran_ = 0; // the device pixel ratio the pictures were drawn at
};

} // namespace katalog
