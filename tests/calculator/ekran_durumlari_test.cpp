// Pictures of the window in eighteen states (fields focused, selected,
// disabled, the list open, a calculation, the memo scrolled, the window
// inactive) and the list's geometry, written to $ORVA_EKRAN_DIZINI, for
// comparing a change to how the window is drawn pixel by pixel
// (scripts/ekran-durumlari.sh), in the skin of the theme file
// $ORVA_EKRAN_TEMASI if that is set. Skipped unless the folder is set: the
// pictures depend on the installed fonts, so they are compared between two
// builds on one machine, not kept.
//
// And, always: the skin's field colours, each where the theme's documentation
// puts it.
#include "tests/calculator/HesapPenceresi.h"
#include "calculator/KomutDugmesi.h"
#include "calculator/TForm1.h"
#include "components/Tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextStream>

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

class Ekran : public TemaliPencere {
protected:
    void SetUp() override
    {
        TemaliPencere::SetUp();
        const QString dosya = qEnvironmentVariable("ORVA_EKRAN_TEMASI");
        if (dizin.isEmpty() || dosya.isEmpty())
            return;
        Tema tema;
        ASSERT_TRUE(Tema::Oku(dosya, tema)) << dosya.toStdString();
        TemaIle(tema);
    }
    void Kaydet(QWidget* w, const char* ad)
    {
        QApplication::processEvents();
        w->grab().save(dizin + "/" + ad + ".png");
    }
    // One line of geometri.txt: a rectangle by name.
    void Geometri(const char* ad, QRect r)
    {
        QFile g(dizin + "/geometri.txt");
        if (!g.open(QIODevice::Append))
            return;
        QTextStream(&g) << ad << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                        << "\n";
    }
    QString dizin = qEnvironmentVariable("ORVA_EKRAN_DIZINI");
};

TEST_F(Ekran, Durumlar)
{
    if (dizin.isEmpty())
        GTEST_SKIP();
    QApplication::setCursorFlashTime(0);
    Kaydet(f, "01_ilk");
    ui.Sicaklik->setFocus();
    Kaydet(f, "02_t_odak");
    ui.Sicaklik->selectAll();
    Kaydet(f, "03_t_secili");
    ui.HavaDebisi->setFocus();
    QTest::keyClicks(ui.HavaDebisi, "1200");
    ui.HavaHizi->setFocus();
    QTest::keyClicks(ui.HavaHizi, "5");
    Kaydet(f, "04_girdi");
    ui.KanalCapi->setEnabled(false);
    Kaydet(f, "05_cap_pasif");
    ui.KanalCapi->setEnabled(true);
    ui.KanalCapi->setFocus();
    Kaydet(f, "06_cap_odak");
    {
        QFile::remove(dizin + "/geometri.txt");
        QComboBox* c = ui.KanalCapi;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = true;
        o.frame = true;
        Geometri("combo", c->geometry());
        Geometri("arrow", c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c));
        Geometri("edit",
                 c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c));
        Geometri("lineedit", c->lineEdit()->geometry());
        c->showPopup();
        QApplication::processEvents();
        Geometri("popup", c->view()->window()->geometry());
        Geometri("view", c->view()->geometry());
        Geometri("item0", c->view()->visualRect(c->model()->index(0, 0)));
    }
    Kaydet(ui.KanalCapi->view()->window(), "07_liste");
    ui.KanalCapi->view()->setCurrentIndex(ui.KanalCapi->model()->index(3, 0));
    Kaydet(ui.KanalCapi->view()->window(), "08_liste_secim");
    ui.KanalCapi->hidePopup();
    ui.KanalCapi->setEditText("250");
    Kaydet(f, "09_cap_yazili");
    Geometri("cursor", ui.KanalCapi->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    ui.HavaHizi->clear();
    Tikla(ui.suiButton1);
    Kaydet(f, "10_hesap");
    ui.Sonuc->setFocus();
    ui.Sonuc->selectAll();
    Kaydet(f, "11_memo_secili");
    ui.Sonuc->setPlainText(QString("satir\n").repeated(30));
    Kaydet(f, "12_memo_uzun");
    ui.HavaDebisi->setEnabled(false);
    Kaydet(f, "13_alan_pasif");
    ui.KanalCapi->setFocus();
    ui.KanalCapi->setEditText("12345678901234567890");
    ui.KanalCapi->lineEdit()->end(false);
    Kaydet(f, "13b_cap_uzun");
    ui.KanalCapi->lineEdit()->home(true);
    Kaydet(f, "13c_cap_uzun_secili");
    ui.HavaDebisi->setEnabled(true);
    ui.Sicaklik->setFocus();
    ui.Sicaklik->setText("abc");
    ui.Sicaklik->selectAll();
    Kaydet(f, "14_t_secili");
    ui.Sonuc->selectAll();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    Kaydet(f, "15_etkin_degil");
    ui.Sicaklik->setReadOnly(true);
    Kaydet(f, "16_salt_okunur");
}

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
