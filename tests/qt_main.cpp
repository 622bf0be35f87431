// GoogleTest main for tests that need a QApplication. They run headless
// (QT_QPA_PLATFORM=offscreen is set by CTest and defaulted here), with a
// cache folder of their own.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever the programs keep in the user's cache folder (the catalogue's
    // verdicts on data sheets) goes to a folder of this run's own.
    QTemporaryDir onbellek;
    if (onbellek.isValid())
        qputenv("XDG_CACHE_HOME", QFile::encodeName(onbellek.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
