// Qt Quick tests of the interface shell: main window, popup layer, language
// screens, popups and scrollbar, with fakes of the context objects.
#include "fakeappsetup.h"
#include "qmlfakecontext.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QmlFakeContext::prepareApplication(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        (new QmlFakeContext(engine))->publish();
        engine->rootContext()->setContextProperty(QStringLiteral("appSetup"), new FakeAppSetup(engine));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    // The shell's test documents lie in a folder of their own beside other areas' ones.
    const int failures = quick_test_main_with_setup(argc, argv, "shellqml", QUICK_TEST_SOURCE_DIR "/shell", &setup);
    return QmlFakeContext::exitCode(failures);
}

#include "tst_shellqml.moc"
