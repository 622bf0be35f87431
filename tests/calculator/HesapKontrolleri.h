/*
 * Gathers pointers to the calculator window's controls, each looked up by type and object name
 * through testdestegi::Cocuk, as a user's tools would find them. The explicit constructor fills
 * every field in one pass. A control that is missing or has another type throws std::logic_error
 * naming it, so a test stops before it can use a null pointer. The product buttons and the cells
 * are looked up by the names in orva's tables. The struct holds the pointers but does not own the
 * controls.
 */
#pragma once
// The calculator window's controls, found by their object names as a user's
// tools find them; a test that asks for one the window lacks fails naming it.

#include "calculator/KomutDugmesi.h"
#include "calculator/ResimKutusu.h"
#include "components/SuiForm.h"
#include "components/TImgBtn.h"
#include "engine/Urunler.h"
#include "engine/Yuvalar.h"
#include "tests/TestDestegi.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <cstddef>

struct HesapKontrolleri {
    // Leaves every pointer null, so a fixture can hold one before its window exists and assign the
    // filled one later.
    HesapKontrolleri() = default;
    explicit HesapKontrolleri(const QWidget* pencere)
    {
        using testdestegi::Cocuk;
        Sicaklik = Cocuk<QLineEdit>(pencere, "Sicaklik");
        HavaDebisi = Cocuk<QLineEdit>(pencere, "HavaDebisi");
        HavaHizi = Cocuk<QLineEdit>(pencere, "HavaHizi");
        KanalCapi = Cocuk<QComboBox>(pencere, "KanalCapi");
        Sonuc = Cocuk<QPlainTextEdit>(pencere, "Sonuc");
        Label11 = Cocuk<QLabel>(pencere, "Label11");
        Panel1 = Cocuk<QFrame>(pencere, "Panel1");
        Image1 = Cocuk<hesap::ResimKutusu>(pencere, "Image1");
        suiButton1 = Cocuk<hesap::KomutDugmesi>(pencere, "suiButton1");
        suiButton2 = Cocuk<hesap::KomutDugmesi>(pencere, "suiButton2");
        suiButton3 = Cocuk<hesap::KomutDugmesi>(pencere, "suiButton3");
        suiButton4 = Cocuk<hesap::KomutDugmesi>(pencere, "suiButton4");
        // Slot i gets the button named by the i-th product's Dugme entry, so this array follows
        // the product table's order.
        for (std::size_t i = 0; i < UrunDugmeleri.size(); ++i)
            UrunDugmeleri[i] = Cocuk<bilesen::TImgBtn>(pencere, orva::UrunTablosu[i].Dugme);
        // Slot i gets the label named by kHucreAdlari[i].
        for (std::size_t i = 0; i < Hucreler.size(); ++i)
            Hucreler[i] = Cocuk<QLabel>(pencere, orva::kHucreAdlari[i]);
        suiForm1 = Cocuk<bilesen::TSuiForm>(pencere, "suiForm1");
    }

    QLineEdit* Sicaklik = nullptr;
    QLineEdit* HavaDebisi = nullptr;
    QLineEdit* HavaHizi = nullptr;
    QComboBox* KanalCapi = nullptr;
    QPlainTextEdit* Sonuc = nullptr;
    QLabel* Label11 = nullptr;
    QFrame* Panel1 = nullptr;
    hesap::ResimKutusu* Image1 = nullptr;
    hesap::KomutDugmesi* suiButton1 = nullptr;
    hesap::KomutDugmesi* suiButton2 = nullptr;
    hesap::KomutDugmesi* suiButton3 = nullptr;
    hesap::KomutDugmesi* suiButton4 = nullptr;
    // The braces set both arrays to null pointers until the constructor fills them.
    std::array<bilesen::TImgBtn*, orva::kUrunSayisi> UrunDugmeleri{};
    std::array<QLabel*, orva::kHucreSayisi> Hucreler{};
    bilesen::TSuiForm* suiForm1 = nullptr;
};
