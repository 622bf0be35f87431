#pragma once
// Saving a file for the user whole or not at all, and handing a page to a
// printer's queue only when the queue can take it. Both programs save and
// print through here.
//
// A saved file goes through Qt's QSaveFile: written beside the target, and
// only when every write, the flush to the disk and the close succeeded put in
// its place. Anything else (a full disk, a file-size limit, a folder that
// cannot be written) leaves the target as it was and nothing beside it, and
// the reason is kept for the message. What QSaveFile does not do is done
// here: the target is replaced only where a plain write into it would have
// worked, and the folder is synced after the rename.
//
// The rule for what stands at the target, the same for every file either
// program writes:
//   - nothing: a new file;
//   - a regular file that the user may write into (the effective rights, as
//     for opening it to write: a read-only file, another user's file or one
//     on a read-only mount is refused; root may write any of them and so may
//     replace them, keeping their owner);
//   - a link: followed to the end and the file there replaced (the link
//     stays) under the same rule; a link to nothing, to a link loop, a
//     folder, a pipe or a device is refused;
//   - anything else (a folder, a pipe, a device) is refused.
// What is refused is left exactly as it was.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrintDialog;
class QPrinter;
class QSaveFile;

namespace bilesen {

namespace kayit {

class GuvenliDosya : public QIODevice {
public:
    explicit GuvenliDosya(const QString& hedef);
    ~GuvenliDosya() override; // an unfinished file is dropped

    // Checks the target against the rule above and opens the file that will
    // replace it for writing.
    bool Ac();
    // Writes out what is buffered, flushes to the disk, closes and puts the
    // file in the target's place. False when any step (or any write before)
    // failed; the target is then untouched and nothing is left beside it.
    bool Bitir();
    // Drops what was written without touching the target.
    void Vazgec();

    // Why the save failed, in the system's words (or ours where the system
    // has none); empty while all went well.
    QString neden() const { return neden_; }
    QString hedef() const { return hedef_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* veri, qint64 uzunluk) override;

private:
    void Hata(const QString& neden);
    QString hedef_;
    QString neden_;
    std::unique_ptr<QSaveFile> dosya_;
    bool bozuk_ = false;
};

// Whether the target may be replaced under the rule above; if not, why.
bool HedefUygun(const QString& hedef, QString* neden = nullptr);

// Saves veri whole at hedef through GuvenliDosya.
bool VeriKaydet(const QString& hedef, QByteArrayView veri, QString* neden = nullptr);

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
// After the print dialog (made ready with DosyaAdiOner or
// SayfaAyarlariniGizle) was accepted: whether
// the file it prints into may be written. Qt's dialog asks about an existing
// file under the name as typed, taken from the working folder, but writes a
// relative name into the home folder; a file there that the dialog did not
// ask about is asked about here. True when nothing is replaced unasked.
bool DosyaninYerineYazilsin(QPrintDialog& pencere);

} // namespace kayit

} // namespace bilesen
