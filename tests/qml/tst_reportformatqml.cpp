// Qt Quick tests of the report page layout document and of the display value
// formatters, each case in a fresh host context (tests/support/reportformathost.h).
// Any warning of the run fails it.
#include "reportformathost.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>
#include <QtQuickTest>

namespace {

QStringList warningsOfTheRun;
int warningCount = 0;

// Records every warning and prints it; debug and info messages are only printed.
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warningsOfTheRun.append(message);
        ++warningCount;
    }
    QTextStream(stderr) << (type == QtDebugMsg || type == QtInfoMsg ? "DEBUG: " : "WARNING: ") << message << '\n';
}

} // namespace

class WarningLog : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The test log puts a handler of its own in place when the first test case
    // starts; each test case puts the recorder back on top in initTestCase.
    Q_INVOKABLE void watch() { qInstallMessageHandler(recordWarnings); }

    Q_INVOKABLE QStringList take()
    {
        const QStringList warnings = warningsOfTheRun;
        warningsOfTheRun.clear();
        return warnings;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qInstallMessageHandler(recordWarnings);
        ReportFormatHost::prepareApplication();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("reportHosts"),
                                    new ReportFormatHost(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/reportformat")));
        context->setContextProperty(QStringLiteral("qmlWarnings"), new WarningLog(engine));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "reportformatqml", QUICK_TEST_SOURCE_DIR "/reportformat", &setup);
    if (failures == 0 && warningCount > 0) {
        QTextStream(stderr) << "FAIL: " << warningCount << " warning(s) during the run, see above\n";
        return 1;
    }
    return failures;
}

#include "tst_reportformatqml.moc"
