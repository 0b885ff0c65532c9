// The bytes of a history file, as a titrator writes them or changed anywhere (page 1's header,
// cell pointers, interior pages, overflow chains, page sizes from 512 to 65536, reserved bytes,
// pointer maps of an auto-vacuum file, a file cut short), go through the check of history files
// as the import runs it: the walk of the schema table's own pages before the engine parses any
// of the schema, the parse under lowered limits and the check of what the engine holds; a file
// it admits then gets the import's integrity check and counts, and where the check finds it
// whole, the learning of its long columns and row shapes (LongColumns, from SQLite's page
// statistics and the cells' sizes); an admitted file is admitted again read-only as an opening
// does, where every text and blob of its tables is read as the loaders read a short text (the
// leading characters, through SQLite's incremental reads). What is checked: no read outside
// what was read (the sanitizers), no statement on an admitted file without end (each gets a
// budget of SQLite steps), and the memory of the run within the fuzzer's limit.
//
// The input is the file with its runs of zero bytes written short, so that files of 64 KiB
// pages make small seeds: the four bytes A5 5A hi lo stand for hi * 256 + lo zero bytes, or for
// the two bytes A5 5A themselves when that number is 0. make-historypages-seeds.sh writes the
// seeds this way from files that sqlite3 makes of the titrator's schema.
#include "boundedcolumns.h"
#include "fuzzsupport.h"
#include "historyfilecheck.h"
#include "longcolumns.h"
#include "sqlnames.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString connectionName = QStringLiteral("fuzzpages");

// The largest file an input makes.
constexpr int fileLimit = 4 * 1024 * 1024;

// Each statement on an admitted file may take this many groups of SQLite steps
// (FuzzSupport::StepBudget), far above what a file of fileLimit bytes needs.
constexpr long readBudget = 50000;
const char pastBudget[] = "A statement on an admitted history file ran past its budget.";

// The file the input stands for; empty when it would be larger than fileLimit.
QByteArray decode(const uint8_t *data, size_t size)
{
    QByteArray file;
    size_t i = 0;
    while (i < size) {
        if (i + 3 < size && data[i] == 0xA5 && data[i + 1] == 0x5A) {
            const int zeros = data[i + 2] << 8 | data[i + 3];
            if (zeros == 0)
                file.append("\xA5\x5A", 2);
            else
                file.append(zeros, '\0');
            i += 4;
        } else {
            file.append(char(data[i++]));
        }
        if (file.size() > fileLimit)
            return {};
    }
    return file;
}

// The statements the import runs on an admitted file, each within its budget; whether the
// integrity check found the file whole.
bool readAsTheImport(QSqlDatabase &db)
{
    FuzzSupport::StepBudget budget(db, FuzzSupport::StepBudget::Past::Fault, pastBudget);
    static const QStringList statements = {
        QStringLiteral("PRAGMA main.integrity_check(1)"),
        QStringLiteral("Select count(*) FROM titrationlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM measurementLogTable order by datetime(logCreatedAt) DESC"),
        QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999  order by datetime(mcreatedAt) DESC"),
        QStringLiteral("SELECT instrumentName FROM setupTable"),
    };
    volatile int sink = 0;
    bool whole = false;
    for (const QString &statement : statements) {
        budget.give(readBudget);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(statement))
            continue;
        while (query.next()) {
            sink = sink + query.value(0).toString().size();
            if (statement == statements.first())
                whole = query.value(0).toString() == QLatin1String("ok");
        }
    }
    return whole;
}

// Every column of every table of plain names read as the loaders read a short text, on a
// connection that BoundedColumns::prepareConnection() made ready; each statement within its
// budget.
void readBounded(QSqlDatabase &db)
{
    FuzzSupport::StepBudget budget(db, FuzzSupport::StepBudget::Past::Fault, pastBudget);
    QStringList tables;
    {
        budget.give(readBudget);
        QSqlQuery list(db);
        if (list.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' LIMIT 40"))) {
            while (list.next())
                tables << list.value(0).toString();
        }
    }
    volatile int sink = 0;
    for (const QString &table : tables) {
        if (!SqlNames::isPlain(table))
            continue;
        budget.give(readBudget);
        QStringList terms;
        QSqlQuery columns(db);
        if (columns.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(table))) {
            while (columns.next()) {
                const QString column = columns.value(1).toString();
                if (SqlNames::isPlain(column) && column.compare(QLatin1String("rowid"), Qt::CaseInsensitive) != 0)
                    terms << BoundedColumns::leadingTerm(db, table, QStringLiteral("t"), column, QStringLiteral("rowid"));
            }
        }
        if (terms.isEmpty())
            continue;
        budget.give(readBudget);
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT %1 FROM main.%2 AS t").arg(terms.join(QStringLiteral(", ")), table)))
            continue;
        while (rows.next()) {
            for (int i = 0; i < terms.size(); ++i)
                sink = sink + rows.value(i).toString().size();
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
    const QByteArray bytes = decode(data, size);
    if (bytes.isEmpty())
        return 0;
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(FuzzSupport::historyFilePath() + QLatin1String(suffix));
    {
        QFile file(FuzzSupport::historyFilePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    // As the import reads it: on a connection of its own, through the check; what it learns of
    // a file its check found whole, on a connection of its own that keeps SQLite's page
    // statistics, before the statistics of the file go.
    bool admitted = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(FuzzSupport::historyFilePath());
        if (HistoryFileCheck::useRollbackJournal(FuzzSupport::historyFilePath()) && db.open()
            && HistoryFileCheck::examine(db, HistoryFileCheck::Use::Import) == HistoryFileCheck::Verdict::Admitted) {
            if (readAsTheImport(db)) {
                volatile bool refused =
                    LongColumns::learnFile(FuzzSupport::historyFilePath(), HistoryFileCheck::Use::Import).refused;
                (void)refused;
            }
            admitted = HistoryFileCheck::dropStatistics(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    // As an opening reads a registered set: read-only and immutable, the same check.
    if (admitted) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            HistoryFileCheck::nameSetFile(db, FuzzSupport::historyFilePath());
            if (db.open() && HistoryFileCheck::admit(db) && BoundedColumns::prepareConnection(db))
                readBounded(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
    return 0;
}
