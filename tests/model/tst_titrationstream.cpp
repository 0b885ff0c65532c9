// Titration setup transfer forms: the 52-field stream form, the setups-file input, saveAsNew and the file slots.
#include <QtTest>

#include <QBuffer>
#include <QMetaProperty>
#include <QSqlQuery>
#include <QSqlRecord>

#include <climits>

#include "recordsnapshot.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titrationsetupmodel.h"

namespace {

// The stream layout, field by field, by property name.
const char *const streamFields[] = {
    "id", "titrantName", "titrationTechnique", "noOfEndPoints", "endPointValues", "endPointValues_Second",
    "endPointValues_Third", "displayUnits", "titrationType", "blankRequired", "blankRequiredValue", "resultUnits",
    "resultUnitsValue", "reactionRatio", "reagentAmount", "reagentAmountValue", "reagentMolecularWeight",
    "reagentPurity", "reagentWeight", "reagentVolume", "reagentConcentration", "sampleMolecularWeight",
    "sampleDensity", "preDoseTitrantVolume", "maxTotalTitrantVolume", "titrationProcessControl", "preStirDuration",
    "stirSpeed", "sampleID", "sampleIDValue", "sampleAmount", "sampleAmountValue", "reagentReactionRatio",
    "titrantReactionRatio", "iseType", "totalSolutionVolume", "mkaProcessControl", "mkaProcessControlConstant",
    "mkaProcessControlMeasurement", "mkaProcessControlPrecision", "methodId", "mcreatedAt", "mupdatedAt",
    "titrantConcentration", "blankConcentration", "deltaE", "deltaVmin", "deltaVmax", "stablityCriteria",
    "tMin", "tMax", "threshold",
};
// Number of entries in the layout table. outputLayout compares it with 52, so adding or dropping a
// name here fails that test even if the stream still matches the table.
constexpr int streamFieldCount = int(sizeof(streamFields) / sizeof(streamFields[0]));

// Gives every streamed field a value of its own that no default has (texts name their field, numbers count up).
void fillDistinct(TitrationSetupModel &setup, int methodId)
{
    // n runs from 1 to 52 in layout order, so each field gets a different value. For example, the
    // fourth entry, noOfEndPoints, becomes 1004 if it is an int property and 4.125 if it is a
    // float.
    int n = 0;
    for (const char *name : streamFields) {
        ++n;
        // The property is looked up by its layout name. Any type other than the four handled below
        // fails the test under that field's name.
        const QMetaProperty property = setup.metaObject()->property(setup.metaObject()->indexOfProperty(name));
        switch (property.userType()) {
        case QMetaType::Int: property.write(&setup, 1000 + n); break;
        // The fraction 0.125 is exact in binary. A value like 4.125 therefore survives both
        // single- and double-precision streaming unchanged, and the read-back compare can use
        // plain equality.
        case QMetaType::Float: property.write(&setup, QVariant::fromValue(float(n) + 0.125f)); break;
        // A non-ASCII character is included, so any text handling that loses characters shows up.
        // Example: the second field's text is "titrantName é 2".
        case QMetaType::QString: property.write(&setup, QStringLiteral("%1 \u00e9 %2").arg(QLatin1String(name)).arg(n)); break;
        // The day comes from n % 28 + 1, which stays within 1..28 and is valid in every month. The
        // milliseconds are set so that any loss of time precision makes the compare fail.
        case QMetaType::QDateTime: property.write(&setup, QDateTime(QDate(2021, 3, n % 28 + 1), QTime(5, 6, 7, 890))); break;
        default: QTest::qFail(name, __FILE__, __LINE__);
        }
    }
    // Set after the loop, so it replaces the counted methodId. Tests can then select this setup by
    // a known method id.
    setup.setMethodId(methodId);
    // These four values are outside the streamed layout. They are set so that tests can check
    // whether the stored row takes them (saveAsNew) or not (stream input, where avgConcentration
    // reads 0 and the serving columns are null).
    setup.setAvgConc(QStringLiteral("0.1012"));
    setup.setServingSize(3.5f);
    setup.setServingUnit(QStringLiteral("oz"));
}

// Reads one field of the type the record's property has, as the stream carries it.
QVariant readField(QDataStream &in, int type)
{
    // Each read must match how the value was written. Ints are read as qint32, and floats are read
    // with the stream's own floating-point precision, so the reader must be set up like the
    // writer.
    switch (type) {
    case QMetaType::Int: { qint32 v = 0; in >> v; return v; }
    case QMetaType::Float: { float v = 0; in >> v; return QVariant::fromValue(v); }
    case QMetaType::QString: { QString v; in >> v; return v; }
    case QMetaType::QDateTime: { QDateTime v; in >> v; return v; }
    // An unhandled type gives an invalid QVariant. It never equals the expected value, so the
    // field fails instead of being skipped.
    default: return QVariant();
    }
}

// Builds a setups file: a qint32 count followed by each record written with operator<<. The count
// is taken as given, so a test can make it disagree with the number of records that follow.
QByteArray setupsFile(qint32 count, const QList<const TitrationSetupModel *> &setups)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << count;
    for (const TitrationSetupModel *setup : setups)
        out << *setup;
    return bytes;
}

// Method ids of all stored rows in id order. Tests compare these to see exactly which streamed
// setups the input stored.
QList<int> storedMethods(const QSqlDatabase &db)
{
    QList<int> methods;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT methodId FROM titrationSetupTable ORDER BY id"));
    while (query.next())
        methods << query.value(0).toInt();
    return methods;
}

// Every column of every row in id order. Comparing two results catches a changed cell, a new row
// or a deleted row.
QList<QVariantList> tableRows(const QSqlDatabase &db, const QString &table)
{
    QList<QVariantList> rows;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    return rows;
}

// Leaves the selected-method list empty again whatever a test put there.
struct SelectedMethods {
    // Zeroes the whole selection list before writing, so ids left behind by an earlier test cannot
    // count as selected.
    explicit SelectedMethods(const QList<int> &ids)
    {
        std::fill(std::begin(titrationQList), std::end(titrationQList), 0);
        // At most ten ids are copied; the longest data row holds exactly ten.
        for (int i = 0; i < ids.size() && i < 10; ++i)
            titrationQList[i] = ids.at(i);
    }
    // Zeroes the list again when the scope ends, so later tests start with nothing selected.
    ~SelectedMethods() { std::fill(std::begin(titrationQList), std::end(titrationQList), 0); }
};

// A buffer that counts the reads asked of it after its last byte.
class PastEndCountingBuffer : public QBuffer
{
public:
    explicit PastEndCountingBuffer(QByteArray *bytes)
        : QBuffer(bytes)
    {
    }
    int readsPastEnd() const { return m_readsPastEnd; }

protected:
    // Every stream read that reaches the device passes through here. Because the device is opened
    // unbuffered, no read-ahead can hide a read.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        // A zero or negative result for a non-empty request means no byte was left, and each such
        // request counts once.
        if (read <= 0 && maxSize > 0)
            ++m_readsPastEnd;
        return read;
    }

private:
    int m_readsPastEnd = 0;
};

} // namespace

class TestTitrationStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void outputLayout_data();
    void outputLayout();
    void inputStoresSelectedMethods_data();
    void inputStoresSelectedMethods();
    void inputRoundTripThroughTheTable();
    void countBelowOne_data();
    void countBelowOne();
    void damagedStreamEndsTheInput_data();
    void damagedStreamEndsTheInput();

    void saveAsNew_data();
    void saveAsNew();
    void avgConcAfterSaveAsNew_data();
    void avgConcAfterSaveAsNew();
    void fileSlotsChangeNoRow_data();
    void fileSlotsChangeNoRow();
};

void TestTitrationStream::initTestCase()
{
    // QStandardPaths test mode points writable locations at test-only directories, so the suite
    // never writes into a user's data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTitrationStream::outputLayout_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("byteOrder");

    // The rows vary both precision and byte order. The test passes only if the record's output
    // follows the settings of the stream it is written to.
    QTest::newRow("stream defaults") << int(QDataStream::DoublePrecision) << int(QDataStream::BigEndian);
    QTest::newRow("single precision, little endian") << int(QDataStream::SinglePrecision) << int(QDataStream::LittleEndian);
}

// Reading the bytes back field by field in the layout order gives the record's 52 values and nothing more.
void TestTitrationStream::outputLayout()
{
    QFETCH(int, precision);
    QFETCH(int, byteOrder);

    ScopedDefaultDatabase database;
    TitrationSetupModel setup;
    fillDistinct(setup, 7);

    QByteArray bytes;
    {
        // The writer lives in its own block, so it is finished before reading starts.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
        out.setByteOrder(QDataStream::ByteOrder(byteOrder));
        out << setup;
    }
    QDataStream in(bytes);
    in.setFloatingPointPrecision(QDataStream::FloatingPointPrecision(precision));
    in.setByteOrder(QDataStream::ByteOrder(byteOrder));
    // Each field is read by the type of the live property. A field written out of order, with
    // another type or another width shifts every later field and fails the compare.
    for (const char *name : streamFields) {
        const QVariant expected = setup.property(name);
        const QVariant read = readField(in, expected.userType());
        QVERIFY2(in.status() == QDataStream::Ok, name);
        QVERIFY2(read == expected, qPrintable(QStringLiteral("%1: %2 != %3").arg(QLatin1String(name), read.toString(), expected.toString())));
    }
    // Reaching the end proves that nothing follows the 52 fields.
    QVERIFY(in.atEnd());
    QCOMPARE(streamFieldCount, 52);
}

void TestTitrationStream::inputStoresSelectedMethods_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("streamed");
    QTest::addColumn<QList<int>>("stored");

    // Columns are the ids in the selection list, the methods streamed in order, and the methods
    // expected in the table. A selected method that was not streamed stores nothing. Zero entries
    // are skipped wherever they sit, and an id listed twice still stores one row.
    QTest::newRow("nothing selected") << QList<int>() << QList<int> { 7, 8 } << QList<int>();
    QTest::newRow("method 7") << QList<int> { 7 } << QList<int> { 7, 8 } << QList<int> { 7 };
    QTest::newRow("method 8 only streamed") << QList<int> { 9 } << QList<int> { 8 } << QList<int>();
    QTest::newRow("both, past empty entries") << QList<int> { 0, 8, 0, 0, 0, 0, 0, 0, 0, 7 } << QList<int> { 7, 8 } << QList<int> { 7, 8 };
    QTest::newRow("listed twice, stored once") << QList<int> { 7, 7 } << QList<int> { 7 } << QList<int> { 7 };
}

void TestTitrationStream::inputStoresSelectedMethods()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, streamed);
    QFETCH(QList<int>, stored);

    ScopedDefaultDatabase database;
    TitrationSetupModel target;
    QList<TitrationSetupModel *> records;
    QList<const TitrationSetupModel *> setups;
    for (int methodId : streamed) {
        // Each id is methodId * 100, so streamed ids differ. The records are deleted right after
        // input, once their bytes are no longer needed.
        auto *record = new TitrationSetupModel(this);
        record->setMethodId(methodId);
        record->setId(methodId * 100);
        records << record;
        setups << record;
    }
    const QByteArray bytes = setupsFile(setups.size(), setups);
    // The target must end with every property unchanged: the input stores rows without loading
    // them into the record it reads into.
    const QVariantMap before = RecordSnapshot::of(&target);

    SelectedMethods selection(selected);
    QDataStream in(bytes);
    in >> target;
    qDeleteAll(records);

    QCOMPARE(storedMethods(database.database()), stored);
    // The stream must be fully consumed, including records whose method was not selected.
    QVERIFY(in.atEnd());
    QCOMPARE(RecordSnapshot::changedProperties(before, RecordSnapshot::of(&target)), QStringList());
}

// A setup stored from a stream keeps every streamed value, with numbers of varchar columns as number texts.
void TestTitrationStream::inputRoundTripThroughTheTable()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel source;
    fillDistinct(source, 7);
    // An integral float checks that the text column gets "7" and not "7.0" or a longer form.
    source.setEndPointValues(7.0f);
    // 1234567 has seven significant digits. Its column keeps six, giving "1.23457e+06", which
    // loads back as 1234570.
    source.setReagentAmountValue(1234567.0f);
    // This field is outside the stream, so the stored row leaves its column null.
    source.setReagentWeightType(QStringLiteral("Manual Weight"));
    const QByteArray bytes = setupsFile(1, { &source });

    SelectedMethods selection({ 7 });
    TitrationSetupModel target;
    QDataStream in(bytes);
    in >> target;

    // The id travels in the stream (fillDistinct gave it a counted value), so the stored row is
    // looked up by the source's id.
    const int id = source.id();
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "endPointValues").toString(), QStringLiteral("7"));
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "endPointValues"), QStringLiteral("text"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "reagentAmountValue").toString(), QStringLiteral("1.23457e+06"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "noOfEndPoints").toString(), QString::number(source.noOfEndPoints()));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "avgConcentration").toDouble(), 0.0);
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "reagentWeightType"), QStringLiteral("null"));
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "servingSize"), QStringLiteral("null"));
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "servingUnit"), QStringLiteral("null"));

    TitrationSetupModel loaded;
    QVERIFY(loaded.loadFromDb(7, QString()));
    for (const char *name : streamFields) {
        if (qstrcmp(name, "reagentAmountValue") == 0)
            continue; // six significant digits in its column
        QVERIFY2(loaded.property(name) == source.property(name), name);
    }
    // Six significant digits round 1234567 to 1234570, which a float holds exactly.
    QCOMPARE(loaded.reagentAmountValue(), 1234570.0f);
}

void TestTitrationStream::countBelowOne_data()
{
    QTest::addColumn<qint32>("count");

    // A count of zero or below must store nothing, even though a whole record follows the count.
    QTest::newRow("zero") << 0;
    QTest::newRow("minus one") << -1;
    QTest::newRow("lowest") << qint32(INT_MIN);
}

void TestTitrationStream::countBelowOne()
{
    QFETCH(qint32, count);

    ScopedDefaultDatabase database;
    TitrationSetupModel source;
    source.setMethodId(7);
    const QByteArray bytes = setupsFile(count, { &source });

    SelectedMethods selection({ 7 });
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    TitrationSetupModel target;
    in >> target;
    // A position of 4 means only the count was read and the record after it was never touched.
    QCOMPARE(buffer.pos(), qint64(4));
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(SchemaFile::rowCount(database.database(), "titrationSetupTable"), 0);
}

// A file that promises more than it holds: what was read whole is stored, nothing past the damage.
void TestTitrationStream::damagedStreamEndsTheInput_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QList<int>>("stored");

    // With no record, nothing is stored. With one whole record, method 7 is stored. If half of a
    // second record follows, only 7 is stored. A damaged first record stores nothing.
    QTest::newRow("count only") << "count only" << QList<int>();
    QTest::newRow("one whole record, then nothing") << "whole" << QList<int> { 7 };
    QTest::newRow("one whole record, then half of one") << "half" << QList<int> { 7 };
    QTest::newRow("odd text length") << "corrupt" << QList<int>();
}

void TestTitrationStream::damagedStreamEndsTheInput()
{
    QFETCH(QString, damage);
    QFETCH(QList<int>, stored);

    ScopedDefaultDatabase database;
    TitrationSetupModel first;
    first.setMethodId(7);
    first.setId(700);
    TitrationSetupModel second;
    second.setMethodId(8);
    second.setId(800);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A count of INT_MAX promises far more records than the bytes hold.
        out << qint32(INT_MAX);
        if (damage == QLatin1String("whole") || damage == QLatin1String("half"))
            out << first;
        if (damage == QLatin1String("half")) {
            QByteArray secondBytes;
            QDataStream secondOut(&secondBytes, QIODevice::WriteOnly);
            secondOut << second;
            // Only the first half of the second record's bytes is appended to the array, so the
            // second record is cut off partway.
            bytes.append(secondBytes.left(secondBytes.size() / 2));
        }
        // After an id of 700 comes a text length of 3 bytes. A QString in QDataStream holds UTF-16
        // in an even number of bytes, so the stream treats an odd length as corrupt data.
        if (damage == QLatin1String("corrupt"))
            out << qint32(700) << quint32(3) << QByteArray(64, 'x');
    }

    SelectedMethods selection({ 7, 8 });
    TitrationSetupModel target;
    // Every read reaches the device, and each read that finds no byte left is counted: an
    // input that believed the count would go on reading two thousand million times.
    PastEndCountingBuffer device(&bytes);
    // Unbuffered mode sends every stream read to readData, so past-end reads cannot be absorbed by
    // a buffer.
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QDataStream in(&device);
    in >> target;
    // Allowing up to 64 past-end reads leaves room for a few trailing reads, but only an input
    // that stops once the stream fails stays under it.
    QVERIFY2(device.readsPastEnd() <= 64, qPrintable(QString::number(device.readsPastEnd())));
    QCOMPARE(storedMethods(database.database()), stored);
}

void TestTitrationStream::saveAsNew_data()
{
    QTest::addColumn<QString>("suffix");

    QTest::newRow("main table") << "";
    QTest::newRow("import table") << "_import";
}

void TestTitrationStream::saveAsNew()
{
    QFETCH(QString, suffix);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    // The suffix picks the table: the empty suffix means the main table and "_import" means the
    // import table.
    const QString table = QStringLiteral("titrationSetupTable") + suffix;
    TitrationSetupModel setup;
    fillDistinct(setup, 7);
    setup.setReagentWeightType(QStringLiteral("Manual Weight"));
    setup.setReagentAmountValue(1234567.0f);
    // The creation time is kept to check that saveAsNew leaves it alone both in the record and in
    // the row.
    const QDateTime created = setup.mcreatedAt();

    // The first save into an empty table returns the new id 1 and also puts it into the record.
    QCOMPARE(setup.saveAsNew(suffix), 1);
    QCOMPARE(setup.id(), 1);
    QCOMPARE(setup.mcreatedAt(), created);
    QCOMPARE(SchemaFile::rowCount(db, table), 1);
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "methodId").toInt(), 7);
    // The value itself, not a six-digit number text.
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "reagentAmountValue").toString(), QStringLiteral("1234567"));
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "sampleDensity").toFloat(), setup.sampleDensity());
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "noOfEndPoints").toInt(), setup.noOfEndPoints());
    // The column is spelled stabilityCriteria while the property is stablityCriteria, so each name
    // is used as it stands.
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "stabilityCriteria").toFloat(), setup.stablityCriteria());
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "avgConcentration").toString(), QStringLiteral("0.1012"));
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "mcreatedAt").toDateTime(), created);
    QCOMPARE(SchemaFile::columnValue(db, table, 1, "mupdatedAt").toDateTime(), setup.mupdatedAt());
    QCOMPARE(SchemaFile::columnType(db, table, 1, "reagentWeightType"), QStringLiteral("null"));
    // Serving size and unit are checked only for the main table.
    if (suffix.isEmpty()) {
        QCOMPARE(SchemaFile::columnValue(db, table, 1, "servingSize").toFloat(), 3.5f);
        QCOMPARE(SchemaFile::columnValue(db, table, 1, "servingUnit").toString(), QStringLiteral("oz"));
    }
    // Saving into one table must leave the other table empty.
    QCOMPARE(SchemaFile::rowCount(db, suffix.isEmpty() ? "titrationSetupTable_import" : "titrationSetupTable"), 0);

    // A second save of the same record returns 0, sets the record's id to 0 and adds no row.
    QCOMPARE(setup.saveAsNew(suffix), 0);
    QCOMPARE(setup.id(), 0);
    QCOMPARE(SchemaFile::rowCount(db, table), 1);
}

// The average is written to the row a new id names only when that row is in the main table.
void TestTitrationStream::avgConcAfterSaveAsNew_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("writesOwnRow");

    QTest::newRow("main table") << "" << true;
    QTest::newRow("import table") << "_import" << false;
}

void TestTitrationStream::avgConcAfterSaveAsNew()
{
    QFETCH(QString, suffix);
    QFETCH(bool, writesOwnRow);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel setup;
    // For the import table: another method's row of the main table that has the id the new row gets.
    if (!suffix.isEmpty())
        QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable", { { "id", 1 }, { "methodId", 99 }, { "avgConcentration", "old" } }));
    // The existing row has method 99, so the new setup's method 7 differs from it.
    setup.setMethodId(7);

    const int id = setup.saveAsNew(suffix);
    QCOMPARE(id, 1);
    // Setting the average after the save writes to the main-table row with the saved id. For the
    // import table, that main-table row belongs to method 99, so it must keep "old" while the
    // import row's column stays empty.
    setup.setAvgConc(QStringLiteral("0.5"));
    if (writesOwnRow) {
        QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "avgConcentration").toString(), QStringLiteral("0.5"));
    } else {
        QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "avgConcentration").toString(), QStringLiteral("old"));
        QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable_import", id, "avgConcentration").toString(), QString());
    }
}

void TestTitrationStream::fileSlotsChangeNoRow_data()
{
    QTest::addColumn<QList<int>>("methods");

    // The table is empty, holds only method 99999, or holds 99999 and two more methods.
    QTest::newRow("empty table") << QList<int>();
    QTest::newRow("default method only") << QList<int> { 99999 };
    QTest::newRow("stored methods") << QList<int> { 99999, 3, 4 };
}

void TestTitrationStream::fileSlotsChangeNoRow()
{
    QFETCH(QList<int>, methods);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel setup;
    int id = 0;
    for (int methodId : methods) {
        // Ids count up from 1, and each row's creation day follows its id, so every row differs.
        QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable",
                                      { { "id", ++id }, { "methodId", methodId }, { "titrationTechnique", "Preset End Pt." },
                                        { "sampleAmount", "Fixed Weight" }, { "sampleAmountValue", "2.5" },
                                        { "avgConcentration", "0.1" }, { "mcreatedAt", QDateTime(QDate(2021, 1, id), QTime(1, 0)) } }));
    }
    // Both tables, the list of table names and the record's properties are copied before the slots
    // run, so any change by either slot shows up afterwards.
    const QList<QVariantList> main = tableRows(db, "titrationSetupTable");
    const QList<QVariantList> import = tableRows(db, "titrationSetupTable_import");
    const QStringList tables = SchemaFile::tableNames(db);
    const QVariantMap before = RecordSnapshot::of(&setup);

    // Both file slots are called, titrationToDb with an int and a text. Neither may change a row,
    // create or drop a table, or change the record.
    setup.titrationToFile();
    setup.titrationToDb({ QVariant(1), QVariant(QStringLiteral("x")) });

    QCOMPARE(tableRows(db, "titrationSetupTable"), main);
    QCOMPARE(tableRows(db, "titrationSetupTable_import"), import);
    QCOMPARE(SchemaFile::tableNames(db), tables);
    QCOMPARE(RecordSnapshot::changedProperties(before, RecordSnapshot::of(&setup)), QStringList());
}

// QTEST_GUILESS_MAIN starts a QCoreApplication, so the suite runs without a GUI.
QTEST_GUILESS_MAIN(TestTitrationStream)
#include "tst_titrationstream.moc"
