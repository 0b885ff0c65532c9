// Test helpers for hand-written schema files: read their CREATE statements and compare tables column by column.
#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace SchemaFile {

// The statements of a schema file in tests/fixtures, split at ";" (comment lines dropped).
QStringList statements(const QString &fileName);

// The statement of the file that creates the named table; empty when there is none.
QString createStatement(const QString &fileName, const QString &table);

// PRAGMA table_info of a table as "name|type|notnull|default|pk" lines in column order.
QStringList tableInfo(const QSqlDatabase &db, const QString &table);

// PRAGMA table_info of the table as the schema file creates it (on a private in-memory database).
QStringList expectedTableInfo(const QString &fileName, const QString &table);

// Names of the tables of a database, sorted.
QStringList tableNames(const QSqlDatabase &db);

// Number of rows of a table; -1 when it cannot be read.
int rowCount(const QSqlDatabase &db, const QString &table);

// The CREATE text SQLite keeps for a table ("IF NOT EXISTS" is not kept), blanks and column
// order included; empty when there is no such table.
QString storedCreateText(const QSqlDatabase &db, const QString &table);

// The first row of a table whose column holds the value; an empty record when there is none.
QSqlRecord rowWhere(const QSqlDatabase &db, const QString &table, const QString &column, const QVariant &value);

// Inserts one row with the given column values (bound, not formatted); false when the insert fails.
bool insertRow(const QSqlDatabase &db, const QString &table, const QVariantMap &values);

// One column of the row with the given id, and SQLite's storage class of it ("text", "real", "integer", "null").
QVariant columnValue(const QSqlDatabase &db, const QString &table, int id, const QString &column);
QString columnType(const QSqlDatabase &db, const QString &table, int id, const QString &column);

} // namespace SchemaFile
