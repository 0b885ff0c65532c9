// Qt Quick tests of the data log browser, with fakes of the logic objects that
// the tests drive directly; any QML warning fails the run.
#include "qmlfakecontext.h"

#include <QtQuickTest>

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlFakeSetup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "datalogqml", QUICK_TEST_SOURCE_DIR "/datalog", &setup);
    return QmlFakeContext::exitCode(failures);
}
