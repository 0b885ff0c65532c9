// One pass over a table of the open history file that copies each row's rowid and a few
// values of it into a temporary table of the connection (outside the file, which is never
// written), in rowid order. It goes a slice of rowids at a time, each call as many slices as
// its deadline allows, so that a large table is read over several turns of the event loop
// instead of holding the interface up in one. The first slice is one row; a slice grows only
// while its rows are read fast and in few pages of the file (the pages SQLite fetched for it,
// overflow pages of long values included), so a slice of large rows stays a row or a few
// whatever the size of the values. The temporary columns take the affinities of
// the values copied, as CREATE TABLE ... AS SELECT gives them; its own rowids follow the
// table's rowid order.
#pragma once

#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QString>

class TablePass
{
public:
    // `values`: the terms copied after the rowid (column "r"), such as "titrationId AS k";
    // `index`: the terms of an index of the temporary table, such as "k, o DESC", made before
    // the first slice so that its cost is spread over the slices; empty for none.
    // `condition`: what a copied row meets, empty for every row. `prefix` starts the
    // temporary table's name. All are the program's own text, never outside text.
    TablePass(QString prefix, QString table, QString values, QString index, QString condition = QString());

    // Cut: a slice failed after the first (a damaged part of the file): the rows before it are
    // copied, those from it on are not.
    enum class State { Copying, Done, Failed, Cut };

    // Copies slices until the deadline has passed (at least one slice) or the table is copied.
    // A statement that fails (a missing table, a table without rowids) ends it as Failed, or
    // as Cut where rows were copied before.
    State advance(const QDeadlineTimer &deadline);

    // The rowids of the largest slice copied, and how many slices copied rows; for tests.
    qint64 largestSliceRows() const { return m_largestSliceRows; }
    int slices() const { return m_slices; }

    // The name the table's row ids are read by in statements joining the temporary table's
    // "r" (a column of the file may take "rowid"); made by the first advance().
    QString rowidColumn() const { return m_rowid; }

    // The temporary table, for statements: "temp.<name>".
    QString table() const { return QStringLiteral("temp.") + m_name; }

    // Drops the temporary table; the pass is Failed afterwards.
    void drop();

private:
    bool begin();

    QString m_name;
    QString m_table;
    QString m_values;
    QString m_index;
    QString m_condition;
    QString m_rowid;
    State m_state = State::Copying;
    bool m_begun = false;
    bool m_copied = false;
    QSqlQuery m_insert;
    QSqlQuery m_nextRowid;
    qint64 m_next = 0;
    qint64 m_last = 0;
    qint64 m_slice = 1;
    qint64 m_largestSliceRows = 0;
    int m_slices = 0;
    qint64 m_pageSize = 4096;
};
