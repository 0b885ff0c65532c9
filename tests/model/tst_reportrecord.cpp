// Report record class: its table against the hand-written schema, storing titration,
// standardisation and calibration records (update or insert, the row's creation time kept,
// placeholder images stored as NULL) and the migration of older tables by version.
#include <QMetaProperty>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "fakeclock.h"
#include "reportmodel.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

namespace {

// The clock starts each test at firstTime and moves to secondTime for a second store, while
// runTime is the log time handed to setReportValues.
const QDateTime firstTime(QDate(2024, 3, 5), QTime(14, 7, 10));
const QDateTime secondTime(QDate(2024, 3, 6), QTime(9, 30, 45));
const QDateTime runTime(QDate(2024, 3, 5), QTime(14, 0));

// The table of an older database version: no standardizationId column.
const char *olderTableStatement =
    "CREATE TABLE reportSetupTable(id integer primary key AUTOINCREMENT,reportType varchar(20),titrationId integer,"
    "reportString varchar(20000),cycleImage1 BLOB,cycleImage2 BLOB,cycleImage3 BLOB,cycleImage4 BLOB,"
    "cycleImage5 BLOB,logTimeStamp DATETIME,graphString varchar(2000),mcreatedAt DATETIME,mupdatedAt DATETIME,"
    "measurementId integer,calibrationId integer,dateFormat integer,timeFormat integer)";

// Reads the given columns of every reportSetupTable row in id order and joins each row's values
// with "|", so whole rows compare as plain strings. The columns text goes into the SQL as it
// stands, which lets callers ask for expressions such as typeof(cycleImage1). A failed query
// yields the single entry "query failed", which no expected list holds.
QStringList rows(const QSqlDatabase &db, const QString &columns)
{
    QStringList result;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT %1 FROM reportSetupTable ORDER BY id").arg(columns)))
        return {QStringLiteral("query failed")};
    while (query.next()) {
        QStringList values;
        // An SQL NULL is written as NULL so that it stays distinct from an empty text.
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace

// QtTest runs init before and cleanup after every test function, once per data row for data-driven
// ones, so each row meets a fresh database and a clock at firstTime.
class tst_ReportRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableMatchesTheSchemaFile();
    void propertiesAndStartValues();
    void storingTwice_data();
    void storingTwice();
    void placeholderImagesAreNull();
    void migrate_data();
    void migrate();

private:
    std::unique_ptr<ScopedDefaultDatabase> m_db;
    // Shared by the records of a test through setClock. storingTwice moves it on, which is why
    // init sets it back.
    FakeClock m_clock{firstTime};
};

void tst_ReportRecord::init()
{
    m_db = std::make_unique<ScopedDefaultDatabase>();
    QVERIFY(m_db->isOpen());
    m_clock.setNow(firstTime);
}

void tst_ReportRecord::cleanup()
{
    m_db.reset();
}

void tst_ReportRecord::tableMatchesTheSchemaFile()
{
    // Constructing a record creates the table, whose layout must match the schema file's. The
    // second record, made after a row exists, keeps that row, so construction does not drop or
    // empty the table.
    ReportModel record;
    QCOMPARE(SchemaFile::tableInfo(m_db->database(), QStringLiteral("reportSetupTable")),
             SchemaFile::expectedTableInfo(QStringLiteral("history_schema.sql"), QStringLiteral("reportSetupTable")));
    // A second record leaves the table and its rows alone.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO reportSetupTable(reportType) VALUES('Titration')")));
    ReportModel second;
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("reportSetupTable")), 1);
}

void tst_ReportRecord::propertiesAndStartValues()
{
    // Only the properties the class declares itself are walked, from propertyOffset on. Each must
    // notify through valueChanged and start at 0 when it is an int, or as empty text otherwise;
    // non-int values such as the times and images are judged by their text form. The setters that
    // follow must emit nothing.
    ReportModel record;
    const QMetaObject *meta = record.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        names << QString::fromLatin1(property.name());
        QCOMPARE(QByteArray(property.notifySignal().name()), QByteArray("valueChanged"));
        const QVariant value = property.read(&record);
        QVERIFY2(value.type() == QVariant::Int ? value.toInt() == 0 : value.toString().isEmpty(), property.name());
    }
    QCOMPARE(names, QStringList({"id", "reportString", "titrationId", "cycleImage1", "cycleImage2", "cycleImage3",
                                 "cycleImage4", "cycleImage5", "mcreatedAt", "mupdatedAt", "reportType",
                                 "logTimeStamp", "graphString", "dateFormat", "timeFormat", "standardizationId"}));
    QVERIFY(!record.mcreatedAt().isValid());
    QVERIFY(record.cycleImage1().isNull());
    // setReportValues must be reachable by its signature through the meta-object, as an invokable
    // slot taking an int, a text and a date-time.
    QVERIFY(meta->indexOfSlot("setReportValues(int,QString,QDateTime)") >= 0);
    QSignalSpy changed(&record, &ReportModel::valueChanged);
    record.setReportString(QStringLiteral("x"));
    record.setDateFormat(2);
    QCOMPARE(changed.count(), 0);
}

// Both stores use id 12. Titration and standardisation rewrite their one row: the report text and
// date format change and mupdatedAt moves to secondTime, while mcreatedAt, logTimeStamp and
// graphString keep their first values. Calibration and measurement add a second row stamped
// secondTime throughout, with the later log time and the second graph text. The id lands in the
// type's own column, and the other id columns read 0.
void tst_ReportRecord::storingTwice_data()
{
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QStringList>("expected");

    // Times are expected in the ISO form with milliseconds, which is the form the stored
    // date-times read back in.
    const QString first = firstTime.toString(Qt::ISODateWithMs);
    const QString second = secondTime.toString(Qt::ISODateWithMs);
    const QString run = runTime.toString(Qt::ISODateWithMs);
    // Columns: reportString, titrationId, standardizationId, calibrationId, measurementId,
    // mcreatedAt, mupdatedAt, logTimeStamp, graphString, dateFormat.
    QTest::newRow("titration: one row, first creation time")
        << "Titration" << QStringList{QStringLiteral("second|12|0|0|0|%1|%2|%3|graph one|2").arg(first, second, run)};
    QTest::newRow("standardisation: one row, first creation time")
        << "Standardization"
        << QStringList{QStringLiteral("second|0|12|0|0|%1|%2|%3|graph one|2").arg(first, second, run)};
    QTest::newRow("calibration: two rows")
        << "Calibration"
        << QStringList{QStringLiteral("first|0|0|12|0|%1|%1|%2|graph one|0").arg(first, run),
                       QStringLiteral("second|0|0|12|0|%1|%1|%2|graph two|2").arg(second, secondTime.addDays(1).toString(Qt::ISODateWithMs))};
    QTest::newRow("measurement: two rows")
        << "Measurement"
        << QStringList{QStringLiteral("first|0|0|0|12|%1|%1|%2|graph one|0").arg(first, run),
                       QStringLiteral("second|0|0|0|12|%1|%1|%2|graph two|2").arg(second, secondTime.addDays(1).toString(Qt::ISODateWithMs))};
}

void tst_ReportRecord::storingTwice()
{
    QFETCH(QString, reportType);
    QFETCH(QStringList, expected);

    ReportModel record;
    record.setClock(&m_clock);
    record.setReportString(QStringLiteral("first"));
    record.setGraphString(QStringLiteral("graph one"));
    record.setReportValues(12, reportType, runTime);
    const int firstId = record.id();
    QVERIFY(firstId > 0);
    // The record answers 12 through both titrationId and standardizationId whatever the type,
    // though the stored row carries the id in one column only.
    QCOMPARE(record.titrationId(), 12);
    QCOMPARE(record.standardizationId(), 12);

    // Moving the clock makes the second store's times differ from the first's; mupdatedAt equals
    // secondTime in every case.
    m_clock.setNow(secondTime);
    record.setReportString(QStringLiteral("second"));
    record.setGraphString(QStringLiteral("graph two"));
    record.setDateFormat(2);
    record.setReportValues(12, reportType, secondTime.addDays(1));

    QCOMPARE(rows(m_db->database(), QStringLiteral("reportString,titrationId,standardizationId,calibrationId,"
                                                   "measurementId,mcreatedAt,mupdatedAt,logTimeStamp,graphString,"
                                                   "dateFormat")),
             expected);
    QCOMPARE(record.mupdatedAt(), secondTime);
    // One row means the record took over the existing row's id and creation time. Two rows means
    // the record now mirrors the new row, whose id follows the first in the fresh table.
    if (expected.size() == 1) {
        // The record reflects the row it rewrote.
        QCOMPARE(record.id(), firstId);
        QCOMPARE(record.mcreatedAt(), firstTime);
    } else {
        QCOMPARE(record.id(), firstId + 1);
        QCOMPARE(record.mcreatedAt(), secondTime);
    }
}

// Images set to "0" are stored as NULL, like images never set, while a real image and "00" are
// stored as blobs. The stored image bytes read back unchanged.
void tst_ReportRecord::placeholderImagesAreNull()
{
    ReportModel record;
    record.setClock(&m_clock);
    record.setCycleImage1("0");
    record.setCycleImage2("0");
    record.setCycleImage3("0");
    record.setCycleImage4("0");
    record.setCycleImage5("0");
    record.setReportValues(1, QStringLiteral("Titration"), runTime);

    const QByteArray png("\x89PNG\r\n\x1a\n0", 9);
    ReportModel withImage;
    withImage.setClock(&m_clock);
    withImage.setCycleImage1(png);
    withImage.setCycleImage2("00");
    withImage.setReportValues(2, QStringLiteral("Titration"), runTime);

    // typeof gives SQLite's storage class of each value, which is null or blob here.
    QCOMPARE(rows(m_db->database(), QStringLiteral("titrationId,typeof(cycleImage1),typeof(cycleImage2),"
                                                   "typeof(cycleImage3),typeof(cycleImage4),typeof(cycleImage5)")),
             QStringList({"1|null|null|null|null|null", "2|blob|blob|null|null|null"}));
    QCOMPARE(SchemaFile::columnValue(m_db->database(), QStringLiteral("reportSetupTable"), withImage.id(),
                                     QStringLiteral("cycleImage1"))
                 .toByteArray(),
             png);
}

void tst_ReportRecord::migrate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("olderTable");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("left"); // reportType of the rows left; "no table" when dropped

    const QStringList all = {"Titration", "Standardization", "Calibration", "Measurement"};
    QTest::newRow("1.1 drops") << "1.1" << true << true << QStringList{"no table"};
    QTest::newRow("1.2 drops") << "1.2" << true << true << QStringList{"no table"};
    QTest::newRow("1.3 drops") << "1.3" << false << true << QStringList{"no table"};
    QTest::newRow("1.4 adds the column, keeps calibration and measurement")
        << "1.4" << true << true << QStringList{"Calibration", "Measurement"};
    QTest::newRow("1.5 likewise") << "1.5" << true << true << QStringList{"Calibration", "Measurement"};
    QTest::newRow("1.4 on a current table deletes nothing") << "1.4" << false << false << all;
    QTest::newRow("1.6 changes nothing") << "1.6" << false << true << all;
    QTest::newRow("1.7 is no migration") << "1.7" << false << false << all;
    QTest::newRow("unknown version") << "x" << false << false << all;
}

void tst_ReportRecord::migrate()
{
    QFETCH(QString, version);
    QFETCH(bool, olderTable);
    QFETCH(bool, result);
    QFETCH(QStringList, left);

    // The older table is made by hand; otherwise a record's constructor makes the current one, and
    // the record itself is not needed afterwards. Either way, one row of each report type follows.
    if (olderTable)
        QVERIFY(m_db->exec(QLatin1String(olderTableStatement)));
    else
        ReportModel record;
    for (const char *type : {"Titration", "Standardization", "Calibration", "Measurement"})
        QVERIFY(m_db->exec(QStringLiteral("INSERT INTO reportSetupTable(reportType) VALUES('%1')").arg(type)));

    QCOMPARE(ReportModel::migrate(version), result);
    const QStringList tables = SchemaFile::tableNames(m_db->database());
    if (left == QStringList{"no table"}) {
        QVERIFY(!tables.contains(QStringLiteral("reportSetupTable")));
        // Nothing left to drop a second time.
        QVERIFY(!ReportModel::dropTable_migration());
        return;
    }
    QCOMPARE(rows(m_db->database(), QStringLiteral("reportType")), left);
    // Only an older table that migrated has its layout checked against the schema file, since a
    // current table already matches it.
    if (olderTable && result) {
        QCOMPARE(SchemaFile::tableInfo(m_db->database(), QStringLiteral("reportSetupTable")),
                 SchemaFile::expectedTableInfo(QStringLiteral("history_schema.sql"), QStringLiteral("reportSetupTable")));
    }
}

QTEST_MAIN(tst_ReportRecord)
#include "tst_reportrecord.moc"
