// The schema of a history file, as SQL text: its CREATE, INSERT and UPDATE statements (with
// ANALYZE, and the pragmas that write the schema table's text or set a write-ahead log) make a
// database file, the import's check of history files (HistoryFileCheck) stands in front on a
// connection of its own, and every file it admits is read with the statements of the import,
// the loaders and the export. What is checked: a file the check admits runs none of its own
// code and no read of it runs without end (each statement gets a budget of SQLite steps far
// above what the rows made here need), and no value past the bound is ever made.
#include "fuzzsupport.h"
#include "historyfilecheck.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString connectionName = QStringLiteral("fuzzhistory");

// Groups of SQLite steps (FuzzSupport::StepBudget). Making the file: at most this many for all
// statements; what is left undone is left.
constexpr long makeBudget = 200;
// Reading an admitted file: each statement at most this many.
constexpr long readBudget = 20000;

// The statements the program runs on a history file (the import's check and counts, the
// starters of the six kinds, the keyed reads of the loaders, the export's selections).
const QStringList &programReads()
{
    static const QStringList reads = {
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"),
        QStringLiteral("PRAGMA main.integrity_check(1)"),
        QStringLiteral("Select count(*) FROM titrationlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM measurementLogTable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999  order by datetime(mcreatedAt) DESC"),
        QStringLiteral("SELECT instrumentName FROM setupTable"),
        QStringLiteral("select temperatureFormat_Index , temperatureInput from setupTable"),
        QStringLiteral("SELECT * FROM titrationlogtable WHERE electrodeSetup_Type != 'ISE-MKA'  order by datetime(logCreatedAt) desc"),
        QStringLiteral("SELECT * FROM titrationlogtable WHERE electrodeSetup_Type = 'ISE-MKA' order by datetime(logCreatedAt) desc"),
        QStringLiteral("SELECT * FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT * FROM calibrationlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT * FROM measurementlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT * FROM methodSetupTable where id != 99999 order by datetime(mcreatedAt) DESC"),
        QStringLiteral("SELECT * FROM titrationCycleTable where titrationId = 1 ORDER BY cycleNo"),
        QStringLiteral("SELECT * FROM calibrationCycleTable where calibrationID = 1 ORDER BY cycleNo"),
        QStringLiteral("SELECT * FROM electrodeSetupTable where methodId = 1 order by datetime(mcreatedAt) DESC"),
        QStringLiteral("SELECT avgSlope FROM calibrationTable WHERE id = 1"),
        QStringLiteral("SELECT rowid, reportString, cycleImage1 FROM reportSetupTable WHERE reportType LIKE 'Titration' "
                       "ORDER BY datetime(logTimeStamp)"),
        QStringLiteral("SELECT * FROM setupTable"),
    };
    return reads;
}

void makeFile(QSqlDatabase &db, const QString &schema)
{
    // The file is made without the guards, as anyone may make one; its values stay small.
    sqlite3_limit(HistoryFileCheck::handleOf(db), SQLITE_LIMIT_LENGTH, 1 << 20);
    FuzzSupport::StepBudget budget(db, FuzzSupport::StepBudget::Past::Interrupt);
    budget.give(makeBudget);
    QSqlQuery query(db);
    int made = 0;
    for (const QString &part : schema.split(QLatin1Char(';'))) {
        const QString statement = part.trimmed();
        bool allowed = false;
        for (const char *start : {"CREATE", "INSERT", "UPDATE", "ANALYZE", "PRAGMA writable_schema", "PRAGMA journal_mode"})
            allowed = allowed || statement.startsWith(QLatin1String(start), Qt::CaseInsensitive);
        if (!allowed)
            continue;
        if (++made > 40 || budget.spent())
            break;
        query.exec(statement);
        query.finish();
    }
}

void readAdmitted(QSqlDatabase &db)
{
    FuzzSupport::StepBudget budget(db, FuzzSupport::StepBudget::Past::Fault,
                                   "A read of an admitted history file ran past its budget.");
    volatile qint64 sink = 0;
    for (const QString &statement : programReads()) {
        budget.give(readBudget);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(statement))
            continue;
        while (query.next()) {
            const QSqlRecord row = query.record();
            for (int column = 0; column < row.count(); ++column) {
                const QVariant value = row.value(column);
                const qint64 size = value.type() == QVariant::ByteArray ? value.toByteArray().size()
                                                                        : value.toString().size();
                // A text is counted in UTF-16 units: at most the bound in bytes.
                if (size > HistoryFileCheck::valueLimit) {
                    std::fprintf(stderr, "A value past the bound was read.\n");
                    std::abort();
                }
                sink = sink + size;
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16384)
        return 0;
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(FuzzSupport::historyFilePath() + QLatin1String(suffix));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(FuzzSupport::historyFilePath());
        if (!db.open())
            std::abort();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        makeFile(db, FuzzSupport::text(data, size));
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    // As the import reads it: on a connection of its own, through the check.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(FuzzSupport::historyFilePath());
        if (HistoryFileCheck::useRollbackJournal(FuzzSupport::historyFilePath()) && db.open()
            && HistoryFileCheck::examine(db, HistoryFileCheck::Use::Import) == HistoryFileCheck::Verdict::Admitted) {
            readAdmitted(db);
            HistoryFileCheck::dropStatistics(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return 0;
}
