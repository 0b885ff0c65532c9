// The readers of stored values (record fields, columns by position, JSON numbers), on
// the values the SQLite driver actually hands out, and the loaders' reader of date texts
// in several time zones; and the display rows' start values.
#include "columnvalues.h"
#include "datetexts.h"
#include "dynamiclist.h"
#include "points.h"
#include "scopeddefaultdatabase.h"

#include <QJsonValue>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <time.h>

class TestRecordHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void numbers_data();
    void numbers();
    void texts_data();
    void texts();
    void timesAndBytesFromDatabase();
    void dateTextsUnderTimeZones_data();
    void dateTextsUnderTimeZones();
    void dateTextsBeyondTheirStore();
    void displayRows();
    void cleanup();

private:
    // TZ as it was when the run began, put back after every test.
    QByteArray m_zone;
};

void TestRecordHelpers::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Saved once, before any test changes the zone.
    m_zone = qgetenv("TZ");
}

void TestRecordHelpers::cleanup()
{
    // cleanup runs after every test function, so the zone a time-zone row sets never leaks into
    // the next test.
    qputenv("TZ", m_zone);
    // The C library only rereads TZ on tzset; without it local time would keep the previous zone.
    tzset();
}

// The program's one set of number readers, for record fields and columns alike.
void TestRecordHelpers::numbers_data()
{
    // One input value, read by every reader, each with its own expected result.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<float>("asFloat");
    QTest::addColumn<double>("asDouble");
    // The same value in a JSON document, where only a whole number counts.
    QTest::addColumn<int>("asWholeNumber");

    QTest::newRow("NULL") << QVariant() << 0 << 0.0f << 0.0 << 0;
    QTest::newRow("integer") << QVariant(qlonglong(42)) << 42 << 42.0f << 42.0 << 42;
    QTest::newRow("whole real") << QVariant(3.0) << 3 << 3.0f << 3.0 << 3;
    // An integer reading truncates: 2.5 gives 2, but as JSON it is not whole, so the whole-number
    // reader gives 0.
    QTest::newRow("real") << QVariant(2.5) << 2 << 2.5f << 2.5 << 0;
    // Truncation is toward zero: -2.9 gives -2, not -3.
    QTest::newRow("negative real") << QVariant(-2.9) << -2 << -2.9f << -2.9 << 0;
    // -2147483648 is the smallest int and fits exactly in both float and int, so both integer
    // readers keep it.
    QTest::newRow("smallest int") << QVariant(-2147483648.0) << int(-2147483648LL) << -2147483648.0f << -2147483648.0
                                  << int(-2147483648LL);
    // 3e9 is above 2147483647, so the integer readers give 0 rather than a wrapped or clamped
    // value.
    QTest::newRow("real beyond int") << QVariant(3e9) << 0 << 3e9f << 3e9 << 0;
    // A text becomes a JSON string, not a JSON number, so the whole-number reader gives 0 for
    // every text row.
    QTest::newRow("whole number text") << QVariant(QStringLiteral("7")) << 7 << 7.0f << 7.0 << 0;
    QTest::newRow("text with blanks") << QVariant(QStringLiteral(" 7 ")) << 7 << 7.0f << 7.0 << 0;
    // A fraction in an integer field is cut toward zero.
    QTest::newRow("fraction text") << QVariant(QStringLiteral("2.7")) << 2 << 2.7f << 2.7 << 0;
    QTest::newRow("negative fraction text") << QVariant(QStringLiteral("-2.9")) << -2 << -2.9f << -2.9 << 0;
    // Read whole, exponent included: not the mantissa alone.
    QTest::newRow("exponent text") << QVariant(QStringLiteral("2.5e-05")) << 0 << 2.5e-05f << 2.5e-05 << 0;
    // 1.23457e+06 is exactly 1234570, so the integer reading loses nothing.
    QTest::newRow("large exponent text") << QVariant(QStringLiteral("1.23457e+06")) << 1234570 << 1.23457e+06f
                                         << 1.23457e+06 << 0;
    QTest::newRow("text beyond int") << QVariant(QStringLiteral("3e9")) << 0 << 3e9f << 3e9 << 0;
    // Unreadable or empty text reads as 0 in every reader.
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 0 << 0.0f << 0.0 << 0;
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << 0 << 0.0f << 0.0 << 0;
}

void TestRecordHelpers::numbers()
{
    QFETCH(QVariant, value);
    QFETCH(int, asInt);
    QFETCH(float, asFloat);
    QFETCH(double, asDouble);
    QFETCH(int, asWholeNumber);

    QCOMPARE(ColumnValues::toInt(value), asInt);
    QCOMPARE(ColumnValues::toFloat(value), asFloat);
    QCOMPARE(ColumnValues::toDouble(value), asDouble);
    // fromVariant turns NULL into JSON null and a qlonglong or double into a JSON number, so only
    // whole numbers pass this reader.
    QCOMPARE(ColumnValues::toWholeNumber(QJsonValue::fromVariant(value)), asWholeNumber);
}

void TestRecordHelpers::texts_data()
{
    // One input value read as plain text, as duration text, as a time and as a date-time.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("dateTime");

    QTest::newRow("NULL") << QVariant() << "" << "" << QTime() << QDateTime();
    // The duration text drops the fraction after the seconds: 00:03:12.500 gives 00:03:12.
    QTest::newRow("duration with fraction") << QVariant(QStringLiteral("00:03:12.500")) << "00:03:12.500" << "00:03:12"
                                            << QTime(0, 3, 12, 500) << QDateTime();
    QTest::newRow("duration without fraction") << QVariant(QStringLiteral("00:01:05")) << "00:01:05" << "00:01:05"
                                               << QTime(0, 1, 5) << QDateTime();
    // Unpadded fields are not a time, but the text comes back as given.
    QTest::newRow("not a time") << QVariant(QStringLiteral("1:5")) << "1:5" << "1:5" << QTime() << QDateTime();
    // A full ISO date-time is a date-time but not a time.
    QTest::newRow("ISO date-time") << QVariant(QStringLiteral("2019-07-12T15:45:00.250")) << "2019-07-12T15:45:00.250"
                                   << "2019-07-12T15:45:00" << QTime()
                                   << QDateTime(QDate(2019, 7, 12), QTime(15, 45, 0, 250));
    QTest::newRow("other date form") << QVariant(QStringLiteral("07/12/2019 | 03:45 PM")) << "07/12/2019 | 03:45 PM"
                                     << "07/12/2019 | 03:45 PM" << QTime() << QDateTime();
    // A number turns into text, and its duration text loses the fraction as well: 12.5 gives 12.
    QTest::newRow("number") << QVariant(12.5) << "12.5" << "12" << QTime() << QDateTime();
}

void TestRecordHelpers::texts()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(QString, duration);
    QFETCH(QTime, time);
    QFETCH(QDateTime, dateTime);

    QCOMPARE(ColumnValues::toText(value), text);
    // Even for NULL the text is empty but never a null QString, so comparing it with "" holds.
    QVERIFY(!ColumnValues::toText(value).isNull());
    QCOMPARE(ColumnValues::durationText(value), duration);
    QCOMPARE(ColumnValues::toTime(value), time);
    QCOMPARE(ColumnValues::toDateTime(value), dateTime);
}

// Values written the way the titrator writes them come back as text or
// numbers from the driver; the readers take either.
void TestRecordHelpers::timesAndBytesFromDatabase()
{
    ScopedDefaultDatabase db;
    // Columns declared as text, date-time, blob and integer, so the driver hands back a mix of
    // texts and numbers.
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE t(amount varchar(30), duration varchar(10), created DATETIME, "
                                   "image BLOB, count integer)")));
    QSqlQuery insert(db.database());
    insert.prepare(QStringLiteral("INSERT INTO t VALUES(:amount, :duration, :created, :image, :count)"));
    // A float goes into a text column; reading it back must give the same float, 2.5e-05f.
    insert.bindValue(QStringLiteral(":amount"), 2.5e-05f);
    // The milliseconds must survive the round trip, while the duration text drops them.
    insert.bindValue(QStringLiteral(":duration"), QTime(0, 1, 5, 250));
    insert.bindValue(QStringLiteral(":created"), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    // The explicit length keeps all six bytes; they must come back unchanged.
    insert.bindValue(QStringLiteral(":image"), QByteArray("\x89PNG\r\n", 6));
    insert.bindValue(QStringLiteral(":count"), 3);
    QVERIFY(insert.exec());
    // A second row of all NULLs checks each reader's empty result.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t VALUES(NULL, NULL, NULL, NULL, NULL)")));

    QSqlQuery rows(db.database());
    QVERIFY(rows.exec(QStringLiteral("SELECT * FROM t")));
    QVERIFY(rows.next());
    QCOMPARE(ColumnValues::toFloat(rows.value(0)), 2.5e-05f);
    QCOMPARE(ColumnValues::toTime(rows.value(1)), QTime(0, 1, 5, 250));
    QCOMPARE(ColumnValues::durationText(rows.value(1)), QStringLiteral("00:01:05"));
    QCOMPARE(ColumnValues::toDateTime(rows.value(2)), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    QCOMPARE(ColumnValues::toBytes(rows.value(3)), QByteArray("\x89PNG\r\n", 6));
    QCOMPARE(ColumnValues::toInt(rows.value(4)), 3);

    QVERIFY(rows.next());
    // For NULL: 0 for numbers, a null time and date-time, "" for the duration and empty bytes.
    QCOMPARE(ColumnValues::toFloat(rows.value(0)), 0.0f);
    QVERIFY(ColumnValues::toTime(rows.value(1)).isNull());
    QCOMPARE(ColumnValues::durationText(rows.value(1)), QStringLiteral(""));
    QVERIFY(ColumnValues::toDateTime(rows.value(2)).isNull());
    QVERIFY(ColumnValues::toBytes(rows.value(3)).isEmpty());
    QCOMPARE(ColumnValues::toInt(rows.value(4)), 0);
}

// The loaders read each distinct date text of a set once: what they hand out is what reading
// the text each time gives, in every time zone, summer and winter time and the hours a
// change of time skips or repeats included.
void TestRecordHelpers::dateTextsUnderTimeZones_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QVariant>("value");
    // The moment as UTC text where the case fixes one; empty where it does not.
    QTest::addColumn<QString>("utc");

    // The expected UTC text applies only when the row runs in Berlin.
    struct Text { const char *name; QVariant value; QString utcBerlin; };
    const QList<Text> texts = {
        {"summer", QStringLiteral("2024-07-01T12:00:00.000"), QStringLiteral("2024-07-01T10:00:00.000Z")},
        {"winter", QStringLiteral("2024-01-15T08:30:00"), QStringLiteral("2024-01-15T07:30:00.000Z")},
        {"fraction", QStringLiteral("2024-02-29T23:59:59.999"), QStringLiteral("2024-02-29T22:59:59.999Z")},
        {"skipped hour in Berlin", QStringLiteral("2024-03-31T02:30:00"), QString()},
        {"repeated hour in Berlin", QStringLiteral("2024-10-27T02:30:00"), QString()},
        {"skipped hour in New York", QStringLiteral("2024-03-10T02:30:00"), QString()},
        {"repeated hour in New York", QStringLiteral("2024-11-03T01:30:00"), QString()},
        {"skipped half hour on Lord Howe", QStringLiteral("2024-10-06T02:15:00"), QString()},
        {"UTC text", QStringLiteral("2024-07-01T12:00:00Z"), QStringLiteral("2024-07-01T12:00:00.000Z")},
        {"offset text", QStringLiteral("2024-07-01T12:00:00+05:30"), QStringLiteral("2024-07-01T06:30:00.000Z")},
        {"space for T", QStringLiteral("2024-07-01 12:00:00"), QString()},
        {"date alone", QStringLiteral("2024-07-01"), QString()},
        {"before 1970", QStringLiteral("1969-12-31T23:00:00"), QString()},
        {"after 2038", QStringLiteral("2040-07-01T12:00:00"), QStringLiteral("2040-07-01T10:00:00.000Z")},
        {"empty text", QStringLiteral(""), QString()},
        {"no date", QStringLiteral("07/12/2019 | 03:45 PM"), QString()},
        {"NULL", QVariant(QVariant::String), QString()},
        {"date-time value", QDateTime(QDate(2024, 7, 1), QTime(12, 0)), QString()},
        {"number", 12.5, QString()},
    };
    // 4 zones times 19 texts make 76 rows; Lord Howe shifts by half an hour, which the other zones
    // do not.
    for (const char *zone : {"UTC", "Europe/Berlin", "America/New_York", "Australia/Lord_Howe"}) {
        for (const Text &text : texts) {
            // Only Berlin rows carry a UTC text: summer 12:00 at UTC+2 gives 10:00Z, winter 08:30
            // at UTC+1 gives 07:30Z, and the +05:30 text gives 06:30Z in any zone.
            const bool berlin = qstrcmp(zone, "Europe/Berlin") == 0;
            QTest::addRow("%s, %s", zone, text.name)
                << QByteArray(zone) << text.value << (berlin ? text.utcBerlin : QString());
        }
    }
}

void TestRecordHelpers::dateTextsUnderTimeZones()
{
    QFETCH(QByteArray, zone);
    QFETCH(QVariant, value);
    QFETCH(QString, utc);
    // The zone is set before either reader runs, so both see the same local rules.
    qputenv("TZ", zone);
    tzset();

    // The reference reading, taken without the store.
    const QDateTime eachTime = ColumnValues::toDateTime(value);
    DateTexts dates;
    // The first read fills the store, the second is served from it; both must match the reference.
    for (const char *reading : {"first reading", "reading again"}) {
        const QDateTime read = dates.read(value);
        // Null and invalid results must agree too, as for the empty text or the text with no date.
        QVERIFY2(read.isNull() == eachTime.isNull() && read.isValid() == eachTime.isValid(), reading);
        // QDateTime == compares the instant alone, so spec and offset are checked one by one to
        // catch a reading that differs only in how it is held.
        QCOMPARE(read.timeSpec(), eachTime.timeSpec());
        QCOMPARE(read.date(), eachTime.date());
        QCOMPARE(read.time(), eachTime.time());
        QCOMPARE(read.offsetFromUtc(), eachTime.offsetFromUtc());
        QCOMPARE(read.toMSecsSinceEpoch(), eachTime.toMSecsSinceEpoch());
        // The texts the interface and the searches make of it.
        QCOMPARE(read.toString(), eachTime.toString());
        QCOMPARE(read.toString(Qt::ISODateWithMs), eachTime.toString(Qt::ISODateWithMs));
        QCOMPARE(read, eachTime);
    }
    // Empty everywhere but Berlin, where the moment itself is pinned down.
    if (!utc.isEmpty())
        QCOMPARE(dates.read(value).toUTC().toString(Qt::ISODateWithMs), utc);
}

// More distinct texts than the store keeps: the store is emptied and read again, values unchanged.
void TestRecordHelpers::dateTextsBeyondTheirStore()
{
    DateTexts dates;
    const QDateTime first(QDate(2024, 1, 1), QTime(0, 0));
    // 9000 distinct minutes, about six and a quarter days, exceed what the store keeps, so it is
    // emptied at least once during the loop.
    for (int minute = 0; minute < 9000; ++minute) {
        const QDateTime time = first.addSecs(60 * minute);
        // The same pattern as the ISO texts above, so each text reads back to exactly the time it
        // was made from.
        const QVariant text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        QCOMPARE(dates.read(text), time);
        // The first text is read again after each new one, so it must give the same value after
        // the store has been emptied.
        QCOMPARE(dates.read(first.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))), first);
    }
}

void TestRecordHelpers::displayRows()
{
    DynamicList row;
    // A new row starts with all three texts empty.
    QVERIFY(row.heading().isEmpty() && row.dataValue().isEmpty() && row.unit().isEmpty());
    row.setHeading(QStringLiteral("Electrode"));
    QCOMPARE(row.heading(), QStringLiteral("Electrode"));
    // Setting the heading leaves the other two texts untouched.
    QVERIFY(row.dataValue().isEmpty() && row.unit().isEmpty());

    Points point;
    // A new point starts with no image bytes.
    QVERIFY(point.cycleImage().isEmpty());
}

// Runs every slot with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestRecordHelpers)
#include "tst_recordhelpers.moc"
