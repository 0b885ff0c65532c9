// CSV export of the calibration, measurement and method logs: the lines and their quoting,
// the selections (all, range, dates, last days) with their file names, and the destination
// rules (one folder under the removable volume, nothing written anywhere else).
#include "csvwriter.h"
#include "fakeremovablestorage.h"
#include "historydatabase.h"
#include "historyfilecheck.h"
#include "logcsvexporter.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

using Kind = LogCsvExporter::Kind;
using Outcome = LogCsvExporter::Outcome;

// Registering Kind and Outcome as metatypes lets them serve as QTest data columns and be read back
// with QFETCH; addColumn<Kind> needs it.
Q_DECLARE_METATYPE(LogCsvExporter::Kind)
Q_DECLARE_METATYPE(LogCsvExporter::Outcome)

namespace {

// One row of naming facts per log kind. The tests use it to find the table whose columns the CSV
// header must match, and the folder and file prefix where an export lands.
struct KindNames
{
    Kind kind;
    const char *label;
    const char *table;
    const char *timeColumn;
    // Last part of the export path built by exportFolder and by selections, below
    // LanThor_Export/ExportedCSV on the volume.
    const char *folder;
    const char *prefix; // of every file name of the kind
};

// Every data-driven test loops over this table, so each case runs once per kind. Method logs stamp
// their time in mcreatedAt rather than logCreatedAt.
const KindNames kinds[] = {
    {Kind::Measurement, "measurement", "measurementLogTable", "logCreatedAt", "Measure", "Measure"},
    {Kind::Calibration, "calibration", "calibrationLogTable", "logCreatedAt", "Calibration", "Calibration"},
    {Kind::Method, "method", "methodSetupTable", "mcreatedAt", "Method", "Method"},
};

// Linear search over kinds. A Kind not in the table gets the first row (Measurement), so the
// returned reference always points into the static array.
const KindNames &namesOf(Kind kind)
{
    for (const KindNames &names : kinds) {
        if (names.kind == kind)
            return names;
    }
    return kinds[0];
}

// RFC 4180 reading, so a test sees the columns a spreadsheet would see.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote and the second is skipped.
            // Example: "say ""hi""" reads as say "hi".
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoting anywhere in a field, not only at its start. A leading
            // apostrophe is kept as part of the field.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

// Each tableInfo entry is a '|'-separated text whose first section is taken as the column name.
// The list keeps tableInfo's order, which the header comparisons rely on.
QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    QStringList names;
    for (const QString &info : SchemaFile::tableInfo(db, table))
        names << info.section(QLatin1Char('|'), 0, 0);
    return names;
}

// Every file below a folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden and System also catch dot-files and special files an export might leave. Folders
    // themselves are not listed, so an empty folder does not show here.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorted, so a result can be compared with a fixed list.
    files.sort();
    return files;
}

QString readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty string, so the comparisons that follow fail
    // instead of the test aborting.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll());
}

// A history file on the default connection, written through a connection of its own,
// and a temporary folder standing in for the USB stick.
struct Fixture
{
    // Members are built in declaration order. db must come before history, which takes db's file
    // name, and volume before storage, which takes volume's path.
    Fixture()
        : history(db.fileName())
        , storage(volume.path())
    {
    }

    // Short-circuits: the schema is created only when the connection is open and the temporary
    // folder exists.
    bool ready() { return db.isOpen() && volume.isValid() && history.createSchema(); }

    // Ten entries with ids 1 to 10, entry n created on March n 2024, passwords "pw-" + n.
    bool addDatedEntries(Kind kind)
    {
        // Ids and days rise together, so the newest entry by time is id 10 and the oldest is id 1.
        // The "newest first" expectations rest on this.
        for (int id = 1; id <= 10; ++id) {
            // Example: id 3 gives a stamp for 2024-03-03 at 08:00 UTC, which the date selections
            // match by day.
            const QString created = HistoryDatabase::timeText(QDateTime(QDate(2024, 3, id), QTime(8, 0), Qt::UTC));
            // Every kind is given a password. addEntry drops it for measurements, and the export
            // must leave it out for the others; selections checks this by looking for "pw-".
            if (!addEntry(kind, id, created, {{QStringLiteral("methodPassword"), QStringLiteral("pw-%1").arg(id)}}))
                return false;
        }
        return true;
    }

    // An entry whose time stamp is SQLite's now shifted by the given days.
    bool addRecentEntry(Kind kind, int id, int daysAgo, QVariantMap values = {})
    {
        // The stamp comes from SQLite's own clock, so an entry's age agrees with the database's
        // notion of now. Example: daysAgo 5 binds "-5 days", and the milliseconds are always
        // written as .000.
        QSqlQuery now(history.database());
        now.prepare(QStringLiteral("SELECT strftime('%Y-%m-%dT%H:%M:%S.000', 'now', :shift)"));
        now.bindValue(QStringLiteral(":shift"), QStringLiteral("-%1 days").arg(daysAgo));
        if (!now.exec() || !now.next())
            return false;
        return addEntry(kind, id, now.value(0).toString(), values);
    }

    // values is taken by value, so the caller's map stays as it was. Creation and update stamps
    // are set equal. It returns true only when insertRow reports the requested id.
    bool addEntry(Kind kind, int id, const QString &created, QVariantMap values)
    {
        values.insert(QStringLiteral("id"), id);
        switch (kind) {
        case Kind::Measurement:
            // Measurement rows get no methodPassword value.
            values.remove(QStringLiteral("methodPassword"));
            values.insert(QStringLiteral("logCreatedAt"), created);
            values.insert(QStringLiteral("logUpdatedAt"), created);
            return history.insertRow(QStringLiteral("measurementLogTable"), values) == id;
        case Kind::Calibration:
            // The titrator leaves the method columns of a calibration log row NULL.
            if (!values.contains(QStringLiteral("methodId")))
                values.insert(QStringLiteral("methodId"), QVariant(QVariant::Int));
            values.insert(QStringLiteral("logCreatedAt"), created);
            values.insert(QStringLiteral("logUpdatedAt"), created);
            return history.insertRow(QStringLiteral("calibrationLogTable"), values) == id;
        case Kind::Method:
            values.insert(QStringLiteral("mcreatedAt"), created);
            values.insert(QStringLiteral("mupdatedAt"), created);
            return history.insertRow(QStringLiteral("methodSetupTable"), values) == id;
        }
        // Reached only for a Kind value outside the three cases.
        return false;
    }

    // Example: for calibrations this is <volume>/LanThor_Export/ExportedCSV/Calibration.
    QString exportFolder(Kind kind) const
    {
        return volume.path() + QStringLiteral("/LanThor_Export/ExportedCSV/") + QLatin1String(namesOf(kind).folder);
    }

    // Declaration order matters; see the constructor.
    ScopedDefaultDatabase db;
    HistoryDatabase history;
    QTemporaryDir volume;
    FakeRemovableStorage storage;
};

// Record 0 is the header and is skipped. A first field that is no number counts as 0.
QList<int> idsOf(const QList<QStringList> &records)
{
    QList<int> ids;
    for (int i = 1; i < records.size(); ++i)
        ids << records.at(i).value(0).toInt();
    return ids;
}

} // namespace

// Tests of CsvWriter's field and line formatting and of LogCsvExporter's selections, file names
// and destination checks. Each export test runs against a fresh Fixture.
class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void field_data();
    void field();
    void line_data();
    void line();
    void selections_data();
    void selections();
    void lastDays_data();
    void lastDays();
    void valuesKeepTheirColumns();
    void destinationFailures_data();
    void destinationFailures();
    void folderSwappedForALink();
    void secondExportReplacesTheFile();
    void missingTableSelectsNothing();
    void readCutOffWritesNothing();
};

void TestCsvExport::initTestCase()
{
    // Test mode makes QStandardPaths return test-only locations, so the tests leave the user's
    // real folders alone.
    QStandardPaths::setTestModeEnabled(true);
}

// The cases fix the field rules. A comma followed by a space becomes a hyphen. A comma left over
// forces quoting, and quotes are doubled. A line feed or carriage return forces quoting. A leading
// = or @, even after blanks or a tab, gets an apostrophe in front. A leading minus is prefixed for
// "-2+3,4" but not for "-57.9" or "-3.2 mV".
void TestCsvExport::field_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "NaOH 0.1" << "NaOH 0.1";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma and space become a hyphen") << "2.5, 3.0" << "2.5-3.0";
    QTest::newRow("every comma and space") << "pH 4, 7, 10" << "pH 4-7-10";
    QTest::newRow("space without comma stays") << "Fixed Volume" << "Fixed Volume";
    QTest::newRow("lone comma is quoted") << "2,5" << "\"2,5\"";
    // Traced: "a, b,c" first becomes "a-b,c"; the remaining comma then forces quotes.
    QTest::newRow("mixed") << "a, b,c" << "\"a-b,c\"";
    QTest::newRow("quote is doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("carriage return") << "two\rlines" << "\"two\rlines\"";
    QTest::newRow("formula") << "=1+1" << "'=1+1";
    QTest::newRow("formula after blanks") << "  @SUM(A1)" << "'  @SUM(A1)";
    QTest::newRow("formula after a tab") << "\t=5+5" << "'\t=5+5";
    // The apostrophe is added before quoting, so it ends up inside the quotes.
    QTest::newRow("formula with a comma is quoted") << "-2+3,4" << "\"'-2+3,4\"";
    QTest::newRow("negative number stays") << "-57.9" << "-57.9";
    QTest::newRow("number with unit stays") << "-3.2 mV" << "-3.2 mV";
}

void TestCsvExport::field()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(CsvWriter::field(value), expected);
}

// Every value, the last one included, is followed by a comma, and each line ends in a bare '\n'.
// No values give a line with only the line feed.
void TestCsvExport::line_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("each value followed by a comma") << QStringList {"id", "methodId", "logCreatedAt"}
                                                    << "id,methodId,logCreatedAt,\n";
    QTest::newRow("empty values keep their place") << QStringList {"1", "", ""} << "1,,,\n";
    QTest::newRow("quoted value") << QStringList {"1", "2,5", "x"} << "1,\"2,5\",x,\n";
    QTest::newRow("no values") << QStringList {} << "\n";
}

void TestCsvExport::line()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(CsvWriter::line(values), expected);
}

// Row positions count from the newest entry: 1 to 5 is ids 10 to 6. A first of 0 starts at the
// newest and yields last+1 rows: 0 to 4 gives five, 0 to 3 gives four. A range cut at the end
// keeps what exists, and a reversed or empty range gives NoRows and no file.
void TestCsvExport::selections_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("fileName"); // after the kind's prefix
    QTest::addColumn<QList<int>>("ids");   // in file order

    for (const KindNames &names : kinds) {
        // names is captured by reference, which holds because the lambda is used only within its
        // loop pass. Returning QTestData& lets the remaining six columns follow in column order;
        // every row must supply all of them.
        const auto row = [&names](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", names.label, name) << names.kind;
        };
        row("all rows, newest first") << "all" << "" << "" << Outcome::Written << "Log.csv"
                                      << QList<int> {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        row("range 1 to 5 is the five newest") << "range" << "1" << "5" << Outcome::Written << "Rec-1to5.csv"
                                               << QList<int> {10, 9, 8, 7, 6};
        row("range 2 to 6") << "range" << "2" << "6" << Outcome::Written << "Rec-2to6.csv"
                            << QList<int> {9, 8, 7, 6, 5};
        row("range 0 to 4 starts at the newest") << "range" << "0" << "4" << Outcome::Written << "Rec-0to4.csv"
                                                 << QList<int> {10, 9, 8, 7, 6};
        row("range past the end") << "range" << "9" << "20" << Outcome::Written << "Rec-9to20.csv"
                                  << QList<int> {2, 1};
        row("range of one row") << "range" << "10" << "10" << Outcome::Written << "Rec-10to10.csv"
                                << QList<int> {1};
        row("range last below first") << "range" << "6" << "5" << Outcome::NoRows << "" << QList<int> {};
        row("range beyond the rows") << "range" << "11" << "15" << Outcome::NoRows << "" << QList<int> {};
        // Text that is no number counts as 0, and the file name is built from that number, so the
        // text itself never reaches the path.
        row("range texts that are no numbers count as 0") << "range" << "../../x" << "3" << Outcome::Written
                                                          << "Rec-0to3.csv" << QList<int> {10, 9, 8, 7};
        row("dates, in table order") << "dates" << "2024-03-03" << "2024-03-05" << Outcome::Written
                                     << "From2024-03-03to2024-03-05.csv" << QList<int> {3, 4, 5};
        row("dates of one day") << "dates" << "2024-03-10" << "2024-03-10" << Outcome::Written
                                << "From2024-03-10to2024-03-10.csv" << QList<int> {10};
        row("dates reversed") << "dates" << "2024-03-05" << "2024-03-03" << Outcome::NoRows << "" << QList<int> {};
        row("dates outside the log") << "dates" << "2023-01-01" << "2023-12-31" << Outcome::NoRows << ""
                                     << QList<int> {};
        // Dates must be exactly yyyy-MM-dd with leading zeros. An impossible day such as February
        // 30 also selects nothing.
        row("date without leading zeros") << "dates" << "2024-3-3" << "2024-03-05" << Outcome::NoRows << ""
                                          << QList<int> {};
        row("date that is a path") << "dates" << "../../../tmp/x" << "2024-03-05" << Outcome::NoRows << ""
                                   << QList<int> {};
        row("date that does not exist") << "dates" << "2024-02-30" << "2024-03-05" << Outcome::NoRows << ""
                                        << QList<int> {};
        // The dated entries all lie in March 2024, so a count of days back from the current clock
        // finds none of them.
        row("last days, all entries older") << "days" << "60" << "" << Outcome::NoRows << "" << QList<int> {};
    }
}

void TestCsvExport::selections()
{
    QFETCH(Kind, kind);
    QFETCH(QString, selection);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Outcome, outcome);
    QFETCH(QString, fileName);
    QFETCH(QList<int>, ids);

    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    QVERIFY2(fixture.addDatedEntries(kind), qPrintable(fixture.history.lastError()));

    const LogCsvExporter exporter(fixture.storage);
    // Failed is only the initial value. The "days" rows take the last branch.
    Outcome result = Outcome::Failed;
    if (selection == QLatin1String("all"))
        result = exporter.exportAll(kind);
    else if (selection == QLatin1String("range"))
        result = exporter.exportRange(kind, first, second);
    else if (selection == QLatin1String("dates"))
        result = exporter.exportDateRange(kind, first, second);
    else
        result = exporter.exportLastDays(kind, first);
    QCOMPARE(result, outcome);

    // Checking every entry at the volume root, folders included, also catches an empty export
    // folder, which filesBelow would not list.
    if (outcome != Outcome::Written) {
        // An empty selection writes no file and makes no folder.
        QVERIFY(QDir(fixture.volume.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        return;
    }

    const QString relative = QStringLiteral("LanThor_Export/ExportedCSV/") + QLatin1String(namesOf(kind).folder)
                             + QLatin1Char('/') + QLatin1String(namesOf(kind).prefix) + fileName;
    // Exactly one file on the whole volume: nothing else was written beside the export.
    QCOMPARE(filesBelow(fixture.volume.path()), QStringList {relative});

    const QString text = readFile(fixture.volume.path() + QLatin1Char('/') + relative);
    // Lines end in a bare line feed, and the last line too ends in a comma.
    QVERIFY(text.endsWith(QLatin1String(",\n")));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY2(!text.contains(QLatin1String("pw-")), "a method password was written");

    const QList<QStringList> records = parseCsv(text);
    const QStringList columns = columnsOf(fixture.history.database(), QLatin1String(namesOf(kind).table));
    // The header is the table's columns in table order, plus the empty field after the final
    // comma. Equal widths for every record show that no quoted comma or line feed shifted a
    // column.
    QCOMPARE(records.value(0), columns + QStringList {QString()});
    for (const QStringList &record : records)
        QCOMPARE(record.size(), columns.size() + 1);
    // "all" and range selections list the newest first; date selections keep table order.
    QCOMPARE(idsOf(records), ids);
}

void TestCsvExport::lastDays_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QList<int>>("ids");

    // Entries 50, 25, 5 and 90 days old, and a fifth 3 days old that belongs to the reserved
    // default method (measurements have no method, so theirs counts).
    for (const KindNames &names : kinds) {
        // Only measurements count the fifth entry. For the other kinds it is the reserved method's
        // and is left out.
        const bool withReserved = names.kind == Kind::Measurement;
        const auto row = [&names](const char *days) -> QTestData & {
            return QTest::addRow("%s: %s days", names.label, days) << names.kind << QString::fromLatin1(days);
        };
        // Example for 10 days: id 3 is 5 days old, and id 5 is 3 days old but counted for
        // measurements only. Ids 1, 2 and 4 are older. Ids appear in table order.
        row("10") << "LogByLast10days.csv" << (withReserved ? QList<int> {3, 5} : QList<int> {3});
        row("30") << "LogByLast30days.csv" << (withReserved ? QList<int> {2, 3, 5} : QList<int> {2, 3});
        row("60") << "LogByLast60days.csv" << (withReserved ? QList<int> {1, 2, 3, 5} : QList<int> {1, 2, 3});
        // 45, 0 and "../10" select nothing, even though entries 2 and 3 are younger than 45 days;
        // only the listed day counts produce files.
        row("45") << "" << QList<int> {};
        row("0") << "" << QList<int> {};
        row("../10") << "" << QList<int> {};
    }
}

void TestCsvExport::lastDays()
{
    QFETCH(Kind, kind);
    QFETCH(QString, days);
    QFETCH(QString, fileName);
    QFETCH(QList<int>, ids);

    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    // ages[id - 1] is entry id's age in days; the 90-day entry falls outside every accepted count.
    const int ages[] = {50, 25, 5, 90};
    for (int id = 1; id <= 4; ++id)
        QVERIFY2(fixture.addRecentEntry(kind, id, ages[id - 1]), qPrintable(fixture.history.lastError()));
    // The fifth entry is tied to method 99999: calibrations through methodId, method rows through
    // their own id, while the measurement row keeps id 5.
    const QVariantMap reserved = kind == Kind::Calibration ? QVariantMap {{QStringLiteral("methodId"), 99999}} : QVariantMap {};
    QVERIFY2(fixture.addRecentEntry(kind, kind == Kind::Method ? 99999 : 5, 3, reserved),
             qPrintable(fixture.history.lastError()));

    const Outcome result = LogCsvExporter(fixture.storage).exportLastDays(kind, days);
    // An empty id list marks the rows that must give NoRows and leave the volume empty.
    if (ids.isEmpty()) {
        QCOMPARE(result, Outcome::NoRows);
        QVERIFY(filesBelow(fixture.volume.path()).isEmpty());
        return;
    }
    QCOMPARE(result, Outcome::Written);
    const QString path = fixture.exportFolder(kind) + QLatin1Char('/') + QLatin1String(namesOf(kind).prefix) + fileName;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(idsOf(parseCsv(readFile(path))), ids);
}

// One calibration row whose values contain commas, quotes, a line feed, a password and a NULL.
// After parsing, each must sit under its own column.
void TestCsvExport::valuesKeepTheirColumns()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    const QVariantMap values = {
        {QStringLiteral("methodName"), QStringLiteral("Acid, base")},
        {QStringLiteral("methodPassword"), QStringLiteral("hunter2")},
        {QStringLiteral("calibration_SampleId"), QStringLiteral("pH 4, 7, 10")},
        {QStringLiteral("calibration_ElectrodeName"), QStringLiteral("2,5")},
        {QStringLiteral("calibration_BufferGroup"), QStringLiteral("say \"hi\"")},
        {QStringLiteral("calibration_IseType"), QStringLiteral("two\nlines")},
        {QStringLiteral("calibration_Resolution"), QVariant(QVariant::String)},
    };
    QVERIFY2(fixture.addEntry(Kind::Calibration, 1, QStringLiteral("2024-03-01T08:00:00.000"), values),
             qPrintable(fixture.history.lastError()));
    QCOMPARE(LogCsvExporter(fixture.storage).exportAll(Kind::Calibration), Outcome::Written);

    // The file name is the kind's prefix plus "Log.csv", as for every "all" export.
    const QString text = readFile(fixture.exportFolder(Kind::Calibration) + QStringLiteral("/CalibrationLog.csv"));
    const QStringList columns = columnsOf(fixture.history.database(), QStringLiteral("calibrationLogTable"));
    // The header is the plain column names joined by commas, none of which needs quoting, with the
    // trailing ",\n".
    QVERIFY(text.startsWith(columns.join(QLatin1Char(',')) + QStringLiteral(",\n")));
    QVERIFY(text.endsWith(QLatin1String(",\n")));
    QVERIFY(!text.contains(QLatin1String("hunter2")));
    QVERIFY(text.contains(QLatin1String(",\"2,5\",")));
    QVERIFY(text.contains(QLatin1String(",\"say \"\"hi\"\"\",")));

    const QList<QStringList> records = parseCsv(text);
    QCOMPARE(records.size(), 2);
    const QStringList row = records.at(1);
    QCOMPARE(row.size(), columns.size() + 1);
    const auto valueOf = [&](const char *column) { return row.value(columns.indexOf(QLatin1String(column))); };
    QCOMPARE(valueOf("id"), QStringLiteral("1"));
    QCOMPARE(valueOf("methodId"), QString());
    // The comma-and-space rewrite cannot be undone by parsing: "Acid, base" comes back as
    // "Acid-base".
    QCOMPARE(valueOf("methodName"), QStringLiteral("Acid-base"));
    // The password column stays in the header but its value is empty.
    QCOMPARE(valueOf("methodPassword"), QString());
    QCOMPARE(valueOf("calibration_SampleId"), QStringLiteral("pH 4-7-10"));
    QCOMPARE(valueOf("calibration_ElectrodeName"), QStringLiteral("2,5"));
    QCOMPARE(valueOf("calibration_BufferGroup"), QStringLiteral("say \"hi\""));
    QCOMPARE(valueOf("calibration_IseType"), QStringLiteral("two\nlines"));
    QCOMPARE(valueOf("calibration_Resolution"), QString());
    QCOMPARE(valueOf("logCreatedAt"), QStringLiteral("2024-03-01T08:00:00.000"));
    // The field after the row's final comma.
    QCOMPARE(row.last(), QString());
}

void TestCsvExport::destinationFailures_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("no volume") << "none";
    QTest::newRow("volume root missing") << "missing";
    QTest::newRow("volume root is a file") << "file";
    QTest::newRow("export folder is a link leading out") << "folderLink";
    QTest::newRow("kind folder name taken by a file") << "folderIsFile";
    QTest::newRow("file is a link leading out") << "fileLink";
}

// Each setup leaves no valid place to write on the volume. The export must fail and must touch
// nothing off the volume, nothing in the working folder, and nothing already on the volume.
void TestCsvExport::destinationFailures()
{
    QFETCH(QString, setup);

    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    QVERIFY2(fixture.addDatedEntries(Kind::Calibration), qPrintable(fixture.history.lastError()));
    // An empty kept.txt in a folder off the volume: any write through a link would give it
    // content, and any file landing there would show beside it.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString keptFile = outside.filePath(QStringLiteral("kept.txt"));
    QVERIFY(QFile(keptFile).open(QIODevice::WriteOnly));
    const QString volume = fixture.volume.path();
    const QString kindFolder = fixture.exportFolder(Kind::Calibration);

    if (setup == QLatin1String("none")) {
        // An empty root stands for no volume at all.
        fixture.storage.setRoot(QString());
    } else if (setup == QLatin1String("missing")) {
        fixture.storage.setRoot(volume + QStringLiteral("/absent"));
    } else if (setup == QLatin1String("file")) {
        fixture.storage.setRoot(keptFile);
    } else if (setup == QLatin1String("folderLink")) {
        // The LanThor_Export folder itself is a link to the outside folder.
        QVERIFY(QFile::link(outside.path(), volume + QStringLiteral("/LanThor_Export")));
    } else if (setup == QLatin1String("folderIsFile")) {
        QVERIFY(QDir().mkpath(volume + QStringLiteral("/LanThor_Export/ExportedCSV")));
        // A file holding the kind folder's name keeps that folder from being made.
        QFile blocker(kindFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (setup == QLatin1String("fileLink")) {
        QVERIFY(QDir().mkpath(kindFolder));
        // The export's own file name is a link to kept.txt, so writing through it would change
        // kept.txt's size.
        QVERIFY(QFile::link(keptFile, kindFolder + QStringLiteral("/CalibrationLog.csv")));
    }
    const QStringList volumeBefore = filesBelow(volume);
    // The export must not fall back to the working folder either.
    QTemporaryDir workingFolder;
    const QString previousFolder = QDir::currentPath();
    // Working in a fresh folder, so a file written by a relative path would show up there.
    QVERIFY(QDir::setCurrent(workingFolder.path()));

    const Outcome outcome = LogCsvExporter(fixture.storage).exportAll(Kind::Calibration);
    // The folder is restored before any QCOMPARE, which returns on failure and would otherwise
    // leave the process inside a temporary folder that is deleted.
    QDir::setCurrent(previousFolder);
    QCOMPARE(outcome, Outcome::Failed);

    QCOMPARE(filesBelow(outside.path()), QStringList {QStringLiteral("kept.txt")});
    // Size 0 shows that nothing was written through a link.
    QCOMPARE(QFileInfo(keptFile).size(), qint64(0));
    QVERIFY(filesBelow(workingFolder.path()).isEmpty());
    if (setup != QLatin1String("folderLink"))
        QCOMPARE(filesBelow(volume), volumeBefore);
}

// While the exports run, the kind's folder on the volume is swapped again and again for a link to
// a folder off the volume: no export, whole or in part, lands there.
void TestCsvExport::folderSwappedForALink()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    QVERIFY2(fixture.addDatedEntries(Kind::Calibration), qPrintable(fixture.history.lastError()));
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const LogCsvExporter exporter(fixture.storage);
    // The first export creates the kind folder, so the swapper has a real folder to move aside.
    QCOMPARE(exporter.exportAll(Kind::Calibration), Outcome::Written);

    const QByteArray folder = QFile::encodeName(fixture.exportFolder(Kind::Calibration));
    const QByteArray parked = folder + ".parked";
    const QByteArray target = QFile::encodeName(outside.path());
    std::atomic<bool> stop(false);
    // Each pass moves the real folder aside and puts a link to the outside folder in its place,
    // then removes the link and moves the folder back.
    std::thread swapper([&] {
        // Each state holds for a moment, so that an export meets the link as often as the folder.
        while (!stop) {
            ::rename(folder.constData(), parked.constData());
            ::symlink(target.constData(), folder.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ::unlink(folder.constData());
            ::rename(parked.constData(), folder.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // 500 exports race the swapper, and successes are counted.
    int written = 0;
    for (int i = 0; i < 500; ++i)
        written += exporter.exportAll(Kind::Calibration) == Outcome::Written ? 1 : 0;
    // The loop body always ends with the folder moved back, so after join the real folder is in
    // place again.
    stop = true;
    swapper.join();

    QVERIFY(filesBelow(outside.path()).isEmpty());
    // Entries of every kind are listed, so a leftover folder or hidden part-file also fails the
    // test.
    QVERIFY(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    // At least one export must have succeeded, so the test cannot pass merely because every export
    // failed.
    QVERIFY(written > 0);
    // On the volume: the last whole export and nothing half-written beside it.
    QCOMPARE(filesBelow(fixture.exportFolder(Kind::Calibration)), QStringList {QStringLiteral("CalibrationLog.csv")});
}

// A second export to the same file name replaces the file's content rather than adding a new file.
// Deleting id 10 shifts rows 1 to 3 from ids 10, 9, 8 to ids 9, 8, 7.
void TestCsvExport::secondExportReplacesTheFile()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    QVERIFY2(fixture.addDatedEntries(Kind::Method), qPrintable(fixture.history.lastError()));
    const LogCsvExporter exporter(fixture.storage);
    const QString path = fixture.exportFolder(Kind::Method) + QStringLiteral("/MethodRec-1to3.csv");

    QCOMPARE(exporter.exportRange(Kind::Method, QStringLiteral("1"), QStringLiteral("3")), Outcome::Written);
    QCOMPARE(idsOf(parseCsv(readFile(path))), (QList<int> {10, 9, 8}));

    QSqlQuery remove(fixture.history.database());
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM methodSetupTable WHERE id = 10")));
    QCOMPARE(exporter.exportRange(Kind::Method, QStringLiteral("1"), QStringLiteral("3")), Outcome::Written);
    QCOMPARE(idsOf(parseCsv(readFile(path))), (QList<int> {9, 8, 7}));
    QCOMPARE(filesBelow(fixture.exportFolder(Kind::Method)), QStringList {QStringLiteral("MethodRec-1to3.csv")});
}

// The default database is opened without createSchema, so no log table exists. Every export gives
// NoRows, not Failed, and nothing is written.
void TestCsvExport::missingTableSelectsNothing()
{
    ScopedDefaultDatabase db;
    QTemporaryDir volume;
    FakeRemovableStorage storage(volume.path());
    QVERIFY(db.isOpen());
    for (const KindNames &names : kinds) {
        QCOMPARE(LogCsvExporter(storage).exportAll(names.kind), Outcome::NoRows);
        QCOMPARE(LogCsvExporter(storage).exportRange(names.kind, QStringLiteral("1"), QStringLiteral("5")), Outcome::NoRows);
    }
    QVERIFY(filesBelow(volume.path()).isEmpty());
}

// A read of the rows cut off after some of them (the program's end interrupts the export's
// statement) is no end of the rows: nothing is written, an earlier file of the name stays whole.
void TestCsvExport::readCutOffWritesNothing()
{
    Fixture fixture;
    QVERIFY2(fixture.ready(), qPrintable(fixture.history.lastError()));
    // Enough rows that reading them takes most of the export's steps.
    constexpr int rows = 300;
    for (int id = 1; id <= rows; ++id) {
        // Days run from 1 + id % 10, so the 300 rows spread over March 1 to 10 and all fall inside
        // the date range. Example: id 10 is March 1 and id 9 is March 10.
        const QDateTime created(QDate(2024, 3, 1 + id % 10), QTime(8, 0), Qt::UTC);
        QVERIFY2(fixture.addEntry(Kind::Measurement, id, HistoryDatabase::timeText(created), {}),
                 qPrintable(fixture.history.lastError()));
    }
    const LogCsvExporter exporter(fixture.storage);
    const QString from = QStringLiteral("2024-03-01");
    const QString to = QStringLiteral("2024-03-10");
    const QString name = QStringLiteral("MeasureFrom2024-03-01to2024-03-10.csv");

    // The engine's steps of a whole export (the second: the first also reads the schema); then
    // the same export is stopped halfway through them, among its rows (the selection has no
    // order, so its rows stream).
    struct Steps
    {
        // stopAt starts at -1, which taken, counting up from 0, never equals, so nothing is
        // stopped until stopAt is set.
        int taken = 0;
        int stopAt = -1;
    } steps;
    // The raw SQLite handle of the default connection, which the fixture opened.
    sqlite3 *handle = HistoryFileCheck::handleOf(QSqlDatabase::database());
    QVERIFY(handle);
    // With a period of 1, the handler runs about every virtual machine step. A nonzero return
    // interrupts the statement being run.
    sqlite3_progress_handler(
        handle, 1,
        [](void *data) {
            auto *counted = static_cast<Steps *>(data);
            return int(++counted->taken == counted->stopAt);
        },
        &steps);
    // Two exports run: the first also reads the schema, and only the second's step count is kept
    // as the measure of a whole export.
    QCOMPARE(exporter.exportDateRange(Kind::Measurement, from, to), Outcome::Written);
    steps.taken = 0;
    QCOMPARE(exporter.exportDateRange(Kind::Measurement, from, to), Outcome::Written);
    const QString whole = readFile(fixture.exportFolder(Kind::Measurement) + QLatin1Char('/') + name);
    QCOMPARE(idsOf(parseCsv(whole)).size(), rows);

    // Example: a whole export of 4000 steps is stopped at step 2000, in the middle of streaming
    // its rows.
    steps.stopAt = steps.taken / 2;
    steps.taken = 0;
    QCOMPARE(exporter.exportDateRange(Kind::Measurement, from, to), Outcome::Failed);
    // The handler is removed so later statements on the shared connection run to completion.
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    // Still the one file, with the whole earlier content: the cut-off read replaced nothing and
    // left no part-file.
    QCOMPARE(filesBelow(fixture.exportFolder(Kind::Measurement)), QStringList {name});
    QCOMPARE(readFile(fixture.exportFolder(Kind::Measurement) + QLatin1Char('/') + name), whole);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
