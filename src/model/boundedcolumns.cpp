// The bounded select lists of the loaders' statements.
#include "boundedcolumns.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace BoundedColumns {

namespace {

// The program's own names, compared without letter case as SQLite compares them.
bool named(const QString &column, std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String &name : names) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Shown nowhere and written nowhere from a loaded set: never read.
bool isUnkept(const QString &column)
{
    return named(column, {QLatin1String("methodPassword")});
}

} // namespace

bool isLong(const QString &column)
{
    return named(column, {QLatin1String("graphPoints"), QLatin1String("cycleImage")});
}

QString term(const QString &alias, const QString &name)
{
    const QString column = QStringLiteral("%1.\"%2\"").arg(alias, name);
    if (isLong(name))
        return column;
    return QStringLiteral("CASE WHEN typeof(%1) IN ('text', 'blob') THEN substr(%1, 1, %2) ELSE %1 END")
        .arg(column)
        .arg(shortTextLength + 1);
}

QString selectList(const QString &table, const QString &alias, const QList<int> &positions)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList terms;
    QSqlQuery columns;
    columns.setForwardOnly(true);
    if (columns.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(table))) {
        while (columns.next()) {
            const QString name = columns.value(1).toString();
            if (isUnkept(name) || !plainName.match(name).hasMatch()
                || (!positions.isEmpty() && !positions.contains(terms.size()))) {
                terms << QStringLiteral("NULL");
                continue;
            }
            terms << term(alias, name);
        }
    }
    return terms.isEmpty() ? alias + QStringLiteral(".*") : terms.join(QStringLiteral(", "));
}

bool hasTable(const QString &table)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE"));
    query.bindValue(QStringLiteral(":name"), table);
    // A schema that cannot be read holds the table as far as anyone can tell.
    if (!query.exec())
        return true;
    return query.next() || query.lastError().type() != QSqlError::NoError;
}

QVariant shortValue(const QVariant &value, bool *cut)
{
    if (value.type() == QVariant::String) {
        const QString text = value.toString();
        if (text.size() > shortTextLength) {
            if (cut)
                *cut = true;
            // A character outside the basic plane is kept whole or not at all.
            const int kept = text.at(shortTextLength - 1).isHighSurrogate() ? shortTextLength - 1 : shortTextLength;
            return text.left(kept);
        }
    } else if (value.type() == QVariant::ByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (bytes.size() > shortTextLength) {
            if (cut)
                *cut = true;
            return bytes.left(shortTextLength);
        }
    }
    return value;
}

} // namespace BoundedColumns
