// Qt Quick tests of the report page layout document and of the display value
// formatters, each case in a fresh host context (tests/support/model/reportformathost.h).
// Any warning of the run fails it.
#include "quickwarninglog.h"
#include "reportformathost.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickWarningLog::install();
        ReportFormatHost::prepareApplication();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("reportHosts"),
                                    new ReportFormatHost(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/reportformat")));
        context->setContextProperty(QStringLiteral("qmlWarnings"), new QuickWarningLog(engine));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "reportformatqml", QUICK_TEST_SOURCE_DIR "/reportformat", &setup);
    return QuickWarningLog::exitCode(failures);
}

#include "tst_reportformatqml.moc"
