#include "components/Ceviri.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstring>
#include <utility>

namespace bilesen {

namespace ceviri {

namespace {

// Qt 6 moved some texts to classes of their own; a translation made for the
// older names still has them under the old one. The file dialog's type column
// ("Folder", "%1 File") is the one a user meets.
class EskiBaglamlar : public QTranslator {
public:
    EskiBaglamlar(const QTranslator* asil, QObject* ebeveyn) : QTranslator(ebeveyn), asil_(asil) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* baglam, const char* kaynak, const char* ayrim, int n) const override
    {
        if (!asil_ || !baglam)
            return {};
        static constexpr std::pair<const char*, const char*> kEskiAdlar[] = {
            {"QAbstractFileIconProvider", "QFileDialog"},
        };
        for (const auto& [yeni, eski] : kEskiAdlar)
            if (std::strcmp(baglam, yeni) == 0)
                return asil_->translate(eski, kaynak, ayrim, n);
        return {};
    }

private:
    QPointer<const QTranslator> asil_;
};

QPointer<QTranslator> yuklu;
QPointer<QTranslator> eskiler;

} // namespace

bool QtCevirileriniYukle(const QLocale& yerel)
{
    QtCevirileriniKaldir();
    auto* ceviri = new QTranslator(QCoreApplication::instance());
    const QStringList klasorler = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& klasor : klasorler) {
        if (ceviri->load(yerel, QStringLiteral("qtbase"), QStringLiteral("_"), klasor)) {
            QCoreApplication::installTranslator(ceviri);
            yuklu = ceviri;
            // Installed last, asked first: it answers only for the old names.
            eskiler = new EskiBaglamlar(ceviri, QCoreApplication::instance());
            QCoreApplication::installTranslator(eskiler);
            return true;
        }
    }
    delete ceviri;
    return false;
}

void QtCevirileriniKaldir()
{
    if (eskiler) {
        QCoreApplication::removeTranslator(eskiler);
        delete eskiler.data();
    }
    if (!yuklu)
        return;
    QCoreApplication::removeTranslator(yuklu);
    delete yuklu.data();
}

} // namespace ceviri

} // namespace bilesen
