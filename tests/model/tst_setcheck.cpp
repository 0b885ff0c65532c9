// The check of an opened set's file: a check discarded by the next opening goes once its thread
// has ended, whether that thread still runs when it is discarded or has just ended.
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "outcomewait.h"
#include "setcheck.h"

#include <QPointer>
#include <QSemaphore>
#include <QStandardPaths>
#include <QtTest>

class SetCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void discardedCheckGoes_data();
    void discardedCheckGoes();

private:
    QString m_path;
};

void SetCheckTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_path = HistoryDatabase::newHistoryPath();
    QVERIFY(HistoryDatabase::write(m_path, HistoryFileFixture::servedContents(QStringLiteral("Check"))));
}

void SetCheckTest::cleanup()
{
    SetCheck::setThreadStartHook({});
}

void SetCheckTest::discardedCheckGoes_data()
{
    QTest::addColumn<bool>("threadEnded");
    QTest::newRow("discarded while its thread runs") << false;
    // Its end not yet delivered to the window's thread: the moment the check could be lost.
    QTest::newRow("discarded as its thread ends") << true;
}

void SetCheckTest::discardedCheckGoes()
{
    QFETCH(bool, threadEnded);
    QSemaphore started;
    QSemaphore go;
    SetCheck::setThreadStartHook([&] {
        started.release();
        go.acquire();
    });
    QPointer<SetCheck> check = new SetCheck(m_path);
    check->start();
    QVERIFY(started.tryAcquire(1, outcomeWaitMs));
    if (threadEnded) {
        // No event is delivered meanwhile: the thread's end waits in the queue.
        go.release();
        QDeadlineTimer deadline(outcomeWaitMs);
        while (check->isChecking() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QVERIFY(!check->isChecking());
        check->discard();
    } else {
        check->discard();
        QCOMPARE(check->soundness()->state(), SetSoundness::State::Checking);
        go.release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(check.isNull(), outcomeWaitMs);
}

QTEST_MAIN(SetCheckTest)
#include "tst_setcheck.moc"
