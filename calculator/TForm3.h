#pragma once
// The report page: created hidden at start-up and alive until the program
// ends, never shown itself. YAZDIR hands it its values (RaporDegerleri) and
// opens its print preview; the page is painted by RaporuCiz for the preview,
// the printer and a PDF file alike.

#include "calculator/Rapor.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QWidget>

#include <memory>
#include <utility>

class QPrinter;

namespace hesap {

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* ebeveyn = nullptr);
    ~TForm3() override;

    // The values on the page; each YAZDIR hands over all of them.
    void setDegerler(RaporDegerleri degerler) { degerler_ = std::move(degerler); }
    const RaporDegerleri& degerler() const { return degerler_; }

    // Opens the print preview of the page as it stands, beside the window
    // `sahip`, and returns at once: the preview is a window of its own and
    // the calculator stays usable while it is open. When the preview of an
    // earlier call is still open, that same preview is redrawn with the new
    // values and brought to the front; there is never more than one.
    void OnizlemeAc(QWidget* sahip);
    // The preview window once opened (null before the first), and the printer
    // it prints on.
    QPrintPreviewDialog* onizleme() const { return onizleme_; }
    QPrinter* yazici() const { return yazici_.get(); }

    // Writes the page as a one-page PDF file through RaporuCiz, with the
    // report's own page set-up, whole or not at all (kayit::GuvenliDosya);
    // false, with the reason in neden, when the file cannot be written.
    bool PdfYaz(const QString& yol, QString* neden = nullptr) const;
    // The same page as a PDF document in memory (empty should it fail), as
    // it goes to a CUPS queue.
    QByteArray PdfVerisi() const;

    // Paints the page on a printer that the caller has set up (the preview's
    // and the print command's paint request).
    void Ciz(QPrinter* yazici) const;

private:
    // The preview's "PDF olarak kaydet…": asks for a file name and writes it.
    void PdfOlarakKaydet();
    // The preview's print button: the print dialog, then the printer or the
    // file; the preview stays open.
    void Yazdir();
    // PdfYaz, and a message when it fails.
    void PdfYazBildir(const QString& yol);

    RaporDegerleri degerler_;
    // The page set-up of the report.
    RaporSayfaDuzeni QuickRep1;
    std::unique_ptr<QPrinter> yazici_;
    QPointer<QPrintPreviewDialog> onizleme_;
};

} // namespace hesap
