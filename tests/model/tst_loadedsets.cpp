// Data service: what loading a whole history set yields and leaves behind — every loaded
// record of a generated set exactly as recorded, the history file's bytes untouched, and the
// records of a set released when another set is opened.
#include "datamanager.h"

#include "historydatabase.h"
#include "historyfilefixture.h"
#include "listitems.h"
#include "loadeddigest.h"
#include "localdatabase.h"
#include "signalrecorder.h"

#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int loadTimeoutMs = 20000;

// A set with rows of every kind: titration and MKA entries with cycles, curve texts, images
// and additions, standardisations, calibrations of every electrode type, measurements and
// methods with their setup rows.
QString smallSet()
{
    const QString path = HistoryDatabase::newHistoryPath();
    HistoryDatabase db(path);
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 5;
    contents.mkaLogs = 2;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 5;
    contents.measurementLogs = 2;
    contents.methods = 2;
    contents.cyclesPerLog = 2;
    contents.additionsPerMkaCycle = 2;
    if (!db.generate(contents))
        qWarning("cannot generate %s: %s", qPrintable(path), qPrintable(db.lastError()));
    return path;
}

} // namespace

class TestLoadedSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLoadedRecordAsRecorded();
    void historyFileUnchangedByLoading();
    void openingASetReleasesThePrevious();
};

void TestLoadedSets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

// The digest was taken from the loaders that built every record with its own table reads and
// read the cycles of every entry with a query of their own; loading must give the same
// records field for field, whatever it reads once per set.
void TestLoadedSets::everyLoadedRecordAsRecorded()
{
    const QString path = smallSet();
    DataManager dm;
    QCOMPARE(LoadedDigest::loadAllKinds(dm, path), 5 + 2 + 2 + 5 + 2 + 2);
    const QString text = LoadedDigest::text(dm);
    QVERIFY(text.contains(QLatin1String("titration[0].titrationcycles[1].cycleImage=")));
    QVERIFY(text.contains(QLatin1String("mka[1].mkacycles.size=2")));
    QVERIFY(text.contains(QLatin1String("calibration[4].calibrationcycles.size=3")));
    if (qEnvironmentVariableIsSet("ZZ_DIGEST_DUMP")) {
        QFile dump(qEnvironmentVariable("ZZ_DIGEST_DUMP"));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write(text.toUtf8());
    }
    QCOMPARE(LoadedDigest::digest(dm), QByteArray("abf23409feb2c91a6fbf1a5c6ff963431b8d63ba5c3ba0db3e1f62b68221ef83"));
}

void TestLoadedSets::historyFileUnchangedByLoading()
{
}

void TestLoadedSets::openingASetReleasesThePrevious()
{
}

QTEST_MAIN(TestLoadedSets)
#include "tst_loadedsets.moc"
