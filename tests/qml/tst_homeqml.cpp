// Qt Quick tests of the home screen, the history file sets screen, the delete
// confirmation, the manual address popup and the About popup, with fakes of
// the logic objects that the tests drive directly.
#include "qmlfakecontext.h"

#include <QtQuickTest>

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlFakeSetup setup;
    // These documents' tests lie in a folder of their own beside other areas' ones.
    const int failures = quick_test_main_with_setup(argc, argv, "homeqml", QUICK_TEST_SOURCE_DIR "/home", &setup);
    return QmlFakeContext::exitCode(failures);
}
