// One log kind of the data service (titration, standardisation, MKA, calibration, measurement
// or method) while a history set loads and is shown: its 10 ms timer, its row query, its
// counters, the visible list and the unfiltered copy, the search in force and its per-row
// signals. The starter, the one-row tick, search, reset and the emptying of the lists are
// written here once for all six kinds; DataManager forwards its slots to them.
#pragma once

#include "tablepass.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QSqlQuery>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class LogKindBase : public QObject
{
    Q_OBJECT

public:
    explicit LogKindBase(QObject *parent);

    QTimer &timer() { return m_timer; }

    // The order of a kind's rows as its row statement gives it: the rows meeting `condition`
    // (SQL, empty for every row), by `orderExpression`, descending or not.
    struct RowOrder
    {
        QString condition;
        QString orderExpression;
        bool descending = false;
    };

    // Starter, after the temperature settings: makes the kind count its rows (a count that
    // yields no row leaves the remaining count as it was) and read them with
    // "SELECT * FROM <table> <selection>", each value as the loaders keep it
    // (BoundedColumns::selectList), and (re)starts the timer. `selection` is the
    // statement's WHERE and ORDER BY text, `order` the same order in parts.
    //
    // A plain SELECT * with ORDER BY sorts the whole table, every column, before its first
    // row, and the switch runs six starters in one call. So the kind's first ticks make one
    // light pass instead (TablePass, a slice of rows per tick), which writes the rowids with
    // their order values into a temporary table of the connection (outside the file), indexed
    // by the order value; the count is that table's, and the row query reads the rows by rowid
    // in that order (rows of equal order value in rowid order, as SQLite's sort gives them),
    // one per tick. The first row waits until the pass, and what the kind's preparation
    // (setPreparation) reads ahead, are made. Where the pass cannot be made, the count
    // statement and the plain row statement run. Rows are read only from the file that was
    // open when the starter ran.
    void start(const QString &countStatement, const QString &table, const QString &selection, const RowOrder &order);

    // What the kind's records read from the set besides their rows, made ready ahead over the
    // first ticks: called with each tick's deadline until it returns true.
    void setPreparation(std::function<bool(const QDeadlineTimer &deadline)> preparation);

    // Whether the set's file is still the one that was opened, as it was then: asked after each
    // tick's reads and at the end of rows. A file changed since reads as pages of two files, so
    // a tick that finds it changed drops what it read (its row is not listed) and ends the rows
    // as a failed read. Without one the file is taken as unchanged.
    void setFileCheck(std::function<bool()> unchanged);

    // Stops the timer and drops the row query and its rowid table; no query may outlive the
    // connection it was made on.
    void stop();

    // Deletes up to `count` of the records dropped by the last emptying of the lists, the
    // last dropped first; returns whether any remain. Called once the interface has been
    // given the new lists.
    virtual bool releaseDropped(int count) = 0;

    // One tick of the kind's loading; false at the end of rows.
    virtual bool tick() = 0;

    // Rows loaded since the lists were last emptied.
    int iterationCount() const { return m_iterationCount; }
    int remainingCount() const { return m_remainingCount; }

signals:
    // Once per loaded row, in this order.
    void updated();
    void listChanged();
    // The rows ended with a failed read, not at their end: a value past the size bound of
    // history files (HistoryFileCheck), a damaged file, a statement that the file's table
    // cannot run (an unknown collation of a column). The rows before it stay listed. A
    // missing table (an older titrator's file) is no failure.
    void readFailed();

protected:
    // Goes on with the light pass a starter left, and the preparation, for at most a share of
    // the tick; true once both are made and the tick has time left for a row.
    bool readyForRow();
    // The next row for the tick, or false at the end of rows (the timer is then stopped and
    // the query dropped).
    bool nextRow();
    // Whether the set's file has changed since it was opened (setFileCheck); if so, the rows end
    // as a failed read (stopped, readFailed()).
    bool fileChanged();
    // Counts the row built: the iteration counter goes up and the remaining count down.
    // Returns the record's number, counted from the oldest row (which has 1).
    int countRow();

    QTimer m_timer {this};
    QSqlQuery m_rows;

private:
    // Starts the row query once the pass is made, or the plain statements where it failed.
    void startRows(bool passMade);
    // Notes the query's error, if any, as a failed read of the kind's table.
    void noteFailure(const QSqlQuery &query);

    QString m_countStatement;
    QString m_table;
    QString m_selection;
    QString m_connectionFile;
    std::unique_ptr<TablePass> m_pass;
    bool m_descending = false;
    bool m_passPending = false;
    bool m_prepared = true;
    bool m_tableExists = false;
    bool m_failed = false;
    std::function<bool(const QDeadlineTimer &deadline)> m_preparation;
    std::function<bool()> m_fileCheck;

protected:
    int m_iterationCount = 0;
    int m_remainingCount = 0;
};

template<typename Record>
class LogKind : public LogKindBase
{
public:
    // Builds the record of the row the query stands on; `logIndex` is the record's place in
    // load order (0 for the newest).
    using Build = std::function<Record *(const QSqlQuery &row, int logIndex)>;
    // Deletes a record with everything the loader built for it.
    using Release = void (*)(Record *);
    // Whether a record is kept by a search; empty for none.
    using Filter = std::function<bool(const Record *)>;

    LogKind(QObject *parent, Build build, Release release)
        : LogKindBase(parent)
        , m_build(std::move(build))
        , m_release(release)
    {
    }

    ~LogKind() override = default;

    QQmlListProperty<Record> listProperty(QObject *owner) { return QQmlListProperty<Record>(owner, &m_visible); }
    // Every record loaded, whatever the search keeps, in load order; read only.
    QQmlListProperty<Record> unfilteredListProperty(QObject *owner)
    {
        return QQmlListProperty<Record>(owner, &m_unfiltered, &unfilteredCount, &unfilteredAt);
    }
    const QList<Record *> &visible() const { return m_visible; }
    const QList<Record *> &unfiltered() const { return m_unfiltered; }

    // One tick: builds one record from the next row and lists it (shown when the search in
    // force keeps it), or returns false at the end of rows. A first tick whose light pass
    // took long builds no record: the first row comes with the next tick. A tick after which
    // the set's file is no longer as it was opened lists nothing and ends the rows.
    bool tick() override
    {
        if (!readyForRow())
            return !fileChanged();
        if (!nextRow())
            return false;
        Record *record = m_build(m_rows, m_iterationCount);
        if (fileChanged()) {
            m_release(record);
            return false;
        }
        record->setCount(countRow());
        m_unfiltered.append(record);
        if (!m_filter || m_filter(record))
            m_visible.append(record);
        emit updated();
        emit listChanged();
        return true;
    }

    // Shows the loaded records the filter keeps, in load order; the filter stays in force
    // for the rows still to come. Returns how many are shown.
    int search(Filter filter)
    {
        m_filter = std::move(filter);
        m_visible.clear();
        for (Record *record : qAsConst(m_unfiltered)) {
            if (m_filter(record))
                m_visible.append(record);
        }
        return m_visible.size();
    }

    // Shows every loaded record again.
    void reset()
    {
        m_filter = nullptr;
        m_visible = m_unfiltered;
    }

    // Empties both lists, ends the search and sets the counters to 0. The records are
    // kept aside for releaseDropped().
    void clear()
    {
        m_filter = nullptr;
        m_dropped += m_unfiltered;
        m_visible.clear();
        m_unfiltered.clear();
        m_iterationCount = 0;
    }

    bool releaseDropped(int count) override
    {
        for (; count > 0 && !m_dropped.isEmpty(); --count)
            m_release(m_dropped.takeLast());
        return !m_dropped.isEmpty();
    }

private:
    static int unfilteredCount(QQmlListProperty<Record> *list)
    {
        return static_cast<const QList<Record *> *>(list->data)->size();
    }
    static Record *unfilteredAt(QQmlListProperty<Record> *list, int index)
    {
        return static_cast<const QList<Record *> *>(list->data)->value(index);
    }

    Build m_build;
    Release m_release;
    Filter m_filter;
    QList<Record *> m_visible;
    QList<Record *> m_unfiltered;
    QList<Record *> m_dropped;
};
