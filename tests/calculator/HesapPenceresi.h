#pragma once
// The calculator's window for a test: built as the program builds it, its
// controls found by name, shown and active, with messages recorded instead of shown; torn down and the
// message display given back after the test.

#include "calculator/Baslangic.h"
#include "components/Ileti.h"
#include "tests/KayitciIleti.h"
#include "tests/calculator/HesapKontrolleri.h"
#include "calculator/TForm1.h"
#include "tests/TestDestegi.h"

#include <QApplication>
#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

class HesapPenceresiTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        eski_ = bilesen::ileti::GostericiAta(&kayit);
        orva = hesap::OrvaKur();
        f = orva.Form1.get();
        ui = HesapKontrolleri(f);
        f->show();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        orva = {};
        bilesen::ileti::GostericiAta(eski_);
    }

    // The entries of the diameter list.
    QStringList Caplar() const
    {
        QStringList l;
        for (int i = 0; i < ui.KanalCapi->count(); ++i)
            l << ui.KanalCapi->itemText(i);
        return l;
    }

    KayitciIleti kayit;
    bilesen::IletiGosterici* eski_ = nullptr;
    hesap::Orva orva;
    hesap::TForm1* f = nullptr;
    HesapKontrolleri ui; // f's controls
};
