#include "calculator/TForm3.h"

#include "components/Baski.h"
#include "components/BaskiMetinleri.h"
#include "components/Kayit.h"
#include "components/Ileti.h"
#include "components/Koru.h"
#include "calculator/Metinler.h"
#include "components/Ortala.h"
#include "components/Utf8.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <cmath>

using namespace bilesen;

namespace hesap {

namespace {

using bilesen::U;

// The resolution a PDF printer of HighResolution has.
constexpr int kPdfDpi = 1200;

// The printer carries the report's title into the print queue and the PDF.
void Belgele(QPrinter& yazici)
{
    yazici.setDocName(U(metinler::kRaporBasligi));
    yazici.setCreator(QGuiApplication::applicationDisplayName());
}

// The preview's own zoom box reads "70.4%"; Turkish writes the percent sign
// first and the catalogue shows whole percents ("%71"). The box keeps its
// work (Qt reads it back without the sign); only what it shows changes.
class YuzdeKutusu : public QObject {
public:
    YuzdeKutusu(QComboBox* kutu, QObject* ebeveyn) : QObject(ebeveyn), kutu_(kutu)
    {
        {
            const QSignalBlocker sessiz(kutu_);
            kutu_->clear();
            for (int yuzde : {25, 50, 75, 100, 125, 150, 200, 400, 800})
                kutu_->addItem(QStringLiteral("%") + QString::number(yuzde));
            kutu_->setCurrentIndex(-1);
        }
        QLineEdit* satir = kutu_->lineEdit();
        satir->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("%?\\d{0,4}([.,]\\d?)?%?")), satir));
        satir->installEventFilter(this);
        connect(satir, &QLineEdit::textChanged, this, &YuzdeKutusu::Bicimle);
        Bicimle(satir->text());
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // A decimal comma typed by the user reaches Qt as the point it reads.
        const bool bitti = olay->type() == QEvent::FocusOut
                           || (olay->type() == QEvent::KeyPress
                               && (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Return
                                   || static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Enter));
        if (bitti && nesne == kutu_->lineEdit()) {
            QLineEdit* satir = kutu_->lineEdit();
            if (satir->text().contains(u','))
                satir->setText(satir->text().replace(u',', u'.'));
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    void Bicimle(const QString& metin)
    {
        static const QRegularExpression qtBicimi(QStringLiteral("^(\\d+(\\.\\d*)?)%$"));
        const QRegularExpressionMatch eslesme = qtBicimi.match(metin);
        if (!eslesme.hasMatch())
            return;
        kutu_->lineEdit()->setText(QStringLiteral("%")
                                   + QString::number(std::lround(eslesme.captured(1).toDouble())));
    }

    QComboBox* kutu_;
};

// The page is a fixed portrait A4: the preview does not offer to turn it or
// to set it up otherwise (the print dialog still chooses the printer).
void SayfaDuzeniniKapat(QPrintPreviewDialog& onizleme, QToolBar* arac)
{
    const QString dikey = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    const QString yatay = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    const QString sayfaAyari = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction* eylem : onizleme.findChildren<QAction*>()) {
        if (eylem->text() == dikey || eylem->text() == yatay || eylem->text() == sayfaAyari) {
            eylem->setVisible(false);
            eylem->setEnabled(false);
        }
    }
    // The separator that stood after the two orientation buttons.
    if (arac) {
        const QList<QAction*> eylemler = arac->actions();
        for (int i = 0; i + 1 < eylemler.size(); ++i)
            if (eylemler[i]->text() == yatay && eylemler[i + 1]->isSeparator())
                eylemler[i + 1]->setVisible(false);
    }
}

// Size and place of the preview: large enough to read the page at once, its
// frame (title bar included) inside the free area of the screen, so that the
// title bar can always be grabbed, also at a large scale factor.
void EkranaSigdir(QWidget& onizleme, const QScreen& ekran)
{
    const QRect alan = ekran.availableGeometry();
    const QRect dis = onizleme.frameGeometry();
    const QRect ic = onizleme.geometry();
    QMargins cerceve(ic.left() - dis.left(), ic.top() - dis.top(), dis.right() - ic.right(),
                     dis.bottom() - ic.bottom());
    if (cerceve.isNull() && !onizleme.isVisible())
        cerceve = QMargins(6, 32, 6, 6); // not framed yet: room for a usual title bar and border
    const QSize enFazla(std::max(200, alan.width() - cerceve.left() - cerceve.right()),
                        std::max(200, alan.height() - cerceve.top() - cerceve.bottom()));
    QSize boyut(std::max(760, alan.width() * 3 / 5), alan.height() * 9 / 10);
    boyut = boyut.boundedTo(enFazla).expandedTo(onizleme.minimumSize());
    onizleme.resize(boyut);
    const QSize disi(boyut.width() + cerceve.left() + cerceve.right(),
                     boyut.height() + cerceve.top() + cerceve.bottom());
    const QPoint kose = OrtaKose(alan, disi);
    onizleme.move(kose.x() + cerceve.left(), kose.y() + cerceve.top());
}

} // namespace

TForm3::TForm3(QWidget* ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("Form3"));
    hide();
}

TForm3::~TForm3()
{
    // The preview prints on our printer: it goes first.
    delete onizleme_.data();
}

void TForm3::Ciz(QPrinter* yazici) const
{
    // A fixed portrait A4, whatever the printer's own dialog was set to.
    yazici->setPageLayout(QuickRep1.yerlesim());
    QPainter p;
    if (!p.begin(yazici))
        return; // the print function of the preview reports its printer's errors
    RaporuCiz(p, degerler_);
    p.end();
}

QByteArray TForm3::PdfVerisi() const
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setPageLayout(QuickRep1.yerlesim());
        pdf.setResolution(kPdfDpi);
        pdf.setTitle(U(metinler::kRaporBasligi));
        pdf.setCreator(QGuiApplication::applicationDisplayName());
        QPainter p;
        if (!p.begin(&pdf))
            return {};
        RaporuCiz(p, degerler_);
        p.end();
    }
    return tampon.data();
}

bool TForm3::PdfYaz(const QString& yol, QString* neden) const
{
    return kayit::PdfKaydet(
        yol, QuickRep1.yerlesim(), kPdfDpi, U(metinler::kRaporBasligi),
        [this](QPainter& p, QPagedPaintDevice&) {
            RaporuCiz(p, degerler_);
            return true;
        },
        neden, RaporXmp(QDateTime::currentDateTime()));
}

void TForm3::OnizlemeAc(QWidget* sahip)
{
    if (!yazici_) {
        // Made on first use: looking up the system's printers takes a moment.
        yazici_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QuickRep1.Uygula(*yazici_);
        Belgele(*yazici_);
    }

    if (onizleme_) {
        // A second YAZDIR while the preview is open: the same window shows
        // the new values and comes to the front.
        if (auto* sayfa = onizleme_->findChild<QPrintPreviewWidget*>())
            sayfa->updatePreview();
    } else {
        // A window of its own, not a child of the calculator: a click on the
        // calculator brings it to the front over the preview. Closing the
        // calculator still ends the program (and the preview with it).
        onizleme_ = new QPrintPreviewDialog(yazici_.get(), nullptr, Qt::Window);
        onizleme_->setAttribute(Qt::WA_QuitOnClose, false);
        onizleme_->setObjectName(QStringLiteral("Onizleme"));
        onizleme_->setWindowTitle(U(metinler::kOnizlemeBasligi));
        onizleme_->setWindowModality(Qt::NonModal);
        connect(onizleme_, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* yazici) { Koru([this, yazici] { Ciz(yazici); }); });

        auto* kaydet = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                   U(metinler::kPdfKaydet), onizleme_);
        kaydet->setObjectName(QStringLiteral("PdfKaydet"));
        kaydet->setToolTip(U(metinler::kPdfKaydetIpucu));
        connect(kaydet, &QAction::triggered, this, [this] { Koru([this] { PdfOlarakKaydet(); }); });
        auto* kapat = new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  U(metinler::kOnizlemeKapat), onizleme_);
        kapat->setObjectName(QStringLiteral("Kapat"));
        connect(kapat, &QAction::triggered, onizleme_, &QDialog::reject);
        // The preview's own print button closes the preview when done and
        // prints into a file as it stands: ours keeps the preview open and
        // saves a file whole or not at all.
        const QString yazdirMetni = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* eylem : onizleme_->findChildren<QAction*>()) {
            if (eylem->text() == yazdirMetni) {
                disconnect(eylem, &QAction::triggered, nullptr, nullptr);
                connect(eylem, &QAction::triggered, this, [this] { Koru([this] { Yazdir(); }); });
            }
        }
        // Beside the preview's own print button; a bar of our own should a
        // later Qt lay the preview out without one.
        auto* arac = onizleme_->findChild<QToolBar*>();
        if (arac == nullptr) {
            arac = new QToolBar(onizleme_);
            if (onizleme_->layout())
                onizleme_->layout()->setMenuBar(arac);
        }
        arac->addSeparator();
        arac->addAction(kaydet);
        arac->addAction(kapat);
        SayfaDuzeniniKapat(*onizleme_, arac);
        if (auto* yuzde = arac->findChild<QComboBox*>())
            new YuzdeKutusu(yuzde, onizleme_);
    }
    if (!onizleme_->isVisible()) {
        const QScreen* ekran = sahip && sahip->screen() ? sahip->screen() : QGuiApplication::primaryScreen();
        if (ekran) {
            EkranaSigdir(*onizleme_, *ekran);
            // Once the window manager has framed it the frame is known: fit
            // again should it be larger than the room left for it.
            QPointer<QPrintPreviewDialog> o = onizleme_;
            QPointer<const QScreen> e = ekran;
            QTimer::singleShot(400, onizleme_, [o, e] {
                if (o && e && o->isVisible() && !e->availableGeometry().contains(o->frameGeometry()))
                    EkranaSigdir(*o, *e);
            });
        }
    }
    onizleme_->show();
    onizleme_->raise();
    onizleme_->activateWindow();
}

void TForm3::PdfOlarakKaydet()
{
    QFileDialog pencere(onizleme_, U(metinler::kPdfKaydet), kayit::OnerilenYol(U(metinler::kPdfDosyaAdi)),
                        U(metinler::kPdfSuzgeci));
    pencere.setAcceptMode(QFileDialog::AcceptSave);
    pencere.setFileMode(QFileDialog::AnyFile);
    // The dialog adds ".pdf" to a name without a suffix before it looks
    // whether the file exists: "rapor" over a "rapor.pdf" is asked about.
    pencere.setDefaultSuffix(QStringLiteral("pdf"));
    if (pencere.exec() != QDialog::Accepted || pencere.selectedFiles().isEmpty())
        return;
    PdfYazBildir(pencere.selectedFiles().constFirst());
}

void TForm3::PdfYazBildir(const QString& yol)
{
    QString neden;
    if (PdfYaz(yol, &neden))
        return;
    QString ileti = U(metinler::kPdfYazilamadi) + QLatin1Char(' ') + QDir::toNativeSeparators(yol);
    if (!neden.isEmpty())
        ileti += QLatin1Char('\n') + neden;
    ileti::HataGoster(ileti);
}

void TForm3::Yazdir()
{
    if (!onizleme_ || !yazici_)
        return;
    QPrinter& yazici = *yazici_;
    QPrintDialog pencere(&yazici, onizleme_);
    // One page, fixed A4 portrait with its own margins: no page range, and
    // the printer's properties offer no orientation, margins or paper size.
    pencere.setOptions(QAbstractPrintDialog::PrintToFile);
    kayit::SayfaAyarlariniGizle(pencere);
    // Printing into a file proposes the same file as "PDF olarak kaydet…"
    // (the dialog fills its name field as it shows).
    if (yazici.outputFileName().isEmpty())
        kayit::DosyaAdiOner(pencere, kayit::OnerilenYol(U(metinler::kPdfDosyaAdi)));
    if (pencere.exec() != QDialog::Accepted || !kayit::DosyaninYerineYazilsin(pencere))
        return;
    if (yazici.outputFormat() == QPrinter::PdfFormat) {
        PdfYazBildir(yazici.outputFileName());
        return;
    }
    if (baski::CupsIle()) {
        // The page as the PDF file has it, handed to the queue and followed:
        // whatever becomes of the job that is not a printed page is told.
        const QString ad = yazici.printerName();
        baski::Gonder(baski::IsHazirla(yazici, PdfVerisi()), this,
                      [ad](baski::Sonuc sonuc, const QString& ayrinti) {
                          if (sonuc != baski::Sonuc::Basildi)
                              ileti::HataGoster(baski::Ileti(sonuc, ad, ayrinti));
                      });
        return;
    }
    switch (kayit::YaziciDurumu(yazici)) {
    case kayit::Kuyruk::Yok:
        ileti::HataGoster(U(baski::metin::kYaziciYok) + QLatin1Char(' ') + yazici.printerName());
        return;
    case kayit::Kuyruk::Durmus:
        ileti::HataGoster(U(baski::metin::kYaziciDurmus) + QLatin1Char(' ') + yazici.printerName());
        return;
    case kayit::Kuyruk::Hazir: break;
    }
    if (auto* sayfa = onizleme_->findChild<QPrintPreviewWidget*>())
        sayfa->print();
}

} // namespace hesap
