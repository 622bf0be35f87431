// Building the calculator's window: the controls, where they stand, how they
// look, the tab order, and which handler each of them calls. The handlers
// themselves and the engine's view of the controls are in TForm1.cpp.

#include "calculator/TForm1.h"

#include "calculator/AlanGorunumu.h"
#include "calculator/CapListesi.h"
#include "calculator/Cizimler.h"
#include "calculator/DegerlendirmeKutusu.h"
#include "calculator/KomutDugmesi.h"
#include "components/Koru.h"
#include "calculator/Metinler.h"
#include "calculator/SayiFiltresi.h"
#include "calculator/SayiKisaltma.h"
#include "calculator/SonucHucresi.h"
#include "calculator/SonucZemini.h"
#include "components/SuiForm.h"
#include "calculator/TDosNavigator.h"
#include "components/TImgBtn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

using namespace bilesen;

namespace hesap {

using namespace orva;

namespace {

// --- Where the controls stand, in pixels from the window's top-left corner
// (the drawn title bar included). The window does not resize. ---

// The whole window: the skin and the result grid's drawn ground cover it.
constexpr QRect kPencereAlani(0, 0, TForm1::kGenislik, TForm1::kYukseklik);

// The product's title over the picture, bottom-aligned so that a one-line
// and a two-line title both end two pixels above the picture's frame.
constexpr QRect kBaslikYazisiAlani(25, 82, 583, 40);
// The picture's frame, and the picture inside its one-pixel border.
constexpr QRect kResimCercevesi(24, 124, 556, 252);
constexpr QRect kResimAlani = QRect(QPoint(0, 0), kResimCercevesi.size()).adjusted(1, 1, -1, -1);

// The product buttons: a column right of the picture, level with its top,
// one row per product and no gap between them.
constexpr QSize kUrunDugmesiBoyutu(206, 21);
constexpr QRect UrunDugmesiYeri(int satir)
{
    return {QPoint(592, 124 + kUrunDugmesiBoyutu.height() * satir), kUrunDugmesiBoyutu};
}

// The input block under the picture: each field below its caption, both on
// one left edge, and the field's unit to its right. The rows are not evenly
// spaced.
constexpr int kGirdiSol = 35;
constexpr QSize kAlanBoyutu(84, 18);
// The diameter field is a list: as wide, taller for its arrow.
constexpr QSize kCapListesiBoyutu(84, 24);
struct GirdiSatiri {
    int baslikUst; // top of the caption
    int alanUst;   // top of the field
    QPoint birim;  // top-left of the unit
};
constexpr GirdiSatiri kSicaklikSatiri{410, 427, {122, 429}};
constexpr GirdiSatiri kDebiSatiri{448, 467, {122, 469}};
constexpr GirdiSatiri kHizSatiri{489, 509, {120, 511}};
constexpr GirdiSatiri kCapSatiri{533, 552, {120, 555}};

// A value of the result grid, whose frames SonucZemini draws: right-aligned
// in its cell, 6 in from the column's left line and just below the row's top
// line, clear of the next column's line.
constexpr QSize kHucreBoyutu(90, 16);
constexpr QRect HucreYeri(int sutun, int satir)
{
    return {QPoint(SonucZemini::kSutunSollari[sutun] + 6, SonucZemini::kSatirUstleri[satir] + 1),
            kHucreBoyutu};
}
// The assessment memo: right of the grid, under its header (which SonucZemini
// draws), its border over the header's bottom edge.
constexpr QRect kDegerlendirmeAlani(593, 432, 206, 153);
// The installed conditions' line, shown only while they are in force: in the
// dark strip between the panel's top and the grid's header, over the grid.
constexpr QRect kKuruluDurumAlani(162, 393, 417, 16);

// The command buttons along the bottom: HESAPLA and YENİ under the fields,
// YAZDIR under the grid, KATALOG under the memo (and a little shorter).
constexpr int kKomutUst = 592;
constexpr QRect kHesaplaYeri(35, kKomutUst, 45, 23);
constexpr QRect kYeniYeri(89, kKomutUst, 27, 23);
constexpr QRect kYazdirYeri(161, kKomutUst, 420, 23);
constexpr QRect kKatalogYeri(593, kKomutUst, 206, 20);

// --- How they look ---

QFont Arial(int piksel, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

// The command buttons in the order of suiButton1, 2, 4, 3 (HESAPLA, YENİ, YAZDIR, KATALOG).
constexpr cizim::Komut kKomutlar[] = {cizim::Komut::Hesapla, cizim::Komut::Yeni, cizim::Komut::Yazdir,
                                      cizim::Komut::Katalog};

// The widget's text (and a plain frame's line) in this colour.
void YaziRengi(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, renk);
    w->setPalette(p);
}

// The widget's whole rectangle filled with this colour before it paints.
void Zemin(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, renk);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A number field: its text inside the frame and the side spaces, a 1-pixel
// frame painted over the field's own panel.
class SayiAlani : public QLineEdit {
public:
    SayiAlani(const Tema& tema, QWidget* ebeveyn) : QLineEdit(ebeveyn)
    {
        setFrame(false);
        using namespace alan;
        setTextMargins(kCerceve + kIcBosluk, kCerceve, kCerceve + kIcBosluk, kCerceve);
        setPalette(alan::YaziPaleti(palette(), tema));
    }

protected:
    bool event(QEvent* olay) override
    {
        if (olay->type() == QEvent::ToolTip && KisaltilmisIpucu(*this, *static_cast<QHelpEvent*>(olay)))
            return true;
        return QLineEdit::event(olay);
    }
    void paintEvent(QPaintEvent* olay) override
    {
        // A value wider than the field, while it is not being edited,
        // shortened so that it cannot read as another.
        if (!KisaltilmisCiz(*this))
            QLineEdit::paintEvent(olay);
        QPainter p(this);
        alan::CerceveCiz(p, rect(), palette().color(QPalette::WindowText));
    }
};

// Drops the characters that the number filter refuses before the field sees
// them; gives the fields a context menu without the shortcut hints the filter
// makes void; and shows a field's start once the focus has left it.
class KarakterSuzgeci : public QObject {
public:
    // ayirici: the decimal separator in force when a key is typed.
    KarakterSuzgeci(std::function<QChar()> ayirici, QObject* ebeveyn)
        : QObject(ebeveyn), ayirici_(std::move(ayirici))
    {
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::ContextMenu)
            return SuzgecliMenuAc(nesne, static_cast<QContextMenuEvent*>(olay));
        // The diameter list's line: a long value shortened as in the other fields.
        if (auto* listeSatiri = qobject_cast<QLineEdit*>(nesne);
            listeSatiri && qobject_cast<QComboBox*>(listeSatiri->parent())) {
            if (olay->type() == QEvent::Paint && KisaltilmisCiz(*listeSatiri))
                return true;
            if (olay->type() == QEvent::ToolTip
                && KisaltilmisIpucu(*listeSatiri, *static_cast<QHelpEvent*>(olay)))
                return true;
        }
        if (olay->type() == QEvent::FocusOut) {
            // Not for a menu or another window taking the keys for a while:
            // the field keeps its selection then, as the line edit does.
            const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
            if (neden != Qt::PopupFocusReason && neden != Qt::ActiveWindowFocusReason)
                if (QLineEdit* satir = SuzgecliSatir(nesne))
                    satir->setCursorPosition(0);
            return false;
        }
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
        const QChar gecen = SayiFiltresi(metin.at(0), ayirici_());
        if (gecen.isNull())
            return true;
        if (gecen == metin.at(0))
            return false;
        // Another character than the key's: typed here, as the key would.
        QLineEdit* hedef = SuzgecliSatir(nesne);
        if (hedef && !hedef->isReadOnly())
            hedef->insert(QString(gecen));
        return true;
    }

private:
    std::function<QChar()> ayirici_;
};

} // namespace

QSize TForm1::ResimKutusuBoyutu() { return kResimAlani.size(); }

void TForm1::Kur(const Tema& tema)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(metinler::kUygulamaBasligi));
    setFixedSize(kGenislik, kYukseklik);

    // The faces of the product and command buttons are drawn on a thread of
    // their own while the controls are made, and put on the buttons at the end.
    // The product buttons at the screen's pixel ratio, sharp on a scaled screen.
    const double oran = qApp->devicePixelRatio();
    std::future<std::vector<QImage>> yuzler = std::async(std::launch::async, [oran] {
        std::vector<QImage> v;
        v.reserve(UrunTablosu.size() + std::size(kKomutlar));
        for (const Urun& urun : UrunTablosu)
            v.push_back(cizim::UrunDugmesi(QString::fromUtf8(urun.Ad).trimmed(), false, oran));
        for (cizim::Komut k : kKomutlar)
            v.push_back(cizim::KomutYuzu(k, false));
        return v;
    });

    TSuiForm::Secenekler secenekler;
    secenekler.baslikYuksekligi = kBaslikYuksekligi;
    // The logo's lettering tries several font sizes; it is drawn on a thread
    // of its own while the rest of the window is built, and waited for at
    // the first paint.
    std::shared_future<QImage> logo = std::async(std::launch::async, cizim::MarkaLogosu);
    secenekler.arkaplanCiz = [logo, resim = QPixmap()](QPainter& p) mutable {
        if (resim.isNull())
            resim = QPixmap::fromImage(logo.get());
        cizim::ArkaplanCiz(p, resim);
    };
    // The task bar shows the application title; the drawn bar the window's own caption.
    secenekler.baslik = QString::fromUtf8(metinler::kPencereBasligi);
    suiForm1 = new TSuiForm(this, tema, secenekler);
    suiForm1->setObjectName(QStringLiteral("suiForm1"));
    suiForm1->setGeometry(kPencereAlani);

    Label11 = new QLabel(suiForm1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(kBaslikYazisiAlani);
    Label11->setFont(Arial(12, true));
    YaziRengi(Label11, Qt::white);
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Label11->setWordWrap(true);
    Label11->setAttribute(Qt::WA_TransparentForMouseEvents);

    Panel1 = new QFrame(suiForm1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kResimCercevesi);
    alan::KutuYap(Panel1, Qt::white);
    YaziRengi(Panel1, QColor(96, 96, 96));
    Image1 = new ResimKutusu(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kResimAlani);
    Zemin(Image1, Qt::white);
    Image1->setAccessibleName(QString::fromUtf8(metinler::kUrunResmi));

    UrunDugmeleriKur();
    GirdiBlogu(tema);
    SonucBlogu(tema);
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
        komutDugmeleri[i]->setYuz(QPixmap::fromImage(std::move(yuz[UrunDugmeleri.size() + i])));

    DosNavigator1 = new TDosNavigator(this);
    DosNavigator1->setObjectName(QStringLiteral("DosNavigator1"));
    DosNavigator1->setSira(sira);
    DosNavigator1->setAsagiKontrolleri({Sicaklik, HavaDebisi, HavaHizi, KanalCapi, Sonuc});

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
        dugme->setGeometry(UrunDugmesiYeri(i));
        const QString ad = QString::fromUtf8(urun.Ad);
        dugme->setPicOver([ad, oran = qApp->devicePixelRatio()] {
            return QPixmap::fromImage(cizim::UrunDugmesi(ad.trimmed(), true, oran));
        });
        dugme->setToolTip(ad);
        dugme->setAccessibleName(ad.trimmed());
        dugme->setAccessibleDescription(QString::fromUtf8(urun.Baslik));
        connect(dugme, &TImgBtn::clicked, this, [this, i] { Koru([this, i] { UrunClick(i); }); });
        UrunDugmeleri[static_cast<std::size_t>(i)] = dugme;
    }
}

void TForm1::GirdiBlogu(const Tema& tema)
{
    auto etiket = [this](const char* yazi, QPoint yer) {
        auto* l = new QLabel(QString::fromUtf8(yazi), suiForm1);
        l->setFont(Arial(11, true));
        YaziRengi(l, Qt::white);
        l->adjustSize();
        l->move(yer);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    auto* suzgec = new KarakterSuzgeci([this] { return QChar::fromLatin1(ondalikAyirici()); }, this);
    auto alan = [this, suzgec, &tema](const char* ad, int ust) {
        auto* e = new SayiAlani(tema, suiForm1);
        e->setObjectName(QString::fromLatin1(ad));
        e->setGeometry(QRect(QPoint(kGirdiSol, ust), kAlanBoyutu));
        e->setFont(Arial(13, false));
        e->installEventFilter(suzgec);
        return e;
    };

    // A field is named by its caption and unit; the caption is its buddy.
    auto adla = [](QWidget* alan, QLabel* baslik, const char* birim) {
        baslik->setBuddy(alan);
        alan->setAccessibleName(baslik->text() + QStringLiteral(", ") + QString::fromUtf8(birim));
    };

    QLabel* baslik = etiket(metinler::kSicaklikBasligi, {kGirdiSol, kSicaklikSatiri.baslikUst});
    Sicaklik = alan("Sicaklik", kSicaklikSatiri.alanUst);
    etiket(metinler::kSicaklikBirimi, kSicaklikSatiri.birim);
    adla(Sicaklik, baslik, metinler::kSicaklikBirimi);

    baslik = etiket(metinler::kDebiBasligi, {kGirdiSol, kDebiSatiri.baslikUst});
    HavaDebisi = alan("HavaDebisi", kDebiSatiri.alanUst);
    etiket(metinler::kDebiBirimi, kDebiSatiri.birim);
    adla(HavaDebisi, baslik, metinler::kDebiBirimi);

    baslik = etiket(metinler::kHizBasligi, {kGirdiSol, kHizSatiri.baslikUst});
    HavaHizi = alan("HavaHizi", kHizSatiri.alanUst);
    etiket(metinler::kHizBirimi, kHizSatiri.birim);
    adla(HavaHizi, baslik, metinler::kHizBirimi);

    baslik = etiket(metinler::kCapBasligi, {kGirdiSol, kCapSatiri.baslikUst});
    KanalCapi = new CapListesi(tema, suiForm1);
    KanalCapi->setObjectName(QStringLiteral("KanalCapi"));
    KanalCapi->setInsertPolicy(QComboBox::NoInsert);
    KanalCapi->setGeometry(QRect(QPoint(kGirdiSol, kCapSatiri.alanUst), kCapListesiBoyutu));
    KanalCapi->setFont(Arial(13, false));
    KanalCapi->setView(new QListView(KanalCapi));
    KanalCapi->lineEdit()->installEventFilter(suzgec);
    KanalCapi->installEventFilter(suzgec);
    KanalCapi->setCompleter(nullptr);
    etiket(metinler::kCapBirimi, kCapSatiri.birim);
    adla(KanalCapi, baslik, metinler::kCapBirimi);
    KanalCapi->lineEdit()->setAccessibleName(KanalCapi->accessibleName());

    connect(HavaDebisi, &QLineEdit::textChanged, this, [this] { HavaDebisiChange(); });
    connect(HavaHizi, &QLineEdit::textChanged, this, [this] { HavaHiziChange(); });
    // An edited field: the results shown may no longer be its results.
    for (QLineEdit* e : {Sicaklik, HavaDebisi, HavaHizi, KanalCapi->lineEdit()})
        connect(e, &QLineEdit::textChanged, this, [this] { EskiligiGoster(); });
}

void TForm1::SonucBlogu(const Tema& tema)
{
    auto* zemin = new SonucZemini(suiForm1);
    zemin->setGeometry(kPencereAlani);
    zemin->lower();

    for (int i = 0; i < kHucreSayisi; ++i) {
        const int sutun = i / kSatirSayisi;
        const int satir = i % kSatirSayisi;
        const char* const sutunAdlari[3] = {metinler::kTeorikBasligi, metinler::kUygunAltBasligi,
                                            metinler::kUygunUstBasligi};
        const QString konum = QString::fromUtf8(metinler::kSatirBasliklari[satir]).simplified()
                              + QStringLiteral(", ") + QString::fromUtf8(sutunAdlari[sutun]);
        auto* h = new SonucHucresi(QString::fromLatin1(metinler::kHucreYerTutucu), konum, suiForm1);
        h->setObjectName(QString::fromLatin1(kHucreAdlari[static_cast<std::size_t>(i)]));
        h->setGeometry(HucreYeri(sutun, satir));
        h->setFont(Arial(13, false));
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        YaziRengi(h, Qt::black);
        h->setTumSonuclar([this] { return TumSonuclar(); });
        Hucreler[static_cast<std::size_t>(i)] = h;
    }

    Sonuc = new DegerlendirmeKutusu(suiForm1);
    Sonuc->setObjectName(QStringLiteral("Sonuc"));
    Sonuc->setGeometry(kDegerlendirmeAlani);
    Sonuc->setFont(Arial(12, false));
    Sonuc->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Sonuc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Sonuc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sonuc->setTabChangesFocus(true);
    Sonuc->setAccessibleName(QString::fromUtf8(metinler::kDegerlendirmeBasligi));
    alan::MemoYap(Sonuc, tema);
    // Enter moves on; Ctrl+Enter is the memo's line break.
    Sonuc->installEventFilter(this);

    KuruluDurum = new QLabel(suiForm1);
    KuruluDurum->setObjectName(QStringLiteral("KuruluDurum"));
    KuruluDurum->setGeometry(kKuruluDurumAlani);
    KuruluDurum->setFont(Arial(11, true));
    // The grid's header colour: it belongs to the results, and stands out.
    YaziRengi(KuruluDurum, QColor(255, 204, 0));
    KuruluDurum->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    KuruluDurum->setToolTip(QString::fromUtf8(metinler::kKuruluDurumIpucu));
    KuruluDurum->hide();

    // The command lives in the window's menu (the box at the title bar's
    // left) and on its shortcut; the window's look stays as it was.
    auto* kurulum = new QAction(QString::fromUtf8(metinler::kKurulumKomutu), this);
    kurulum->setObjectName(QStringLiteral("KurulumKomutu"));
    kurulum->setShortcut(QKeySequence(QString::fromLatin1(metinler::kKurulumKisayolu)));
    kurulum->setShortcutContext(Qt::WindowShortcut);
    connect(kurulum, &QAction::triggered, this, [this] { Koru([this] { KurulumAc(); }); });
    addAction(kurulum);
    QMenu* menu = suiForm1->sistemMenusu();
    const QList<QAction*> eylemler = menu->actions();
    // Before the separator that sets Kapat apart.
    QAction* once = nullptr;
    for (QAction* e : eylemler)
        if (e->isSeparator())
            once = e;
    menu->insertAction(once, kurulum);
    menu->insertSeparator(kurulum);
}

void TForm1::KomutDugmeleri()
{
    auto dugme = [this](cizim::Komut komut, const char* ad, QRect yer, const char* yazi) {
        // The face comes at the end of Kur.
        auto* d = new KomutDugmesi(
            QPixmap(), [komut] { return QPixmap::fromImage(cizim::KomutYuzu(komut, true)); }, suiForm1);
        d->setObjectName(QString::fromLatin1(ad));
        d->setGeometry(yer);
        d->setOlcekliCiz([komut](QSize boyut, double oran, bool basili) {
            return QPixmap::fromImage(cizim::KomutYuzu(komut, basili, boyut, oran));
        });
        // The word is painted on the face; a screen reader reads it here.
        d->setAccessibleName(QString::fromUtf8(yazi));
        return d;
    };
    suiButton1 = dugme(cizim::Komut::Hesapla, "suiButton1", kHesaplaYeri, metinler::kHesaplaDugmesi);
    suiButton2 = dugme(cizim::Komut::Yeni, "suiButton2", kYeniYeri, metinler::kYeniDugmesi);
    suiButton4 = dugme(cizim::Komut::Yazdir, "suiButton4", kYazdirYeri, metinler::kYazdirDugmesi);
    suiButton3 = dugme(cizim::Komut::Katalog, "suiButton3", kKatalogYeri, metinler::kKatalogDugmesi);
    connect(suiButton1, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton1Click(); }); });
    connect(suiButton2, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton2Click(); }); });
    connect(suiButton3, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton3Click(); }); });
    connect(suiButton4, &QAbstractButton::clicked, this, [this] { Koru([this] { suiButton4Click(); }); });
}

} // namespace hesap
