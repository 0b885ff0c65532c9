// Qt Quick tests of the home screen, the history file sets screen, the delete
// confirmation, the manual address popup and the About popup, with fakes of
// the logic objects that the tests drive directly.
#include "qmlfakecontext.h"

#include <QQmlEngine>
#include <QTextStream>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QmlFakeContext::prepareApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine) { (new QmlFakeContext(engine))->publish(); }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    // These documents' tests lie in a folder of their own beside other areas' ones.
    const int failures = quick_test_main_with_setup(argc, argv, "homeqml", QUICK_TEST_SOURCE_DIR "/home", &setup);
    if (failures == 0 && QmlFakeContext::totalWarnings() > 0) {
        QTextStream(stderr) << "FAIL: " << QmlFakeContext::totalWarnings() << " QML warning(s), see above\n";
        return 1;
    }
    return failures;
}

#include "tst_homeqml.moc"
