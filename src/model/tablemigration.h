// Statements the records' schema migrations share, run on the default connection.
#pragma once

#include <QString>
#include <QStringList>

namespace TableMigration {

// Whether the database holds a table of exactly this name.
bool tableExists(const QString &table);

// "DROP TABLE <table>"; whether it succeeded (false when there was no table).
bool dropTable(const QString &table);

// Whether the version text is one of the given ones (exact, case-sensitive).
bool isOneOf(const QString &version, const QStringList &versions);

} // namespace TableMigration
