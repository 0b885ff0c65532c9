// The buzzer on a temporary PWM folder: what is written into which file and in which order
// (read back through inotify), tones that end by themselves or stay on, note tables chained
// through beepComplete(), and a failing write tried exactly once more.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

#include "beeper.h"
#include "filefailures.h"
#include "instrumentroot.h"
#include "outcomewait.h"

namespace {

// Beeper's connections are its own business; this tells whether any is left.
class ProbedBeeper : public Beeper
{
public:
    using Beeper::Beeper;
    int tableConnections() const { return receivers(SIGNAL(beepComplete())) - m_spies; }
    int m_spies = 0;
};

} // namespace

class TestBeeper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionExportsTheChannel();
    void toneWritesDutyCycleThenPeriod_data();
    void toneWritesDutyCycleThenPeriod();
    void toneLengths();
    void noPeriodNoTone_data();
    void noPeriodNoTone();
    void notificationTablePlaysThrough();
    void failingWriteIsTriedOnceMore();

private:
    QString pwm(const QString &file) const
    {
        return m_root->filePath(QStringLiteral("sys/class/pwm/pwmchip0/") + file);
    }
    QByteArray content(const QString &file) const
    {
        QFile f(pwm(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // The PWM files closed after writing since the last call, in order.
    QStringList writes();

    std::unique_ptr<QTemporaryDir> m_root;
    int m_inotify = -1;
};

void TestBeeper::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(pwm(QStringLiteral("pwm0"))));
    for (const char *file : { "export", "pwm0/period", "pwm0/duty_cycle", "pwm0/enable" }) {
        QFile f(pwm(QString::fromLatin1(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(m_inotify >= 0);
    // Opens are watched too: the kernel merges an event into an identical one just before it, and
    // an open between two closes keeps them apart.
    for (const QString &folder : { pwm(QString()), pwm(QStringLiteral("pwm0")) })
        QVERIFY(inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_WRITE) >= 0);
}

void TestBeeper::cleanup()
{
    if (m_inotify >= 0)
        close(m_inotify);
    m_inotify = -1;
    m_root.reset();
}

QStringList TestBeeper::writes()
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(m_inotify, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            if (event->len > 0 && (event->mask & IN_CLOSE_WRITE))
                names << QString::fromLocal8Bit(event->name);
            offset += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    return names;
}

void TestBeeper::constructionExportsTheChannel()
{
    Beeper beeper(InstrumentRoot(m_root->path()));
    QCOMPARE(writes(), QStringList { "export" });
    QCOMPARE(content(QStringLiteral("export")), QByteArray("0\n"));
}

void TestBeeper::toneWritesDutyCycleThenPeriod_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QByteArray>("dutyCycle");
    QTest::addColumn<QByteArray>("period");

    QTest::newRow("440 Hz") << 440 << QByteArray("1136363\n") << QByteArray("2272727\n");
    QTest::newRow("523 Hz") << 523 << QByteArray("956022\n") << QByteArray("1912045\n");
    QTest::newRow("1 Hz") << 1 << QByteArray("500000000\n") << QByteArray("1000000000\n");
    QTest::newRow("odd period") << 3 << QByteArray("166666666\n") << QByteArray("333333333\n");
}

void TestBeeper::toneWritesDutyCycleThenPeriod()
{
    QFETCH(int, frequency);
    QFETCH(QByteArray, dutyCycle);
    QFETCH(QByteArray, period);

    Beeper beeper(InstrumentRoot(m_root->path()));
    writes();
    beeper.beep(frequency, 0);
    QCOMPARE(writes(), (QStringList { "duty_cycle", "period", "enable" }));
    QCOMPARE(content(QStringLiteral("pwm0/duty_cycle")), dutyCycle);
    QCOMPARE(content(QStringLiteral("pwm0/period")), period);
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("1\n"));
}

// A tone with a length ends by itself; one of length 0 stays on, silent about it, until stopped.
void TestBeeper::toneLengths()
{
    Beeper beeper(InstrumentRoot(m_root->path()));
    QSignalSpy completed(&beeper, &Beeper::beepComplete);
    beeper.beep(440, 0);
    QVERIFY(!completed.wait(150));
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("1\n"));
    beeper.stopBeeping();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("0\n"));

    writes();
    beeper.beep(440, 30);
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("1\n"));
    QVERIFY(completed.wait(outcomeWaitMs));
    QCOMPARE(completed.count(), 2);
    QCOMPARE(writes(), (QStringList { "duty_cycle", "period", "enable", "enable" }));
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("0\n"));
}

void TestBeeper::noPeriodNoTone_data()
{
    QTest::addColumn<int>("frequency");
    QTest::newRow("0 Hz") << 0;
    QTest::newRow("negative") << -440;
}

void TestBeeper::noPeriodNoTone()
{
    QFETCH(int, frequency);

    Beeper beeper(InstrumentRoot(m_root->path()));
    writes();
    QSignalSpy completed(&beeper, &Beeper::beepComplete);
    beeper.beep(frequency, 10);
    QVERIFY(writes().isEmpty());
    QVERIFY(!completed.wait(100));
}

void TestBeeper::notificationTablePlaysThrough()
{
    ProbedBeeper beeper(InstrumentRoot(m_root->path()));
    QSignalSpy completed(&beeper, &Beeper::beepComplete);
    beeper.m_spies = 1;
    writes();
    beeper.playNotify();
    QCOMPARE(Beeper::nextNote(), 1);
    QCOMPARE(beeper.tableConnections(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 3, outcomeWaitMs);
    QCOMPARE(Beeper::nextNote(), 0);
    QCOMPARE(beeper.tableConnections(), 0);
    const QStringList note { "duty_cycle", "period", "enable", "enable" };
    QCOMPARE(writes(), note + note + note);
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("0\n"));

    // Nothing plays on once the table is done.
    beeper.stopBeeping();
    QCOMPARE(writes(), QStringList { "enable" });
    QCOMPARE(Beeper::nextNote(), 0);
}

// A write that fails (here past a file size limit of a few bytes) is tried once more, no more.
void TestBeeper::failingWriteIsTriedOnceMore()
{
    Beeper beeper(InstrumentRoot(m_root->path()));
    writes();
    {
        SmallFileLimit limit(4);
        beeper.beep(440, 0);
    }
    QCOMPARE(writes(), (QStringList { "duty_cycle", "duty_cycle", "period", "period", "enable" }));
    QCOMPARE(content(QStringLiteral("pwm0/enable")), QByteArray("1\n"));
}

QTEST_MAIN(TestBeeper)
#include "tst_beeper.moc"
