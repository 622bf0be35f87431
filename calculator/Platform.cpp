/*
 * Converts the product table's backslash names to this system's separator and finds and starts the
 * catalogue program. KatalogBaslat tries the program folder first, falls back to the search path
 * when that file is missing or not executable, and reports false when neither finds it.
 */
#include "calculator/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace hesap {

namespace sistem {

QString YerelYol(const QString& ad)
{
#if defined(Q_OS_WIN)
    return ad;
#else
    QString yol = ad;
    // "imaj\x.jpg" becomes "imaj/x.jpg".
    yol.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return yol;
#endif
}

QString KatalogProgrami()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("katalog.exe");
#else
    return QStringLiteral("katalog");
#endif
}

bool KatalogBaslat(const QString& programKlasoru)
{
    QString yol = QDir(programKlasoru).filePath(KatalogProgrami());
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile() || !bilgi.isExecutable())
        yol = QStandardPaths::findExecutable(KatalogProgrami());
    if (yol.isEmpty())
        return false;
    return QProcess::startDetached(yol, {}, QDir::currentPath());
}

} // namespace sistem

} // namespace hesap
