// Report, CSV and method files on a full disk and next to links. A file takes its final name
// only when it is whole on the disk: on a full disk every writer (PDF reports of every kind,
// summary, raw data, calibration and measurement CSV files, the method report, the method log
// CSV and the method PDF) fails, says which file with its folder, leaves the earlier file of
// that name byte for byte and leaves nothing beside it. Below the report folder no link is
// followed: a link in place of a kind's folder or at a file name is refused and said, and
// nothing is written outside.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "exportrun.h"
#include "emittedafter.h"
#include "fakeremovablestorage.h"
#include "filefailures.h"
#include "historydatabase.h"
#include "logcsvexporter.h"
#include "printtarget.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

using ReportRecords::Kind;

namespace {

const QString serial = QStringLiteral("K450-0001");
const QDateTime edited(QDate(2024, 3, 5), QTime(14, 7, 31));

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("cannot read ") + path.toUtf8();
}

// Every entry below a folder (files, links, folders), relative to it, sorted.
QStringList entriesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

QJsonObject request(const QString &kind, const QString &fileType)
{
    QJsonObject object = QJsonDocument::fromJson(R"({"exportBy":"All","recordOffsetMin":0,"recordOffsetMax":9,
        "format":"Long"})").object();
    object.insert(QStringLiteral("exportOf"), kind);
    object.insert(QStringLiteral("fileType"), fileType);
    return object;
}

// A home folder with an empty Downloads folder, a history file holding one report record of
// each kind and three methods, and a folder standing in for the removable volume.
class Fixture
{
public:
    Fixture()
        : m_oldHome(qgetenv("HOME"))
        , m_history(m_db.fileName())
        , m_storage(m_volume.path())
    {
        QDir(m_home.path()).mkdir(QStringLiteral("Downloads"));
        QDir(m_home.path()).mkdir(QStringLiteral("outside"));
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    ~Fixture() { qputenv("HOME", m_oldHome); }

    bool ready()
    {
        return m_history.createSchema() && ReportRecords::add(m_history, Kind::Titration, 1, {}, 1) > 0
               && ReportRecords::add(m_history, Kind::Standardisation, 2, {}, 1) > 0
               && ReportRecords::add(m_history, Kind::Calibration, 3) > 0
               && ReportRecords::add(m_history, Kind::Measurement, 4) > 0
               && ReportRecords::addSystemInfo(m_history, serial, "2024-01-01 00:00:00") && m_history.addMethod() > 0
               && m_history.addMethod() > 0 && m_history.addMethod() > 0;
    }

    QString reports() const { return m_home.path() + QStringLiteral("/Downloads/ZelkaZothK450"); }
    QString outside() const { return m_home.path() + QStringLiteral("/outside"); }
    QString volume() const { return m_volume.path(); }

    // Runs one writer; the paths it said it did not write (for the method log CSV, which
    // says only that it failed, its folder).
    QStringList write(const QString &writer)
    {
        static const QHash<QString, QPair<QString, QString>> requests = {
            {"titration PDF", {"Titration Log", "Report"}},
            {"standardisation PDF", {"Titrant Log", "Report"}},
            {"calibration PDF", {"Calibration Log", "Report"}},
            {"measurement PDF", {"Direct Measure Log", "Report"}},
            {"titration summary and raw data CSV", {"Titration Log", "CSV"}},
            {"standardisation summary and raw data CSV", {"Titrant Log", "CSV"}},
            {"calibration CSV", {"Calibration Log", "CSV"}},
            {"measurement CSV", {"Direct Measure Log", "CSV"}},
        };
        ReportController controller;
        controller.setRemovableStorage(&m_storage);
        QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
        QStringList said;
        if (requests.contains(writer)) {
            const QPair<QString, QString> kind = requests.value(writer);
            if (!runExport(controller, request(kind.first, kind.second)))
                return {QStringLiteral("export did not end")};
        } else if (writer == QLatin1String("method report CSV")) {
            controller.methodTextReport(1, "{}", "{}", "{}", "{}", "{}", "{}", edited, QStringLiteral("Acid Test"),
                                        edited, QStringLiteral("Lab K450"));
            if (!emittedAfter(&controller, &ReportController::methodReportsEnded,
                              [&] { controller.endMethodReports(); }))
                return {QStringLiteral("method report did not end")};
        } else if (writer == QLatin1String("method log CSV")) {
            if (LogCsvExporter(m_storage).exportAll(LogCsvExporter::Kind::Method) != LogCsvExporter::Outcome::Written)
                said << m_volume.path() + QStringLiteral("/") + LogCsvExporter::folderOf(LogCsvExporter::Kind::Method);
        } else if (writer == QLatin1String("method PDF")) {
            controller.methodPdfGeneration("{}", "{}", "{}", "{}", "{}", QStringLiteral("Acid Test"),
                                           QStringLiteral("03/05/2024"), "{}", 1, QStringLiteral("Method"),
                                           QStringLiteral("m.pdf"));
        }
        for (const QList<QVariant> &arguments : failed)
            said << arguments.at(0).toString();
        return said;
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScopedDefaultDatabase m_db;
    HistoryDatabase m_history;
    QTemporaryDir m_volume;
    FakeRemovableStorage m_storage;
};

} // namespace

class tst_ReportFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void fullDisk_data();
    void fullDisk();
    void links_data();
    void links();
};

void tst_ReportFileSafety::fullDisk_data()
{
    QTest::addColumn<QString>("writer");
    // The folder of the writer's files, below the report folder or (starting with "/") below
    // the volume; whether a failure is said.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("said");
    // Whether its files are small (under 16 KiB): written out in one go as they take their
    // name, which is where a full disk shows.
    QTest::addColumn<bool>("small");

    QTest::newRow("titration PDF") << "titration PDF" << "TitrationReport" << true << false;
    QTest::newRow("standardisation PDF") << "standardisation PDF" << "StandardizationReport" << true << false;
    QTest::newRow("calibration PDF") << "calibration PDF" << "CalibrationReport" << true << true;
    QTest::newRow("measurement PDF") << "measurement PDF" << "MeasurementReport" << true << true;
    QTest::newRow("titration summary and raw data CSV")
        << "titration summary and raw data CSV" << "TitrationReport" << true << true;
    QTest::newRow("standardisation summary and raw data CSV")
        << "standardisation summary and raw data CSV" << "StandardizationReport" << true << true;
    QTest::newRow("calibration CSV") << "calibration CSV" << "CalibrationReport" << true << true;
    QTest::newRow("measurement CSV") << "measurement CSV" << "MeasurementReport" << true << true;
    QTest::newRow("method report CSV") << "method report CSV" << "MethodReport" << true << true;
    QTest::newRow("method log CSV") << "method log CSV" << "/LanThor_Export/ExportedCSV/Method" << true << true;
    QTest::newRow("method PDF") << "method PDF" << "/ZelkaZothK450/MethodReport" << true << true;
}

void tst_ReportFileSafety::fullDisk()
{
    QFETCH(QString, writer);
    QFETCH(QString, folder);
    QFETCH(bool, said);
    QFETCH(bool, small);
    Fixture fixture;
    QVERIFY(fixture.ready());
    const QString place = folder.startsWith(QLatin1Char('/')) ? fixture.volume() + folder
                                                               : fixture.reports() + QLatin1Char('/') + folder;

    // The earlier files, written whole, then marked so that any change shows.
    QCOMPARE(fixture.write(writer), QStringList());
    const QStringList names = QDir(place).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!names.isEmpty());
    QHash<QString, QByteArray> earlier;
    for (const QString &name : names) {
        const QString path = place + QLatin1Char('/') + name;
        if (small)
            QVERIFY2(QFileInfo(path).size() < 16 * 1024, qPrintable(name));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::Append));
        QVERIFY(copy.write("\n% earlier copy\n") > 0);
        copy.close();
        earlier.insert(path, contents(path));
    }
    const QStringList before = entriesBelow(place);

    // The same files again on a full disk: not one more byte fits in any file.
    QStringList failed;
    {
        const SmallFileLimit full(0);
        failed = fixture.write(writer);
    }

    // Each file is said as not written, with its folder.
    if (said) {
        QVERIFY(!failed.isEmpty());
        // The method log CSV says its folder; every other writer each file.
        QStringList expected = writer == QLatin1String("method log CSV") ? QStringList{place} : earlier.keys();
        expected.sort();
        failed.sort();
        QCOMPARE(failed, expected);
    } else {
        QCOMPARE(failed, QStringList());
    }
    // Every earlier file is there byte for byte, and nothing stands beside it.
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        QCOMPARE(contents(it.key()), it.value());
    QCOMPARE(entriesBelow(place), before);
}

void tst_ReportFileSafety::links_data()
{
    QTest::addColumn<QString>("writer");
    // The link's place, below the report folder or (starting with "/") below the volume; a
    // link to a folder outside when it names a folder, else a link to a file outside.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("linksAFolder");
    // The files the writer says it did not write, below the report folder or (starting with
    // "/") below the volume.
    QTest::addColumn<QStringList>("said");

    const QString t = QStringLiteral("TitrationReport/K450-0001_20240305_1407_001_");
    const QString c = QStringLiteral("CalibrationReport/K450-0001_20240305_1407_003_");
    // No local database names the titrator: the method report's name has no serial.
    const QString method = QStringLiteral("MethodReport/_20240305_1407_Acid_Test_method.csv");
    QTest::newRow("kind folder, titration PDF")
        << "titration PDF" << "TitrationReport" << true << QStringList{t + "T.pdf"};
    QTest::newRow("kind folder, titration CSV")
        << "titration summary and raw data CSV" << "TitrationReport" << true
        << QStringList{t + "Tsum.csv", t + "Tdata1.csv"};
    QTest::newRow("kind folder, calibration CSV")
        << "calibration CSV" << "CalibrationReport" << true << QStringList{c + "cal.csv"};
    QTest::newRow("kind folder, method report CSV") << "method report CSV" << "MethodReport" << true
                                                    << QStringList{method};
    QTest::newRow("file name, titration PDF") << "titration PDF" << t + "T.pdf" << false << QStringList{t + "T.pdf"};
    QTest::newRow("file name, raw data CSV")
        << "titration summary and raw data CSV" << t + "Tdata1.csv" << false << QStringList{t + "Tdata1.csv"};
    QTest::newRow("file name, measurement PDF")
        << "measurement PDF" << "MeasurementReport/K450-0001_20240305_1407_004_meas.pdf" << false
        << QStringList{"MeasurementReport/K450-0001_20240305_1407_004_meas.pdf"};
    QTest::newRow("file name, method report CSV") << "method report CSV" << method << false << QStringList{method};
    QTest::newRow("volume folder, method PDF") << "method PDF" << "/ZelkaZothK450" << true
                                               << QStringList{"/ZelkaZothK450/MethodReport/m.pdf"};
    QTest::newRow("file name, method PDF") << "method PDF" << "/ZelkaZothK450/MethodReport/m.pdf" << false
                                           << QStringList{"/ZelkaZothK450/MethodReport/m.pdf"};
}

void tst_ReportFileSafety::links()
{
    QFETCH(QString, writer);
    QFETCH(QString, link);
    QFETCH(bool, linksAFolder);
    QFETCH(QStringList, said);
    Fixture fixture;
    QVERIFY(fixture.ready());

    // The link and what it points at: an empty folder, or a file of its own.
    const QString linkPath =
        link.startsWith(QLatin1Char('/')) ? fixture.volume() + link : fixture.reports() + QLatin1Char('/') + link;
    QVERIFY(QDir().mkpath(QFileInfo(linkPath).absolutePath()));
    const QString target = fixture.outside() + (linksAFolder ? QStringLiteral("/folder") : QStringLiteral("/file"));
    if (linksAFolder) {
        QVERIFY(QDir().mkpath(target));
    } else {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("someone else's file\n") > 0);
    }
    QVERIFY(QFile::link(target, linkPath));
    const QStringList outsideBefore = entriesBelow(fixture.outside());

    QStringList failed = fixture.write(writer);

    // Refused and said; nothing outside changed; the link is still the link.
    QStringList expected;
    for (const QString &file : said)
        expected << (file.startsWith(QLatin1Char('/')) ? fixture.volume() + file : fixture.reports() + QLatin1Char('/') + file);
    expected.sort();
    failed.sort();
    QCOMPARE(failed, expected);
    QCOMPARE(entriesBelow(fixture.outside()), outsideBefore);
    if (!linksAFolder)
        QCOMPARE(contents(target), QByteArray("someone else's file\n"));
    QVERIFY(QFileInfo(linkPath).isSymLink());
}

QTEST_MAIN(tst_ReportFileSafety)
#include "tst_reportfilesafety.moc"
