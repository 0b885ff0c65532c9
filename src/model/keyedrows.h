// Rows of one table of the open history file by key, as a statement of the form
//   SELECT * FROM <table> where <key> = :id ORDER BY <order>
// gives them, without reading the whole table again for every key. The titrator's tables
// have no index on these keys, and the downloaded file must stay as it is, so the first
// use makes one light pass over the table instead: each row's rowid, key and order value go,
// in rowid order, into a temporary table of the connection, indexed by key and order value
// (temporary tables live outside the file and end with the connection). Every key then reads
// its rows through that index, already in order, and by rowid. The temporary columns keep the
// table's column affinities, so comparisons are those of the plain statement; rows of equal
// order value come in rowid order, as SQLite's sort of the table scan gives them. Where the
// pass cannot be made, the plain statement runs for each key.
#pragma once

#include <QSqlQuery>
#include <QString>

class KeyedRows
{
public:
    // `statement` is the plain form, with the placeholder :id; `table`, `keyColumn` and
    // `orderExpression` are the program's own names, never outside text.
    KeyedRows(QString statement, QString table, QString keyColumn, QString orderExpression, bool descending);

    // The rows of `key` (SELECT * column positions), executed and standing before the first
    // row; valid until the next call. A failed statement yields no rows.
    QSqlQuery &select(int key);

private:
    bool buildIndex();

    QString m_statement;
    QString m_table;
    QString m_keyColumn;
    QString m_orderExpression;
    bool m_descending = false;
    enum class State { Unbuilt, Indexed, Plain } m_state = State::Unbuilt;
    QSqlQuery m_query;
};
