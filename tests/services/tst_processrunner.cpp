// Process runners and the message presenter: arguments reach a program untouched, exit code, exit
// status and both output streams come back, waited for or not (error output then also as it
// arrives), time limits hold, a released process is stopped, the desktop runner starts nothing,
// and a headless message never waits for a click.
#include <QtTest>

#include <QTemporaryDir>

#include <memory>

#include "desktopprocessrunner.h"
#include "messageboxpresenter.h"
#include "outcomewait.h"
#include "runningprocess.h"
#include "systemprocessrunner.h"

namespace {

// Takes a started process, waits for its one end and hands its result back.
ProcessRunner::Result waitForEnd(RunningProcess *started, int *ends = nullptr)
{
    std::unique_ptr<RunningProcess> process(started);
    ProcessRunner::Result result;
    int count = 0;
    QObject::connect(process.get(), &RunningProcess::finished, [&](const ProcessRunner::Result &ended) {
        result = ended;
        ++count;
    });
    (void)QTest::qWaitFor([&count] { return count > 0; }, 60000);
    QCoreApplication::processEvents();
    if (ends)
        *ends = count;
    return result;
}

} // namespace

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
    void errorOutputArrivesWhileRunning();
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

    int ends = 0;
    const ProcessRunner::Result started = waitForEnd(
        runner.start(QStringLiteral("printf"), { QStringLiteral("%s\\n"), text, QStringLiteral("second") }), &ends);
    QCOMPARE(ends, 1);
    QVERIFY(started.succeeded());
    QCOMPARE(started.standardOutput, result.standardOutput);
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

    int ends = 0;
    const ProcessRunner::Result notStarted =
        waitForEnd(runner.start(QStringLiteral("/nonexistent/zz-no-such-program"), {}), &ends);
    QCOMPARE(ends, 1);
    QVERIFY(!notStarted.started);
    QVERIFY(!notStarted.succeeded());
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

    // Waited for, and started without waiting.
    SystemProcessRunner runner;
    const QStringList arguments { QStringLiteral("-c"), script };
    for (const ProcessRunner::Result &result : { runner.run(QStringLiteral("sh"), arguments, 10000),
                                                 waitForEnd(runner.start(QStringLiteral("sh"), arguments)) }) {
        QVERIFY(result.started);
        QVERIFY(result.finished);
        QCOMPARE(result.crashed, crashed);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.succeeded(), succeeded);
        QCOMPARE(result.standardOutput, QByteArray("out\n"));
        QCOMPARE(result.standardError, QByteArray("busy\n"));
    }
}

void TestProcessRunner::overrunningProgramIsStopped()
{
    // The programs would outlive the test's own time limit: a runner that waited for them,
    // past its limit or at a release, fails the test by that limit.
    SystemProcessRunner runner;
    const ProcessRunner::Result result = runner.run(QStringLiteral("sleep"), { QStringLiteral("1200") }, 200);
    QVERIFY(result.started);
    QVERIFY(!result.finished);
    QVERIFY(!result.succeeded());

    // A started process that is released while it runs takes its program with it.
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    std::unique_ptr<RunningProcess> process(
        runner.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("echo $$ > \"$0\"; exec sleep 1200"), pidFile }));
    QVERIFY(QTest::qWaitFor([&pidFile] { return QFileInfo(pidFile).size() > 0; }, outcomeWaitMs));
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString procEntry = QStringLiteral("/proc/") + QString::fromLatin1(file.readAll().trimmed());
    QVERIFY(QFileInfo::exists(procEntry));
    process.reset();
    QVERIFY(!QFileInfo::exists(procEntry));
}

// Error output reaches the caller while the program still runs, and all of it is in the result.
void TestProcessRunner::errorOutputArrivesWhileRunning()
{
    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go"));
    SystemProcessRunner runner;
    RunningProcess *process = runner.start(
        QStringLiteral("sh"),
        { QStringLiteral("-c"),
          QStringLiteral("printf 'Erasing...' >&2; while [ ! -e \"$0\" ]; do sleep 0.05; done; printf '42%%' >&2; echo done"),
          go });
    QSignalSpy ready(process, &RunningProcess::errorOutputReady);
    QVERIFY(ready.wait(outcomeWaitMs));
    QCOMPARE(process->readErrorOutput(), QByteArray("Erasing..."));
    QVERIFY(!process->hasFinished());
    QVERIFY(process->readErrorOutput().isEmpty());

    QFile marker(go);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    const ProcessRunner::Result result = waitForEnd(process);
    QVERIFY(result.succeeded());
    QCOMPARE(result.standardOutput, QByteArray("done\n"));
    QCOMPARE(result.standardError, QByteArray("Erasing...42%"));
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

    int ends = 0;
    const ProcessRunner::Result started = waitForEnd(runner->start(QStringLiteral("touch"), { marker }), &ends);
    QCOMPARE(ends, 1);
    QVERIFY(!started.started);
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
