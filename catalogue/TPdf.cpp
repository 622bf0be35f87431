#include "catalogue/TPdf.h"

#include "catalogue/BelgeKapisi.h"
#include "catalogue/KatalogMetinleri.h"
#include "catalogue/BelgeBaskisi.h"
#include "catalogue/OnCizim.h"
#include "catalogue/PdfAracCubugu.h"
#include "components/Kayit.h"
#include "components/Ileti.h"
#include "components/Utf8.h"

#include <QBuffer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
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

// No page is drawn wider or taller than this many pixels, whatever the zoom:
// beyond it, one page's image alone takes hundreds of megabytes.
constexpr double kEnBuyukSayfaPikseli = 8192;

// Grey behind the pages and behind the message.
const QColor kArkaZemin(88, 96, 104);

} // namespace

TPdf::TPdf(const Tema& tema, QWidget* ebeveyn, QPdfDocument* belge) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("Pdf1"));
    belge_ = belge ? belge : new QPdfDocument;
    belge_->setParent(this);
    kapi_ = new BelgeKapisi(this);
    connect(kapi_, &BelgeKapisi::cevapVerdi, this, [this](const BelgeKapisi::Cevap& c) {
        if (c.hazir())
            Yukle(c.veri);
        else
            Reddet(RedMetni(c.neden));
    });

    gorunum_ = new SayfaGorunumu(this);
    gorunum_->setObjectName(QStringLiteral("pdfGorunumu"));
    gorunum_->setAccessibleName(U(metin::kBelgeGorunumu));
    gorunum_->setBelge(belge_);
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

    arac_ = new PdfAracCubugu(tema, this);
    connect(arac_, &PdfAracCubugu::oncekiSayfa, this, &TPdf::OncekiSayfa);
    connect(arac_, &PdfAracCubugu::sonrakiSayfa, this, &TPdf::SonrakiSayfa);
    connect(arac_, &PdfAracCubugu::sayfayaGit, this, &TPdf::SayfayaGit);
    connect(arac_, &PdfAracCubugu::uzaklastir, this, &TPdf::Uzaklastir);
    connect(arac_, &PdfAracCubugu::yakinlastir, this, &TPdf::Yakinlastir);
    connect(arac_, &PdfAracCubugu::genisligeSigdir, this, &TPdf::GenisligeSigdir);
    connect(arac_, &PdfAracCubugu::sayfayaSigdir, this, &TPdf::SayfayaSigdir);
    connect(arac_, &PdfAracCubugu::yazdir, this, &TPdf::Yazdir);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(arac_);
    duzen->addWidget(yigin_, 1);

    connect(belge_, &QPdfDocument::pageCountChanged, this, &TPdf::Guncelle);
    connect(gorunum_, &SayfaGorunumu::sayfaDegisti, this, &TPdf::Guncelle);
    connect(gorunum_, &SayfaGorunumu::duzenDegisti, this, &TPdf::DuzenDegisti);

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
    QObject::disconnect(belge_, nullptr, this, nullptr);
    QObject::disconnect(gorunum_, nullptr, this, nullptr);
    // Closing the window below may take the focus from the page box, whose
    // toolbar must not reach a view that is half gone.
    QObject::disconnect(arac_, nullptr, this, nullptr);
}

bool TPdf::Ac(const QString& yol)
{
    sonIstenen_ = yol;
    emit acilmasiIstendi(yol);

    // Whatever was shown goes first; whatever was waited for, the gate drops.
    // A page drawn ahead serves the first request after Hazirla or none.
    const std::unique_ptr<OnCizim> onCizim = std::move(onCizim_);
    belge_->close();
    const BelgeKapisi::Cevap cevap = kapi_->Sor(yol);
    if (cevap.hazir()) {
        if (!Yukle(cevap.veri))
            return false;
        if (onCizim)
            OnCizimiVer(*onCizim, cevap.veri);
        return true;
    }
    if (!cevap.bekliyor())
        return Reddet(RedMetni(cevap.neden));
    // An empty view until the checker answers.
    ileti_.clear();
    iletiKutusu_->hide();
    yigin_->setCurrentIndex(1);
    Guncelle();
    return true;
}

void TPdf::Hazirla(const QString& yol) { Hazirla(std::make_unique<OnCizim>(yol)); }

void TPdf::Hazirla(std::unique_ptr<OnCizim> onCizim)
{
    kapi_->Hazirla(onCizim->okunan());
    // Shown, the viewport is what it is; hidden, what IlkDuzen makes of the
    // view's size.
    const QSize alan =
        gorunum_->isVisible() ? gorunum_->viewport()->size() : IlkDuzen(size(), devicePixelRatioF()).alan;
    onCizim->DuzenVer(gorunum_->Duzen(alan));
    onCizim_ = std::move(onCizim);
}

SayfaDuzeni TPdf::IlkDuzen(QSize boyut, double oran)
{
    // The view less the toolbar and the vertical scroll bar, which is always on.
    const QScrollBar dikey(Qt::Vertical);
    return SayfaGorunumu::Duzen(Sigdirma::Genislik, boyut - QSize(dikey.sizeHint().width(), kAracYuksekligi),
                                oran);
}

void TPdf::OnCizimiVer(OnCizim& onCizim, const QByteArray& veri)
{
    // Exactly the picture the view would draw page 1 from now: the same
    // bytes, at the size of its place in the view.
    const QSize boyut = CizimBoyutu(belge_->pagePointSize(0), gorunum_->Duzen(gorunum_->viewport()->size()));
    gorunum_->ResimVer(0, onCizim.Al(veri, boyut));
}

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
    if (gorunum_->kip() == Sigdirma::Yok && gorunum_->olcekKatsayisi() > EnBuyukOlcek())
        gorunum_->setOlcekKatsayisi(EnBuyukOlcek());
    gorunum_->SayfayaGit(0);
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
    return belgeVar() ? std::clamp(gorunum_->sayfa(), 0, belge_->pageCount() - 1) : -1;
}

int TPdf::sayfaSayisi() const { return belgeVar() ? belge_->pageCount() : 0; }

void TPdf::SayfayaGit(int hedef)
{
    if (!belgeVar())
        return;
    hedef = std::clamp(hedef, 0, belge_->pageCount() - 1);
    // Paging overrides a number half typed in the box.
    arac_->SayfaYazisiniBirak();
    gorunum_->SayfayaGit(hedef);
    if (gorunum_->kip() == Sigdirma::Sayfa)
        gorunum_->Ortala(hedef);
    Guncelle();
}

void TPdf::OncekiSayfa() { SayfayaGit(sayfa() - 1); }

void TPdf::SonrakiSayfa() { SayfayaGit(sayfa() + 1); }

double TPdf::olcek() const
{
    if (gorunum_->kip() == Sigdirma::Yok || !belgeVar())
        return gorunum_->olcekKatsayisi();
    // The fitting modes: the view fits the widest page into its viewport
    // less the document margins; a point is 1/72 inch.
    QSizeF enBuyuk;
    for (int i = 0; i < belge_->pageCount(); ++i)
        enBuyuk = enBuyuk.expandedTo(belge_->pagePointSize(i));
    const double piksel = gorunum_->logicalDpiX() / 72.0;
    if (enBuyuk.isEmpty())
        return 1.0;
    const QMargins kenar = SayfaGorunumu::kKenar;
    const QSize alan = gorunum_->viewport()->size();
    const double genislik = (alan.width() - kenar.left() - kenar.right()) / (enBuyuk.width() * piksel);
    if (gorunum_->kip() == Sigdirma::Genislik)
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

QPointF TPdf::GorunumOrtasi() const { return QRectF(gorunum_->viewport()->rect()).center(); }

void TPdf::OlcekAta(double olcek, QPointF cipa)
{
    // Where the anchor is on its page (or on the nearest page), as a share of
    // the page's width and height, before the scale changes.
    QScrollBar* yatay = gorunum_->horizontalScrollBar();
    QScrollBar* dikey = gorunum_->verticalScrollBar();
    const QPointF nokta = cipa + QPointF(yatay->value(), dikey->value());
    const QList<QRect> once = gorunum_->sayfaYerleri();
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

    gorunum_->setOlcekKatsayisi(std::min(olcek, EnBuyukOlcek()));
    gorunum_->setKip(Sigdirma::Yok);

    // The same point of the same page back under the anchor.
    const QList<QRect>& sonra = gorunum_->sayfaYerleri();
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
    gorunum_->setKip(Sigdirma::Genislik);
    Guncelle();
}

void TPdf::SayfayaSigdir()
{
    gorunum_->setKip(Sigdirma::Sayfa);
    Guncelle();
}

void TPdf::DuzenDegisti()
{
    Guncelle(); // the fitting modes change their scale with the size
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
    if (pencere.exec() != QDialog::Accepted || !kayit::DosyaninYerineYazilsin(pencere))
        return;
    QString neden;
    if (!Bas(yazici, &neden) && !neden.isEmpty())
        ileti::HataGoster(neden);
}

bool TPdf::Bas(QPrinter& yazici, QString* neden)
{
    return belgeVar() && tampon_ && BelgeyiBas(*belge_, tampon_->data(), sayfa(), yazici, neden);
}

void TPdf::Guncelle()
{
    const bool var = belgeVar();
    PdfAracCubugu::Durum durum;
    durum.belgeVar = var;
    durum.sayfa = sayfa();
    durum.sayfaSayisi = sayfaSayisi();
    durum.genislikSigdirildi = gorunum_->kip() == Sigdirma::Genislik;
    durum.sayfaSigdirildi = gorunum_->kip() == Sigdirma::Sayfa;
    durum.olcek = var ? olcek() : 1.0;
    arac_->Goster(durum);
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
    return QWidget::eventFilter(nesne, olay);
}

} // namespace katalog
