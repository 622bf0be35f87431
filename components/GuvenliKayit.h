#pragma once
// Saving a file for the user whole or not at all, and handing a page to a
// printer's queue only when the queue can take it. Both programs save and
// print through here.
//
// A saved file is written to a temporary file beside the target; only when
// every write, the flush to the disk and the close succeeded is it renamed
// over the target. Anything else (a full disk, a size limit, a folder that
// cannot be written) removes the temporary file and leaves the target as it
// was, and the reason is kept for the message. Only a regular file is ever
// replaced: a device, a pipe or a folder at the target, or at the end of a
// link, is refused and left alone.

#include <QIODevice>
#include <QString>

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrintDialog;
class QPrinter;

namespace bilesen {

namespace kayit {

class GuvenliDosya : public QIODevice {
public:
    explicit GuvenliDosya(const QString& hedef);
    ~GuvenliDosya() override; // an unfinished file is removed

    // Creates the temporary file beside the target and opens it for writing.
    bool Ac();
    // Writes out what is buffered, flushes to the disk, closes and renames
    // over the target. False when any step (or any write before) failed; the
    // temporary file is then gone and the target untouched.
    bool Bitir();
    // Removes the temporary file without touching the target.
    void Vazgec();

    // Why the save failed, in the system's words; empty while all went well.
    QString neden() const { return neden_; }
    QString hedef() const { return hedef_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* veri, qint64 uzunluk) override;

private:
    // Whether what stands at the target may be replaced: nothing, or a
    // regular file; else the save fails with the reason.
    bool HedefDegistirilebilir();
    bool Bosalt();
    void Hata(int kod);
    void Kapat();

    QString hedef_;
    QString gecici_;
    QString neden_;
    QByteArray tampon_;
    qintptr tutamak_ = -1;
    bool bozuk_ = false;
};

// Writes a PDF file of pages that `ciz` paints (on a painter begun on a PDF
// device with the given page layout and resolution; newPage between pages),
// through GuvenliDosya. False, with the reason in `neden`, when the file
// could not be written whole or `ciz` gave up. `xmp`, when given, is the
// document's XMP metadata packet (author, subject and the like, which the
// PDF writer has no setters for).
bool PdfKaydet(const QString& hedef, const QPageLayout& sayfa, int dpi, const QString& baslik,
               const std::function<bool(QPainter&, QPagedPaintDevice&)>& ciz, QString* neden,
               const QByteArray& xmp = {});

// Whether the queue the printer is set to can take a job now. Qt hands the
// job to the queue without telling whether it was taken, so the queue is
// looked at before the page goes. A printer that prints into a file is
// always ready.
enum class Kuyruk {
    Hazir,
    Yok,    // no such printer (any more)
    Durmus, // the queue is stopped: the job would wait there unseen
};
Kuyruk YaziciDurumu(const QPrinter& yazici);

// Where a saved or printed-to-file report goes: the user's documents folder
// where it exists, else the home folder; `ad` is the file's name in it.
QString OnerilenYol(const QString& ad);

// For a page whose size, orientation and margins are fixed: the print
// dialog's printer properties stop offering them (the printer's own options
// stay).
void SayfaAyarlariniGizle(QPrintDialog& pencere);
// The file name the print dialog proposes for printing into a file, set once
// the dialog has shown (it fills the field itself as it shows).
void DosyaAdiOner(QPrintDialog& pencere, const QString& yol);

} // namespace kayit

} // namespace bilesen
