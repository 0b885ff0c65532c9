// Statements the records' schema migrations share.
#include "tablemigration.h"

#include <QSqlQuery>
#include <QVariant>

namespace TableMigration {

bool tableExists(const QString &table)
{
    // The table name is one of the program's own constants, never outside text.
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '") + table
                    + QLatin1Char('\''))
        || !query.next())
        return false;
    return query.value(0).toInt() == 1;
}

bool dropTable(const QString &table)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("DROP TABLE ") + table);
    return query.exec();
}

bool isOneOf(const QString &version, const QStringList &versions)
{
    return versions.contains(version, Qt::CaseSensitive);
}

} // namespace TableMigration
