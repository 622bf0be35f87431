#include "components/Kayit.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bilesen {

namespace kayit {

namespace {

// Reasons the system has no words for.
constexpr const char* kDosyaDegil = "normal bir dosya değil";
constexpr const char* kBagBos = "bağlantının gösterdiği dosya yok";
constexpr const char* kAdCokUzun = "dosya adı çok uzun, daha kısa bir ad seçin";

// QSaveFile replaces a file through a name of its own beside it: the
// target's name and seven characters more (".XXXXXX"). A name that leaves no
// room for them can be written new but not replaced.
constexpr qsizetype kGeciciEki = 7;

bool Reddet(QString* neden, const QString& sebep)
{
    if (neden)
        *neden = sebep;
    return false;
}

// The longest name the target's folder takes.
qsizetype EnUzunAd(const QString& klasor)
{
#if defined(Q_OS_UNIX)
    const long n = ::pathconf(QFile::encodeName(klasor).constData(), _PC_NAME_MAX);
    if (n > 0)
        return qsizetype(n);
#else
    Q_UNUSED(klasor);
#endif
    return 255;
}

// Whether the name at the end of the target's links is too long for the file
// beside it that would replace it.
bool AdCokUzun(const QString& hedef)
{
    const QFileInfo bilgi(hedef);
    const QFileInfo son(bilgi.exists() ? bilgi.canonicalFilePath() : bilgi.absoluteFilePath());
    return QFile::encodeName(son.fileName()).size() + kGeciciEki > EnUzunAd(son.absolutePath());
}

QString SaveFileNedeni(const QSaveFile& dosya, const QString& hedef)
{
    // Where the name beside the target did not fit, Qt says so only on
    // opening; replacing a file that appeared meanwhile it reports as an
    // unknown error.
    QString sebep = dosya.errorString();
    if (sebep == qt_error_string(ENAMETOOLONG) || (QFileInfo::exists(hedef) && AdCokUzun(hedef)))
        return QString::fromUtf8(kAdCokUzun);
    return sebep;
}

} // namespace

#if defined(Q_OS_UNIX)

bool HedefUygun(const QString& hedef, QString* neden)
{
    const QByteArray ad = QFile::encodeName(hedef);
    struct stat bilgi {};
    if (::lstat(ad.constData(), &bilgi) != 0) {
        if (errno == ENOENT)
            return true; // a new file; whether its folder takes it is QSaveFile's to find
        return Reddet(neden, errno == ENAMETOOLONG ? QString::fromUtf8(kAdCokUzun) : qt_error_string(errno));
    }
    if (S_ISLNK(bilgi.st_mode) && ::stat(ad.constData(), &bilgi) != 0) {
        // Written through, a link to nothing would make a file wherever it
        // points; a loop is said as the system says it.
        return Reddet(neden, errno == ENOENT ? QString::fromUtf8(kBagBos) : qt_error_string(errno));
    }
    if (!S_ISREG(bilgi.st_mode))
        return Reddet(neden, QString::fromUtf8(kDosyaDegil));
    // The rights a plain write would be judged by: the effective ones, with
    // the kernel's own rules (mode, owner, groups, ACLs, a read-only mount).
    if (::faccessat(AT_FDCWD, ad.constData(), W_OK, AT_EACCESS) != 0)
        return Reddet(neden, qt_error_string(errno));
    return true;
}

namespace {

// The new file gets the old one's rights (QSaveFile's copy of them adds the
// user's own: root's copy of a read-only file would become writable) and,
// where root replaces it, its owner, as writing into it would have kept them.
void SahibiniKoru(const QString& hedef, QSaveFile& dosya)
{
    struct stat eski {};
    struct stat yeni {};
    if (::stat(QFile::encodeName(hedef).constData(), &eski) != 0 || ::fstat(dosya.handle(), &yeni) != 0)
        return;
    if (eski.st_uid != yeni.st_uid || eski.st_gid != yeni.st_gid)
        (void)::fchown(dosya.handle(), eski.st_uid, eski.st_gid);
    (void)::fchmod(dosya.handle(), eski.st_mode & 0777);
}

// The new file's bytes on the disk before it takes the target's place.
bool DiskeIndir(QSaveFile& dosya)
{
    int sonuc = 0;
    do {
        sonuc = ::fsync(dosya.handle());
    } while (sonuc != 0 && errno == EINTR);
    return sonuc == 0 || errno == EINVAL; // a file that cannot be synced at all
}

// The rename reaches the disk with its folder.
void KlasoruEsitle(const QString& hedef)
{
    const QString klasor = QFileInfo(QFileInfo(hedef).canonicalFilePath()).absolutePath();
    const int fd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

#else

bool HedefUygun(const QString& hedef, QString* neden)
{
    const QFileInfo bilgi(hedef);
    if (bilgi.isSymLink() && !bilgi.exists())
        return Reddet(neden, QString::fromUtf8(kBagBos));
    if (!bilgi.exists())
        return true;
    if (!bilgi.isFile())
        return Reddet(neden, QString::fromUtf8(kDosyaDegil));
    if (!bilgi.isWritable())
        return Reddet(neden, qt_error_string(EACCES));
    return true;
}

namespace {
void SahibiniKoru(const QString&, QSaveFile&) {}
void KlasoruEsitle(const QString&) {}        // no call there syncs a folder's names
bool DiskeIndir(QSaveFile&) { return true; } // commit() flushes the handle there
} // namespace

#endif

GuvenliDosya::GuvenliDosya(const QString& hedef) : hedef_(hedef) {}

GuvenliDosya::~GuvenliDosya() { Vazgec(); }

void GuvenliDosya::Hata(const QString& neden)
{
    if (!bozuk_)
        neden_ = neden;
    bozuk_ = true;
}

qint64 GuvenliDosya::writeData(const char* veri, qint64 uzunluk)
{
    if (bozuk_ || !dosya_)
        return -1;
    // A write cut short (a file-size limit, a full disk) says why only when
    // the rest is tried.
    for (qint64 yazilan = 0; yazilan < uzunluk;) {
        const qint64 n = dosya_->write(veri + yazilan, uzunluk - yazilan);
        if (n <= 0) {
            Hata(dosya_->error() != QFileDevice::NoError ? dosya_->errorString() : qt_error_string(EIO));
            return -1;
        }
        yazilan += n;
    }
    return uzunluk;
}

bool GuvenliDosya::Ac()
{
    if (dosya_)
        return true;
    bozuk_ = false;
    neden_.clear();
    QString sebep;
    if (!HedefUygun(hedef_, &sebep)) {
        Hata(sebep);
        return false;
    }
    // Found before a byte is written: the file that cannot replace this one.
    if (QFileInfo::exists(hedef_) && AdCokUzun(hedef_)) {
        Hata(QString::fromUtf8(kAdCokUzun));
        return false;
    }
    dosya_ = std::make_unique<QSaveFile>(hedef_);
    // Unbuffered: Qt 6.4's commit() does not look at an error of the last
    // flush and would put a file cut short in the target's place; every byte
    // goes to the disk in write(), where a failure is seen.
    if (!dosya_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Hata(SaveFileNedeni(*dosya_, hedef_));
        dosya_.reset();
        return false;
    }
    SahibiniKoru(hedef_, *dosya_);
    // QSaveFile buffers; this device passes every write straight on.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool GuvenliDosya::Bitir()
{
    if (!dosya_) {
        Hata(qt_error_string(EBADF));
        Vazgec();
        return false;
    }
    // Looked at again: something else may have been put in its place.
    QString sebep;
    if (!bozuk_ && !HedefUygun(hedef_, &sebep))
        Hata(sebep);
    if (bozuk_) {
        Vazgec();
        return false;
    }
    // Qt's commit() syncs but keeps the file when that fails; a delayed
    // write that the disk could not take is found here instead.
    if (!DiskeIndir(*dosya_)) {
        Hata(qt_error_string(errno));
        Vazgec();
        return false;
    }
    const bool tamam = dosya_->commit();
    if (!tamam)
        Hata(SaveFileNedeni(*dosya_, hedef_));
    dosya_.reset();
    QIODevice::close();
    if (tamam)
        KlasoruEsitle(hedef_);
    return tamam;
}

void GuvenliDosya::Vazgec()
{
    if (dosya_) {
        dosya_->cancelWriting();
        dosya_.reset();
    }
    if (isOpen())
        QIODevice::close();
}

bool VeriKaydet(const QString& hedef, QByteArrayView veri, QString* neden)
{
    GuvenliDosya dosya(hedef);
    const bool tamam = dosya.Ac() && dosya.write(veri.data(), veri.size()) == veri.size() && dosya.Bitir();
    if (!tamam && neden)
        *neden = dosya.neden();
    return tamam;
}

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

// Notes whether the print dialog asked a yes-or-no question (whether to
// replace an existing file) while it ran.
class SoruBekcisi : public QObject {
public:
    static constexpr const char* kAd = "orvaSoruBekcisi";
    explicit SoruBekcisi(QPrintDialog& pencere) : QObject(&pencere)
    {
        setObjectName(QLatin1String(kAd));
        qApp->installEventFilter(this);
    }
    static SoruBekcisi* Bul(QPrintDialog& pencere)
    {
        return static_cast<SoruBekcisi*>(
            pencere.findChild<QObject*>(QLatin1String(kAd), Qt::FindDirectChildrenOnly));
    }
    static void Kur(QPrintDialog& pencere)
    {
        if (Bul(pencere) == nullptr)
            new SoruBekcisi(pencere);
    }
    bool soruldu() const { return soruldu_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::Show)
            if (auto* kutu = qobject_cast<QMessageBox*>(nesne); kutu && kutu->button(QMessageBox::Yes))
                soruldu_ = true;
        return QObject::eventFilter(nesne, olay);
    }

private:
    bool soruldu_ = false;
};

} // namespace

void SayfaAyarlariniGizle(QPrintDialog& pencere)
{
    new SayfaAyariBekcisi(pencere);
    SoruBekcisi::Kur(pencere);
}

bool DosyaninYerineYazilsin(QPrintDialog& pencere)
{
    const QPrinter* yazici = pencere.printer();
    if (yazici == nullptr || yazici->outputFormat() != QPrinter::PdfFormat)
        return true;
    const QString yol = yazici->outputFileName();
    if (yol.isEmpty() || !QFileInfo::exists(yol))
        return true;
    const SoruBekcisi* bekci = SoruBekcisi::Bul(pencere);
    if (bekci && bekci->soruldu())
        return true;
    // The question the file dialog asks, in Qt's own (translated) words.
    const QString soru =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QDir::toNativeSeparators(yol));
    return QMessageBox::warning(pencere.parentWidget(), pencere.windowTitle(), soru,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void DosyaAdiOner(QPrintDialog& pencere, const QString& yol)
{
    SoruBekcisi::Kur(pencere);
    QTimer::singleShot(0, &pencere, [&pencere, yol] {
        if (auto* alan = pencere.findChild<QLineEdit*>(QStringLiteral("filename")))
            alan->setText(QDir::toNativeSeparators(yol));
    });
}

} // namespace kayit

} // namespace bilesen
