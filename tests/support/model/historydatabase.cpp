// Test fixture: realistic titrator history databases built from the schema files.
#include "historydatabase.h"

#include "historyfolder.h"
#include "schemafile.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

// The order of these types matters: addMethod picks one by id modulo four, generate cycles
// calibrations through all four by running index, and ordinary titration entries use index modulo
// three, so they only ever get the first three types and never ISE-MKA.
const QStringList electrodeTypes = {QStringLiteral("pH"), QStringLiteral("Redox"), QStringLiteral("ISE-Titration"),
                                    QStringLiteral("ISE-MKA")};

// Text columns that the titrator fills with numbers written as text.
bool holdsNumberText(const QString &column)
{
    // Matched as name suffixes, so "dateFormat_Index" matches "Index" and "esolution" matches both
    // "Resolution" and "resolution"; overlapping endings such as "Second" and "Value_Second" do
    // not change the result.
    static const QStringList endings = {
        QStringLiteral("Value"), QStringLiteral("Values"), QStringLiteral("Ratio"), QStringLiteral("Weight"),
        QStringLiteral("Purity"), QStringLiteral("Volume"), QStringLiteral("Density"), QStringLiteral("Concentration"),
        QStringLiteral("Conc"), QStringLiteral("Duration"), QStringLiteral("esolution"), QStringLiteral("Digits"),
        QStringLiteral("EndPoints"), QStringLiteral("Second"), QStringLiteral("Third"), QStringLiteral("manualEntry"),
        QStringLiteral("Index"), QStringLiteral("Constant"), QStringLiteral("Measurement"), QStringLiteral("Precision"),
        QStringLiteral("Value_Second"), QStringLiteral("Value_Third"), QStringLiteral("Amount_Value"),
        QStringLiteral("calcon"), QStringLiteral("calcon2"), QStringLiteral("calcon3"), QStringLiteral("veqp"),
        QStringLiteral("veqp2"), QStringLiteral("veqp3"), QStringLiteral("initialpH"), QStringLiteral("brightness"),
        QStringLiteral("Size"), QStringLiteral("Time"), QStringLiteral("Sensitivity"), QStringLiteral("_Value"),
        QStringLiteral("AvgConc"), QStringLiteral("RSD")};
    // Returns on the first suffix that matches; the answer is the same whatever order the endings
    // are in.
    for (const QString &ending : endings) {
        if (column.endsWith(ending))
            return true;
    }
    return false;
}

} // namespace

// Worked example for logs = 400: 100 MKA and 300 titration entries, (401) / 3 = 133 calibrations,
// 20 standardisations, 40 measurements and max(3, 4) = 4 methods.
HistoryDatabase::Contents HistoryDatabase::yearOfWork(int logs)
{
    Contents contents;
    contents.mkaLogs = logs / 4;
    contents.titrationLogs = logs - contents.mkaLogs;
    // Adding one before dividing gives a calibration for as few as two logs; for example, logs = 2
    // gives 1.
    contents.calibrationLogs = (logs + 1) / 3;
    contents.standardisationLogs = logs / 20;
    contents.measurementLogs = logs / 10;
    // Below 300 logs, logs / 100 is under three, so the floor of three methods applies.
    contents.methods = std::max(3, logs / 100);
    contents.cyclesPerLog = 3;
    contents.additionsPerMkaCycle = 3;
    contents.curvePoints = 100;
    contents.calibrationsAmongEntries = true;
    return contents;
}

// createSchema runs every statement of these files in this order, all inside one transaction.
QStringList HistoryDatabase::schemaFiles()
{
    return {QStringLiteral("method_schema.sql"), QStringLiteral("log_schema.sql"), QStringLiteral("history_schema.sql")};
}

// The UUID makes each instance's connection name unique, so several fixtures can be open at once.
// An open failure is kept in m_error, and isOpen() then reports false.
HistoryDatabase::HistoryDatabase(const QString &path)
    : m_connection(QStringLiteral("historydatabase-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (!db.open())
        m_error = db.lastError().text();
}

// The inner scope destroys the QSqlDatabase handle before removeDatabase. Qt warns when a
// connection is removed while a handle still refers to it.
HistoryDatabase::~HistoryDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool HistoryDatabase::isOpen() const
{
    // Looks the connection up by name on each call, so it reflects the state after close() as
    // well.
    return database().isOpen();
}

QSqlDatabase HistoryDatabase::database() const
{
    // Passing false keeps the lookup from reopening a connection that was closed.
    return QSqlDatabase::database(m_connection, false);
}

QString HistoryDatabase::lastError() const
{
    return m_error;
}

// Stops at the first schema file that yields no statements or the first statement that fails. It
// rolls back and records the error, with the statement cut to 80 characters so the message stays
// short.
bool HistoryDatabase::createSchema()
{
    QSqlDatabase db = database();
    db.transaction();
    for (const QString &file : schemaFiles()) {
        const QStringList statements = SchemaFile::statements(file);
        if (statements.isEmpty()) {
            m_error = QStringLiteral("schema file missing or empty: ") + file;
            db.rollback();
            return false;
        }
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                m_error = statement.left(80) + QStringLiteral(": ") + query.lastError().text();
                db.rollback();
                return false;
            }
        }
    }
    // Table layouts may have changed, so the columns cached by columnsOf are dropped and read
    // again on next use.
    m_columns.clear();
    return db.commit();
}

QDateTime HistoryDatabase::firstEntryAt()
{
    // A fixed UTC instant keeps every generated timestamp reproducible from run to run.
    return QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
}

QString HistoryDatabase::timeText(const QDateTime &time)
{
    // The text carries no zone marker and always has three millisecond digits.
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString HistoryDatabase::hoursAfterFirstEntry(int hours)
{
    // For example, hoursAfterFirstEntry(2) is the text of the base time plus 7200 seconds, and a
    // negative count goes back before it.
    return timeText(firstEntryAt().addSecs(3600 * hours));
}

QString HistoryDatabase::newHistoryPath(const QString &serial)
{
    // The counter is static and shared by every call in the process, so names run DB_1, DB_2 and
    // so on, even across serials. Only the folder is created, not the file.
    static int number = 0;
    const QString folder = HistoryFolder::root() + QLatin1Char('/') + serial;
    QDir().mkpath(folder);
    return folder + QStringLiteral("/DB_%1").arg(++number);
}

QDateTime HistoryDatabase::nextTime(const QString &kind)
{
    // Entries of a kind are written oldest first, one hour apart.
    const int n = m_entriesWritten.value(kind);
    // The counter is stored before the time is returned, so the next call for the same kind gets
    // the following hour. Counters belong to this instance.
    m_entriesWritten[kind] = n + 1;
    return firstEntryAt().addSecs(3600 * n);
}

QStringList HistoryDatabase::columnsOf(const QString &table)
{
    auto found = m_columns.constFind(table);
    if (found != m_columns.constEnd())
        return *found;
    QStringList columns;
    QSqlQuery query(database());
    query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (query.next())
        columns << query.value(1).toString() + QLatin1Char('|') + query.value(2).toString() + QLatin1Char('|')
                       + query.value(5).toString();
    // Empty lists are cached too. Only createSchema clears the cache.
    m_columns.insert(table, columns);
    return columns;
}

QVariant HistoryDatabase::generatedValue(const QString &table, const QString &column, const QString &type,
                                         int serial) const
{
    Q_UNUSED(table)
    const QString lower = type.toLower();
    if (lower.contains(QLatin1String("datetime")))
        return timeText(firstEntryAt().addSecs(-60 * (serial % 5000)));
    if (lower.contains(QLatin1String("blob")))
        return QVariant(QVariant::ByteArray);
    if (lower.contains(QLatin1String("bool")))
        return serial % 2;
    if (lower.contains(QLatin1String("int")))
        return 1 + serial % 7;
    if (lower.contains(QLatin1String("float")) || lower.contains(QLatin1String("double"))
        || lower.contains(QLatin1String("real")))
        return 0.5 + (serial % 97) * 0.25;
    // Text columns with a numeric-looking name get number text so that readers parsing them as
    // numbers succeed. For example, serial 12 gives "2.2".
    if (holdsNumberText(column))
        return QString::number(1.0 + (serial % 50) * 0.1, 'g', 6);
    return column + QLatin1Char(' ') + QString::number(serial);
}

int HistoryDatabase::insertRow(const QString &table, const QVariantMap &values)
{
    // The serial advances once per call, even when the insert then fails, so generated values
    // differ from row to row.
    const int serial = ++m_serial;
    const QStringList columns = columnsOf(table);
    // Every given key must name a column before any SQL runs. For an unknown table the column list
    // is empty, so any given key fails here with "has no column".
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        bool known = false;
        for (const QString &info : columns)
            known = known || info.section(QLatin1Char('|'), 0, 0) == it.key();
        if (!known) {
            m_error = table + QStringLiteral(" has no column ") + it.key();
            return -1;
        }
    }
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (const QString &info : columns) {
        const QStringList parts = info.split(QLatin1Char('|'));
        const QString &name = parts.at(0);
        // A pk field of "0" means the column is not part of the primary key. Key columns not given
        // are left out so that SQLite assigns them.
        const bool primaryKey = parts.at(2) != QLatin1String("0");
        QVariant value;
        if (values.contains(name))
            value = values.value(name);
        else if (primaryKey)
            continue;
        else
            value = generatedValue(table, name, parts.at(1), serial);
        names << name;
        marks << QStringLiteral("?");
        bound << value;
    }
    // This is reached only when the table has no columns, meaning it is unknown and no values were
    // given.
    if (names.isEmpty()) {
        m_error = QStringLiteral("no such table: ") + table;
        return -1;
    }
    QSqlQuery query(database());
    // Column and table names are placed into the text; values are bound positionally in the same
    // order as names.
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant &value : bound)
        query.addBindValue(value);
    if (!query.exec()) {
        m_error = table + QStringLiteral(": ") + query.lastError().text();
        return -1;
    }
    // The new row id, which is the given id when the caller supplied one.
    return query.lastInsertId().toInt();
}

int HistoryDatabase::addSetupRow(const QVariantMap &values)
{
    // Defaults for the settings row; the caller's values replace any default with the same key.
    QVariantMap row = {{QStringLiteral("id"), 101},
                       {QStringLiteral("language"), QStringLiteral("English")},
                       {QStringLiteral("dateFormat_Index"), QStringLiteral("0")},
                       {QStringLiteral("timeFormat_Index"), QStringLiteral("0")},
                       {QStringLiteral("temperatureFormat_Index"), QStringLiteral("0")},
                       {QStringLiteral("instrumentName"), QStringLiteral("Zelka Zoth K450")},
                       {QStringLiteral("temperatureInput"), 25.0},
                       {QStringLiteral("temperatureInputAtc"), 24.5},
                       {QStringLiteral("temperatureOffset"), 0.0},
                       {QStringLiteral("currentMethodId"), 99999}};
    row.insert(values);
    return insertRow(QStringLiteral("setupTable"), row);
}

int HistoryDatabase::addMethod(const QVariantMap &values)
{
    // Methods take their time from their own per-kind counter, so the n-th method is stamped n
    // hours after the base time.
    const QString created = timeText(nextTime(QStringLiteral("method")));
    QVariantMap method = {{QStringLiteral("methodPassword"), QString()},
                          {QStringLiteral("titrantConcentration"), 0.1},
                          {QStringLiteral("blankConcentration"), 0.0},
                          {QStringLiteral("sampleConcentration"), 0.0},
                          {QStringLiteral("mcreatedAt"), created},
                          {QStringLiteral("mupdatedAt"), created},
                          {QStringLiteral("isChangeFromHome"), 0}};
    // Caller values are inserted last so they override the defaults, including "id" as generate
    // uses for methodIds.
    method.insert(values);
    const int id = insertRow(QStringLiteral("methodSetupTable"), method);
    if (id < 0)
        return -1;
    // The check runs against the merged map, so a caller-given name is kept. Otherwise the name is
    // set after the insert, because only then is the id known.
    if (!method.contains(QStringLiteral("methodName"))) {
        QSqlQuery name(database());
        name.prepare(QStringLiteral("UPDATE methodSetupTable SET methodName = ? WHERE id = ?"));
        name.addBindValue(QStringLiteral("Method %1").arg(id));
        name.addBindValue(id);
        name.exec();
    }
    // The electrode type follows the id: id 1 gives Redox, id 4 gives pH.
    const QString type = electrodeTypes.at(id % electrodeTypes.size());
    // All three setup rows point back to the method through methodId and share its timestamps.
    const QVariantMap common = {{QStringLiteral("methodId"), id},
                                {QStringLiteral("mcreatedAt"), created},
                                {QStringLiteral("mupdatedAt"), created}};
    QVariantMap electrode = common;
    electrode.insert(QStringLiteral("electrodeName"), QStringLiteral("Electrode %1").arg(id));
    electrode.insert(QStringLiteral("electrodeType"), type);
    electrode.insert(QStringLiteral("bufferGroup"), QStringLiteral("USA"));
    electrode.insert(QStringLiteral("directMeasureUnit"), QStringLiteral("pH"));
    QVariantMap titrant = common;
    titrant.insert(QStringLiteral("titrantName"), QStringLiteral("NaOH"));
    titrant.insert(QStringLiteral("concInputMode"), QStringLiteral("Standardization"));
    titrant.insert(QStringLiteral("standTechnique"), QStringLiteral("Equivalence Pt."));
    titrant.insert(QStringLiteral("noOfEndPoints"), QStringLiteral("1"));
    QVariantMap titration = common;
    titration.insert(QStringLiteral("titrantName"), QStringLiteral("NaOH"));
    titration.insert(QStringLiteral("titrationTechnique"), QStringLiteral("Equivalence Pt."));
    titration.insert(QStringLiteral("noOfEndPoints"), QStringLiteral("1"));
    titration.insert(QStringLiteral("titrationType"), QStringLiteral("Direct Titration"));
    titration.insert(QStringLiteral("titrationProcessControl"), QStringLiteral("Routine"));
    titration.insert(QStringLiteral("mkaProcessControl"), QStringLiteral("Routine"));
    // The first failing setup insert returns -1, and the rows already inserted stay. Only an
    // enclosing transaction such as generate's removes them.
    if (insertRow(QStringLiteral("electrodeSetupTable"), electrode) < 0
        || insertRow(QStringLiteral("titrantSetupTable"), titrant) < 0
        || insertRow(QStringLiteral("titrationSetupTable"), titration) < 0)
        return -1;
    return id;
}

int HistoryDatabase::addCalibration(const QString &electrodeType, const QVariantMap &values, int points)
{
    // Calibrations use their own per-kind time counter, independent of the log entries.
    const QString created = timeText(nextTime(QStringLiteral("calibration")));
    QVariantMap calibration = {{QStringLiteral("electrodeName"), QStringLiteral("Electrode ") + electrodeType},
                               {QStringLiteral("electrodeType"), electrodeType},
                               {QStringLiteral("avgSlope"), 98.5},
                               {QStringLiteral("mcreatedAt"), created},
                               {QStringLiteral("mupdatedAt"), created}};
    calibration.insert(values);
    const int id = insertRow(QStringLiteral("calibrationTable"), calibration);
    if (id < 0)
        return -1;
    // The log row copies the electrode name from the merged map, so a caller-given name appears in
    // both rows.
    QVariantMap log = {{QStringLiteral("calibration_Id"), id},
                       {QStringLiteral("calibration_ElectrodeName"), calibration.value(QStringLiteral("electrodeName"))},
                       {QStringLiteral("calibration_ElectrodeType"), electrodeType},
                       {QStringLiteral("electrodeSetup_Type"), electrodeType},
                       {QStringLiteral("logCreatedAt"), created},
                       {QStringLiteral("logUpdatedAt"), created}};
    if (insertRow(QStringLiteral("calibrationLogTable"), log) < 0)
        return -1;
    // Points are numbered 1 to points; zero points writes no cycle rows.
    for (int point = 1; point <= points; ++point) {
        if (addCalibrationCycle(id, point, {{QStringLiteral("electrodeType"), electrodeType}}) < 0)
            return -1;
    }
    // Recorded only after every row succeeded. runLogRow reads this so that later entries of the
    // same electrode type name this calibration.
    m_calibrationByType.insert(electrodeType, id);
    return id;
}

int HistoryDatabase::addCalibrationCycle(int calibrationId, int cycleNo, const QVariantMap &values)
{
    // For cycleNo 2: voltage 177.5 - 118.2 = 59.3, calValue 7.0, offset 3.0, stamped 200 hours
    // before the base time plus two minutes.
    QVariantMap cycle = {{QStringLiteral("calibrationID"), calibrationId},
                         {QStringLiteral("cycleNo"), cycleNo},
                         {QStringLiteral("voltage"), 177.5 - 59.1 * cycleNo},
                         {QStringLiteral("calValue"), 2.0 + 2.5 * cycleNo},
                         {QStringLiteral("slope"), 98.5},
                         {QStringLiteral("offset"), 1.5 * cycleNo},
                         {QStringLiteral("mcreatedAt"), timeText(firstEntryAt().addSecs(-3600 * 200 + 60 * cycleNo))}};
    cycle.insert(values);
    return insertRow(QStringLiteral("calibrationCycleTable"), cycle);
}

namespace {

// Shared defaults for titration and standardisation log rows. Only ISE electrode types get an ISE
// ion, and calibrationId is whatever the caller found, 0 meaning none.
QVariantMap logDefaults(const QString &electrodeType, int calibrationId, const QString &created)
{
    return {{QStringLiteral("methodName"), QStringLiteral("Acidity")},
            {QStringLiteral("methodPassword"), QString()},
            {QStringLiteral("electrodeSetup_Name"), QStringLiteral("Electrode ") + electrodeType},
            {QStringLiteral("electrodeSetup_Type"), electrodeType},
            {QStringLiteral("electrodeSetup_IseType"), electrodeType.startsWith(QLatin1String("ISE")) ? QStringLiteral("Ca2+") : QString()},
            {QStringLiteral("calibration_Id"), calibrationId},
            {QStringLiteral("calibration_ElectrodeType"), electrodeType},
            {QStringLiteral("titrantSetup_titrantName"), QStringLiteral("NaOH")},
            {QStringLiteral("titrantSetup_concInputMode"), QStringLiteral("Standardization")},
            {QStringLiteral("titrantSetup_standTechnique"), QStringLiteral("Equivalence Pt.")},
            {QStringLiteral("titrantSetup_noOfEndPoints"), QStringLiteral("1")},
            {QStringLiteral("titrantSetup_nominalConc"), QStringLiteral("0.1")},
            {QStringLiteral("logCreatedAt"), created},
            {QStringLiteral("logUpdatedAt"), created}};
}

} // namespace

QVariantMap HistoryDatabase::runLogRow(const QString &titrationType, const QString &electrodeType, const QString &created)
{
    // The titrationTable row is written first because the log row must carry its id.
    const int titrationId = insertRow(QStringLiteral("titrationTable"),
                                      {{QStringLiteral("titrationType"), titrationType},
                                       {QStringLiteral("mcreatedAt"), created},
                                       {QStringLiteral("mupdatedAt"), created}});
    // Callers check for an empty map to detect this failure.
    if (titrationId < 0)
        return {};
    // Takes the latest calibration written for this electrode type, or 0 when none exists yet.
    QVariantMap row = logDefaults(electrodeType, m_calibrationByType.value(electrodeType, 0).toInt(), created);
    row.insert(QStringLiteral("titration_Id"), titrationId);
    row.insert(QStringLiteral("titration_titrationType"), titrationType);
    return row;
}

int HistoryDatabase::addTitrationLog(const QVariantMap &values, int cycles)
{
    // The type is read before merging because it decides MKA handling and the calibration lookup.
    // It defaults to pH.
    const QString type = values.value(QStringLiteral("electrodeSetup_Type"), QStringLiteral("pH")).toString();
    const bool mka = type == QLatin1String("ISE-MKA");
    const QString created = timeText(nextTime(QStringLiteral("titration")));
    QVariantMap row = runLogRow(QStringLiteral("Titration"), type, created);
    if (row.isEmpty())
        return -1;
    row.insert(QStringLiteral("titration_cycleno"), cycles);
    row.insert(QStringLiteral("titrationSetup_TitrationTechnique"), QStringLiteral("Equivalence Pt."));
    row.insert(QStringLiteral("titrationSetup_NoOfEndPoints"), QStringLiteral("1"));
    row.insert(QStringLiteral("titrationSetup_TitrationType"), mka ? QStringLiteral("MKA") : QStringLiteral("Direct Titration"));
    row.insert(QStringLiteral("titrationSetup_ResultUnits"), QStringLiteral("mol/L"));
    row.insert(QStringLiteral("titrationSetup_SampleAmount"), QStringLiteral("Fixed Volume"));
    row.insert(QStringLiteral("AvgConc"), QStringLiteral("0.1023"));
    row.insert(QStringLiteral("RSD"), QStringLiteral("0.35"));
    row.insert(QStringLiteral("standardizationId"), 0);
    row.insert(QStringLiteral("isitemSelected"), 0);
    // Caller values override every default here, including titration_Id.
    row.insert(values);

    const int id = insertRow(QStringLiteral("titrationLogTable"), row);
    if (id < 0)
        return -1;
    // Read from the merged row, so the cycles follow a caller-given titration_Id rather than the
    // inserted one.
    const int runId = row.value(QStringLiteral("titration_Id")).toInt();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        // MKA cycles are written with addMkaCycle's default number of additions.
        const int added = mka ? addMkaCycle(runId, cycle) : addTitrationCycle(runId, cycle);
        if (added < 0)
            return -1;
    }
    // Report rows are written only for non-MKA entries, and only when cycle images are on.
    // graphString holds an eight-point curve.
    if (!mka && m_cycleImages) {
        QVariantMap report = {{QStringLiteral("reportType"), QStringLiteral("Titration")},
                              {QStringLiteral("titrationId"), id},
                              {QStringLiteral("reportString"), QStringLiteral("[[\"Method\",\"Method\",\"Acidity\",\"\",1,1]]+++++[[\"Cycle\",\"Cycle\",\"1\",\"\",2,2]]+++++[[\"Average\",\"Avg\",\"0.1023\",\"mol/L\",3,3]]*****") + type},
                              {QStringLiteral("logTimeStamp"), created},
                              {QStringLiteral("graphString"), curvePoints(8, id)},
                              {QStringLiteral("measurementId"), 0},
                              {QStringLiteral("calibrationId"), 0},
                              {QStringLiteral("dateFormat"), 0},
                              {QStringLiteral("timeFormat"), 0},
                              {QStringLiteral("standardizationId"), 0}};
        // There are always five image slots. With cycles = 3, slots 1 to 3 get curveImage(id + 1)
        // to curveImage(id + 3), and slots 4 and 5 are null.
        for (int image = 1; image <= 5; ++image)
            report.insert(QStringLiteral("cycleImage%1").arg(image), image <= cycles ? QVariant(curveImage(id + image)) : QVariant(QVariant::ByteArray));
        if (insertRow(QStringLiteral("reportSetupTable"), report) < 0)
            return -1;
    }
    return id;
}

int HistoryDatabase::addStandardisationLog(const QVariantMap &values, int cycles)
{
    // Like addTitrationLog, but cycles are always ordinary titration cycles and no report row is
    // written.
    const QString type = values.value(QStringLiteral("electrodeSetup_Type"), QStringLiteral("pH")).toString();
    const QString created = timeText(nextTime(QStringLiteral("standardisation")));
    QVariantMap row = runLogRow(QStringLiteral("Standardization"), type, created);
    if (row.isEmpty())
        return -1;
    row.insert(QStringLiteral("titrantSetup_standardName"), QStringLiteral("KHP"));
    row.insert(QStringLiteral("AvgConc"), QStringLiteral("0.0998"));
    row.insert(QStringLiteral("RSD"), QStringLiteral("0.21"));
    row.insert(QStringLiteral("isitemSelected"), 0);
    row.insert(values);
    const int id = insertRow(QStringLiteral("standardisationLogTable"), row);
    if (id < 0)
        return -1;
    // Cycles attach to the run id from the merged row, as in addTitrationLog.
    const int runId = row.value(QStringLiteral("titration_Id")).toInt();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (addTitrationCycle(runId, cycle) < 0)
            return -1;
    }
    return id;
}

int HistoryDatabase::addMeasurementLog(const QVariantMap &values)
{
    // A measurement has no run row or cycles, only one log row on its own time counter.
    const QString created = timeText(nextTime(QStringLiteral("measurement")));
    QVariantMap row = {{QStringLiteral("readMode"), QStringLiteral("Auto")},
                       {QStringLiteral("iseType"), QString()},
                       {QStringLiteral("stirSpeed"), QStringLiteral("3")},
                       {QStringLiteral("sampleId"), QStringLiteral("Sample")},
                       {QStringLiteral("directMeasurementUnit"), QStringLiteral("pH")},
                       {QStringLiteral("scaledValue"), 7.01},
                       {QStringLiteral("mv"), -0.6},
                       {QStringLiteral("sensorName"), QStringLiteral("pH electrode")},
                       {QStringLiteral("temperature"), 25.0},
                       {QStringLiteral("isAtc"), 0},
                       {QStringLiteral("logCreatedAt"), created},
                       {QStringLiteral("logUpdatedAt"), created}};
    row.insert(values);
    return insertRow(QStringLiteral("measurementLogTable"), row);
}

int HistoryDatabase::addTitrationCycle(int titrationId, int cycleNo, const QVariantMap &values)
{
    // Every run's cycles share the same stamps: 100 hours before the base time plus five minutes
    // per cycle.
    const QString created = timeText(firstEntryAt().addSecs(-3600 * 100 + 300 * cycleNo));
    // The curve variant titrationId * 10 + cycleNo makes cycles differ; run 4, cycle 2 gives 42.
    // lastRunTime for cycle 3 reads "08:13:00".
    QVariantMap cycle = {{QStringLiteral("cycleNo"), cycleNo},
                         {QStringLiteral("sampleId"), QStringLiteral("Sample %1").arg(cycleNo)},
                         {QStringLiteral("calcon"), QStringLiteral("0.1012")},
                         {QStringLiteral("veqp"), QStringLiteral("10.12")},
                         {QStringLiteral("initialpH"), QStringLiteral("3.02")},
                         {QStringLiteral("inclInAvg"), 1},
                         {QStringLiteral("titrationId"), titrationId},
                         {QStringLiteral("graphPoints"), curvePoints(m_curvePoints, titrationId * 10 + cycleNo)},
                         {QStringLiteral("mcreatedAt"), created},
                         {QStringLiteral("mupdatedAt"), created},
                         {QStringLiteral("lastRunTime"), QStringLiteral("08:1%1:00").arg(cycleNo % 10)},
                         {QStringLiteral("sampleAmountValue"), QStringLiteral("10")},
                         {QStringLiteral("reagentAmountValue"), QStringLiteral("0")},
                         {QStringLiteral("standAmountValue"), QStringLiteral("0.2042")},
                         {QStringLiteral("temperature"), 25.0},
                         {QStringLiteral("runningDuration"), QStringLiteral("00:03:12.500")},
                         {QStringLiteral("cycleImage"), m_cycleImages ? QVariant(curveImage(titrationId * 10 + cycleNo)) : QVariant(QVariant::ByteArray)},
                         {QStringLiteral("epValue1"), QStringLiteral("7.1")},
                         {QStringLiteral("epValue2"), QStringLiteral("0")},
                         {QStringLiteral("isSelected"), 0}};
    cycle.insert(values);
    return insertRow(QStringLiteral("titrationCycleTable"), cycle);
}

int HistoryDatabase::addMkaCycle(int titrationId, int cycleNo, const QVariantMap &values, int additions)
{
    // Uses the same fixed stamps as titration cycles.
    const QString created = timeText(firstEntryAt().addSecs(-3600 * 100 + 300 * cycleNo));
    QVariantMap cycle = {{QStringLiteral("cycleNo"), cycleNo},
                         {QStringLiteral("titrationID"), titrationId},
                         {QStringLiteral("avgCalconc"), 12.5},
                         {QStringLiteral("avgVolume"), 0.5},
                         {QStringLiteral("sampleAmountValue"), QStringLiteral("50")},
                         {QStringLiteral("temperature"), 25.0},
                         {QStringLiteral("runningDuration"), QStringLiteral("00:05:40.250")},
                         {QStringLiteral("avgmVvalue"), 120.4},
                         {QStringLiteral("avgPrecision"), 1.2},
                         {QStringLiteral("spikeRecovery"), 99.1},
                         {QStringLiteral("slope"), 28.9},
                         {QStringLiteral("mcreatedAt"), created},
                         {QStringLiteral("mupdatedAt"), created},
                         {QStringLiteral("inclAvg"), 1},
                         {QStringLiteral("isSelected"), 0}};
    cycle.insert(values);
    const int id = insertRow(QStringLiteral("mkaTitrationCycleTable"), cycle);
    if (id < 0)
        return -1;
    // Additions are linked to the cycle through titrationId and cycleNo, numbered 1 to additions.
    for (int addition = 1; addition <= additions; ++addition) {
        if (addMkaAddition(titrationId, cycleNo, addition) < 0)
            return -1;
    }
    return id;
}

int HistoryDatabase::addMkaAddition(int titrationId, int cycleNo, int additionNo, const QVariantMap &values)
{
    // For additionNo 2: volume 0.5, mV 120, calConc 12. The first addition gets a different
    // precision from the rest.
    QVariantMap addition = {{QStringLiteral("additionNo"), additionNo},
                            {QStringLiteral("cycleNo"), cycleNo},
                            {QStringLiteral("titrationID"), titrationId},
                            {QStringLiteral("volume"), 0.25 * additionNo},
                            {QStringLiteral("mVvalue"), 100.0 + 10.0 * additionNo},
                            {QStringLiteral("calConc"), 10.0 + additionNo},
                            {QStringLiteral("precision"), additionNo == 1 ? 999.0 : 1.5}};
    addition.insert(values);
    return insertRow(QStringLiteral("mkaAdditionTable"), addition);
}

bool HistoryDatabase::generate(const Contents &contents)
{
    // Stored before anything else is written because the add functions read these settings.
    m_cycleImages = contents.cycleImages;
    m_curvePoints = contents.curvePoints;
    // createSchema commits its own transaction, so a later rollback leaves the empty tables in
    // place.
    if (!createSchema())
        return false;
    QSqlDatabase db = database();
    db.transaction();
    // A null instrument name skips the settings row but keeps ok true.
    bool ok = contents.instrumentName.isNull()
              || addSetupRow({{QStringLiteral("instrumentName"), contents.instrumentName}}) > 0;
    // Calibrations come first, so that the titration and standardisation entries that
    // follow name the latest calibration of their electrode type; or they come among the
    // entries, before each entry as many as bring their number to its share.
    int calibrationsWritten = 0;
    // Measurements are not counted among the entries that calibrations are spread over.
    const int entries = contents.titrationLogs + contents.mkaLogs + contents.standardisationLogs;
    // Writes calibrations until count is reached, cycling types by running index: 0 pH, 1 Redox, 2
    // ISE-Titration, 3 ISE-MKA, then pH again. It stops as soon as one fails.
    auto calibrateUpTo = [&](int count) {
        for (; ok && calibrationsWritten < count; ++calibrationsWritten)
            ok = addCalibration(electrodeTypes.at(calibrationsWritten % electrodeTypes.size())) > 0;
    };
    // The target before entry e is calibrationLogs * (e + 1) / entries, computed in 64 bits. For
    // yearOfWork(400) there are 133 and 420: the target before entry 0 is 0, the first calibration
    // comes before entry 3, and the last entry's target is all 133. max(1, entries) avoids
    // dividing by zero when there are no entries.
    auto calibrateBeforeEntry = [&](int entry) {
        if (contents.calibrationsAmongEntries)
            calibrateUpTo(static_cast<int>(qint64(contents.calibrationLogs) * (entry + 1) / std::max(1, entries)));
    };
    if (!contents.calibrationsAmongEntries)
        calibrateUpTo(contents.calibrationLogs);
    for (int i = 0; ok && i < contents.methods; ++i)
        ok = addMethod() > 0;
    for (int i = 0; ok && i < contents.methodIds.size(); ++i)
        ok = addMethod({{QStringLiteral("id"), contents.methodIds.at(i)}}) > 0;
    // MKA entries are spread among the titration entries, as on the instrument.
    const int titrationEntries = contents.titrationLogs + contents.mkaLogs;
    int mkaLeft = contents.mkaLogs;
    for (int i = 0; ok && i < titrationEntries; ++i) {
        // An entry becomes MKA on odd indices while MKA entries remain, or whenever the remaining
        // slots only just hold the remaining MKA entries. With 1 titration and 3 MKA, index 0 is a
        // titration and indices 1 to 3 are MKA.
        const bool mka = mkaLeft > 0 && (i % 2 == 1 || titrationEntries - i <= mkaLeft);
        if (mka)
            --mkaLeft;
        const QString type = mka ? QStringLiteral("ISE-MKA") : electrodeTypes.at(i % 3);
        // Calibrating before the entry lets that entry name a calibration written for it.
        calibrateBeforeEntry(i);
        // ok is tested again because calibrateBeforeEntry may have just failed.
        ok = ok && addTitrationLog({{QStringLiteral("electrodeSetup_Type"), type}}, contents.cyclesPerLog) > 0;
    }
    for (int i = 0; ok && i < contents.standardisationLogs; ++i) {
        // Standardisations continue the entry numbering after the titration entries, so the spread
        // of calibrations goes on evenly.
        calibrateBeforeEntry(titrationEntries + i);
        ok = ok && addStandardisationLog({}, contents.cyclesPerLog) > 0;
    }
    // Writes any calibrations still missing, for example all of them when there are no entries. It
    // does nothing once all are written or after a failure.
    calibrateUpTo(contents.calibrationLogs);
    for (int i = 0; ok && i < contents.measurementLogs; ++i)
        ok = addMeasurementLog() > 0;
    // Report rows are written by addTitrationLog and then removed inside the same transaction.
    if (!contents.reports) {
        QSqlQuery clear(db);
        ok = ok && clear.exec(QStringLiteral("DELETE FROM reportSetupTable"));
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

bool HistoryDatabase::write(const QString &path, const Contents &contents)
{
    // The old file is removed so the schema is created in a fresh file. The fixture is scoped, so
    // its connection is closed and removed before this returns.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    HistoryDatabase database(path);
    if (database.generate(contents))
        return true;
    qWarning() << "history database not written:" << path << database.lastError();
    return false;
}

bool HistoryDatabase::writeYearOfSize(const QString &path, qint64 bytes)
{
    // Writes a 400-log probe, then scales linearly by its file size. If the probe measures 4 MB
    // and 40 MB is wanted, 40M * 400 / 4M gives 4000 logs. The result is never below 400, and the
    // second write replaces the probe.
    const int probeLogs = 400;
    if (!write(path, yearOfWork(probeLogs)))
        return false;
    const qint64 probeSize = QFileInfo(path).size();
    const int logs = int(std::max<qint64>(probeLogs, bytes * probeLogs / probeSize));
    return write(path, yearOfWork(logs));
}

QByteArray HistoryDatabase::curveImage(int variant)
{
    // Shared by all calls and keyed by variant modulo 16, so variants 3 and 19 give the same
    // bytes.
    static QHash<int, QByteArray> cache;
    const int key = variant % 16;
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each key moves the curve's midpoint two pixels right; key 0 centres it at x = 60, where y is
    // 60.
    const double shift = 60.0 + key * 2.0;
    for (int x = 0; x < image.width(); ++x) {
        // A falling logistic curve from near row 110 to near row 10, drawn three pixels thick.
        // qBound keeps rows inside the image.
        const double y = 110.0 - 100.0 / (1.0 + std::exp(-(x - shift) / 6.0));
        for (int dy = -1; dy <= 1; ++dy) {
            const int py = qBound(0, static_cast<int>(y) + dy, image.height() - 1);
            image.setPixel(x, py, qRgb(20, 60, 160));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    cache.insert(key, bytes);
    return bytes;
}

QString HistoryDatabase::curvePoints(int count, int variant)
{
    QStringList points;
    // The midpoint moves by 0.1 per variant modulo five. Volume steps by 0.25 and pH rises from
    // near 3 to near 11. For count 8 and variant 3 the midpoint is 4.3, and the first point is
    // "(0.000|3.25)"; count 0 gives an empty text.
    const double middle = count * 0.5 + (variant % 5) * 0.1;
    for (int i = 0; i < count; ++i) {
        const double volume = i * 0.25;
        const double ph = 3.0 + 8.0 / (1.0 + std::exp(-(i - middle) * 0.8));
        points << QStringLiteral("(%1|%2)").arg(QString::number(volume, 'f', 3), QString::number(ph, 'f', 2));
    }
    return points.join(QLatin1Char(','));
}
