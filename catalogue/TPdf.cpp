#include "catalogue/TPdf.h"

#include "catalogue/BelgeKapisi.h"
#include "components/Cizimler.h"
#include "catalogue/KatalogMetinleri.h"
#include "components/GuvenliKayit.h"
#include "components/Ileti.h"
#include "components/Utf8.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QScroller>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace bilesen;

namespace katalog {

namespace {

using bilesen::U;

// The zoom steps that zooming in and out walk, as scales.
constexpr std::array<double, 15> kOlcekler = {0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                                              1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};

// Pages are rendered for print at most this fine; the printer scales up.
constexpr int kEnFazlaBaskiDpi = 300;

// No page is drawn wider or taller than this many pixels, whatever the zoom:
// beyond it, one page's image alone takes hundreds of megabytes.
constexpr double kEnBuyukSayfaPikseli = 8192;

// Grey behind the pages and behind the message.
const QColor kArkaZemin(88, 96, 104);

using cizim::Simge;
using cizim::SimgeCiz;

QString Renk(const QColor& c) { return c.name(QColor::HexRgb); }

} // namespace

TPdf::TPdf(const Tema& tema, QWidget* ebeveyn) : QWidget(ebeveyn), tema_(tema)
{
    setObjectName(QStringLiteral("Pdf1"));
    belge_ = new QPdfDocument(this);
    kapi_ = new katalog::BelgeKapisi(this);
    connect(kapi_, &katalog::BelgeKapisi::cevapVerdi, this, [this](const katalog::BelgeKapisi::Cevap& c) {
        if (c.hazir())
            Yukle(c.veri);
        else
            Reddet(katalog::RedMetni(c.neden));
    });

    gorunum_ = new QPdfView(this);
    gorunum_->setObjectName(QStringLiteral("pdfGorunumu"));
    gorunum_->setAccessibleName(U(metin::kBelgeGorunumu));
    gorunum_->setDocument(belge_);
    gorunum_->setPageMode(QPdfView::PageMode::MultiPage);
    gorunum_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    gorunum_->setFrameShape(QFrame::NoFrame);
    // The fitting modes size the pages by the viewport's width. A scroll bar
    // that came and went with the content would change that width, and at
    // some heights undo itself for ever: shown, the pages shrink and it is
    // not needed; hidden, they grow and it is. So it stays.
    gorunum_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palet = gorunum_->palette();
    palet.setColor(QPalette::Dark, kArkaZemin);
    gorunum_->setPalette(palet);
    gorunum_->viewport()->installEventFilter(this);

    iletiKutusu_ = new QLabel;
    iletiKutusu_->setObjectName(QStringLiteral("iletiKutusu"));
    iletiKutusu_->setAlignment(Qt::AlignCenter);
    iletiKutusu_->setTextFormat(Qt::RichText);
    auto* iletiZemini = new QWidget;
    iletiZemini->setObjectName(QStringLiteral("iletiZemini"));
    iletiZemini->setAutoFillBackground(true);
    QPalette iletiPaleti = iletiZemini->palette();
    iletiPaleti.setColor(QPalette::Window, kArkaZemin);
    iletiZemini->setPalette(iletiPaleti);
    iletiKutusu_->setStyleSheet(QStringLiteral(
        "QLabel { background: white; color: rgb(32, 32, 32); border: 1px solid rgb(40, 44, 48);"
        " padding: 18px 24px; }"));
    auto* iletiDuzeni = new QVBoxLayout(iletiZemini);
    iletiDuzeni->setContentsMargins(24, 24, 24, 24);
    iletiDuzeni->addStretch(1);
    iletiDuzeni->addWidget(iletiKutusu_, 0, Qt::AlignHCenter);
    iletiDuzeni->addStretch(2);

    yigin_ = new QStackedWidget(this);
    yigin_->addWidget(gorunum_);
    yigin_->addWidget(iletiZemini);

    AracCubuguKur();

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(arac_);
    duzen->addWidget(yigin_, 1);

    connect(belge_, &QPdfDocument::pageCountChanged, this, &TPdf::Guncelle);
    connect(gorunum_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &TPdf::Guncelle);
    connect(gorunum_, &QPdfView::zoomModeChanged, this, &TPdf::Guncelle);
    connect(gorunum_, &QPdfView::zoomFactorChanged, this, &TPdf::Guncelle);

    auto kisayol = [this](const QKeySequence& tuslar, void (TPdf::*islem)()) {
        auto* k = new QShortcut(tuslar, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, islem);
    };
    kisayol(QKeySequence::ZoomIn, &TPdf::Yakinlastir);
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TPdf::Yakinlastir);
    kisayol(QKeySequence::ZoomOut, &TPdf::Uzaklastir);
    kisayol(QKeySequence::Print, &TPdf::Yazdir);

    // Nothing to show until the first request.
    ileti_.clear();
    iletiKutusu_->setText(U(metin::kBelgeYok).toHtmlEscaped());
    yigin_->setCurrentIndex(1);
    Guncelle();
}

TPdf::~TPdf()
{
    // The document and the view still report their own closing while the
    // children are deleted; by then nothing here may listen.
    gorunum_->viewport()->removeEventFilter(this);
    sayfaKutusu_->removeEventFilter(this);
    QScroller::ungrabGesture(gorunum_->viewport());
    QObject::disconnect(belge_, nullptr, this, nullptr);
    QObject::disconnect(gorunum_, nullptr, this, nullptr);
    QObject::disconnect(gorunum_->pageNavigator(), nullptr, this, nullptr);
    // Closing the window below may take the focus from the page box, whose
    // editingFinished must not reach a view that is half gone.
    QObject::disconnect(sayfaKutusu_, nullptr, this, nullptr);
}

void TPdf::AracCubuguKur()
{
    arac_ = new QWidget(this);
    arac_->setObjectName(QStringLiteral("aracCubugu"));
    arac_->setFixedHeight(kAracYuksekligi);
    arac_->setAttribute(Qt::WA_StyledBackground);
    const QColor zemin = tema_.durumCubuguZemin;
    arac_->setStyleSheet(
        QStringLiteral(
            "QWidget#aracCubugu { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
            " border-bottom: 1px solid %3; }"
            "QToolButton { background: transparent; border: 1px solid transparent; border-radius: 2px;"
            " padding: 2px; }"
            "QToolButton:hover { background: %4; border-color: %5; }"
            "QToolButton:pressed, QToolButton:checked { background: %6; border-color: %5; }"
            "QLabel { color: %7; background: transparent; }"
            "QLineEdit { background: %8; color: %9; border: 1px solid %10; padding: 0px 2px; }"
            "QLineEdit:disabled { background: %11; color: %12; }")
            .arg(Renk(zemin.lighter(135)), Renk(zemin), Renk(tema_.cerceve), Renk(tema_.baslikDugmeVurgu),
                 Renk(tema_.baslikDugmeVurgu.lighter(130)), Renk(tema_.baslikDugmeVurgu.darker(140)),
                 Renk(tema_.durumCubuguYazi), Renk(tema_.kutuZemin), Renk(tema_.kutuYazi))
            .arg(Renk(tema_.kutuCerceve), Renk(tema_.kutuPasifZemin), Renk(tema_.kutuPasifYazi)));

    auto dugme = [this](const char* ad, Simge simge, const char* ipucu, void (TPdf::*islem)()) {
        auto* d = new QToolButton(arac_);
        d->setObjectName(QLatin1String(ad));
        d->setIcon(SimgeCiz(simge, tema_.baslikDugme));
        d->setIconSize(QSize(16, 16));
        d->setFixedSize(24, 22);
        d->setToolTip(U(ipucu));
        d->setAccessibleName(U(ipucu));
        d->setAutoRaise(true);
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QToolButton::clicked, this, islem);
        return d;
    };
    oncekiDugmesi_ = dugme("oncekiSayfa", Simge::Onceki, metin::kOncekiSayfa, &TPdf::OncekiSayfa);
    sonrakiDugmesi_ = dugme("sonrakiSayfa", Simge::Sonraki, metin::kSonrakiSayfa, &TPdf::SonrakiSayfa);

    sayfaKutusu_ = new QLineEdit(arac_);
    sayfaKutusu_->setObjectName(QStringLiteral("sayfaKutusu"));
    sayfaKutusu_->setFixedSize(34, 20);
    sayfaKutusu_->setAlignment(Qt::AlignCenter);
    sayfaKutusu_->setToolTip(U(metin::kSayfaNumarasi));
    sayfaKutusu_->setAccessibleName(U(metin::kSayfaNumarasi));
    sayfaKutusu_->setValidator(new QIntValidator(1, 1, sayfaKutusu_));
    connect(sayfaKutusu_, &QLineEdit::returnPressed, this, [this] {
        bool tamam = false;
        const int n = sayfaKutusu_->text().toInt(&tamam);
        sayfaKutusu_->setModified(false); // done with: the box shows the page again
        if (tamam)
            SayfayaGit(n - 1);
        else
            Guncelle();
    });
    connect(sayfaKutusu_, &QLineEdit::editingFinished, this, &TPdf::Guncelle);
    // Left without Enter, the box shows the page again; editingFinished only
    // comes for a number the validator accepts, not for an empty or a "0" box.
    sayfaKutusu_->installEventFilter(this);
    sayfaSayisiYazisi_ = new QLabel(arac_);
    sayfaSayisiYazisi_->setObjectName(QStringLiteral("sayfaSayisi"));
    sayfaSayisiYazisi_->setMinimumWidth(34);

    uzaklastirDugmesi_ = dugme("uzaklastir", Simge::Uzaklastir, metin::kUzaklastir, &TPdf::Uzaklastir);
    olcekYazisi_ = new QLabel(arac_);
    olcekYazisi_->setObjectName(QStringLiteral("olcek"));
    olcekYazisi_->setFixedWidth(42);
    olcekYazisi_->setAlignment(Qt::AlignCenter);
    yakinlastirDugmesi_ = dugme("yakinlastir", Simge::Yakinlastir, metin::kYakinlastir, &TPdf::Yakinlastir);
    genislikDugmesi_ =
        dugme("genisligeSigdir", Simge::Genislik, metin::kSayfaGenisligi, &TPdf::GenisligeSigdir);
    tumSayfaDugmesi_ = dugme("sayfayaSigdir", Simge::TumSayfa, metin::kTumSayfa, &TPdf::SayfayaSigdir);
    genislikDugmesi_->setCheckable(true);
    tumSayfaDugmesi_->setCheckable(true);
    yazdirDugmesi_ = dugme("yazdir", Simge::Yazdir, metin::kYazdir, &TPdf::Yazdir);

    auto ayirac = [this] {
        auto* a = new QWidget(arac_);
        a->setFixedSize(1, 18);
        a->setAttribute(Qt::WA_StyledBackground);
        a->setStyleSheet(QStringLiteral("background: %1;").arg(Renk(tema_.durumCubuguYazi.darker(170))));
        return a;
    };

    auto* d = new QHBoxLayout(arac_);
    d->setContentsMargins(6, 3, 6, 4);
    d->setSpacing(2);
    d->addWidget(oncekiDugmesi_);
    d->addWidget(sonrakiDugmesi_);
    d->addSpacing(4);
    d->addWidget(sayfaKutusu_);
    d->addSpacing(2);
    d->addWidget(sayfaSayisiYazisi_);
    d->addSpacing(4);
    d->addWidget(ayirac());
    d->addSpacing(4);
    d->addWidget(uzaklastirDugmesi_);
    d->addWidget(olcekYazisi_);
    d->addWidget(yakinlastirDugmesi_);
    d->addSpacing(4);
    d->addWidget(ayirac());
    d->addSpacing(4);
    d->addWidget(genislikDugmesi_);
    d->addWidget(tumSayfaDugmesi_);
    d->addStretch(1);
    d->addWidget(yazdirDugmesi_);
}

bool TPdf::Ac(const QString& yol)
{
    sonIstenen_ = yol;
    emit acilmasiIstendi(yol);

    // Whatever was shown goes first; whatever was waited for, the gate drops.
    belge_->close();
    const katalog::BelgeKapisi::Cevap cevap = kapi_->Sor(yol);
    if (cevap.hazir())
        return Yukle(cevap.veri);
    if (!cevap.bekliyor())
        return Reddet(katalog::RedMetni(cevap.neden));
    // An empty view until the checker answers.
    ileti_.clear();
    iletiKutusu_->hide();
    yigin_->setCurrentIndex(1);
    Guncelle();
    return true;
}

void TPdf::Hazirla(const QString& yol) { kapi_->Hazirla(yol); }

bool TPdf::aciliyor() const { return kapi_->bekliyor(); }

bool TPdf::Reddet(const char* neden)
{
    // A document that could not be read is not kept half open.
    belge_->close();
    const QString ilk = U(metin::kBelgeAcilamadi).arg(sonIstenen_);
    ileti_ = ilk + QLatin1Char('\n') + U(neden);
    iletiKutusu_->setText(
        QStringLiteral("<b>%1</b><br>%2").arg(ilk.toHtmlEscaped(), U(neden).toHtmlEscaped()));
    iletiKutusu_->show();
    yigin_->setCurrentIndex(1);
    Guncelle();
    return false;
}

bool TPdf::Yukle(const QByteArray& veri)
{
    belge_->close();
    delete tampon_;
    tampon_ = new QBuffer(this);
    tampon_->setData(veri);
    tampon_->open(QIODevice::ReadOnly);
    belge_->load(tampon_);
    // The checker opened the same bytes with the same library; this only
    // guards against the two disagreeing.
    if (belge_->status() != QPdfDocument::Status::Ready)
        return Reddet(belge_->pageCount() == 0 && belge_->error() == QPdfDocument::Error::None
                          ? metin::kSayfaYok
                          : metin::kDosyaBozuk);
    if (belge_->pageCount() <= 0)
        return Reddet(metin::kSayfaYok);

    ileti_.clear();
    yigin_->setCurrentWidget(gorunum_);
    // Every document starts at the top of its first page, never beyond the
    // largest scale its pages allow.
    if (gorunum_->zoomMode() == QPdfView::ZoomMode::Custom && gorunum_->zoomFactor() > EnBuyukOlcek())
        gorunum_->setZoomFactor(EnBuyukOlcek());
    gorunum_->pageNavigator()->jump(0, QPointF(), 0);
    gorunum_->verticalScrollBar()->setValue(0);
    gorunum_->horizontalScrollBar()->setValue(0);
    Guncelle();
    return true;
}

bool TPdf::belgeVar() const
{
    return belge_->status() == QPdfDocument::Status::Ready && belge_->pageCount() > 0 && ileti_.isEmpty();
}

int TPdf::sayfa() const
{
    return belgeVar() ? std::clamp(gorunum_->pageNavigator()->currentPage(), 0, belge_->pageCount() - 1) : -1;
}

int TPdf::sayfaSayisi() const { return belgeVar() ? belge_->pageCount() : 0; }

void TPdf::SayfayaGit(int hedef)
{
    if (!belgeVar())
        return;
    hedef = std::clamp(hedef, 0, belge_->pageCount() - 1);
    // Paging overrides a number half typed in the box.
    sayfaKutusu_->setModified(false);
    gorunum_->pageNavigator()->jump(hedef, QPointF(), 0);
    if (gorunum_->zoomMode() == QPdfView::ZoomMode::FitInView)
        SayfayiOrtala(hedef);
    Guncelle();
}

void TPdf::OncekiSayfa() { SayfayaGit(sayfa() - 1); }

void TPdf::SonrakiSayfa() { SayfayaGit(sayfa() + 1); }

double TPdf::olcek() const
{
    if (gorunum_->zoomMode() == QPdfView::ZoomMode::Custom || !belgeVar())
        return gorunum_->zoomFactor();
    // The fitting modes: the view fits the widest page into its viewport
    // less the document margins; a point is 1/72 inch.
    QSizeF enBuyuk;
    for (int i = 0; i < belge_->pageCount(); ++i)
        enBuyuk = enBuyuk.expandedTo(belge_->pagePointSize(i));
    const double piksel = gorunum_->logicalDpiX() / 72.0;
    if (enBuyuk.isEmpty())
        return 1.0;
    const QMargins kenar = gorunum_->documentMargins();
    const QSize alan = gorunum_->viewport()->size();
    const double genislik = (alan.width() - kenar.left() - kenar.right()) / (enBuyuk.width() * piksel);
    if (gorunum_->zoomMode() == QPdfView::ZoomMode::FitToWidth)
        return std::max(genislik, 0.01);
    const double yukseklik = (alan.height() - kenar.top() - kenar.bottom()) / (enBuyuk.height() * piksel);
    return std::max(std::min(genislik, yukseklik), 0.01);
}

double TPdf::EnBuyukOlcek() const
{
    double kenar = 0;
    for (int i = 0; i < belge_->pageCount(); ++i) {
        const QSizeF nokta = belge_->pagePointSize(i);
        kenar = std::max({kenar, nokta.width(), nokta.height()});
    }
    const double piksel = kenar * gorunum_->logicalDpiX() / 72.0 * devicePixelRatioF();
    return piksel > 0 ? std::max(kOlcekler.front(), kEnBuyukSayfaPikseli / piksel) : kOlcekler.back();
}

QList<QRect> TPdf::SayfaYerleri() const
{
    // The view keeps its layout to itself; this is the same reckoning: each
    // page's size in whole pixels from its size in points, stacked from the
    // top margin with the page spacing between, centred across the wider of
    // the widest page and the viewport.
    QList<QRect> yerler;
    if (!belgeVar())
        return yerler;
    const QSize alan = gorunum_->viewport()->size();
    const QMargins kenar = gorunum_->documentMargins();
    const int aralik = gorunum_->pageSpacing();
    const double piksel = gorunum_->logicalDpiX() / 72.0;
    int toplamGenislik = 0;
    for (int i = 0; i < belge_->pageCount(); ++i) {
        QSize boyut;
        switch (gorunum_->zoomMode()) {
        case QPdfView::ZoomMode::Custom:
            boyut = (belge_->pagePointSize(i) * piksel * gorunum_->zoomFactor()).toSize();
            break;
        case QPdfView::ZoomMode::FitToWidth: {
            boyut = (belge_->pagePointSize(i) * piksel).toSize();
            if (boyut.width() > 0)
                boyut *= double(alan.width() - kenar.left() - kenar.right()) / boyut.width();
            break;
        }
        case QPdfView::ZoomMode::FitInView:
            boyut = (belge_->pagePointSize(i) * piksel)
                        .toSize()
                        .scaled(alan - QSize(kenar.left() + kenar.right(), aralik), Qt::KeepAspectRatio);
            break;
        }
        toplamGenislik = std::max(toplamGenislik, boyut.width());
        yerler << QRect(QPoint(), boyut);
    }
    toplamGenislik += kenar.left() + kenar.right();
    int y = kenar.top();
    for (QRect& yer : yerler) {
        yer.moveTopLeft(QPoint((std::max(toplamGenislik, alan.width()) - yer.width()) / 2, y));
        y += yer.height() + aralik;
    }
    return yerler;
}

QPointF TPdf::GorunumOrtasi() const { return QRectF(gorunum_->viewport()->rect()).center(); }

void TPdf::OlcekAta(double olcek, QPointF cipa)
{
    // Where the anchor is on its page (or on the nearest page), as a share of
    // the page's width and height, before the scale changes.
    QScrollBar* yatay = gorunum_->horizontalScrollBar();
    QScrollBar* dikey = gorunum_->verticalScrollBar();
    const QPointF nokta = cipa + QPointF(yatay->value(), dikey->value());
    const QList<QRect> once = SayfaYerleri();
    int sayfa = -1;
    double enYakin = 0;
    for (int i = 0; i < once.size(); ++i) {
        const double uzaklik = nokta.y() < once[i].top()      ? once[i].top() - nokta.y()
                               : nokta.y() > once[i].bottom() ? nokta.y() - once[i].bottom()
                                                              : 0;
        if (sayfa < 0 || uzaklik < enYakin) {
            sayfa = i;
            enYakin = uzaklik;
        }
    }
    QPointF pay;
    if (sayfa >= 0 && !once[sayfa].isEmpty())
        pay = QPointF((nokta.x() - once[sayfa].x()) / once[sayfa].width(),
                      (nokta.y() - once[sayfa].y()) / once[sayfa].height());

    gorunum_->setZoomMode(QPdfView::ZoomMode::Custom);
    gorunum_->setZoomFactor(std::min(olcek, EnBuyukOlcek()));

    // The same point of the same page back under the anchor.
    const QList<QRect> sonra = SayfaYerleri();
    if (sayfa >= 0 && sayfa < sonra.size()) {
        const QRect& yer = sonra[sayfa];
        yatay->setValue(int(std::lround(yer.x() + pay.x() * yer.width() - cipa.x())));
        dikey->setValue(int(std::lround(yer.y() + pay.y() * yer.height() - cipa.y())));
    }
    Guncelle();
}

void TPdf::OlcekAdimi(bool yakinlastir, QPointF cipa)
{
    const double simdiki = olcek();
    if (yakinlastir) {
        const auto o = std::find_if(kOlcekler.begin(), kOlcekler.end(),
                                    [simdiki](double adim) { return adim > simdiki * 1.001; });
        OlcekAta(o != kOlcekler.end() ? *o : kOlcekler.back(), cipa);
    } else {
        const auto o = std::find_if(kOlcekler.rbegin(), kOlcekler.rend(),
                                    [simdiki](double adim) { return adim < simdiki * 0.999; });
        OlcekAta(o != kOlcekler.rend() ? *o : kOlcekler.front(), cipa);
    }
}

// The buttons and keys zoom about the middle of the view.
void TPdf::Yakinlastir() { OlcekAdimi(true, GorunumOrtasi()); }

void TPdf::Uzaklastir() { OlcekAdimi(false, GorunumOrtasi()); }

void TPdf::GenisligeSigdir()
{
    gorunum_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    Guncelle();
}

void TPdf::SayfayaSigdir()
{
    // The page being read, whole: the view would keep the old scroll
    // position, which at the new scale lands anywhere.
    const int s = sayfa();
    gorunum_->setZoomMode(QPdfView::ZoomMode::FitInView);
    SayfayiOrtala(s);
    Guncelle();
}

void TPdf::SayfayiOrtala(int s)
{
    const QList<QRect> yerler = SayfaYerleri();
    if (s < 0 || s >= yerler.size())
        return;
    const QRect& yer = yerler[s];
    const int alan = gorunum_->viewport()->height();
    gorunum_->verticalScrollBar()->setValue(yer.top() - (alan - yer.height()) / 2);
}

void TPdf::Yazdir()
{
    if (!belgeVar())
        return;
    QPrinter yazici(QPrinter::HighResolution);
    // Named after the sheet: the print queue shows it, and printing to a
    // file proposes <sheet>.pdf where the calculator saves its report.
    const QString ad = QFileInfo(sonIstenen_).completeBaseName();
    yazici.setDocName(ad);
    yazici.setFromTo(1, belge_->pageCount());
    QPrintDialog pencere(&yazici, this);
    pencere.setWindowTitle(U(metin::kYazdir));
    pencere.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                       | QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    pencere.setMinMax(1, belge_->pageCount());
    kayit::DosyaAdiOner(pencere, kayit::OnerilenYol(ad + QStringLiteral(".pdf")));
    if (pencere.exec() != QDialog::Accepted)
        return;
    QString neden;
    if (!Bas(yazici, &neden) && !neden.isEmpty())
        ileti::HataGoster(neden);
}

bool TPdf::Bas(QPrinter& yazici, QString* neden)
{
    if (!belgeVar())
        return false;
    const int son = belge_->pageCount() - 1;
    int ilk = 0;
    int bitis = son;
    switch (yazici.printRange()) {
    case QPrinter::PageRange:
        ilk = std::max(0, yazici.fromPage() - 1);
        bitis = std::min(son, yazici.toPage() - 1);
        break;
    case QPrinter::CurrentPage: ilk = bitis = sayfa(); break;
    default: break;
    }
    if (ilk > bitis)
        return false;

    auto bildir = [neden](const char* metin, const QString& ne, const QString& sebep = {}) {
        if (neden)
            *neden =
                U(metin) + QLatin1Char(' ') + ne + (sebep.isEmpty() ? QString() : QLatin1Char('\n') + sebep);
        return false;
    };
    const int dpi = std::min(yazici.resolution(), kEnFazlaBaskiDpi);
    auto ciz = [&](QPainter& boya, QPagedPaintDevice& aygit) {
        for (int s = ilk; s <= bitis; ++s) {
            if (s != ilk && !aygit.newPage())
                return false;
            // The printable area in device pixels; the page keeps its proportions.
            const QRect alan = boya.viewport();
            const QSizeF nokta = belge_->pagePointSize(s);
            if (nokta.isEmpty())
                continue;
            const QSizeF hedef = nokta.scaled(QSizeF(alan.size()), Qt::KeepAspectRatio);
            const QRectF yer(alan.x() + (alan.width() - hedef.width()) / 2,
                             alan.y() + (alan.height() - hedef.height()) / 2, hedef.width(), hedef.height());
            // Rendered at the printer's resolution up to the cap, never above the target size.
            QSize goruntu = (nokta * (dpi / 72.0)).toSize();
            goruntu = goruntu.boundedTo(hedef.toSize()).expandedTo(QSize(1, 1));
            const QImage resim = belge_->render(s, goruntu);
            boya.setRenderHint(QPainter::SmoothPixmapTransform);
            boya.drawImage(yer, resim);
        }
        return true;
    };

    // Into a file: written beside it and put in its place only when whole.
    if (yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty()) {
        const QString yol = yazici.outputFileName();
        QString sebep;
        if (kayit::PdfKaydet(yol, yazici.pageLayout(), yazici.resolution(), yazici.docName(), ciz, &sebep))
            return true;
        return bildir(metin::kPdfYazilamadi, QDir::toNativeSeparators(yol), sebep);
    }
    switch (kayit::YaziciDurumu(yazici)) {
    case kayit::Kuyruk::Yok: return bildir(metin::kYaziciYok, yazici.printerName());
    case kayit::Kuyruk::Durmus: return bildir(metin::kYaziciDurmus, yazici.printerName());
    case kayit::Kuyruk::Hazir: break;
    }
    QPainter boya;
    if (!boya.begin(&yazici))
        return bildir(metin::kYazdirilamadi, yazici.printerName());
    const bool tamam = ciz(boya, yazici);
    return boya.end() && tamam;
}

void TPdf::Guncelle()
{
    const bool var = belgeVar();
    const int n = sayfaSayisi();
    const int s = sayfa();
    oncekiDugmesi_->setEnabled(var && s > 0);
    sonrakiDugmesi_->setEnabled(var && s < n - 1);
    sayfaKutusu_->setEnabled(var);
    if (auto* d = qobject_cast<QIntValidator*>(const_cast<QValidator*>(sayfaKutusu_->validator())))
        d->setRange(1, std::max(1, n));
    // Only a number being typed in the box keeps it from following the page.
    if (!sayfaKutusu_->hasFocus() || !sayfaKutusu_->isModified())
        sayfaKutusu_->setText(var ? QString::number(s + 1) : QString());
    sayfaSayisiYazisi_->setText(var ? QStringLiteral("/ %1").arg(n) : QStringLiteral("/ \u2013"));
    uzaklastirDugmesi_->setEnabled(var);
    yakinlastirDugmesi_->setEnabled(var);
    genislikDugmesi_->setEnabled(var);
    tumSayfaDugmesi_->setEnabled(var);
    yazdirDugmesi_->setEnabled(var);
    genislikDugmesi_->setChecked(gorunum_->zoomMode() == QPdfView::ZoomMode::FitToWidth);
    tumSayfaDugmesi_->setChecked(gorunum_->zoomMode() == QPdfView::ZoomMode::FitInView);
    // Turkish writes the percent sign first.
    olcekYazisi_->setText(var ? QStringLiteral("%") + QString::number(std::lround(olcek() * 100))
                              : QString());
}

bool TPdf::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == gorunum_->viewport() && olay->type() == QEvent::Wheel) {
        auto* tekerlek = static_cast<QWheelEvent*>(olay);
        if (tekerlek->modifiers() & Qt::ControlModifier) {
            // About the point under the pointer, which stays where it is.
            const int adim = tekerlek->angleDelta().y();
            if (adim != 0)
                OlcekAdimi(adim > 0, tekerlek->position());
            return true;
        }
    }
    if (nesne == gorunum_->viewport() && olay->type() == QEvent::Resize) {
        Guncelle(); // the fitting modes change their scale with the size
        // Fitted to the page, the page stays whole in the middle once the view
        // has laid itself out at the new size (after this event).
        if (gorunum_->zoomMode() == QPdfView::ZoomMode::FitInView && !ortalamaBekliyor_) {
            ortalamaBekliyor_ = true;
            QTimer::singleShot(0, this, [this] {
                ortalamaBekliyor_ = false;
                if (gorunum_->zoomMode() == QPdfView::ZoomMode::FitInView)
                    SayfayiOrtala(sayfa());
            });
        }
    }
    if (nesne == sayfaKutusu_ && olay->type() == QEvent::FocusOut)
        Guncelle(); // a context menu keeps the focus: Guncelle leaves the text then
    return QWidget::eventFilter(nesne, olay);
}

} // namespace katalog
