// Reading hand-written schema files and comparing table layouts through PRAGMA table_info.
#include "schemafile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace SchemaFile {

// Only whole lines whose trimmed text starts with "--" are dropped. Every ";" splits, whatever
// surrounds it. A file that cannot be opened gives an empty list.
QStringList statements(const QString &fileName)
{
    QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    // For example, "-- tables\nCREATE TABLE a(x);\n\nCREATE TABLE b(y);" keeps three lines.
    // Splitting them yields "CREATE TABLE a(x)" and "CREATE TABLE b(y)" once trimmed.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines << line;
    }
    QStringList result;
    for (const QString &statement : lines.join(QLatin1Char('\n')).split(QLatin1Char(';'))) {
        // The empty piece after the last ";" and any blank stretch between two ";" end here.
        if (!statement.trimmed().isEmpty())
            result << statement.trimmed();
    }
    return result;
}

// The first statement that matches wins. The match is case-sensitive. The name is escaped, so its
// characters match literally, and "(" must follow it with no blank: for "samples" it takes "CREATE
// TABLE IF NOT EXISTS samples(" but not "CREATE TABLE samples (".
QString createStatement(const QString &fileName, const QString &table)
{
    const QRegularExpression pattern(QStringLiteral("^CREATE TABLE (IF NOT EXISTS )?%1\\(").arg(QRegularExpression::escape(table)));
    for (const QString &statement : statements(fileName)) {
        if (pattern.match(statement).hasMatch())
            return statement;
    }
    return QString();
}

QStringList tableInfo(const QSqlDatabase &db, const QString &table)
{
    QStringList result;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
        return result;
    while (query.next()) {
        // Field 0 (cid) is skipped; the line order carries the position instead. A NULL default
        // becomes an empty field, e.g. "id|INTEGER|0||1".
        result << QStringList { query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                query.value(4).toString(), query.value(5).toString() }.join(QLatin1Char('|'));
    }
    return result;
}

QStringList expectedTableInfo(const QString &fileName, const QString &table)
{
    // A fresh UUID in the connection name keeps each call apart from other connections, the
    // default one included.
    const QString connection = QStringLiteral("schemafile-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            // With no create statement the empty query fails, and the result stays empty.
            if (query.exec(createStatement(fileName, table)))
                result = tableInfo(db, table);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

QStringList tableNames(const QSqlDatabase &db)
{
    // QSql::Tables leaves out views and system tables. Sorting makes the list independent of the
    // driver's order.
    QStringList names = db.tables(QSql::Tables);
    names.sort();
    return names;
}

int rowCount(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    // -1 keeps a failed read apart from an empty table, which gives 0.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString storedCreateText(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    // Only objects of type 'table' count, so an index or view of that name gives an empty string.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :name"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

QSqlRecord rowWhere(const QSqlDatabase &db, const QString &table, const QString &column, const QVariant &value)
{
    QSqlQuery query(db);
    // Table and column are formatted in double quotes; only the value is bound. With no ORDER BY,
    // SQLite decides which matching row comes first.
    query.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = :value").arg(table, column));
    query.bindValue(QStringLiteral(":value"), value);
    if (!query.exec() || !query.next())
        return QSqlRecord();
    return query.record();
}

bool insertRow(const QSqlDatabase &db, const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList placeholders;
    // QVariantMap walks its keys sorted, and both loops walk the same map, so columns,
    // placeholders and bindings line up. {"name":"a","id":3} gives "INSERT INTO t (id,name) VALUES
    // (:id,:name)". An empty map gives "() VALUES ()", which fails.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        placeholders << QStringLiteral(":") + it.key();
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(','))));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QStringLiteral(":") + it.key(), it.value());
    return query.exec();
}

QVariant columnValue(const QSqlDatabase &db, const QString &table, int id, const QString &column)
{
    QSqlQuery query(db);
    // Column and table go into the text unquoted; only the id is bound. A missing row gives a null
    // QVariant.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(column, table));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

QString columnType(const QSqlDatabase &db, const QString &table, int id, const QString &column)
{
    QSqlQuery query(db);
    // typeof shows what was stored after column affinity. For example, the text '3' in an INTEGER
    // column reads back as "integer".
    query.prepare(QStringLiteral("SELECT typeof(%1) FROM %2 WHERE id = :id").arg(column, table));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

} // namespace SchemaFile
