#pragma once
// What the window tests share: a click in the middle of a control, the name
// of the control with the focus, a control's interface for screen readers, a
// control found by its object name, a control's place in its window, a guard
// that moves the working folder for a test and brings the old one back however
// the test ends; a file read and written, a program run to its end, a modal
// dialog waited for, and a pixel's brightness.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace testdestegi {

inline void Tikla(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline QString Odak()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

inline QAccessibleInterface* Erisim(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The child of `ebeveyn` of type T named `ad`, as a screen reader or a user's
// tool finds a control. A test that asks for one the window does not have
// stops there, naming it, instead of failing further on a null pointer.
template <typename T = QWidget> T* Cocuk(const QObject* ebeveyn, const QString& ad)
{
    T* c = ebeveyn ? ebeveyn->findChild<T*>(ad) : nullptr;
    if (!c) {
        throw std::logic_error("no " + std::string(std::remove_pointer_t<T>::staticMetaObject.className())
                               + " named '" + ad.toStdString() + "' in "
                               + (ebeveyn ? ebeveyn->objectName().toStdString() : std::string("nothing")));
    }
    return c;
}

template <typename T = QWidget> T* Cocuk(const QObject* ebeveyn, const char* ad)
{
    return Cocuk<T>(ebeveyn, QString::fromLatin1(ad));
}

// The programs resolve their files against the working folder; a test that
// moves it must not leave the next test in its folder.
class CalismaKlasoru {
public:
    // Only remembers the folder, for a test that moves about itself.
    CalismaKlasoru() : eski_(QDir::currentPath()), tamam_(true) {}
    explicit CalismaKlasoru(const QString& klasor)
        : eski_(QDir::currentPath()), tamam_(QDir::setCurrent(klasor))
    {
    }
    ~CalismaKlasoru() { QDir::setCurrent(eski_); }
    CalismaKlasoru(const CalismaKlasoru&) = delete;
    CalismaKlasoru& operator=(const CalismaKlasoru&) = delete;

    // Whether the folder could be entered.
    bool tamam() const { return tamam_; }

private:
    QString eski_;
    bool tamam_;
};

// Where a control stands in its window.
inline QRect Yer(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// A file's bytes; empty when it cannot be read.
inline QByteArray Oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a shared library whose file name starts with `ad` (e.g. "libcups.")
// is mapped into this process now.
inline bool KitaplikYuklu(const char* ad)
{
    const QByteArray haritalar = Oku(QStringLiteral("/proc/self/maps"));
    return haritalar.contains(QByteArray("/") + ad);
}

// yazici set to print the range (ilk to son, 1-based, for PageRange) into
// the PDF file cikti, as the print dialog's "print to file" leaves it.
inline void DosyayaBaskiAyarla(QPrinter& yazici, const QString& cikti, QPrinter::PrintRange aralik,
                               int ilk = 0, int son = 0)
{
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(cikti);
    yazici.setPrintRange(aralik);
    if (aralik == QPrinter::PageRange)
        yazici.setFromTo(ilk, son);
}

// Skips the test where the printing libraries are linked into the tests (the
// sanitizer build, tests/CMakeLists.txt): there they are there from the start.
#if defined(ORVA_BASKI_KITAPLIKLARI_BAGLI)
#define ORVA_BASKI_KITAPLIKLARI_BAGLIYSA_ATLA()                                                              \
    GTEST_SKIP() << "the printing libraries are linked into the sanitizer build's tests"
#else
#define ORVA_BASKI_KITAPLIKLARI_BAGLIYSA_ATLA() (void)0
#endif

// Writes `icerik` as `ad` in `dizin` and returns its path; a file that could
// not be written fails the test.
inline QString Yaz(const QTemporaryDir& dizin, const QString& ad, const QByteArray& icerik)
{
    const QString yol = dizin.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
        ADD_FAILURE() << "could not write " << yol.toStdString();
    return yol;
}

// Runs a program to its end (a minute at most) and returns what it wrote on
// its standard output, or nothing when it did not end with 0; `kod` gets its
// exit code, -1 when it did not end normally.
inline QString Calistir(const QString& program, const QStringList& argumanlar, int* kod = nullptr)
{
    QProcess p;
    p.start(program, argumanlar);
    const bool bitti = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit;
    if (kod)
        *kod = bitti ? p.exitCode() : -1;
    if (!bitti || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs `is` once a modal dialog of type T is open; gives up after `ms`, or
// when `bekci` goes.
template <typename T> void ModalGelince(QObject* bekci, std::function<void(T*)> is, int ms = 5000)
{
    auto* sayac = new QTimer(bekci);
    auto kalan = std::make_shared<int>(ms / 20);
    QObject::connect(sayac, &QTimer::timeout, sayac, [sayac, is, kalan] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            sayac->stop();
            sayac->deleteLater();
            is(d);
        } else if (--*kalan == 0) {
            sayac->stop();
            sayac->deleteLater();
        }
    });
    sayac->start(20);
}

// A pixel's brightness, 0 (black) to 255 (white).
inline int Parlaklik(QRgb c) { return qGray(c); }

} // namespace testdestegi
