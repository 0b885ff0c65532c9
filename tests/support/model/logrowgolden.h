// Test helper: "golden" rows for the loaders that read history rows by position. Every
// column a loader reads holds a value of its own, and a table of columns says in which
// record field each value must land.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class HistoryDatabase;

namespace LogRowGolden {

struct Column
{
    int position;
    // "log" for the record itself, otherwise the property that holds the sub-record.
    QByteArray target;
    QByteArray property;
    // I int, F float, T text, D date-time, B flag, S a text stored but never kept (empty).
    char kind;
    // When valid, the value stored and expected instead of the generated one.
    QVariant fixed = QVariant();
};

// Positions 0-29 and 32-93: the method, electrode setup, calibration, calibration cycle,
// titrant setup and titration run that the titration and standardisation logs share
// (the calibration log shares 0-39 of them).
QList<Column> sharedLogColumns();

// Positions 94-137 of titrationLogTable: the titration setup.
QList<Column> titrationSetupLogColumns();

// The columns of `columns` that land in `target`, moved by `shift` positions: a setup
// table holds the log's run of columns from its own position 0.
QList<Column> moved(const QList<Column> &columns, const QByteArray &target, int shift);

// The value stored for a column: a text that makes a setter's side effect visible for the
// fields that have one, otherwise "c" + position, 1000 + position, position + 0.25, the
// first entry time + position minutes, or true.
QVariant storedValue(const Column &column);

// The value the record must hold after loading.
QVariant expectedValue(const Column &column);

// Inserts one row into `table` with each column's stored value at its position and the
// values of `extra` by column name; other columns get the generator's values.
// Returns the new row id, or -1.
int insertRow(HistoryDatabase &db, const QString &table, const QList<Column> &columns,
              const QVariantMap &extra = {});

// The record or sub-record a column lands in; null when there is no such sub-record.
QObject *targetOf(QObject *record, const QByteArray &target);

// A field read through its property or, for the plain fields without one, their getter;
// invalid when the object has neither.
QVariant fieldOf(QObject *object, const QByteArray &property);

// Empty when `actual` equals `expected` in the expected value's type, otherwise a
// description of both.
QString mismatch(const QVariant &actual, const QVariant &expected);

} // namespace LogRowGolden
