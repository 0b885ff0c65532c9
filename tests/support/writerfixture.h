// Test helpers for the record writers: a database with every table the titrator
// keeps, inserts that fail on purpose, and reading id columns back as lists.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace WriterFixture {

// Creates the tables of log_schema.sql and history_schema.sql (log, run, cycle,
// calibration, measurement, method and report tables) on the database.
bool createAllTables(const QSqlDatabase &db);

// Makes every insert into the table fail from now on (a trigger that aborts).
bool refuseInserts(const QSqlDatabase &db, const QString &table);

// The first column of every row a query yields, as whole numbers in order;
// empty when the query fails.
QList<int> intColumn(const QSqlDatabase &db, const QString &select);

// first, first + 1, ..., last.
QList<int> range(int first, int last);

} // namespace WriterFixture
