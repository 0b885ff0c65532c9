// The check of an opened set's file: a check discarded by the next opening goes once its thread
// has ended, whether that thread still runs when it is discarded or has just ended.
#include "outcomewait.h"
#include "setcheck.h"

#include <QPointer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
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
    QTemporaryDir m_folder;
    QString m_path;
};

void SetCheckTest::initTestCase()
{
    // Any SQLite file will do: the check is held before it reads a page.
    QVERIFY(m_folder.isValid());
    m_path = m_folder.filePath(QStringLiteral("DB_check.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("write"));
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE titrationLogTable (id INTEGER PRIMARY KEY, name TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO titrationLogTable (name) VALUES ('Total acid number')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("write"));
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
    QPointer<SetCheck> check = new SetCheck(m_path, FileStamp::of(m_path));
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
