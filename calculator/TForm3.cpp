#include "TForm3.h"

#include "Ileti.h"
#include "Koru.h"
#include "Metinler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The printer carries the report's title into the print queue and the PDF.
void Belgele(QPrinter& yazici)
{
    yazici.setDocName(U(metin::kRaporBasligi));
    yazici.setCreator(QGuiApplication::applicationDisplayName());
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
    QPainter p;
    if (!p.begin(yazici))
        return; // the print function of the preview reports its printer's errors
    RaporuCiz(p, *this);
    p.end();
}

bool TForm3::PdfYaz(const QString& yol) const
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(yol);
    QuickRep1.Uygula(pdf);
    Belgele(pdf);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    RaporuCiz(p, *this);
    return p.end();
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
        onizleme_ = new QPrintPreviewDialog(yazici_.get(), sahip ? sahip : this);
        onizleme_->setObjectName(QStringLiteral("Onizleme"));
        onizleme_->setWindowTitle(U(metin::kOnizlemeBasligi));
        onizleme_->setWindowModality(Qt::NonModal);
        connect(onizleme_, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* yazici) { Koru([this, yazici] { Ciz(yazici); }); });

        auto* kaydet =
            new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton), U(metin::kPdfKaydet), onizleme_);
        kaydet->setObjectName(QStringLiteral("PdfKaydet"));
        kaydet->setToolTip(U(metin::kPdfKaydetIpucu));
        connect(kaydet, &QAction::triggered, this, [this] { Koru([this] { PdfOlarakKaydet(); }); });
        auto* kapat =
            new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton), U(metin::kOnizlemeKapat), onizleme_);
        kapat->setObjectName(QStringLiteral("Kapat"));
        connect(kapat, &QAction::triggered, onizleme_, &QDialog::reject);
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

        // Large enough to read the page at once.
        if (const QScreen* ekran = sahip && sahip->screen() ? sahip->screen() : QGuiApplication::primaryScreen()) {
            const QRect alan = ekran->availableGeometry();
            onizleme_->resize(std::min(alan.width(), std::max(760, alan.width() * 3 / 5)),
                              alan.height() * 9 / 10);
        }
    }
    onizleme_->show();
    onizleme_->raise();
    onizleme_->activateWindow();
}

void TForm3::PdfOlarakKaydet()
{
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty())
        klasor = QDir::homePath();
    QString yol = QFileDialog::getSaveFileName(onizleme_, U(metin::kPdfKaydet),
                                               QDir(klasor).filePath(U(metin::kPdfDosyaAdi)),
                                               U(metin::kPdfSuzgeci));
    if (yol.isEmpty())
        return;
    if (QFileInfo(yol).suffix().isEmpty())
        yol += QStringLiteral(".pdf");
    if (!PdfYaz(yol))
        ileti::HataGoster(U(metin::kPdfYazilamadi) + QLatin1Char(' ') + QDir::toNativeSeparators(yol));
}
