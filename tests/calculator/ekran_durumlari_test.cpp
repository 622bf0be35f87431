// Pictures of the window in eighteen states (fields focused, selected,
// disabled, the list open, a calculation, the memo scrolled, the window
// inactive) and the list's geometry, written to $ORVA_EKRAN_DIZINI, for
// comparing a change to how the window is drawn pixel by pixel
// (scripts/ekran-durumlari.sh). Skipped unless that variable is set: the
// pictures depend on the installed fonts, so they are compared between two
// builds on one machine, not kept.
#include "HesapPenceresi.h"
#include "KomutDugmesi.h"
#include "TForm1.h"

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

class Ekran : public HesapPenceresiTesti {
protected:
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
} // namespace
