// Whether a read of the open history set failed on a table the file has. A missing table (an
// older titrator's file) has no rows and is no failure; any other failed statement or row is
// a set that was not read as it is, said once per set.
#pragma once

#include "boundedcolumns.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

inline bool failedOnTable(const QSqlQuery &query, const QString &table)
{
    return query.lastError().type() != QSqlError::NoError && BoundedColumns::hasTable(table);
}

// The same for a read on `db`, another connection on the set.
inline bool failedOnTable(const QSqlQuery &query, const QSqlDatabase &db, const QString &table)
{
    return query.lastError().type() != QSqlError::NoError && BoundedColumns::hasTable(db, table);
}
