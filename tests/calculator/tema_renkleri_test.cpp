// The skin's field colours, each where the theme's documentation puts it.
#include "tests/calculator/HesapPenceresi.h"
#include "calculator/KomutDugmesi.h"
#include "calculator/TForm1.h"
#include "components/Tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace bilesen;

using namespace hesap;
using namespace testdestegi;

namespace {

// The window as the program builds it, in the skin given.
class TemaliPencere : public HesapPenceresiTesti {
protected:
    void TemaIle(const Tema& tema)
    {
        orva.Form1 = std::make_unique<TForm1>(tema);
        orva.Form1->setForm3(orva.Form3.get());
        f = orva.Form1.get();
        ui = HesapKontrolleri(f);
        f->show();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
    }
};

// Each of the skin's field keys colours its part of the fields, the diameter
// list (closed and open) and the memo, in the built-in skin and in one whose
// every key is odd.
TEST_F(TemaliPencere, EachFieldKeyColoursItsPart)
{
    Tema tuhaf;
    ASSERT_TRUE(Tema::Oku(QStringLiteral(ORVA_DATA_DIR "/../tests/calculator/tuhaf.sui"), tuhaf));
    ASSERT_FALSE(tuhaf == Tema::Varsayilan());
    for (const Tema& tema : {Tema::Varsayilan(), tuhaf}) {
        SCOPED_TRACE(tema == tuhaf ? "odd skin" : "built-in skin");
        TemaIle(tema);
        // What stands where, in the window's pixels.
        auto renk = [&](QWidget* w, QPoint p) {
            QApplication::processEvents();
            return f->grab().toImage().pixelColor(w->mapTo(f, p));
        };
        auto ortasi = [](QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); };
        auto solKenar = [](QWidget* w) { return QPoint(0, w->height() / 2); };

        ui.Sicaklik->clear();
        EXPECT_EQ(renk(ui.Sicaklik, ortasi(ui.Sicaklik)), tema.kutuZemin);
        EXPECT_EQ(renk(ui.Sicaklik, solKenar(ui.Sicaklik)), tema.kutuCerceve);
        ui.HavaDebisi->setEnabled(false);
        EXPECT_EQ(renk(ui.HavaDebisi, ortasi(ui.HavaDebisi)), tema.kutuPasifZemin);
        EXPECT_EQ(renk(ui.HavaDebisi, solKenar(ui.HavaDebisi)), tema.kutuPasifYazi);
        ui.HavaDebisi->setEnabled(true);
        // The text: a pixel of the ones' stems in the text's very colour;
        // selected, on the selection's colour.
        auto renkVar = [](QWidget* w, const QColor& aranan) {
            QApplication::processEvents();
            const QImage im = w->grab().toImage();
            for (int y = 2; y < im.height() - 2; ++y)
                for (int x = 2; x < im.width() - 2; ++x)
                    if (im.pixelColor(x, y) == aranan)
                        return true;
            return false;
        };
        ui.HavaHizi->setText(QStringLiteral("1111111111"));
        EXPECT_TRUE(renkVar(ui.HavaHizi, tema.kutuYazi));
        ui.HavaHizi->setFocus();
        ui.HavaHizi->selectAll();
        EXPECT_TRUE(renkVar(ui.HavaHizi, tema.secimZemin));
        EXPECT_TRUE(renkVar(ui.HavaHizi, tema.secimYazi));

        // The diameter list, disabled (as after the start) and enabled.
        QComboBox* c = ui.KanalCapi;
        c->setEnabled(false);
        EXPECT_EQ(renk(c, QPoint(20, c->height() / 2)), tema.kutuPasifZemin);
        EXPECT_EQ(renk(c, solKenar(c)), tema.kutuPasifYazi);
        c->setEnabled(true);
        EXPECT_EQ(renk(c, QPoint(20, c->height() / 2)), tema.kutuZemin);
        EXPECT_EQ(renk(c, solKenar(c)), tema.kutuCerceve);
        // Its open list: the frame and an item that is not the current one.
        c->showPopup();
        QApplication::processEvents();
        QWidget* liste = c->view()->window();
        const QImage im = liste->grab().toImage();
        EXPECT_EQ(im.pixelColor(0, im.height() / 2), tema.kutuCerceve);
        const QModelIndex oge = c->model()->index(c->currentIndex() == 2 ? 3 : 2, 0);
        const QRect r = c->view()->visualRect(oge);
        EXPECT_EQ(im.pixelColor(c->view()->viewport()->mapTo(liste, QPoint(r.right() - 4, r.center().y()))),
                  tema.kutuZemin);
        c->hidePopup();

        // The memo.
        ui.Sonuc->clear();
        EXPECT_EQ(renk(ui.Sonuc, QPoint(60, 60)), tema.kutuZemin);
        EXPECT_EQ(renk(ui.Sonuc, QPoint(0, 60)), tema.kutuCerceve);
    }
}

} // namespace
