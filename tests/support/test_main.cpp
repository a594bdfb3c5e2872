// One QApplication for every test executable, on the offscreen platform, with the charts.

#include <QApplication>
#include <gtest/gtest.h>

#include "charts/charts.h"
#include "link/stopping.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The charts linked in: a test program has no module beside it.
    kt::useBuiltInCharts(&kt::builtInCharts());
    // A stop point where the unit is still owed something fails the test that reached it.
    kt::setMisplacedStopHandler([](const std::string& what) { ADD_FAILURE() << what; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
