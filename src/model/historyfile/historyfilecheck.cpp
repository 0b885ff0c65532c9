// The settings and the schema check of connections on history files.
#include "historyfilecheck.h"

#include "logtableschema.h"
#include "sqlnames.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

// The engine keeps no statistics of its memory in this process: nothing of the program reads
// them, and keeping them takes one lock of the whole process at every allocation of every
// connection, on which connections that read on threads of their own (the import's check and
// its learning's two readers, the workers) would wait for each other. Set as the program loads,
// before anything can open a connection (the engine takes no configuration after its start).
[[maybe_unused]] const bool engineConfigured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// The faults of the machine noted on this thread while a FaultWatch runs.
struct NotedFaults
{
    bool watching = false;
    QString first;
};

NotedFaults &notedFaults()
{
    thread_local NotedFaults noted;
    return noted;
}

// Says why a statement on a history file failed, and notes a fault of the machine. A statement
// cut off by an interruption (the program's end, a check or learning stopped) is no fault, and
// nothing is said of it.
void sayFailed(const QString &what, const QSqlError &error)
{
    HistoryFileCheck::noteFailure(error);
    if (error.nativeErrorCode() != QString::number(SQLITE_INTERRUPT))
        qDebug().noquote() << what << error.text();
}

// Sets a switch of the connection and reads it back; `since` is the first SQLite version that
// has it, where an older one runs without it.
bool setSwitch(sqlite3 *handle, int option, int value, int since)
{
    int now = -1;
    if (sqlite3_db_config(handle, option, value, &now) != SQLITE_OK)
        return sqlite3_libversion_number() < since;
    return now == value;
}

// ---- The schema table in the file's own pages -----------------------------------------------

// The schema table's pages visited at most, and held to visit at most: its records within the
// bounds fill far fewer (overflow pages are not visited, a record's size stands in its cell).
// A page counts from the moment its number is taken from its parent, so that no interior page
// can fill the list of pages to visit with more numbers than the walk would ever visit.
constexpr int schemaPageLimit = 1024;

quint32 bigEndian32(const uchar *at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | quint32(at[3]);
}

// The payload size that opens a cell of a table's b-tree at `at`, as SQLite reads it: up to
// nine bytes of seven bits each, of which SQLite keeps the low 32 bits. A size whose bits go
// past those 32 is refused rather than cut as SQLite would cut it; so is one that runs past
// `end`. The walk and the engine thus always see the same size.
bool readPayloadSize(const uchar *page, int at, int end, quint32 *size)
{
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at + i >= end)
            return false;
        const uchar byte = page[at + i];
        value = (value << 7) | (byte & 0x7f);
        if (value > 0xffffffffu)
            return false;
        if (!(byte & 0x80))
            break;
    }
    *size = quint32(value);
    return true;
}

// Whether the records of the file's schema table, read from its b-tree pages through the
// connection's own file before the engine has parsed any of them, stay within the count and
// byte bounds. Only the cells' sizes are read: nothing of the records themselves. Each size
// is held against the bound before it is added, so the sum (at most entryLimit sizes of at
// most schemaLimit bytes) cannot wrap.
bool schemaWithinBounds(sqlite3 *handle)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods) {
        qDebug() << "No file under the history connection";
        return false;
    }
    sqlite3_int64 size = 0;
    uchar header[100];
    int read = file->pMethods->xFileSize(file, &size);
    if (read == SQLITE_OK && size >= qint64(sizeof header))
        read = file->pMethods->xRead(file, header, sizeof header, 0);
    if (read != SQLITE_OK || size < qint64(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) {
        HistoryFileCheck::noteFailure(read, QString());
        return false;
    }
    int pageSize = header[16] << 8 | header[17];
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    const int usable = pageSize - header[20];
    if (usable < 480)
        return false;
    const qint64 pageCount = size / pageSize;

    QByteArray buffer(pageSize, Qt::Uninitialized);
    const auto *page = reinterpret_cast<const uchar *>(buffer.constData());
    QVector<quint32> pending {1};
    QSet<quint32> seen {1};
    const auto hold = [&](quint32 number) {
        // A page named twice (a loop, or two parents) is no b-tree of SQLite's.
        if (number < 1 || number > pageCount || seen.contains(number) || seen.size() >= schemaPageLimit) {
            qDebug() << "The schema table of the history file names page" << number << "of" << pageCount << "after"
                     << seen.size() << "pages";
            return false;
        }
        seen.insert(number);
        pending.append(number);
        return true;
    };
    int entries = 0;
    quint64 bytes = 0;
    while (!pending.isEmpty()) {
        const quint32 number = pending.takeLast();
        read = file->pMethods->xRead(file, buffer.data(), pageSize, (sqlite3_int64(number) - 1) * pageSize);
        if (read != SQLITE_OK) {
            HistoryFileCheck::noteFailure(read, QString());
            return false;
        }
        const int at = number == 1 ? 100 : 0;
        const bool leaf = page[at] == 0x0d;
        if (!leaf && page[at] != 0x05)
            return false;
        const int cells = page[at + 3] << 8 | page[at + 4];
        const int pointers = at + (leaf ? 8 : 12);
        if (pointers + 2 * cells > usable)
            return false;
        if (!leaf && !hold(bigEndian32(page + at + 8)))
            return false;
        for (int i = 0; i < cells; ++i) {
            const int cell = page[pointers + 2 * i] << 8 | page[pointers + 2 * i + 1];
            if (cell < pointers + 2 * cells || cell >= usable)
                return false;
            if (!leaf) {
                if (cell + 4 > usable || !hold(bigEndian32(page + cell)))
                    return false;
                continue;
            }
            quint32 payload = 0;
            if (!readPayloadSize(page, cell, usable, &payload)) {
                qDebug() << "The schema table of the history file has a cell size past 32 bits";
                return false;
            }
            if (++entries > HistoryFileCheck::entryLimit || payload > quint32(HistoryFileCheck::schemaLimit)
                || (bytes += payload) > quint64(HistoryFileCheck::schemaLimit)) {
                qDebug() << "The schema of the history file is past its bounds:" << entries << "entries, an entry of"
                         << payload << "bytes," << bytes << "bytes so far";
                return false;
            }
        }
    }
    return true;
}

// Limits of the connection, lowered while the engine parses the schema and restored after.
struct ParseLimit
{
    int id;
    int value;
};

const ParseLimit parseLimits[] = {
    {SQLITE_LIMIT_LENGTH, HistoryFileCheck::schemaLimit},
    {SQLITE_LIMIT_SQL_LENGTH, HistoryFileCheck::schemaLimit},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 50},
    {SQLITE_LIMIT_COLUMN, 1000},
    {SQLITE_LIMIT_FUNCTION_ARG, 50},
};

// Has the engine parse the schema (the first statement that names a table of the file does)
// with the limits lowered.
bool parseSchema(const QSqlDatabase &db, sqlite3 *handle)
{
    int before[sizeof parseLimits / sizeof *parseLimits];
    int i = 0;
    for (const ParseLimit &limit : parseLimits)
        before[i++] = sqlite3_limit(handle, limit.id, limit.value);
    QSqlQuery query(db);
    const bool parsed = query.exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master")) && query.next();
    if (!parsed)
        sayFailed(QStringLiteral("Cannot parse the schema of ") + db.databaseName(), query.lastError());
    query.finish();
    i = 0;
    for (const ParseLimit &limit : parseLimits)
        sqlite3_limit(handle, limit.id, before[i++]);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, HistoryFileCheck::valueLimit);
    return parsed;
}

// ---- What the engine holds ------------------------------------------------------------------

bool isStatistics(const QString &table)
{
    return SqlNames::same(table, QLatin1String("sqlite_stat1")) || SqlNames::same(table, QLatin1String("sqlite_stat4"));
}

// The file's tables as the engine lists them; false when one is anything but a plain table.
// `withoutRowid` gets those of them stored without row ids.
bool readTables(const QSqlDatabase &db, QStringList *tables, QSet<QString> *withoutRowid)
{
    QSqlQuery list(db);
    list.setForwardOnly(true);
    if (!list.exec(QStringLiteral("PRAGMA main.table_list"))) {
        sayFailed(QStringLiteral("Cannot list the tables of ") + db.databaseName(), list.lastError());
        return false;
    }
    while (list.next()) {
        const QString name = list.value(1).toString();
        const QString type = list.value(2).toString();
        if (list.value(0).toString() != QLatin1String("main") || name == QLatin1String("sqlite_schema"))
            continue;
        if (type != QLatin1String("table")) {
            qDebug() << "History file" << db.databaseName() << "holds the" << type << name;
            return false;
        }
        *tables << name;
        if (list.value(4).toInt() != 0)
            withoutRowid->insert(name);
    }
    HistoryFileCheck::noteFailure(list.lastError());
    return !list.lastError().isValid();
}

QString entryKey(const QString &type, const QString &name)
{
    return type + QLatin1Char(':') + SqlNames::folded(name);
}

// A pragma of one table or index name, prepared once and read for name after name.
class Pragma
{
public:
    Pragma(const QSqlDatabase &db, const QString &statement)
        : m_query(db)
        , m_statement(statement)
    {
        m_query.setForwardOnly(true);
        m_prepared = m_query.prepare(statement);
        if (!m_prepared)
            HistoryFileCheck::noteFailure(m_query.lastError());
    }

    // The pragma of `name`, read as rows; false when it fails or `row` says no.
    bool read(const QString &name, const std::function<bool(const QSqlQuery &)> &row)
    {
        if (!m_prepared)
            return false;
        m_query.bindValue(0, name);
        if (!m_query.exec()) {
            sayFailed(QStringLiteral("Cannot read %1 of %2").arg(m_statement, name), m_query.lastError());
            return false;
        }
        while (m_query.next()) {
            if (!row(m_query))
                return false;
        }
        HistoryFileCheck::noteFailure(m_query.lastError());
        return !m_query.lastError().isValid();
    }

private:
    QSqlQuery m_query;
    QString m_statement;
    bool m_prepared = false;
};

// The columns the program reads by position in the tables of a history file, in order. The
// log loaders read the titration, standardisation and calibration logs by the positions of
// LogTableSchema; the method loader reads the method, electrode, titrant and titration setup
// tables up to the columns named here; the cycle readers and the settings snapshot the rest.
const QVector<QPair<QString, QStringList>> &expectedColumns()
{
    static const QVector<QPair<QString, QStringList>> tables = [] {
        QVector<QPair<QString, QStringList>> all;
        const auto names = [](const QVector<LogTableSchema::Column> &columns) {
            QStringList list;
            for (const LogTableSchema::Column &column : columns)
                list << QLatin1String(column.name);
            return list;
        };
        all.append({QStringLiteral("titrationLogTable"), names(LogTableSchema::titrationLog())});
        all.append({QStringLiteral("standardisationLogTable"), names(LogTableSchema::standardisationLog())});
        all.append({QStringLiteral("calibrationLogTable"), names(LogTableSchema::calibrationLog())});
        static const char *const others[][2] = {
            {"measurementLogTable",
             "id,readMode,iseType,stirSpeed,sampleId,sampleIdValue,significantDigit,directMeasurementUnit,scaledValue,"
             "mv,sensorName,temperature,isAtc,isAlarmActive,stabilizeState,logCreatedAt,logUpdatedAt,resolution,"
             "calLogId,calAvg,calDateTime"},
            {"titrationCycleTable",
             "id,cycleNo,sampleId,calcon,calcon2,calcon3,veqp,veqp2,veqp3,initialpH,inclInAvg,titrationId,graphPoints,"
             "mcreatedAt,mupdatedAt,lastRunTime,sampleAmountValue,reagentAmountValue,standAmountValue,temperature,"
             "runningDuration,cycleImage,epValue1,epValue2,logIndex,isSelected,displayUnit"},
            {"mkaTitrationCycleTable",
             "id,cycleNo,titrationID,avgCalconc,avgVolume,sampleAmountValue,temperature,runningDuration,avgmVvalue,"
             "avgPrecision,spikeRecovery,slope,mcreatedAt,mupdatedAt,lastRuntime,inclAvg,isSelected,logIndex"},
            {"mkaAdditionTable",
             "id,additionNo,cycleNo,titrationID,volume,mVvalue,calConc,precision,mcreatedAt,mupdatedAt,drift,slope,E0"},
            {"calibrationCycleTable",
             "id,calibrationID,timestamp,voltage,volume,slope,calValue,temperature,cycleNo,offset,temperatureMode,"
             "resolution,mcreatedAt,mupdatedAt,buffer,electrodeType"},
            {"electrodeSetupTable",
             "id,electrodeName,electrodeType,bufferGroup,resolution,iseType,significantDigits,methodId,"
             "directMeasureUnit,mcreatedAt,mupdatedAt"},
            {"titrantSetupTable",
             "id,titrantName,titrantName_userDefined,titrantID,concInputMode,concInputMode_manualEntry,"
             "concInputMode_Unit,nominalConc,nominalConc_Unit,titerRatio,standTechnique,noOfEndPoints,endPointsValues,"
             "endPointsValueSecond,endPoint_Unit,resultUnits,standReactionRatio,standardName,standardName_userDefined,"
             "standAmount,standAmount_Value,standAmount_Unit,standMolecularWeight,standardPurity,standConcentration,"
             "preDoseTitrantVolume,maxTotalVolume,standProcessControl,preStirDuration,stirSpeed,titrantConcentration,"
             "titrantConcentration_Value,titrantMolecularWeight,methodId,mcreatedAt,mupdatedAt,"
             "standMolecularWeight_Unit,standardPurity_Unit,standConcentration_Unit,preDoseTitrantVolume_Unit,"
             "maxTotalVolume_Unit,preStirDuration_Unit,titrantMolecularWeight_Unit"},
            {"titrationSetupTable",
             "id,titrantName,titrationTechnique,noOfEndPoints,endPointValues,endPointValues_Second,"
             "endPointValues_Third,displayUnits,titrationType,blankRequired,blankRequiredValue,resultUnits,"
             "resultUnitsValue,reactionRatio,reagentAmount,reagentAmountValue,reagentMolecularWeight,reagentPurity,"
             "reagentWeight,reagentVolume,reagentConcentration,sampleMolecularWeight,sampleDensity,"
             "preDoseTitrantVolume,maxTotalTitrantVolume,titrationProcessControl,preStirDuration,stirSpeed,sampleID,"
             "sampleIDValue,sampleAmount,sampleAmountValue,reagentReactionRatio,titrantReactionRatio,iseType,"
             "totalSolutionVolume,mkaProcessControl,mkaProcessControlConstant,mkaProcessControlMeasurement,"
             "mkaProcessControlPrecision,methodId,mcreatedAt,mupdatedAt,titrantConcentration,blankConcentration"},
            {"setupTable",
             "id,language,date,dateFormat_Index,time,timeFormat_Index,temperatureFormat_Index,instrumentName,"
             "displaybrightness,temperatureInput,temperatureInputAtc,temperatureOffset,screenSensitivity,"
             "screenSaverTime,buretteSize,installationDate,currentMethodId,isDataUpdated,mcreatedAt,mupdatedAt"},
            {"methodSetupTable",
             "id,methodName,methodPassword,lastTitration,lastCalibration,lastStandardization,titrantConcentration,"
             "blankConcentration,sampleConcentration,mcreatedAt,mupdatedAt,isChangeFromHome"},
        };
        for (const auto &table : others)
            all.append({QLatin1String(table[0]), QString::fromLatin1(table[1]).split(QLatin1Char(','))});
        return all;
    }();
    return tables;
}

// Whether every table the program reads that the file holds keeps its rows by row id and
// leaves the program a name to reach that row id by (rowid, _rowid_ or oid, not all three
// taken by columns). The program finds and orders rows by their row ids a few at a time; a
// table without them could only be read in one step, whole and sorted. A titrator makes none.
bool readTablesHaveRowIds(const QSqlDatabase &db, const QStringList &tables, const QSet<QString> &withoutRowid)
{
    QStringList read;
    for (const auto &expected : expectedColumns())
        read << expected.first;
    read << QStringLiteral("reportSetupTable") << QStringLiteral("calibrationTable")
         << QStringLiteral("measurementTable") << QStringLiteral("titrationTable") << QStringLiteral("systemInfo");
    Pragma columns(db, QStringLiteral("SELECT name FROM pragma_table_xinfo(?, 'main')"));
    for (const QString &table : tables) {
        if (!SqlNames::contains(read, table))
            continue;
        if (withoutRowid.contains(table)) {
            qDebug() << "History file" << db.databaseName() << "stores" << table << "without row ids";
            return false;
        }
        QSet<QString> taken;
        const bool listed = columns.read(table, [&](const QSqlQuery &column) {
            taken.insert(SqlNames::folded(column.value(0).toString()));
            return true;
        });
        if (!listed
            || (taken.contains(QStringLiteral("rowid")) && taken.contains(QStringLiteral("_rowid_"))
                && taken.contains(QStringLiteral("oid")))) {
            qDebug() << "History file" << db.databaseName() << "leaves no name for the row ids of" << table;
            return false;
        }
    }
    return true;
}

} // namespace

namespace HistoryFileCheck {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

void interrupt(sqlite3 *handle)
{
    if (handle)
        sqlite3_interrupt(handle);
}

bool guard(const QSqlDatabase &db, Modules kept)
{
    // The names of the modules the connection keeps, ended by a null.
    const char *pageStatistics[] = {"dbstat", nullptr};
    sqlite3 *handle = handleOf(db);
    if (!handle) {
        qDebug() << "No SQLite connection on" << db.databaseName();
        return false;
    }
    const bool set = setSwitch(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, 3026000)
        && setSwitch(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, 3012000)
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
        && setSwitch(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, 3035000)
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
        && setSwitch(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, 3031000)
#endif
        // No virtual table of the file can run a module's code, not even to list its columns;
        // the page statistics that a learning connection keeps are SQLite's own.
        && sqlite3_drop_modules(handle, kept == Modules::PageStatistics ? pageStatistics : nullptr) == SQLITE_OK;
    if (!set) {
        qDebug() << "Cannot set the guards of the connection on" << db.databaseName();
        return false;
    }
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, valueLimit);
    // The engine parses the whole schema at the first statement that needs it: its size is
    // bounded before any statement, and the parse runs under lowered limits.
    if (!schemaWithinBounds(handle))
        return false;
    // Reading needs no CHECK constraint; the integrity check would otherwise evaluate the
    // file's own expressions for every row.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"))) {
        sayFailed(QStringLiteral("Cannot set the guards of the connection on ") + db.databaseName(), query.lastError());
        return false;
    }
    return parseSchema(db, handle);
}

bool hasPlainTables(const QSqlDatabase &db)
{
    QStringList tables;
    QSet<QString> withoutRowid;
    if (!readTables(db, &tables, &withoutRowid))
        return false;

    // Every entry the engine holds, to be matched with the rows of the schema table.
    QHash<QString, int> held;
    Pragma columns(db, QStringLiteral("SELECT hidden, length(dflt_value) FROM pragma_table_xinfo(?, 'main')"));
    Pragma indexList(db, QStringLiteral("SELECT name, origin, partial FROM pragma_index_list(?, 'main')"));
    Pragma indexColumns(db, QStringLiteral("SELECT cid, key FROM pragma_index_xinfo(?, 'main')"));
    for (const QString &table : qAsConst(tables)) {
        ++held[entryKey(QStringLiteral("table"), table)];
        // Hidden columns are those of virtual tables (1) and generated ones (2 and 3). A row
        // stored before a column was added reads the column's DEFAULT, which no page of the
        // file shows: its text is held to the bound here, for every table.
        const bool plainColumns = columns.read(table, [&](const QSqlQuery &column) {
            if (column.value(1).toLongLong() > HistoryFileCheck::defaultLimit) {
                qDebug() << "History file" << db.databaseName() << "declares a default of"
                         << column.value(1).toLongLong() << "characters in" << table;
                return false;
            }
            return column.value(0).toInt() == 0;
        });
        if (!plainColumns) {
            qDebug() << "History file" << db.databaseName() << "has generated, hidden or long-defaulted columns in"
                     << table;
            return false;
        }
        // Indexes of expressions or of some rows would run the file's expressions in the
        // integrity check and in reads; a titrator makes none.
        QStringList indexes;
        const bool plainIndexes = indexList.read(table, [&](const QSqlQuery &index) {
            if (index.value(2).toInt() != 0)
                return false;
            // The primary key of a table without row ids is the table itself.
            if (!(withoutRowid.contains(table) && index.value(1).toString() == QLatin1String("pk")))
                indexes << index.value(0).toString();
            return true;
        });
        for (const QString &index : qAsConst(indexes)) {
            if (!plainIndexes || !indexColumns.read(index, [](const QSqlQuery &column) {
                    return column.value(1).toInt() == 0 || column.value(0).toInt() != -2;
                })) {
                qDebug() << "History file" << db.databaseName() << "has an index of expressions or of some rows on"
                         << table;
                return false;
            }
            ++held[entryKey(QStringLiteral("index"), index)];
        }
        if (!plainIndexes)
            return false;
    }

    // A row of the schema table that made no table or index of these (a trigger, a second
    // statement under a table's name) is refused, whatever its text says.
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT type, name FROM main.sqlite_master"))) {
        sayFailed(QStringLiteral("Cannot read the schema of ") + db.databaseName(), rows.lastError());
        return false;
    }
    while (rows.next()) {
        const QString key = entryKey(rows.value(0).toString(), rows.value(1).toString());
        if (held.value(key) <= 0) {
            qDebug() << "History file" << db.databaseName() << "holds the" << rows.value(0).toString()
                     << rows.value(1).toString();
            return false;
        }
        --held[key];
    }
    noteFailure(rows.lastError());
    return !rows.lastError().isValid();
}

bool hasExpectedColumns(const QSqlDatabase &db)
{
    QStringList tables;
    QSet<QString> withoutRowid;
    if (!readTables(db, &tables, &withoutRowid))
        return false;
    Pragma columns(db, QStringLiteral("SELECT name FROM pragma_table_xinfo(?, 'main')"));
    for (const auto &expected : expectedColumns()) {
        for (const QString &table : qAsConst(tables)) {
            if (!SqlNames::same(table, expected.first))
                continue;
            int position = 0;
            const bool inOrder = columns.read(table, [&](const QSqlQuery &column) {
                const int at = position++;
                return at >= expected.second.size() || SqlNames::same(column.value(0).toString(), expected.second.at(at));
            });
            if (!inOrder) {
                qDebug() << "History file" << db.databaseName() << "has other columns in" << table;
                return false;
            }
        }
    }
    return true;
}

Verdict examine(const QSqlDatabase &db, Use use, Modules kept)
{
    if (!guard(db, kept) || !hasPlainTables(db))
        return Verdict::NotUsable;
    {
        QStringList tables;
        QSet<QString> withoutRowid;
        if (!readTables(db, &tables, &withoutRowid) || !readTablesHaveRowIds(db, tables, withoutRowid))
            return Verdict::NotUsable;
    }
    if (use == Use::Reading && holdsStatistics(db)) {
        // Statistics of outside would steer the planner; the import removes them.
        qDebug() << "History file" << db.databaseName() << "holds planner statistics";
        return Verdict::NotUsable;
    }
    return hasExpectedColumns(db) ? Verdict::Admitted : Verdict::Incompatible;
}

bool holdsStatistics(const QSqlDatabase &db)
{
    QStringList tables;
    QSet<QString> withoutRowid;
    readTables(db, &tables, &withoutRowid);
    for (const QString &table : qAsConst(tables)) {
        if (isStatistics(table))
            return true;
    }
    return false;
}

bool admit(const QSqlDatabase &db, Modules kept)
{
    return examine(db, Use::Reading, kept) == Verdict::Admitted;
}

namespace {

const QString setFileScheme = QStringLiteral("file:");
const QString setFileQuery = QStringLiteral("?immutable=1");

} // namespace

void nameSetFile(QSqlDatabase &db, const QString &path)
{
    // A URI, so that the file is opened immutable; every character but the unreserved ones and
    // the slashes is written as %HH, so that no "?" or "#" of the path starts a part of the URI.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    db.setDatabaseName(setFileScheme + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + setFileQuery);
}

QString fileOf(const QSqlDatabase &db)
{
    const QString name = db.databaseName();
    if (!name.startsWith(setFileScheme) || !name.endsWith(setFileQuery)
        || !db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_URI")))
        return name;
    const QStringRef encoded = name.midRef(setFileScheme.size(), name.size() - setFileScheme.size() - setFileQuery.size());
    return QUrl::fromPercentEncoding(encoded.toLatin1());
}

bool dropStatistics(const QSqlDatabase &db)
{
    QStringList tables;
    QSet<QString> withoutRowid;
    if (!readTables(db, &tables, &withoutRowid))
        return false;
    QSqlQuery query(db);
    // Freed pages need not be overwritten in the program's own copy.
    query.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    for (const QString &table : qAsConst(tables)) {
        if (!isStatistics(table))
            continue;
        // The name is one of the two allowed above, in the file's letter case.
        if (!query.exec(QStringLiteral("DROP TABLE main.\"%1\"").arg(table))) {
            sayFailed(QStringLiteral("Cannot remove the statistics of ") + db.databaseName(), query.lastError());
            return false;
        }
    }
    return true;
}

bool isMachineFault(int code)
{
    // A read past the end is a file cut short, and the removal of a file that is not there
    // is none: both the engine takes in its stride.
    if (code == SQLITE_IOERR_SHORT_READ || code == SQLITE_IOERR_DELETE_NOENT)
        return false;
    switch (code & 0xff) {
    case SQLITE_PERM:
    case SQLITE_ABORT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        return true;
    default:
        return false;
    }
}

void noteFailure(const QSqlError &error)
{
    bool isCode = false;
    const int code = error.nativeErrorCode().toInt(&isCode);
    if (error.isValid() && isCode)
        noteFailure(code, error.databaseText());
}

void noteFailure(int code, const QString &what)
{
    NotedFaults &noted = notedFaults();
    if (noted.watching && noted.first.isEmpty() && isMachineFault(code))
        noted.first = what.isEmpty() ? QString::fromUtf8(sqlite3_errstr(code)) : what;
}

FaultWatch::FaultWatch()
{
    notedFaults() = NotedFaults {true, QString()};
}

FaultWatch::~FaultWatch()
{
    notedFaults() = NotedFaults();
}

QString FaultWatch::fault() const
{
    return notedFaults().first;
}

bool logBeside(const QString &path)
{
    for (const char *suffix : {"-wal", "-journal"}) {
        const QFileInfo log(path + QLatin1String(suffix));
        if (log.isSymLink() || (log.exists() && (!log.isFile() || log.size() != 0)))
            return true;
    }
    return false;
}

bool clearBeside(const QString &path, Use use)
{
    if (use == Use::Reading && logBeside(path)) {
        qDebug() << "A log beside the history file" << path << "holds what its import never checked";
        return false;
    }
    const QFileInfo log(path + QStringLiteral("-wal"));
    if (log.exists() || log.isSymLink()) {
        if (!QFile::remove(log.filePath())) {
            qDebug() << "Cannot remove the log beside" << path;
            return false;
        }
    }
    const QFileInfo index(path + QStringLiteral("-shm"));
    if ((index.exists() || index.isSymLink()) && !QFile::remove(index.filePath())) {
        qDebug() << "Cannot remove the shared-memory file beside" << path;
        return false;
    }
    return true;
}

bool useRollbackJournal(const QString &path, bool *changed)
{
    if (changed)
        *changed = false;
    const QString log = path + QStringLiteral("-wal");
    if (QFile::exists(log) && QFileInfo(log).size() == 0) {
        QFile::remove(log);
        QFile::remove(path + QStringLiteral("-shm"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    file.close();
    // Bytes 18 and 19 are the versions to write and to read: 2 for a write-ahead log.
    if (header.size() < 20 || !header.startsWith(QByteArrayLiteral("SQLite format 3"))
        || (header.at(18) != 2 && header.at(19) != 2))
        return true;
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18) || file.write("\x01\x01", 2) != 2) {
        qDebug() << "Cannot make" << path << "a rollback-journal file" << file.errorString();
        return false;
    }
    if (changed)
        *changed = true;
    return file.flush();
}

bool putBackWriteAheadLog(const QString &path, qint64 modifiedNs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18) || file.write("\x02\x02", 2) != 2 || !file.flush()) {
        qDebug() << "Cannot put back the header of" << path << file.errorString();
        return false;
    }
    // The modification time too: the bytes are those the file had then.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(modifiedNs / 1000000000), long(modifiedNs % 1000000000)}};
    if (::futimens(file.handle(), times) != 0) {
        qDebug() << "Cannot put back the modification time of" << path;
        return false;
    }
    return true;
}

} // namespace HistoryFileCheck
