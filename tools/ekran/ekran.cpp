// Pictures of the calculator's window in eighteen states (fields focused,
// selected, disabled, the list open, a calculation, the memo scrolled, the
// window inactive) and the list's geometry, written to DIR, for comparing a
// change to how the window is drawn pixel by pixel (scripts/ekran-durumlari.sh),
// in the skin of the theme file SKIN when one is given. The pictures depend on
// the installed fonts, so they are compared between two builds on one
// machine, not kept.
//
//   orva-ekran DIR [SKIN]     (run in the folder of the program's data files)
#include "calculator/Baslangic.h"
#include "calculator/TForm1.h"
#include "calculator/TForm3.h"
#include "components/Ileti.h"
#include "components/Tema.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Messages are dropped: nothing modal may wait for a click here.
class SessizIleti : public bilesen::IletiGosterici {
public:
    void Bildirim(const QString&) override {}
    void Hata(const QString&) override {}
};

template <typename T> T* Bul(const QWidget* pencere, const char* ad)
{
    T* w = pencere->findChild<T*>(QString::fromLatin1(ad));
    if (!w) {
        std::fprintf(stderr, "orva-ekran: no control named %s\n", ad);
        std::exit(1);
    }
    return w;
}

class Ekran {
public:
    explicit Ekran(QString dizin) : dizin_(std::move(dizin)) {}

    void Kaydet(QWidget* w, const char* ad) const
    {
        QApplication::processEvents();
        w->grab().save(dizin_ + "/" + ad + ".png");
    }
    // One line of geometri.txt: a rectangle by name.
    void Geometri(const char* ad, QRect r) const
    {
        QFile g(dizin_ + "/geometri.txt");
        if (!g.open(QIODevice::Append))
            return;
        QTextStream(&g) << ad << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                        << "\n";
    }
    void GeometriSil() const { QFile::remove(dizin_ + "/geometri.txt"); }

private:
    QString dizin_;
};

void Tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

} // namespace

int main(int argc, char** argv)
{
    // The program's cache (nothing of the user's) in a folder of this run's own.
    QTemporaryDir onbellek;
    if (onbellek.isValid())
        qputenv("XDG_CACHE_HOME", QFile::encodeName(onbellek.path()));
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: orva-ekran DIR [SKIN]\n");
        return 2;
    }
    const QString& dizin = args[1];
    QDir().mkpath(dizin);

    SessizIleti sessiz;
    bilesen::ileti::GostericiAta(&sessiz);
    hesap::Orva orva = hesap::OrvaKur();
    if (args.size() == 3) {
        bilesen::Tema tema;
        if (!bilesen::Tema::Oku(args[2], tema)) {
            std::fprintf(stderr, "orva-ekran: cannot read the skin %s\n", qPrintable(args[2]));
            return 1;
        }
        orva.Form1 = std::make_unique<hesap::TForm1>(tema);
        orva.Form1->setForm3(orva.Form3.get());
    }
    hesap::TForm1* f = orva.Form1.get();
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();

    auto* Sicaklik = Bul<QLineEdit>(f, "Sicaklik");
    auto* HavaDebisi = Bul<QLineEdit>(f, "HavaDebisi");
    auto* HavaHizi = Bul<QLineEdit>(f, "HavaHizi");
    auto* KanalCapi = Bul<QComboBox>(f, "KanalCapi");
    auto* Sonuc = Bul<QPlainTextEdit>(f, "Sonuc");
    auto* suiButton1 = Bul<QWidget>(f, "suiButton1");

    const Ekran e(dizin);
    QApplication::setCursorFlashTime(0);
    e.Kaydet(f, "01_ilk");
    Sicaklik->setFocus();
    e.Kaydet(f, "02_t_odak");
    Sicaklik->selectAll();
    e.Kaydet(f, "03_t_secili");
    HavaDebisi->setFocus();
    QTest::keyClicks(HavaDebisi, "1200");
    HavaHizi->setFocus();
    QTest::keyClicks(HavaHizi, "5");
    e.Kaydet(f, "04_girdi");
    KanalCapi->setEnabled(false);
    e.Kaydet(f, "05_cap_pasif");
    KanalCapi->setEnabled(true);
    KanalCapi->setFocus();
    e.Kaydet(f, "06_cap_odak");
    {
        e.GeometriSil();
        QComboBox* c = KanalCapi;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = true;
        o.frame = true;
        e.Geometri("combo", c->geometry());
        e.Geometri("arrow", c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c));
        e.Geometri("edit",
                   c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c));
        e.Geometri("lineedit", c->lineEdit()->geometry());
        c->showPopup();
        QApplication::processEvents();
        e.Geometri("popup", c->view()->window()->geometry());
        e.Geometri("view", c->view()->geometry());
        e.Geometri("item0", c->view()->visualRect(c->model()->index(0, 0)));
    }
    e.Kaydet(KanalCapi->view()->window(), "07_liste");
    KanalCapi->view()->setCurrentIndex(KanalCapi->model()->index(3, 0));
    e.Kaydet(KanalCapi->view()->window(), "08_liste_secim");
    KanalCapi->hidePopup();
    KanalCapi->setEditText("250");
    e.Kaydet(f, "09_cap_yazili");
    e.Geometri("cursor", KanalCapi->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    HavaHizi->clear();
    Tikla(suiButton1);
    e.Kaydet(f, "10_hesap");
    Sonuc->setFocus();
    Sonuc->selectAll();
    e.Kaydet(f, "11_memo_secili");
    Sonuc->setPlainText(QString("satir\n").repeated(30));
    e.Kaydet(f, "12_memo_uzun");
    HavaDebisi->setEnabled(false);
    e.Kaydet(f, "13_alan_pasif");
    KanalCapi->setFocus();
    KanalCapi->setEditText("12345678901234567890");
    KanalCapi->lineEdit()->end(false);
    e.Kaydet(f, "13b_cap_uzun");
    KanalCapi->lineEdit()->home(true);
    e.Kaydet(f, "13c_cap_uzun_secili");
    HavaDebisi->setEnabled(true);
    Sicaklik->setFocus();
    Sicaklik->setText("abc");
    Sicaklik->selectAll();
    e.Kaydet(f, "14_t_secili");
    Sonuc->selectAll();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    e.Kaydet(f, "15_etkin_degil");
    Sicaklik->setReadOnly(true);
    e.Kaydet(f, "16_salt_okunur");

    orva = {};
    bilesen::ileti::GostericiAta(nullptr);
    return 0;
}
