// Qt Quick tests of the export dialog, its request and the progress popup, with fakes of
// the logic objects that the tests drive directly; any QML warning fails the run.
#include "qmlfakecontext.h"

#include <QtQuickTest>

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlFakeSetup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "exportqml", QUICK_TEST_SOURCE_DIR "/export", &setup);
    return QmlFakeContext::exitCode(failures);
}
