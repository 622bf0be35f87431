#include "catalogue/TForm1.h"

#include "catalogue/Cizimler.h"
#include "components/Koru.h"
#include "components/Ortala.h"
#include "catalogue/KatalogMetinleri.h"
#include "catalogue/OnCizim.h"
#include "components/SuiForm.h"
#include "catalogue/SuiSideChannel.h"
#include "components/TImgBtn.h"
#include "catalogue/TPdf.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

using namespace bilesen;

namespace katalog {

namespace {

// The button panel's colour; fixed by the design, not by the theme.
const QColor kDugmePaneliZemini(33, 44, 53);

// The button panel inside the side panel: in from its left, right and bottom
// edges, below its top strip.
constexpr int kPanelSol = 13;
constexpr int kPanelSag = 3;
constexpr int kPanelAlt = 3;

constexpr QSize kDugmeBoyutu(206, 21);
// The logo's area on the button panel; the picture (163 x 71) is not scaled.
constexpr QRect kLogoAlani(27, 363, 163, 70);

// The document view is a document to a screen reader, not a bare area.
QAccessibleInterface* BelgeErisimi(const QString& sinif, QObject* nesne)
{
    if (sinif == QLatin1String(SayfaGorunumu::staticMetaObject.className()) && nesne && nesne->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(nesne), QAccessible::Document);
    return nullptr;
}

QString Etiket(const KatalogSatiri& satir)
{
    return QString::fromUtf8(satir.Etiket.data(), static_cast<qsizetype>(satir.Etiket.size()));
}

// The last button's foot on the button panel: at the smallest heights the
// logo below it may be cut, never a button.
constexpr int kDugmelerinAlti = 304 + kDugmeBoyutu.height();

// The height at which every button stands above the status bar.
constexpr int kEnAzYukseklik = TForm1::kBaslikYuksekligi + TSuiSideChannel::kSeritYuksekligi + kDugmelerinAlti
                               + kPanelAlt + TForm1::kDurumCubuguYuksekligi;

// The window's size as it opens: the design's, but no taller than the free
// area of the screen it opens on (a laptop's 768 lines at 125 % or 150 %
// leave 614 or 512), and never below the smallest size.
QSize AcilisBoyutu()
{
    int yukseklik = TForm1::kYukseklik;
    if (const QScreen* ekran = AcilisEkrani())
        yukseklik = std::min(yukseklik, ekran->availableGeometry().height());
    return {TForm1::kGenislik, std::max(yukseklik, kEnAzYukseklik)};
}

// A button's place on the button panel: rows 1 to 12 stacked from y 25, the
// two accessory rows a little apart below them.
QPoint DugmeYeri(int satir)
{
    if (satir < 12)
        return {9, 25 + 21 * satir};
    return {10, satir == 12 ? 280 : 304};
}

} // namespace

TForm1::TForm1(const Tema& tema, QWidget* ebeveyn, std::unique_ptr<OnCizim> hazirlanan) : AnaPencere(ebeveyn)
{
    // The start-up sheet read, its digest worked out and, for the build's
    // own sheet, its first page drawn at the size the view will have as the
    // window opens, on a thread of its own: begun by main before the
    // application (hazirlanan), or here. FormShow finds the sheet's check,
    // or its first page, under way or done. The view's document comes with
    // it, made before that thread could hold the PDF library's lock.
    std::unique_ptr<OnCizim> onCizim =
        hazirlanan ? std::move(hazirlanan) : std::make_unique<OnCizim>(QString::fromUtf8(kBaslangicBelgesi));
    QPdfDocument* belge = onCizim->GorunumBelgesi().release();
    belge->setParent(this);
    const QSize acilis = AcilisBoyutu();
    onCizim->DuzenVer(TPdf::IlkDuzen(QSize(acilis.width() - TSuiSideChannel::kGenislik,
                                           acilis.height() - kBaslikYuksekligi - kDurumCubuguYuksekligi),
                                     devicePixelRatioF()));

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(metin::kPencereBasligi));
    static const bool erisimKuruldu = [] {
        QAccessible::installFactory(BelgeErisimi);
        return true;
    }();
    (void)erisimKuruldu;
    resize(acilis);

    // The buttons' faces and the logo are drawn on a thread of their own
    // while the rest of the window is made: fitting each label tries several
    // font sizes. At the screen's pixel ratio, so that they are sharp on a
    // scaled desktop.
    const double oran = devicePixelRatioF();
    struct Resimler {
        std::vector<QImage> yuzler;
        QImage logo;
    };
    std::future<Resimler> resimler = std::async(std::launch::async, [oran] {
        Resimler r;
        r.yuzler.reserve(KatalogTablosu.size());
        for (const KatalogSatiri& satir : KatalogTablosu)
            r.yuzler.push_back(cizim::KatalogDugmesi(Etiket(satir), false, oran));
        r.logo = cizim::AileLogosu(oran);
        return r;
    });

    TSuiForm::Secenekler secenekler;
    secenekler.baslikYuksekligi = kBaslikYuksekligi;
    secenekler.buyutDugmesi = true;
    secenekler.yuvarlakUstKose = true;
    suiForm1 = new TSuiForm(this, tema, secenekler);
    suiForm1->setObjectName(QStringLiteral("suiForm1"));
    suiForm1->setGeometry(rect());

    suiSideChannel1 = new TSuiSideChannel(tema, suiForm1);
    connect(suiSideChannel1, &TSuiSideChannel::genislikDegisti, this, &TForm1::Yerlestir);

    // The view next, in its place, with the start-up sheet under way.
    Pdf1 = new TPdf(tema, suiForm1, belge);
    Pdf1->setGeometry(GorunumYeri());
    Pdf1->Hazirla(std::move(onCizim));

    suiImagePanel1 = new QWidget(suiSideChannel1);
    suiImagePanel1->setObjectName(QStringLiteral("suiImagePanel1"));
    suiImagePanel1->setAutoFillBackground(true);
    QPalette palet = suiImagePanel1->palette();
    palet.setColor(QPalette::Window, kDugmePaneliZemini);
    suiImagePanel1->setPalette(palet);

    DugmeleriKur();

    suiImagePanel2 = new QLabel(suiImagePanel1);
    suiImagePanel2->setObjectName(QStringLiteral("suiImagePanel2"));
    suiImagePanel2->setGeometry(kLogoAlani);
    suiImagePanel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    suiImagePanel2->setScaledContents(false);
    suiImagePanel2->setAccessibleName(QString::fromUtf8(metin::kLogo));

    // Converted in place: the pictures are not kept twice.
    Resimler r = resimler.get();
    for (std::size_t i = 0; i < Dugmeler.size(); ++i) {
        Dugmeler[i]->setPic(QPixmap::fromImage(std::move(r.yuzler[i])));
        VurguCiz(i, oran);
    }
    suiImagePanel2->setPixmap(QPixmap::fromImage(std::move(r.logo)));
    cizilenOran_ = oran;

    suiStatusBar1 = new QStatusBar(suiForm1);
    suiStatusBar1->setObjectName(QStringLiteral("suiStatusBar1"));
    suiStatusBar1->setSizeGripEnabled(false);
    // The skin's sheet goes on the status bar alone: set on the frame, it
    // would reach the dialogs the window opens (print, file) and paint some
    // of their controls in the skin and leave the rest in the desktop's look.
    suiStatusBar1->setStyleSheet(tema.stilSayfasi()
                                 + QStringLiteral("QStatusBar::item { border: none; }"
                                                  "QStatusBar QLabel { padding-left: 4px; }"));
    auto* adres = new QLabel(QString::fromUtf8(metin::kWebAdresi), suiStatusBar1);
    adres->setObjectName(QStringLiteral("webAdresi"));
    suiStatusBar1->addWidget(adres, 1);

    // The frame line along the sides and the bottom, over the parts that
    // reach the window's edges; the title bar draws its own part.
    auto cizgi = [&] {
        auto* c = new QWidget(suiForm1);
        c->setAutoFillBackground(true);
        QPalette p = c->palette();
        p.setColor(QPalette::Window, tema.cerceve);
        c->setPalette(p);
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        return c;
    };
    cerceveSol_ = cizgi();
    cerceveSag_ = cizgi();
    cerceveAlt_ = cizgi();

    // The smallest size at which nothing overlaps: the open side panel beside
    // the viewer's whole toolbar; the buttons above the status bar.
    const QSize gorunum = Pdf1->minimumSizeHint();
    setMinimumSize(TSuiSideChannel::kGenislik + gorunum.width() + 1,
                   std::max(kEnAzYukseklik, kBaslikYuksekligi + gorunum.height() + kDurumCubuguYuksekligi));

    Yerlestir();
}

TForm1::~TForm1() = default;

void TForm1::DugmeleriKur()
{
    for (int i = 0; i < kSatirSayisi; ++i) {
        const KatalogSatiri& satir = KatalogTablosu[static_cast<std::size_t>(i)];
        auto* dugme = new TImgBtn(suiImagePanel1);
        dugme->setObjectName(QString::fromLatin1(satir.Dugme));
        dugme->setGeometry(QRect(DugmeYeri(i), kDugmeBoyutu));
        const QString etiket = Etiket(satir);
        dugme->setSupported(true);
        dugme->setCursor(Qt::PointingHandCursor);
        if (satir.Ipucu)
            dugme->setToolTip(QString::fromUtf8(satir.Ipucu));
        // Rows 13 and 14 have no tooltip: the label on the picture names them.
        dugme->setAccessibleName(satir.Ipucu ? QString::fromUtf8(satir.Ipucu).trimmed() : etiket);
        dugme->setAccessibleDescription(QString::fromUtf8(metin::kVeriSayfasiniAcar));
        connect(dugme, &TImgBtn::clicked, this, [this, i] { Koru([this, i] { DugmeClick(i); }); });
        Dugmeler[static_cast<std::size_t>(i)] = dugme;
    }
}

void TForm1::VurguCiz(std::size_t i, double oran)
{
    // The highlighted face is drawn when the pointer first reaches the
    // button: the first frame shows none, and each costs as much as the face.
    Dugmeler[i]->setPicOver([etiket = Etiket(KatalogTablosu[i]), oran] {
        return QPixmap::fromImage(cizim::KatalogDugmesi(etiket, true, oran));
    });
}

void TForm1::ResimleriCiz()
{
    // Drawn again when the window reaches a screen of another pixel ratio
    // than the one it was made for.
    const double oran = devicePixelRatioF();
    if (oran == cizilenOran_)
        return;
    cizilenOran_ = oran;
    for (std::size_t i = 0; i < Dugmeler.size(); ++i) {
        Dugmeler[i]->setPic(
            QPixmap::fromImage(cizim::KatalogDugmesi(Etiket(KatalogTablosu[i]), false, oran)));
        VurguCiz(i, oran);
    }
    suiImagePanel2->setPixmap(QPixmap::fromImage(cizim::AileLogosu(oran)));
}

QRect TForm1::GorunumYeri() const
{
    const int ust = kBaslikYuksekligi;
    const int alt = height() - kDurumCubuguYuksekligi;
    const int yan = suiSideChannel1->istenenGenislik();
    return {yan, ust, std::max(0, width() - yan), std::max(0, alt - ust)};
}

void TForm1::Yerlestir()
{
    const int w = width();
    const int h = height();
    const int ust = kBaslikYuksekligi;
    const int alt = h - kDurumCubuguYuksekligi;
    const int yan = suiSideChannel1->istenenGenislik();

    suiSideChannel1->setGeometry(0, ust, yan, alt - ust);
    suiImagePanel1->setGeometry(kPanelSol, TSuiSideChannel::kSeritYuksekligi,
                                TSuiSideChannel::kGenislik - kPanelSol - kPanelSag,
                                std::max(0, alt - ust - TSuiSideChannel::kSeritYuksekligi - kPanelAlt));
    Pdf1->setGeometry(GorunumYeri());
    suiStatusBar1->setGeometry(0, alt, w, kDurumCubuguYuksekligi);

    cerceveSol_->setGeometry(0, ust, 1, h - ust);
    cerceveSag_->setGeometry(w - 1, ust, 1, h - ust);
    cerceveAlt_->setGeometry(0, h - 1, w, 1);
    for (QWidget* c : {cerceveSol_, cerceveSag_, cerceveAlt_})
        c->raise();
}

void TForm1::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    Yerlestir();
}

void TForm1::FormShow() { Pdf1->Ac(QString::fromUtf8(kBaslangicBelgesi)); }

void TForm1::DugmeClick(int satir)
{
    // Asked for every time, as the table writes it; what the view makes of
    // it is the view's affair.
    Pdf1->Ac(QString::fromUtf8(KatalogTablosu.at(static_cast<std::size_t>(satir)).Yol));
}

void TForm1::showEvent(QShowEvent* olay)
{
    ResimleriCiz(); // the screen it opened on may scale otherwise than the one asked first
    AnaPencere::showEvent(olay);
}

void TForm1::IlkGosterim()
{
    Koru([this] { FormShow(); });
}

} // namespace katalog
