// GoogleTest main for the tests that need a real X display with a window
// manager (scripts/pencere-yoneticisi-testi.sh starts Xvfb and openbox and
// sets ORVA_PENCERE_YONETICISI). Without it they run offscreen and skip, so
// that the ordinary test run can list and pass them.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("ORVA_PENCERE_YONETICISI"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
