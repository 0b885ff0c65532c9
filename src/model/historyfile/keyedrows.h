// Rows of one table of the open history file by key, as a statement of the form
//   SELECT * FROM <table> where <key> = :id ORDER BY <order>
// (or SELECT <column> instead of SELECT *) gives them, without reading the whole table again
// for every key. The titrator's tables have no index on these keys, and the downloaded file
// must stay as it is, so one light pass over the table (TablePass, in slices) copies each
// row's rowid, key and order value, in rowid order, into a temporary table of the connection,
// indexed by key and order value (temporary tables live outside the file and end with the
// connection). Every key then reads its rows through that index, already in order, and by
// rowid. The temporary columns keep the table's column affinities, so comparisons are those
// of the plain statement; rows of equal order value come in rowid order, as SQLite's sort of
// the table scan gives them. Where the pass cannot be made, the plain statement runs for
// each key.
#pragma once

#include "tablepass.h"

#include <QDeadlineTimer>
#include <QList>
#include <QSqlQuery>
#include <QString>

class KeyedRows
{
public:
    // The rows of "SELECT * FROM <table> where <keyColumn> = :id ORDER BY <orderExpression>
    // [DESC]", or "SELECT <column> ..." for a non-empty `column`; the values as the loaders keep
    // them (BoundedColumns::selectList). `table`, `keyColumn`, `orderExpression` and `column`
    // are the program's own names, never outside text.
    KeyedRows(QString table, QString keyColumn, QString orderExpression, bool descending, QString column = QString());
    // The rows of that statement with only the columns at `positions` read (the others NULL,
    // as BoundedColumns::selectList gives them), and the row's own id added after them as the
    // column `rowIdName` (the program's own name; NULL for a table without row ids).
    KeyedRows(QString table, QString keyColumn, QString orderExpression, bool descending, QList<int> positions,
              QString rowIdName);

    // Goes on with the pass until the deadline; true once the keyed reads are ready.
    bool prepare(const QDeadlineTimer &deadline);

    // The rows of `key` (the column positions of the plain statement), executed and standing
    // before the first row; valid until the next call. Finishes the pass first where
    // prepare() has not. A failed statement yields no rows.
    QSqlQuery &select(int key);

    // Whether the last select() (its statement or one of its rows) failed on a table the file
    // has; a missing table (an older titrator's file) has no rows and is no failure.
    bool failed() const;

private:
    void usePlainStatement();
    QString columns() const;

    QString m_table;
    QString m_keyColumn;
    QString m_orderExpression;
    bool m_tableExists = false;
    bool m_descending = false;
    QString m_column;
    QList<int> m_positions;
    QString m_rowIdName;
    TablePass m_pass;
    enum class State { Unbuilt, Indexed, Plain } m_state = State::Unbuilt;
    QSqlQuery m_query;
};
