// The sample titrator's history database (what scripts/run.sh serves) reads as a lab's:
// no text holds its own column's name or a generated placeholder, cycles lie inside their
// run, calibrations come before the runs that name them, temperatures are a lab's, slopes
// fit their electrode, results scatter, logs are dated in the order of their numbers and the
// instrument's measurement settings fit every measurement; and the same file comes out of
// every run.
#include "historydatabase.h"
#include "samplelab.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Parses ISO 8601 text with milliseconds; a null cell or text in another format gives an invalid
// QDateTime, which the callers test with isValid().
QDateTime timeOf(const QVariant &text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// Lists the user tables sorted by name and skips SQLite's own sqlite_ tables; the fixed order is
// what lets textCells() compare two files line by line.
QStringList tablesOf(const QSqlDatabase &db)
{
    QStringList tables;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    QStringList columns;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (query.next())
        columns << query.value(1).toString();
    return columns;
}

// Every text cell of the file, one line each: "table.column[rowid] = text".
QStringList textCells(const QSqlDatabase &db)
{
    QStringList cells;
    for (const QString &table : tablesOf(db)) {
        for (const QString &column : columnsOf(db, table)) {
            QSqlQuery query(db);
            // Only cells whose stored type is text are taken, so numbers and nulls never appear;
            // ordering by rowid keeps two files with the same rows in the same sequence.
            query.exec(QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" WHERE typeof(\"%1\") = 'text' ORDER BY rowid")
                           .arg(column, table));
            while (query.next())
                cells << QStringLiteral("%1.%2[%3] = %4")
                             .arg(table, column, query.value(0).toString(), query.value(1).toString());
        }
    }
    return cells;
}

} // namespace

// Every check reads the one database built in initTestCase(); only everyRunWritesTheSameFile()
// builds a second one to compare against it.
class SampleLabTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void noTextHoldsItsColumnNameOrAPlaceholder();
    void cyclesLieInsideTheirRun_data();
    void cyclesLieInsideTheirRun();
    void calibrationsComeBeforeTheRunsThatNameThem();
    void temperaturesAreALabs_data();
    void temperaturesAreALabs();
    void slopesFitTheirElectrode_data();
    void slopesFitTheirElectrode();
    void resultsVary_data();
    void resultsVary();
    void logsAreDatedInTheOrderOfTheirNumbers_data();
    void logsAreDatedInTheOrderOfTheirNumbers();
    void iseTypesFitTheReadMode();
    void everyRunWritesTheSameFile();

private:
    // Valid only once initTestCase() has created m_sample; before that m_sample is null.
    QSqlDatabase db() const { return m_sample->database(); }

    // Holds both generated files and is removed with them when the test object goes.
    QTemporaryDir m_dir;
    std::unique_ptr<HistoryDatabase> m_sample;
};

void SampleLabTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The file lives inside the temporary directory, so nothing is left behind after the run.
    m_sample.reset(new HistoryDatabase(m_dir.filePath(QStringLiteral("LanthorDB"))));
    QString error;
    // Every later slot depends on this file; a failed generation stops the run with the
    // generator's own error text.
    QVERIFY2(SampleLab::generate(*m_sample, &error), qPrintable(error));
}

void SampleLabTest::noTextHoldsItsColumnNameOrAPlaceholder()
{
    // The generic generator's fill-ins: "column 241", "Method 3", "Electrode 4", "Electrode pH".
    const QRegularExpression placeholder(QStringLiteral("^[A-Za-z0-9]+(_[A-Za-z0-9]+)+ \\d+$"));
    // Matches only whole texts, so "Method 3" or "Electrode Redox" fails while "Method 3 rinse"
    // passes; the pattern above it needs at least one underscore-joined part, as in "sample_id
    // 12", before the number.
    const QRegularExpression generic(QStringLiteral("^(Method|Electrode|Sample|Row) (\\d+|pH|Redox|ISE-Titration|ISE-MKA)$"));
    QStringList faults;
    int cells = 0;
    for (const QString &table : tablesOf(db())) {
        for (const QString &column : columnsOf(db(), table)) {
            QSqlQuery query(db());
            QVERIFY(query.exec(QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" WHERE typeof(\"%1\") = 'text'")
                                   .arg(column, table)));
            while (query.next()) {
                ++cells;
                const QString text = query.value(1).toString();
                // The column-name test is a case-insensitive substring match, so a text in column
                // "name" fails if it holds "Name" anywhere.
                if (text.contains(column, Qt::CaseInsensitive) || placeholder.match(text).hasMatch()
                    || generic.match(text).hasMatch())
                    faults << QStringLiteral("%1.%2 row %3: \"%4\"").arg(table, column, query.value(0).toString(), text);
            }
        }
    }
    // Keeps an empty or nearly empty file from passing just because it has no text to fault.
    QVERIFY(cells > 1000);
    // The message gives the total count but quotes no more than the first 15 faults.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 placeholder texts, first: %2")
                                              .arg(faults.size())
                                              .arg(QStringList(faults.mid(0, 15)).join(QStringLiteral("; ")))));
}

void SampleLabTest::cyclesLieInsideTheirRun_data()
{
    // Each row's query must return three columns in this order: cycle time, run start, log time.
    QTest::addColumn<QString>("sql");
    // Each query gives a cycle's time, its run's start and its log's time, for every cycle.
    QTest::newRow("titration cycles")
        << "SELECT c.mcreatedAt, l.titration_CreatedAt, l.logCreatedAt FROM titrationCycleTable c "
           "LEFT JOIN titrationLogTable l ON l.titration_Id = c.titrationId "
           "WHERE c.titrationId IN (SELECT titration_Id FROM titrationLogTable)";
    // Titration and standardisation cycles share titrationCycleTable, so the IN filter picks out
    // the cycles whose run is a standardisation; the LEFT JOIN keeps a cycle without a log, so it
    // shows up with null times instead of disappearing.
    QTest::newRow("standardisation cycles")
        << "SELECT c.mcreatedAt, l.titration_CreatedAt, l.logCreatedAt FROM titrationCycleTable c "
           "LEFT JOIN standardisationLogTable l ON l.titration_Id = c.titrationId "
           "WHERE c.titrationId IN (SELECT titration_Id FROM standardisationLogTable)";
    // No filter here, so every MKA cycle and addition must have a run in titrationLogTable.
    QTest::newRow("MKA cycles")
        << "SELECT c.mcreatedAt, l.titration_CreatedAt, l.logCreatedAt FROM mkaTitrationCycleTable c "
           "LEFT JOIN titrationLogTable l ON l.titration_Id = c.titrationID";
    QTest::newRow("MKA additions")
        << "SELECT a.mcreatedAt, l.titration_CreatedAt, l.logCreatedAt FROM mkaAdditionTable a "
           "LEFT JOIN titrationLogTable l ON l.titration_Id = a.titrationID";
    QTest::newRow("calibration points")
        << "SELECT c.mcreatedAt, l.calibration_CreatedAt, l.logCreatedAt FROM calibrationCycleTable c "
           "LEFT JOIN calibrationLogTable l ON l.calibration_Id = c.calibrationID";
}

void SampleLabTest::cyclesLieInsideTheirRun()
{
    QFETCH(QString, sql);
    QSqlQuery query(db());
    QVERIFY(query.exec(sql));
    int cycles = 0;
    while (query.next()) {
        ++cycles;
        const QDateTime at = timeOf(query.value(0));
        const QDateTime start = timeOf(query.value(1));
        const QDateTime end = timeOf(query.value(2));
        // A null from the LEFT JOIN reads as empty text and parses to an invalid time, so this is
        // where a cycle without a run fails.
        QVERIFY2(at.isValid() && start.isValid() && end.isValid(),
                 qPrintable(QStringLiteral("cycle %1 has no run").arg(cycles)));
        QVERIFY2(start <= at && at <= end, qPrintable(QStringLiteral("cycle at %1 outside its run %2 to %3")
                                                          .arg(query.value(0).toString(), query.value(1).toString(),
                                                               query.value(2).toString())));
        // A run must also last less than an hour from start to log.
        QVERIFY(start.secsTo(end) < 3600);
    }
    // Each query needs more than five rows.
    QVERIFY(cycles > 5);
}

void SampleLabTest::calibrationsComeBeforeTheRunsThatNameThem()
{
    for (const QString &table : {QStringLiteral("titrationLogTable"), QStringLiteral("standardisationLogTable")}) {
        QSqlQuery query(db());
        // Columns in order: run id, run electrode type, run start, calibration electrode type,
        // calibration update time, the calibration time recorded in the run, and calibration
        // creation time.
        QVERIFY(query.exec(QStringLiteral("SELECT l.id, l.electrodeSetup_Type, l.titration_CreatedAt, c.electrodeType, "
                                          "c.mupdatedAt, l.calibration_CreatedAt, c.mcreatedAt FROM %1 l "
                                          "LEFT JOIN calibrationTable c ON c.id = l.calibration_Id")
                               .arg(table)));
        int runs = 0;
        while (query.next()) {
            ++runs;
            const QString where = table + QStringLiteral(" row ") + query.value(0).toString();
            // A null electrode type means the LEFT JOIN found no calibrationTable row for the
            // run's calibration_Id.
            QVERIFY2(!query.value(3).isNull(), qPrintable(where + QStringLiteral(" names no calibration")));
            QCOMPARE(query.value(3).toString(), query.value(1).toString());
            // The calibration's last update may equal the run start but must not be later.
            QVERIFY2(timeOf(query.value(4)) <= timeOf(query.value(2)), qPrintable(where));
            // Compared as text, so both times must be written identically, not just mean the same
            // moment.
            QCOMPARE(query.value(5).toString(), query.value(6).toString());
        }
        QVERIFY(runs > 0);
    }
}

void SampleLabTest::temperaturesAreALabs_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("titration cycles") << "titrationCycleTable";
    QTest::newRow("MKA cycles") << "mkaTitrationCycleTable";
    QTest::newRow("calibration points") << "calibrationCycleTable";
    QTest::newRow("measurements") << "measurementLogTable";
}

void SampleLabTest::temperaturesAreALabs()
{
    QFETCH(QString, table);
    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("SELECT temperature FROM %1").arg(table)));
    QSet<QString> seen;
    while (query.next()) {
        bool number = false;
        // Reading through text accepts a value stored either as text or as a number; anything that
        // does not parse sets number to false and fails.
        const double celsius = query.value(0).toString().toDouble(&number);
        QVERIFY2(number && celsius >= 18.0 && celsius <= 28.0, qPrintable(query.value(0).toString()));
        seen << query.value(0).toString();
    }
    // At least two distinct readings are needed, so a table holding one constant temperature
    // fails.
    QVERIFY(seen.size() > 1);
}

void SampleLabTest::slopesFitTheirElectrode_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // pH slopes in % of the theoretical (-59.2 mV/pH at 25 °C), Redox as the offset from the
    // standard in mV, ion-selective electrodes in mV/decade: calcium divalent and positive,
    // fluoride monovalent and negative.
    const QString runs = QStringLiteral("SELECT avgSlope FROM calibrationTable WHERE electrodeType = '%1'");
    const QString points = QStringLiteral("SELECT slope FROM calibrationCycleTable WHERE electrodeType = '%1'");
    // Bounds are inclusive: a pH slope of 97.5 passes, while 91.9 or 102.1 fails.
    QTest::newRow("pH calibrations") << runs.arg("pH") << 92.0 << 102.0;
    QTest::newRow("pH points") << points.arg("pH") << 92.0 << 102.0;
    QTest::newRow("Redox calibrations") << runs.arg("Redox") << -15.0 << 15.0;
    QTest::newRow("calcium calibrations") << runs.arg("ISE-Titration") << 25.0 << 30.5;
    QTest::newRow("calcium points") << points.arg("ISE-Titration") << 25.0 << 30.5;
    QTest::newRow("fluoride calibrations") << runs.arg("ISE-MKA") << -60.5 << -53.0;
    QTest::newRow("MKA cycles") << QStringLiteral("SELECT slope FROM mkaTitrationCycleTable") << -60.5 << -53.0;
    QTest::newRow("MKA additions") << QStringLiteral("SELECT slope FROM mkaAdditionTable") << -60.5 << -53.0;
}

void SampleLabTest::slopesFitTheirElectrode()
{
    QFETCH(QString, sql);
    QFETCH(double, low);
    QFETCH(double, high);
    QSqlQuery query(db());
    QVERIFY(query.exec(sql));
    int slopes = 0;
    while (query.next()) {
        ++slopes;
        // Text that is not a number reads as 0.0 here and is then judged against the bounds.
        const double slope = query.value(0).toString().toDouble();
        QVERIFY2(slope >= low && slope <= high, qPrintable(query.value(0).toString()));
    }
    QVERIFY(slopes > 0);
}

void SampleLabTest::resultsVary_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("titration averages") << "SELECT AvgConc FROM titrationLogTable";
    QTest::newRow("titration cycle results") << "SELECT calcon FROM titrationCycleTable";
    QTest::newRow("MKA cycle results") << "SELECT avgCalconc FROM mkaTitrationCycleTable";
    QTest::newRow("standardised concentrations") << "SELECT AvgConc FROM standardisationLogTable";
    QTest::newRow("end point volumes") << "SELECT veqp FROM titrationCycleTable";
    QTest::newRow("measurements") << "SELECT scaledValue FROM measurementLogTable";
}

void SampleLabTest::resultsVary()
{
    QFETCH(QString, sql);
    QSqlQuery query(db());
    QVERIFY(query.exec(sql));
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    QVERIFY(values.size() > 2);
    // Nearly every entry its own value, none of them zero.
    QVERIFY2(QSet<QString>(values.begin(), values.end()).size() * 10 >= values.size() * 8, qPrintable(values.join(' ')));
    for (const QString &value : values)
        QVERIFY2(value.toDouble() != 0.0, qPrintable(value));
}

void SampleLabTest::logsAreDatedInTheOrderOfTheirNumbers_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("titrations")
        << "SELECT id, logCreatedAt FROM titrationLogTable WHERE electrodeSetup_Type != 'ISE-MKA' ORDER BY id";
    QTest::newRow("MKA titrations")
        << "SELECT id, logCreatedAt FROM titrationLogTable WHERE electrodeSetup_Type = 'ISE-MKA' ORDER BY id";
    QTest::newRow("standardisations") << "SELECT id, logCreatedAt FROM standardisationLogTable ORDER BY id";
    QTest::newRow("calibrations") << "SELECT id, logCreatedAt FROM calibrationLogTable ORDER BY id";
    QTest::newRow("measurements") << "SELECT id, logCreatedAt FROM measurementLogTable ORDER BY id";
}

void SampleLabTest::logsAreDatedInTheOrderOfTheirNumbers()
{
    QFETCH(QString, sql);
    QSqlQuery query(db());
    QVERIFY(query.exec(sql));
    QDateTime previous;
    QString previousId;
    int logs = 0;
    while (query.next()) {
        ++logs;
        const QDateTime at = timeOf(query.value(1));
        QVERIFY2(at.isValid(), qPrintable(query.value(1).toString()));
        // Strictly later: two logs with the same time fail, as does a later id with an earlier
        // time.
        QVERIFY2(!previous.isValid() || previous < at,
                 qPrintable(QStringLiteral("log %1 at %2, before log %3 at %4")
                                .arg(query.value(0).toString(), query.value(1).toString(), previousId,
                                     previous.toString(Qt::ISODate))));
        previous = at;
        previousId = query.value(0).toString();
    }
    // More than two logs per query are needed, so at least two comparisons are made.
    QVERIFY(logs > 2);
}

// A pH or Redox reading carries no ion kind, an ion-selective one its ion. The browser shows
// every measurement with the ion kind, buffer group and resolution of the instrument's
// settings for direct measurements (the default method's row), so those settings must fit
// each measurement they are shown with.
void SampleLabTest::iseTypesFitTheReadMode()
{
    // An ion-selective mode needs a non-empty iseType and pH or Redox an empty one, so ("pH", "")
    // and ("ISE-MKA", "F") fit while ("pH", "Ca") and ("ISE-MKA", "") do not.
    auto fits = [](const QString &readMode, const QString &iseType) {
        const bool ionSelective = readMode != QLatin1String("pH") && readMode != QLatin1String("Redox");
        return ionSelective != iseType.isEmpty();
    };
    QSqlQuery settings(db());
    // Exactly one row must exist: the next() calls before and after reading require one row and no
    // second.
    QVERIFY(settings.exec(QStringLiteral("SELECT readMode, iseType, bufferGroup FROM MeasurementTable WHERE methodId = 99999")));
    QVERIFY(settings.next());
    const QString settingsMode = settings.value(0).toString();
    const QString settingsIse = settings.value(1).toString();
    QVERIFY2(fits(settingsMode, settingsIse), qPrintable(settingsMode + QStringLiteral(" with ") + settingsIse));
    // A buffer group must be present exactly when the mode is pH.
    QCOMPARE(settings.value(2).toString().isEmpty(), settingsMode != QLatin1String("pH"));
    QVERIFY(!settings.next());

    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("SELECT id, readMode, iseType FROM measurementLogTable ORDER BY id")));
    int readings = 0;
    while (query.next()) {
        ++readings;
        const QString where = QStringLiteral("measurement %1, %2 with \"%3\"")
                                  .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
        QVERIFY2(fits(query.value(1).toString(), query.value(2).toString()), qPrintable(where));
        // Each measurement's ion kind must equal the settings' exactly, so all measurements share
        // one ion kind, or all have none.
        QVERIFY2(query.value(2).toString() == settingsIse,
                 qPrintable(where + QStringLiteral(", shown with the settings' \"") + settingsIse + QLatin1Char('"')));
    }
    QVERIFY(readings > 2);
}

void SampleLabTest::everyRunWritesTheSameFile()
{
    // A second file in the same directory, generated from scratch by the same call.
    HistoryDatabase again(m_dir.filePath(QStringLiteral("again")));
    QString error;
    QVERIFY2(SampleLab::generate(again, &error), qPrintable(error));
    // Only text cells are compared; numeric cells are not part of this check.
    const QStringList first = textCells(db());
    const QStringList second = textCells(again.database());
    // Comparing the sizes first and then each line means a failure names the first differing cell.
    QCOMPARE(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(second.at(i), first.at(i));
}

// No widgets are involved, so the guiless main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(SampleLabTest)
#include "tst_samplelab.moc"
