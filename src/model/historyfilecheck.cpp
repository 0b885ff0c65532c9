// The settings and the schema check of connections on history files.
#include "historyfilecheck.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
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

} // namespace

namespace HistoryFileCheck {

bool guard(const QSqlDatabase &db)
{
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
        ;
    if (!set) {
        qDebug() << "Cannot set the guards of the connection on" << db.databaseName();
        return false;
    }
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, valueLimit);
    // Reading needs no CHECK constraint; the integrity check would otherwise evaluate the
    // file's own expressions for every row.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"))) {
        qDebug() << "Cannot set the guards of the connection on" << db.databaseName() << query.lastError().text();
        return false;
    }
    return true;
}

bool hasPlainTables(const QSqlDatabase &db)
{
    QStringList tables;
    {
        QSqlQuery schema(db);
        schema.setForwardOnly(true);
        if (!schema.exec(QStringLiteral("SELECT type, name, sql FROM main.sqlite_master"))) {
            qDebug() << "Cannot read the schema of" << db.databaseName() << schema.lastError().text();
            return false;
        }
        while (schema.next()) {
            const QString type = schema.value(0).toString();
            const QString name = schema.value(1).toString();
            if (type == QLatin1String("index"))
                continue;
            // SQLite keeps the statement's leading words in upper case.
            if (type != QLatin1String("table")
                || schema.value(2).toString().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
                qDebug() << "History file" << db.databaseName() << "holds the" << type << name;
                return false;
            }
            tables << name;
        }
        if (schema.lastError().isValid())
            return false;
    }
    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    // Hidden columns are those of virtual tables (1) and generated ones (2 and 3).
    if (!columns.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(:table) WHERE hidden != 0")))
        return false;
    for (const QString &table : qAsConst(tables)) {
        columns.bindValue(QStringLiteral(":table"), table);
        if (!columns.exec() || !columns.next()) {
            qDebug() << "Cannot read the columns of" << table << columns.lastError().text();
            return false;
        }
        if (columns.value(0).toInt() != 0) {
            qDebug() << "History file" << db.databaseName() << "has generated or hidden columns in" << table;
            return false;
        }
        columns.finish();
    }
    return true;
}

bool admit(const QSqlDatabase &db)
{
    return guard(db) && hasPlainTables(db);
}

} // namespace HistoryFileCheck
