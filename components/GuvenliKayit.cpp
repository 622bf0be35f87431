#include "components/GuvenliKayit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTimer>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace bilesen {

namespace kayit {

namespace {

// Writes go out in pieces of this size: the PDF writer sends many small ones.
constexpr qsizetype kTamponBoyu = qsizetype{64} * 1024;

// A link is followed to the end: the file it points to is the one replaced
// (a dangling link is replaced itself).
QString GercekHedef(const QString& hedef)
{
    const QFileInfo bilgi(hedef);
    if (bilgi.isSymLink()) {
        QString ic = bilgi.canonicalFilePath();
        if (!ic.isEmpty())
            return ic;
    }
    return hedef;
}

// Only a regular file is ever replaced: a device, a pipe or a folder at the
// target (or at the end of its link) is refused before anything is written.
constexpr const char* kDosyaDegil = "normal bir dosya değil";

} // namespace

GuvenliDosya::GuvenliDosya(const QString& hedef) : hedef_(GercekHedef(hedef)) {}

GuvenliDosya::~GuvenliDosya() { Vazgec(); }

void GuvenliDosya::Hata(int kod)
{
    if (!bozuk_)
        neden_ = qt_error_string(kod);
    bozuk_ = true;
}

qint64 GuvenliDosya::writeData(const char* veri, qint64 uzunluk)
{
    if (bozuk_ || tutamak_ < 0)
        return -1;
    tampon_.append(veri, qsizetype(uzunluk));
    if (tampon_.size() >= kTamponBoyu && !Bosalt())
        return -1;
    return uzunluk;
}

#if defined(Q_OS_UNIX)

bool GuvenliDosya::Ac()
{
    if (tutamak_ >= 0)
        return true;
    if (!HedefDegistirilebilir())
        return false;
    const QFileInfo hedef(hedef_);
    QByteArray sablon = QFile::encodeName(hedef.absolutePath() + QLatin1String("/.") + hedef.fileName()
                                          + QLatin1String(".XXXXXX"));
    const int fd = ::mkostemp(sablon.data(), O_CLOEXEC);
    if (fd < 0) {
        Hata(errno);
        return false;
    }
    // mkostemp makes the file for its owner only; a saved file gets the
    // rights of the one it replaces, else the usual ones.
    struct stat eski {};
    mode_t hak = 0;
    if (::stat(QFile::encodeName(hedef_).constData(), &eski) == 0 && S_ISREG(eski.st_mode)) {
        hak = eski.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        hak = 0666 & ~maske;
    }
    ::fchmod(fd, hak);
    tutamak_ = fd;
    gecici_ = QFile::decodeName(sablon);
    bozuk_ = false;
    neden_.clear();
    return QIODevice::open(QIODevice::WriteOnly);
}

bool GuvenliDosya::HedefDegistirilebilir()
{
    struct stat bilgi {};
    if (::lstat(QFile::encodeName(hedef_).constData(), &bilgi) != 0)
        return true; // nothing there yet
    if (S_ISREG(bilgi.st_mode))
        return true;
    if (!bozuk_)
        neden_ = QString::fromUtf8(kDosyaDegil);
    bozuk_ = true;
    return false;
}

bool GuvenliDosya::Bosalt()
{
    const char* p = tampon_.constData();
    qsizetype kalan = tampon_.size();
    while (kalan > 0) {
        const ssize_t n = ::write(int(tutamak_), p, size_t(kalan));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Hata(n < 0 ? errno : ENOSPC);
            tampon_.clear();
            return false;
        }
        p += n;
        kalan -= n;
    }
    tampon_.clear();
    return true;
}

void GuvenliDosya::Kapat()
{
    if (tutamak_ >= 0) {
        if (::close(int(tutamak_)) != 0)
            Hata(errno);
        tutamak_ = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool GuvenliDosya::Bitir()
{
    if (tutamak_ < 0) {
        if (!bozuk_)
            Hata(EBADF);
        Vazgec();
        return false;
    }
    if (!bozuk_)
        Bosalt();
    if (!bozuk_ && ::fsync(int(tutamak_)) != 0)
        Hata(errno);
    Kapat();
    // Looked at again: something else may have been put in its place.
    if (!bozuk_)
        HedefDegistirilebilir();
    if (!bozuk_
        && ::rename(QFile::encodeName(gecici_).constData(), QFile::encodeName(hedef_).constData()) != 0)
        Hata(errno);
    if (bozuk_) {
        Vazgec();
        return false;
    }
    gecici_.clear();
    // The rename itself reaches the disk with its folder.
    const int klasor = ::open(QFile::encodeName(QFileInfo(hedef_).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (klasor >= 0) {
        ::fsync(klasor);
        ::close(klasor);
    }
    return true;
}

void GuvenliDosya::Vazgec()
{
    const bool bozukti = bozuk_;
    const QString neden = neden_;
    Kapat();
    bozuk_ = bozukti;
    neden_ = neden;
    tampon_.clear();
    if (!gecici_.isEmpty()) {
        ::unlink(QFile::encodeName(gecici_).constData());
        gecici_.clear();
    }
}

#else

// Elsewhere Qt's own safe save does the temporary file and the rename; the
// writes go to it unbuffered, so that each failure is seen where it happens.
namespace {
QSaveFile* Kayit(qintptr t) { return reinterpret_cast<QSaveFile*>(t); }
} // namespace

bool GuvenliDosya::Ac()
{
    if (tutamak_ >= 0)
        return true;
    if (!HedefDegistirilebilir())
        return false;
    auto* dosya = new QSaveFile(hedef_);
    if (!dosya->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        neden_ = dosya->errorString();
        bozuk_ = true;
        delete dosya;
        return false;
    }
    tutamak_ = reinterpret_cast<qintptr>(dosya);
    return QIODevice::open(QIODevice::WriteOnly);
}

bool GuvenliDosya::HedefDegistirilebilir()
{
    const QFileInfo bilgi(hedef_);
    if (!bilgi.exists() || bilgi.isFile())
        return true;
    if (!bozuk_)
        neden_ = QString::fromUtf8(kDosyaDegil);
    bozuk_ = true;
    return false;
}

bool GuvenliDosya::Bosalt()
{
    QSaveFile* dosya = Kayit(tutamak_);
    if (dosya->write(tampon_) != tampon_.size()) {
        if (!bozuk_)
            neden_ = dosya->errorString();
        bozuk_ = true;
    }
    tampon_.clear();
    return !bozuk_;
}

void GuvenliDosya::Kapat()
{
    if (tutamak_ >= 0) {
        QSaveFile* dosya = Kayit(tutamak_);
        dosya->cancelWriting();
        delete dosya;
        tutamak_ = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool GuvenliDosya::Bitir()
{
    if (tutamak_ < 0) {
        bozuk_ = true;
        return false;
    }
    QSaveFile* dosya = Kayit(tutamak_);
    if (!bozuk_)
        Bosalt();
    if (!bozuk_ && !dosya->commit()) {
        neden_ = dosya->errorString();
        bozuk_ = true;
    }
    if (bozuk_) {
        Vazgec();
        return false;
    }
    delete dosya;
    tutamak_ = -1;
    QIODevice::close();
    return true;
}

void GuvenliDosya::Vazgec()
{
    const bool bozukti = bozuk_;
    const QString neden = neden_;
    Kapat();
    bozuk_ = bozukti;
    neden_ = neden;
    tampon_.clear();
}

#endif

bool PdfKaydet(const QString& hedef, const QPageLayout& sayfa, int dpi, const QString& baslik,
               const std::function<bool(QPainter&, QPagedPaintDevice&)>& ciz, QString* neden,
               const QByteArray& xmp)
{
    GuvenliDosya dosya(hedef);
    bool tamam = dosya.Ac();
    if (tamam) {
        QPdfWriter pdf(&dosya);
        pdf.setPageLayout(sayfa);
        pdf.setResolution(dpi);
        pdf.setTitle(baslik);
        pdf.setCreator(QGuiApplication::applicationDisplayName());
        if (!xmp.isEmpty())
            pdf.setDocumentXmpMetadata(xmp);
        QPainter boya;
        tamam = boya.begin(&pdf) && ciz(boya, pdf);
        if (boya.isActive())
            tamam = boya.end() && tamam;
        tamam = tamam && dosya.Bitir();
    }
    if (!tamam) {
        dosya.Vazgec();
        if (neden)
            *neden = dosya.neden();
    }
    return tamam;
}

Kuyruk YaziciDurumu(const QPrinter& yazici)
{
    if (yazici.outputFormat() != QPrinter::NativeFormat)
        return Kuyruk::Hazir;
    const QPrinterInfo bilgi = QPrinterInfo::printerInfo(yazici.printerName());
    if (bilgi.isNull())
        return Kuyruk::Yok;
    // The queue says "error" for a stopped printer.
    if (bilgi.state() == QPrinter::Error || bilgi.state() == QPrinter::Aborted)
        return Kuyruk::Durmus;
    return Kuyruk::Hazir;
}

QString OnerilenYol(const QString& ad)
{
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
        klasor = QDir::homePath();
    return QDir(klasor).filePath(ad);
}

namespace {

// Watches for the printer's properties dialog (made anew on each opening)
// and takes out what the page does not honour.
class SayfaAyariBekcisi : public QObject {
public:
    explicit SayfaAyariBekcisi(QPrintDialog& pencere) : QObject(&pencere) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(nesne);
            // Once shown: the dialog sets its own widgets up as it shows.
            // Qt's properties dialog is not a child of the print dialog; it
            // only opens from it, while the watcher lives.
            if (dialog && dialog->inherits("QPrintPropertiesDialog"))
                QTimer::singleShot(0, dialog, [dialog] { Duzelt(*dialog); });
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    static void Duzelt(QDialog& ozellikler)
    {
        // The orientation buttons and the margin boxes, with their groups
        // and labels.
        for (const char* ad : {"portrait", "landscape", "reversePortrait", "reverseLandscape", "topMargin",
                               "bottomMargin", "leftMargin", "rightMargin"}) {
            QWidget* w = ozellikler.findChild<QWidget*>(QLatin1String(ad));
            if (w == nullptr)
                continue;
            w->hide();
            while (w && !qobject_cast<QGroupBox*>(w) && w != &ozellikler)
                w = w->parentWidget();
            if (auto* grup = qobject_cast<QGroupBox*>(w))
                grup->hide();
        }
        for (const char* ad : {"pageSizeCombo", "pageWidth", "pageHeight", "unitCombo"})
            if (auto* w = ozellikler.findChild<QWidget*>(QLatin1String(ad)))
                w->setEnabled(false);
    }
};

} // namespace

void SayfaAyarlariniGizle(QPrintDialog& pencere) { new SayfaAyariBekcisi(pencere); }

void DosyaAdiOner(QPrintDialog& pencere, const QString& yol)
{
    QTimer::singleShot(0, &pencere, [&pencere, yol] {
        if (auto* alan = pencere.findChild<QLineEdit*>(QStringLiteral("filename")))
            alan->setText(QDir::toNativeSeparators(yol));
    });
}

} // namespace kayit

} // namespace bilesen
