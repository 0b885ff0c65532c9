// Qt Quick tests of the export dialog, its request and the progress popup, with fakes of
// the logic objects that the tests drive directly; any QML warning fails the run.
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
    const int failures = quick_test_main_with_setup(argc, argv, "exportqml", QUICK_TEST_SOURCE_DIR "/export", &setup);
    if (failures == 0 && QmlFakeContext::totalWarnings() > 0) {
        QTextStream(stderr) << "FAIL: " << QmlFakeContext::totalWarnings() << " QML warning(s), see above\n";
        return 1;
    }
    return failures;
}

#include "tst_exportqml.moc"
