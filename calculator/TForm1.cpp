#include "TForm1.h"

#include "Cizimler.h"
#include "Hata.h"
#include "Ileti.h"
#include "KomutDugmesi.h"
#include "Koru.h"
#include "Ortala.h"
#include "Metinler.h"
#include "Platform.h"
#include "ResimKutusu.h"
#include "SayiFiltresi.h"
#include "SonucHucresi.h"
#include "SonucZemini.h"
#include "SuiForm.h"
#include "TDosNavigator.h"
#include "TForm3.h"
#include "TImgBtn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include <vector>

using namespace orva;

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

QFont Arial(int piksel, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

// Drops the characters that the number filter refuses before the field sees them.
class KarakterSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        auto* tus = static_cast<QKeyEvent*>(olay);
        const QString metin = tus->text();
        switch (tus->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Delete: return false; // keys, not typed characters
        default: break;
        }
        if (metin.size() != 1)
            return false; // navigation and editing keys carry no character
        return SayiFiltresi(metin.at(0)).isNull();
    }
};

const char* const kAlanStili =
    "QLineEdit, QComboBox { background: white; color: black; border: 1px solid black;"
    " padding: 0px 1px; }"
    "QLineEdit:disabled, QComboBox:disabled { background: rgb(236, 236, 236); color: rgb(128, 128, 128);"
    " border-color: rgb(128, 128, 128); }"
    "QComboBox QAbstractItemView { background: white; color: black; border: 1px solid black;"
    " selection-background-color: rgb(0, 0, 128); selection-color: white; }"
    "QComboBox QAbstractItemView::item { height: 16px; }";

} // namespace

namespace {

struct DosyaDurumu {
    qint64 boyut = -1;
    QDateTime degisme;
};

DosyaDurumu Durum(const QString& yol)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile())
        return {};
    return {bilgi.size(), bilgi.lastModified()};
}

// The command buttons in the order of suiButton1, 2, 4, 3 (HESAPLA, YENİ, YAZDIR, KATALOG).
constexpr cizim::Komut kKomutlar[] = {cizim::Komut::Hesapla, cizim::Komut::Yeni, cizim::Komut::Yazdir,
                                      cizim::Komut::Katalog};

} // namespace

TForm1::TForm1(const Tema& tema, QWidget* ebeveyn) : QWidget(ebeveyn)
{
    // Decoding the product picture is the longest single step before the
    // first frame and needs nothing of the window: start it first. It is
    // scaled there too, for the box on a screen of the application's pixel
    // ratio, and the full picture let go.
    onOkuma_.yol = platform::YerelYol(QString::fromUtf8(UrunTablosu[0].Resim));
    const DosyaDurumu durum = Durum(onOkuma_.yol);
    if (durum.boyut >= 0) {
        onOkuma_.boyut = durum.boyut;
        onOkuma_.degisme = durum.degisme;
        onOkuma_.resim = std::async(std::launch::async, &ResimKutusu::Oku, onOkuma_.yol,
                                    kResimYeri.size() * qApp->devicePixelRatio());
    }
    programKlasoru = QCoreApplication::applicationDirPath();
    Kur(tema);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::Kur(const Tema& tema)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(metin::kUygulamaBasligi));
    setFixedSize(kGenislik, kYukseklik);

    // The faces of the product and command buttons are drawn on a thread of
    // their own while the controls are made, and put on the buttons at the end.
    std::future<std::vector<QImage>> yuzler = std::async(std::launch::async, [] {
        std::vector<QImage> v;
        for (const Urun& urun : UrunTablosu)
            v.push_back(cizim::UrunDugmesiResmi(QString::fromUtf8(urun.Ad).trimmed(), false));
        for (cizim::Komut k : kKomutlar)
            v.push_back(cizim::KomutYuzuResmi(k, false));
        return v;
    });

    TSuiForm::Secenekler secenekler;
    secenekler.baslikYuksekligi = kBaslikYuksekligi;
    // The logo's lettering tries several font sizes; it is drawn on a thread
    // of its own while the rest of the window is built, and waited for at
    // the first paint.
    std::shared_future<QImage> logo = std::async(std::launch::async, cizim::MarkaLogosuResmi);
    secenekler.arkaplanCiz = [logo, resim = QPixmap()](QPainter& p) mutable {
        if (resim.isNull())
            resim = QPixmap::fromImage(logo.get());
        cizim::ArkaplanCiz(p, resim);
    };
    // The task bar shows the application title; the drawn bar the window's own caption.
    secenekler.baslik = QString::fromUtf8(metin::kPencereBasligi);
    suiForm1 = new TSuiForm(this, tema, secenekler);
    suiForm1->setObjectName(QStringLiteral("suiForm1"));
    suiForm1->setGeometry(0, 0, kGenislik, kYukseklik);
    suiForm1->setStyleSheet(tema.StilSayfasi() + QString::fromLatin1(kAlanStili));

    Label11 = new QLabel(suiForm1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(25, 82, 583, 40);
    Label11->setFont(Arial(12, true));
    Label11->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label11->setWordWrap(true);
    Label11->setAttribute(Qt::WA_TransparentForMouseEvents);

    Panel1 = new QFrame(suiForm1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(24, 124, 556, 252);
    Panel1->setStyleSheet(
        QStringLiteral("QFrame#Panel1 { background: white; border: 1px solid rgb(96, 96, 96); }"));
    Image1 = new ResimKutusu(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kResimYeri);
    Image1->setStyleSheet(QStringLiteral("background: white; border: none;"));
    Image1->setAccessibleName(QString::fromUtf8(metin::kUrunResmi));

    UrunDugmeleriKur();
    GirdiBlogu();
    SonucBlogu();
    KomutDugmeleri();

    // Tab order; the product buttons, the picture and the labels take no focus.
    const QList<QWidget*> sira = {Sicaklik,  HavaDebisi, HavaHizi,   suiButton1, suiButton2,
                                  KanalCapi, Sonuc,      suiButton4, suiButton3};
    for (int i = 0; i + 1 < sira.size(); ++i)
        setTabOrder(sira[i], sira[i + 1]);
    std::vector<QImage> yuz = yuzler.get();
    for (std::size_t i = 0; i < UrunDugmeleri.size(); ++i)
        UrunDugmeleri[i]->setPic(QPixmap::fromImage(std::move(yuz[i])));
    KomutDugmesi* const komutDugmeleri[] = {suiButton1, suiButton2, suiButton4, suiButton3};
    for (std::size_t i = 0; i < std::size(kKomutlar); ++i)
        komutDugmeleri[i]->YuzAta(QPixmap::fromImage(std::move(yuz[UrunDugmeleri.size() + i])));

    DosNavigator1 = new TDosNavigator(this);
    DosNavigator1->setObjectName(QStringLiteral("DosNavigator1"));
    DosNavigator1->SiraAta(sira);
    DosNavigator1->AsagiKontrolleri({Sicaklik, HavaDebisi, HavaHizi, KanalCapi, Sonuc});

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* eski, QWidget* yeni) {
        // Leaving a field for another control of this window; a message box
        // or another program taking the focus is not leaving it.
        if (eski == nullptr || yeni == nullptr || yeni->window() != this)
            return;
        if (eski == Sicaklik && yeni != Sicaklik)
            Koru([this] { SicaklikExit(); });
        else if ((eski == KanalCapi || eski == KanalCapi->lineEdit()) && yeni != KanalCapi
                 && yeni != KanalCapi->lineEdit())
            Koru([this] { KanalCapiExit(); });
    });
}

void TForm1::UrunDugmeleriKur()
{
    for (int i = 0; i < kUrunSayisi; ++i) {
        const Urun& urun = UrunTablosu[static_cast<std::size_t>(i)];
        auto* dugme = new TImgBtn(suiForm1);
        dugme->setObjectName(QString::fromLatin1(urun.Dugme));
        dugme->setGeometry(592, 124 + 21 * i, 206, 21);
        const QString ad = QString::fromUtf8(urun.Ad);
        dugme->setPicOver([ad] { return cizim::UrunDugmesi(ad.trimmed(), true); });
        dugme->setToolTip(ad);
        dugme->setAccessibleName(ad.trimmed());
        dugme->setAccessibleDescription(QString::fromUtf8(urun.Baslik));
        connect(dugme, &TImgBtn::clicked, this, [this, i] { Koru([this, i] { UrunClick(i); }); });
        UrunDugmeleri[static_cast<std::size_t>(i)] = dugme;
    }
}

void TForm1::GirdiBlogu()
{
    auto etiket = [this](const char* yazi, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(yazi), suiForm1);
        l->setFont(Arial(11, true));
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->adjustSize();
        l->move(x, y);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    auto* suzgec = new KarakterSuzgeci(this);
    auto alan = [this, suzgec](const char* ad, int y) {
        auto* e = new QLineEdit(suiForm1);
        e->setObjectName(QString::fromLatin1(ad));
        e->setGeometry(35, y, 84, 18);
        e->setFont(Arial(13, false));
        e->setFrame(true);
        e->installEventFilter(suzgec);
        return e;
    };

    // A field is named by its caption and unit; the caption is its buddy.
    auto adla = [](QWidget* alan, QLabel* baslik, const char* birim) {
        baslik->setBuddy(alan);
        alan->setAccessibleName(baslik->text() + QStringLiteral(", ") + QString::fromUtf8(birim));
    };

    QLabel* baslik = etiket(metin::kSicaklikBasligi, 35, 410);
    Sicaklik = alan("Sicaklik", 427);
    etiket(metin::kSicaklikBirimi, 122, 429);
    adla(Sicaklik, baslik, metin::kSicaklikBirimi);

    baslik = etiket(metin::kDebiBasligi, 35, 448);
    HavaDebisi = alan("HavaDebisi", 467);
    etiket(metin::kDebiBirimi, 122, 469);
    adla(HavaDebisi, baslik, metin::kDebiBirimi);

    baslik = etiket(metin::kHizBasligi, 35, 489);
    HavaHizi = alan("HavaHizi", 509);
    etiket(metin::kHizBirimi, 120, 511);
    adla(HavaHizi, baslik, metin::kHizBirimi);

    baslik = etiket(metin::kCapBasligi, 35, 533);
    KanalCapi = new QComboBox(suiForm1);
    KanalCapi->setObjectName(QStringLiteral("KanalCapi"));
    KanalCapi->setEditable(true);
    KanalCapi->setInsertPolicy(QComboBox::NoInsert);
    KanalCapi->setGeometry(35, 552, 84, 24);
    KanalCapi->setFont(Arial(13, false));
    KanalCapi->setView(new QListView(KanalCapi));
    KanalCapi->lineEdit()->installEventFilter(suzgec);
    KanalCapi->installEventFilter(suzgec);
    KanalCapi->setCompleter(nullptr);
    // The list opens with nothing chosen unless the field holds one of its
    // entries; Qt would highlight the first one, and moving on with Enter
    // would then write it into the field as if the user had chosen it.
    KanalCapi->view()->window()->installEventFilter(this);
    etiket(metin::kCapBirimi, 120, 555);
    adla(KanalCapi, baslik, metin::kCapBirimi);
    KanalCapi->lineEdit()->setAccessibleName(KanalCapi->accessibleName());

    connect(HavaDebisi, &QLineEdit::textChanged, this, [this] { HavaDebisiChange(); });
    connect(HavaHizi, &QLineEdit::textChanged, this, [this] { HavaHiziChange(); });
}

void TForm1::SonucBlogu()
{
    auto* zemin = new SonucZemini(suiForm1);
    zemin->setGeometry(0, 0, kGenislik, kYukseklik);
    zemin->lower();

    const int sutunX[3] = {278, 378, 478};
    for (int i = 0; i < kHucreSayisi; ++i) {
        const int sutun = i / kSatirSayisi;
        const int satir = i % kSatirSayisi;
        const char* const sutunAdlari[3] = {metin::kTeorikBasligi, metin::kUygunAltBasligi,
                                            metin::kUygunUstBasligi};
        const QString konum = QString::fromUtf8(metin::kSatirBasliklari[satir]).simplified()
                              + QStringLiteral(", ") + QString::fromUtf8(sutunAdlari[sutun]);
        auto* h = new SonucHucresi(QString::fromLatin1(metin::kHucreYerTutucu), konum, suiForm1);
        h->setObjectName(QString::fromLatin1(kHucreAdlari[static_cast<std::size_t>(i)]));
        h->setGeometry(sutunX[sutun] + 6, SonucZemini::kSatirUstleri[satir] + 1, 90, 16);
        h->setFont(Arial(13, false));
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        Hucreler[static_cast<std::size_t>(i)] = h;
    }

    Sonuc = new QPlainTextEdit(suiForm1);
    Sonuc->setObjectName(QStringLiteral("Sonuc"));
    Sonuc->setGeometry(593, 432, 206, 153);
    Sonuc->setFont(Arial(12, false));
    Sonuc->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Sonuc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Sonuc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sonuc->setTabChangesFocus(true);
    Sonuc->setAccessibleName(QString::fromUtf8(metin::kDegerlendirmeBasligi));
    Sonuc->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: white; color: black; border: 1px solid black; }"));
    // Enter moves on; Ctrl+Enter is the memo's line break.
    Sonuc->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::Show && nesne == KanalCapi->view()->window()) {
        QAbstractItemView* liste = KanalCapi->view();
        const int sira = KanalCapi->findText(KanalCapi->currentText(), Qt::MatchExactly);
        if (sira < 0 || KanalCapi->currentText().isEmpty()) {
            liste->selectionModel()->clear();
        } else {
            const QModelIndex secili = KanalCapi->model()->index(sira, KanalCapi->modelColumn());
            liste->selectionModel()->setCurrentIndex(secili, QItemSelectionModel::ClearAndSelect);
            liste->scrollTo(secili);
        }
    }
    if (nesne == Sonuc && olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        if (enter && (tus->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            if (!Sonuc->isReadOnly())
                Sonuc->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void TForm1::KomutDugmeleri()
{
    auto dugme = [this](cizim::Komut komut, const char* ad, QRect yer, const char* yazi) {
        // The face comes at the end of Kur.
        auto* d = new KomutDugmesi(
            QPixmap(), [komut] { return cizim::KomutYuzu(komut, true); }, suiForm1);
        d->setObjectName(QString::fromLatin1(ad));
        d->setGeometry(yer);
        // The word is painted on the face; a screen reader reads it here.
        d->setAccessibleName(QString::fromUtf8(yazi));
        return d;
    };
    suiButton1 = dugme(cizim::Komut::Hesapla, "suiButton1", QRect(35, 592, 45, 23), metin::kHesaplaDugmesi);
    suiButton2 = dugme(cizim::Komut::Yeni, "suiButton2", QRect(89, 592, 27, 23), metin::kYeniDugmesi);
    suiButton4 = dugme(cizim::Komut::Yazdir, "suiButton4", QRect(161, 592, 420, 23), metin::kYazdirDugmesi);
    suiButton3 = dugme(cizim::Komut::Katalog, "suiButton3", QRect(593, 592, 206, 20), metin::kKatalogDugmesi);
    connect(suiButton1, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton1Click(); }); });
    connect(suiButton2, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton2Click(); }); });
    connect(suiButton3, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton3Click(); }); });
    connect(suiButton4, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton4Click(); }); });
}

void TForm1::FormCreate() { motor_.Baslat(OndalikAyirici()); }

void TForm1::FormShow()
{
    motor_.VarsayilanUrun();
    CaplariGoster();
    Label11->setText(QString::fromUtf8(kBaslangicBasligi));
    ResimYukle(UrunTablosu[0].Resim);
    sil();
}

void TForm1::setVisible(bool gorunur)
{
    // Centred once, before the window system sees the window. The window
    // keeps its size, so the place is the one FormShow would leave.
    if (gorunur && !gosterildi_)
        ::Ortala(*this);
    QWidget::setVisible(gorunur);
}

void TForm1::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    Koru([this] { FormShow(); });
    // The first focus selects the temperature, so that typing replaces it.
    Sicaklik->setFocus(Qt::OtherFocusReason);
    Sicaklik->selectAll();
}

void TForm1::UrunClick(int satir)
{
    const Urun& urun = UrunTablosu.at(static_cast<std::size_t>(satir));
    motor_.UrunSec(urun);
    CaplariGoster();
    Label11->setText(QString::fromUtf8(urun.Baslik));
    ResimYukle(urun.Resim);
    sil();
}

void TForm1::ResimYukle(const char* dosya)
{
    const QString ad = QString::fromUtf8(dosya);
    const QString yol = platform::YerelYol(ad);
    if (onOkuma_.resim.valid()) {
        ResimKutusu::Dosya okunan = onOkuma_.resim.get();
        // Read ahead from this very file, unchanged since: the same picture a
        // read now would give. Anything else reads as usual.
        const DosyaDurumu durum = Durum(onOkuma_.yol);
        if (onOkuma_.yol == yol && durum.boyut == onOkuma_.boyut && durum.degisme == onOkuma_.degisme
            && Image1->Goster(std::move(okunan)))
            return;
    }
    if (!Image1->Goster(ResimKutusu::Oku(yol))) {
        // The caption already names the new product: an empty box, never the
        // picture of the one before (YAZDIR prints what the box shows).
        const QString neden =
            QFile::exists(yol) ? QStringLiteral("Not a valid picture") : QStringLiteral("File not found");
        throw Hata(HataTuru::GirdiCikti, S(QStringLiteral("Cannot open file \"%1\". %2").arg(ad, neden)));
    }
}

void TForm1::sil() { motor_.sil(); }

void TForm1::suiButton1Click()
{
    if (const std::optional<std::string> bildirim = motor_.Hesapla())
        ileti::Bildir(Q(*bildirim));
}

void TForm1::suiButton2Click() { motor_.Yeni(); }

void TForm1::suiButton3Click() { platform::KatalogBaslat(programKlasoru); }

void TForm1::suiButton4Click()
{
    if (form3_ == nullptr)
        return;
    TForm3& rapor = *form3_;
    const QLatin1Char bosluk(' ');
    const QString girilmedi = QString::fromUtf8(metin::kRaporGirilmedi);

    // 1. The assessment, all lines as they stand.
    rapor.QRMemo1 = Sonuc->toPlainText();
    // 2.-5. The inputs as the fields read now; the flags tell which of the
    // flow quantities the user typed.
    rapor.Sicaklik = Sicaklik->text() + bosluk;
    rapor.Havadebisi = motor_.DebiGirildi() ? HavaDebisi->text() + bosluk : girilmedi;
    rapor.Havahizi = motor_.HizGirildi() ? HavaHizi->text() + bosluk : girilmedi;
    rapor.KanlaCapi = motor_.CapGirildi() ? KanalCapi->currentText() + bosluk : girilmedi;
    // 6. The theoretical column, empty cells too.
    auto hucre = [this](Sutun sutun, int satir) {
        return Hucreler[static_cast<std::size_t>(HucreAt(sutun, satir))]->text();
    };
    for (int satir = 1; satir <= kSatirSayisi; ++satir)
        rapor.te[static_cast<std::size_t>(satir - 1)] = bosluk + hucre(Sutun::Teorik, satir) + bosluk;
    // 7.-8. A suitable column only when its row 5 shows a diameter's loss.
    auto uygun = [&](Sutun sutun, std::array<QString, 9>& hedef) {
        const bool dolu = !hucre(sutun, 5).isEmpty();
        for (int satir = 1; satir <= kSatirSayisi; ++satir)
            hedef[static_cast<std::size_t>(satir - 1)] =
                dolu ? bosluk + hucre(sutun, satir) + bosluk : QString(bosluk);
    };
    uygun(Sutun::UygunAlt, rapor.Ua);
    uygun(Sutun::UygunUst, rapor.Uu);
    // 9. The product picture the window shows now, at full size.
    rapor.Image1 = Image1->Resim();
    // 10. The preview. It is a window of its own: this returns at once and
    // the calculator stays usable while the preview is open.
    rapor.OnizlemeAc(this);
}

void TForm1::SicaklikExit()
{
    if (!Sicaklik->text().isEmpty())
        return;
    ileti::Bildir(QString::fromUtf8(metin::kSicaklikGiriniz));
    Sicaklik->setFocus(Qt::OtherFocusReason);
    Sicaklik->setText(QStringLiteral("20"));
    Sicaklik->selectAll();
}

void TForm1::KanalCapiExit() { motor_.CapGirildiAta(!KanalCapi->currentText().isEmpty()); }

void TForm1::HavaDebisiChange() { KanalCapi->setEnabled(true); }

void TForm1::HavaHiziChange() { KanalCapi->setEnabled(true); }

// --- HesapYuvalari over the controls ---

QLineEdit* TForm1::AlanKutusu(Alan alan) const
{
    switch (alan) {
    case Alan::Sicaklik: return Sicaklik;
    case Alan::HavaDebisi: return HavaDebisi;
    case Alan::HavaHizi: return HavaHizi;
    case Alan::KanalCapi: return KanalCapi->lineEdit();
    }
    return Sicaklik;
}

std::string TForm1::Metin(Alan alan) const { return S(AlanKutusu(alan)->text()); }

void TForm1::MetinYaz(Alan alan, const std::string& metin)
{
    QLineEdit* kutu = AlanKutusu(alan);
    kutu->setText(Q(metin));
    kutu->setCursorPosition(0); // a long completed value shows its leading digits
}

void TForm1::KanalCapiEtkin(bool etkin) { KanalCapi->setEnabled(etkin); }

void TForm1::CaplariGoster()
{
    // The list is not the field: its text stays.
    const QString metin = KanalCapi->currentText();
    KanalCapi->clear();
    KanalCapi->setEditText(metin);
    for (const std::string& cap : motor_.Caplar()) {
        KanalCapi->addItem(Q(cap));
        if (KanalCapi->currentIndex() != -1 || KanalCapi->currentText() != metin) {
            KanalCapi->setCurrentIndex(-1);
            KanalCapi->setEditText(metin);
        }
    }
}

std::string TForm1::HucreMetni(Hucre hucre) const
{
    return S(Hucreler[static_cast<std::size_t>(hucre)]->text());
}

void TForm1::HucreYaz(Hucre hucre, const std::string& metin)
{
    Hucreler[static_cast<std::size_t>(hucre)]->setText(Q(metin));
}

void TForm1::SonucYaz(const std::vector<std::string>& satirlar)
{
    Sonuc->clear();
    for (const std::string& satir : satirlar)
        Sonuc->appendPlainText(Q(satir));
    if (satirlar.empty())
        return;
    // A new assessment shows from its first line, once the running handler
    // has returned and the memo has laid it out.
    QScrollBar* kaydirma = Sonuc->verticalScrollBar();
    QMetaObject::invokeMethod(
        kaydirma, [kaydirma] { kaydirma->triggerAction(QAbstractSlider::SliderPageStepSub); },
        Qt::QueuedConnection);
}

char TForm1::OndalikAyirici() const
{
    const QString ayirici = QLocale::system().decimalPoint();
    if (ayirici.size() == 1 && ayirici.at(0).unicode() < 128)
        return static_cast<char>(ayirici.at(0).unicode());
    return '.';
}
