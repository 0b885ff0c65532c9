// Process runners and the message presenter: arguments reach a program untouched, exit code, exit
// status and both output streams come back, time limits hold, the desktop runner starts nothing,
// and a headless message never waits for a click.
#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "desktopprocessrunner.h"
#include "messageboxpresenter.h"
#include "systemprocessrunner.h"

class TestProcessRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void argumentsReachTheProgramUntouched_data();
    void argumentsReachTheProgramUntouched();
    void exitCodeAndMissingProgram();
    void howTheProgramEnded_data();
    void howTheProgramEnded();
    void overrunningProgramIsStopped();
    void desktopRunnerStartsNothing();
    void headlessMessageReturnsAtOnce();
};

void TestProcessRunner::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Each argument is printed on a line of its own: nothing may be split, expanded or run by a shell.
void TestProcessRunner::argumentsReachTheProgramUntouched_data()
{
    QTest::addColumn<QString>("argument");

    QTest::newRow("blanks and quotes") << "05 Mar 2024 \"13:45:07\"";
    QTest::newRow("command separator") << "x; touch %1";
    QTest::newRow("command substitution") << "$(touch %1)";
    QTest::newRow("back quotes") << "`touch %1`";
    QTest::newRow("glob and variable") << "* $HOME";
}

void TestProcessRunner::argumentsReachTheProgramUntouched()
{
    QFETCH(QString, argument);

    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("marker"));
    const QString text = argument.contains(QLatin1String("%1")) ? argument.arg(marker) : argument;

    SystemProcessRunner runner;
    const ProcessRunner::Result result = runner.run(QStringLiteral("printf"),
                                                    { QStringLiteral("%s\\n"), text, QStringLiteral("second") }, 10000);
    QVERIFY(result.started);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.standardOutput), text + QStringLiteral("\nsecond\n"));
    QVERIFY(!QFileInfo::exists(marker));
}

void TestProcessRunner::exitCodeAndMissingProgram()
{
    SystemProcessRunner runner;
    const ProcessRunner::Result failed = runner.run(QStringLiteral("false"), {}, 10000);
    QVERIFY(failed.started);
    QVERIFY(failed.finished);
    QCOMPARE(failed.exitCode, 1);

    const ProcessRunner::Result missing = runner.run(QStringLiteral("/nonexistent/zz-no-such-program"), {}, 10000);
    QVERIFY(!missing.started);
    QVERIFY(!missing.finished);
}

// Test code may use the shell: it plays a program that writes on both streams and ends in a given way.
void TestProcessRunner::howTheProgramEnded_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("succeeded");

    QTest::newRow("exit 0") << "echo out; echo busy >&2; exit 0" << false << 0 << true;
    QTest::newRow("exit 32") << "echo out; echo busy >&2; exit 32" << false << 32 << false;
    QTest::newRow("killed by a signal") << "echo out; echo busy >&2; kill -KILL $$" << true << -1 << false;
}

void TestProcessRunner::howTheProgramEnded()
{
    QFETCH(QString, script);
    QFETCH(bool, crashed);
    QFETCH(int, exitCode);
    QFETCH(bool, succeeded);

    SystemProcessRunner runner;
    const ProcessRunner::Result result = runner.run(QStringLiteral("sh"), { QStringLiteral("-c"), script }, 10000);
    QVERIFY(result.started);
    QVERIFY(result.finished);
    QCOMPARE(result.crashed, crashed);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.succeeded(), succeeded);
    QCOMPARE(result.standardOutput, QByteArray("out\n"));
    QCOMPARE(result.standardError, QByteArray("busy\n"));
}

void TestProcessRunner::overrunningProgramIsStopped()
{
    SystemProcessRunner runner;
    QElapsedTimer timer;
    timer.start();
    const ProcessRunner::Result result = runner.run(QStringLiteral("sleep"), { QStringLiteral("60") }, 200);
    QVERIFY(result.started);
    QVERIFY(!result.finished);
    QVERIFY(!result.succeeded());
    QVERIFY2(timer.elapsed() < 20000, "the runner waited far past its limit");
}

void TestProcessRunner::desktopRunnerStartsNothing()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("marker"));
    ProcessRunner *runner = DesktopProcessRunner::instance();
    const ProcessRunner::Result result = runner->run(QStringLiteral("touch"), { marker }, 10000);
    QVERIFY(!result.started);
    QVERIFY(!result.finished);
    QVERIFY(result.standardOutput.isEmpty());
    QVERIFY(!QFileInfo::exists(marker));
}

// On the offscreen platform a modal box could never be answered, so it is not shown.
void TestProcessRunner::headlessMessageReturnsAtOnce()
{
    QVERIFY(!MessageBoxPresenter::canShowBox());
    MessageBoxPresenter::instance()->showMessage(QStringLiteral("Please Enter Instrument Name"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
