#pragma once
// The catalogue's parts that its tests look at, found by their object names
// as a user's tools find them; a test that asks for one the window lacks
// fails naming it.

#include "catalogue/BelgeKapisi.h"
#include "catalogue/BelgeYoklayici.h"
#include "catalogue/KatalogTablosu.h"
#include "catalogue/SayfaGorunumu.h"
#include "catalogue/SuiSideChannel.h"
#include "catalogue/TPdf.h"
#include "components/SuiForm.h"
#include "components/TImgBtn.h"
#include "tests/TestDestegi.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStatusBar>

#include <array>
#include <cstddef>

// The window's parts.
struct KatalogKontrolleri {
    KatalogKontrolleri() = default;
    explicit KatalogKontrolleri(const QWidget* pencere)
    {
        using testdestegi::Cocuk;
        suiForm1 = Cocuk<bilesen::TSuiForm>(pencere, "suiForm1");
        suiSideChannel1 = Cocuk<katalog::TSuiSideChannel>(pencere, "suiSideChannel1");
        suiImagePanel1 = Cocuk<QWidget>(pencere, "suiImagePanel1");
        suiImagePanel2 = Cocuk<QLabel>(pencere, "suiImagePanel2");
        for (std::size_t i = 0; i < Dugmeler.size(); ++i)
            Dugmeler[i] = Cocuk<bilesen::TImgBtn>(pencere, katalog::KatalogTablosu[i].Dugme);
        Pdf1 = Cocuk<katalog::TPdf>(pencere, "Pdf1");
        suiStatusBar1 = Cocuk<QStatusBar>(pencere, "suiStatusBar1");
    }

    bilesen::TSuiForm* suiForm1 = nullptr;
    katalog::TSuiSideChannel* suiSideChannel1 = nullptr;
    QWidget* suiImagePanel1 = nullptr;
    QLabel* suiImagePanel2 = nullptr;
    std::array<bilesen::TImgBtn*, katalog::kSatirSayisi> Dugmeler{};
    katalog::TPdf* Pdf1 = nullptr;
    QStatusBar* suiStatusBar1 = nullptr;
};

// The view's pages, the view's toolbar.
inline katalog::SayfaGorunumu* Gorunum(const katalog::TPdf* v) { return v->gorunum(); }
inline QWidget* AracCubugu(const katalog::TPdf* v) { return testdestegi::Cocuk<QWidget>(v, "aracCubugu"); }
// The side panel's pin.
inline QAbstractButton* Raptiye(const katalog::TSuiSideChannel* y)
{
    return testdestegi::Cocuk<QAbstractButton>(y, "raptiye");
}
// The gate's checker process.
inline katalog::BelgeYoklayici* Yoklayici(const katalog::BelgeKapisi* k)
{
    return testdestegi::Cocuk<katalog::BelgeYoklayici>(k, "belgeYoklayici");
}
