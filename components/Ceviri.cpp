#include "Ceviri.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace ceviri {

namespace {
QPointer<QTranslator> yuklu;
}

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
            return true;
        }
    }
    delete ceviri;
    return false;
}

void QtCevirileriniKaldir()
{
    if (!yuklu)
        return;
    QCoreApplication::removeTranslator(yuklu);
    delete yuklu.data();
}

} // namespace ceviri
