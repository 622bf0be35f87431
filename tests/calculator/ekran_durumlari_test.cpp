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
    f->Sicaklik->setFocus();
    Kaydet(f, "02_t_odak");
    f->Sicaklik->selectAll();
    Kaydet(f, "03_t_secili");
    f->HavaDebisi->setFocus();
    QTest::keyClicks(f->HavaDebisi, "1200");
    f->HavaHizi->setFocus();
    QTest::keyClicks(f->HavaHizi, "5");
    Kaydet(f, "04_girdi");
    f->KanalCapi->setEnabled(false);
    Kaydet(f, "05_cap_pasif");
    f->KanalCapi->setEnabled(true);
    f->KanalCapi->setFocus();
    Kaydet(f, "06_cap_odak");
    {
        QFile::remove(dizin + "/geometri.txt");
        QComboBox* c = f->KanalCapi;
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
    Kaydet(f->KanalCapi->view()->window(), "07_liste");
    f->KanalCapi->view()->setCurrentIndex(f->KanalCapi->model()->index(3, 0));
    Kaydet(f->KanalCapi->view()->window(), "08_liste_secim");
    f->KanalCapi->hidePopup();
    f->KanalCapi->setEditText("250");
    Kaydet(f, "09_cap_yazili");
    Geometri("cursor", f->KanalCapi->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    f->HavaHizi->clear();
    Tikla(f->suiButton1);
    Kaydet(f, "10_hesap");
    f->Sonuc->setFocus();
    f->Sonuc->selectAll();
    Kaydet(f, "11_memo_secili");
    f->Sonuc->setPlainText(QString("satir\n").repeated(30));
    Kaydet(f, "12_memo_uzun");
    f->HavaDebisi->setEnabled(false);
    Kaydet(f, "13_alan_pasif");
    f->KanalCapi->setFocus();
    f->KanalCapi->setEditText("12345678901234567890");
    f->KanalCapi->lineEdit()->end(false);
    Kaydet(f, "13b_cap_uzun");
    f->KanalCapi->lineEdit()->home(true);
    Kaydet(f, "13c_cap_uzun_secili");
    f->HavaDebisi->setEnabled(true);
    f->Sicaklik->setFocus();
    f->Sicaklik->setText("abc");
    f->Sicaklik->selectAll();
    Kaydet(f, "14_t_secili");
    f->Sonuc->selectAll();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    Kaydet(f, "15_etkin_degil");
    f->Sicaklik->setReadOnly(true);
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

        f->Sicaklik->clear();
        EXPECT_EQ(renk(f->Sicaklik, ortasi(f->Sicaklik)), tema.kutuZemin);
        EXPECT_EQ(renk(f->Sicaklik, solKenar(f->Sicaklik)), tema.kutuCerceve);
        f->HavaDebisi->setEnabled(false);
        EXPECT_EQ(renk(f->HavaDebisi, ortasi(f->HavaDebisi)), tema.kutuPasifZemin);
        EXPECT_EQ(renk(f->HavaDebisi, solKenar(f->HavaDebisi)), tema.kutuPasifYazi);
        f->HavaDebisi->setEnabled(true);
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
        f->HavaHizi->setText(QStringLiteral("1111111111"));
        EXPECT_TRUE(renkVar(f->HavaHizi, tema.kutuYazi));
        f->HavaHizi->setFocus();
        f->HavaHizi->selectAll();
        EXPECT_TRUE(renkVar(f->HavaHizi, tema.secimZemin));
        EXPECT_TRUE(renkVar(f->HavaHizi, tema.secimYazi));

        // The diameter list, disabled (as after the start) and enabled.
        QComboBox* c = f->KanalCapi;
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
        f->Sonuc->clear();
        EXPECT_EQ(renk(f->Sonuc, QPoint(60, 60)), tema.kutuZemin);
        EXPECT_EQ(renk(f->Sonuc, QPoint(0, 60)), tema.kutuCerceve);
    }
}

} // namespace
