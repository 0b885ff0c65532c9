// Test helpers for the record writers.
#include "writerfixture.h"

#include "schemafile.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace WriterFixture {

// Runs every statement of both schema files on the one connection, log schema first, and stops at
// the first statement that fails, leaving the earlier tables in place.
bool createAllTables(const QSqlDatabase &db)
{
    const QStringList statements = SchemaFile::statements(QStringLiteral("log_schema.sql"))
                                   + SchemaFile::statements(QStringLiteral("history_schema.sql"));
    // An empty statement list is treated as failure rather than as a database with no tables.
    if (statements.isEmpty())
        return false;
    // Each statement of a test commits on its own; waiting for the disk every time only slows the tests.
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            qWarning() << "schema statement failed:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

bool refuseInserts(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    // The table is pasted unquoted into the statement, so it must be a plain SQL name; the trigger
    // is named after the table, so a second call for the same table fails because the trigger
    // already exists.
    return query.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                          .arg(table));
}

QList<int> intColumn(const QSqlDatabase &db, const QString &select)
{
    QList<int> values;
    QSqlQuery query(db);
    if (!query.exec(select)) {
        qWarning() << "query failed:" << select << query.lastError().text();
        return values;
    }
    // A NULL or non-numeric cell reads as 0.
    while (query.next())
        values << query.value(0).toInt();
    return values;
}

QList<int> range(int first, int last)
{
    QList<int> values;
    // Both ends are included: range(3, 5) gives 3, 4, 5, and first greater than last gives an
    // empty list.
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

} // namespace WriterFixture
