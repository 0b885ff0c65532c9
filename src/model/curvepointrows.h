// The rows of the curve table of the cycle the user opened. The points are held once, as two
// arrays of numbers read from the cycle's curve points text; a Points row object is made only
// for a row the interface reads, and only the rows read last are kept. A curve of a million
// points thus costs its two arrays and the rows in view, not a million objects, and choosing
// another cycle gives the arrays back.
#pragma once

#include <QHash>
#include <QList>
#include <QQmlListProperty>
#include <QQueue>
#include <QVector>

#include "points.h"

class CurvePointRows
{
public:
    // Rows kept at most; the interface holds those in view, far fewer.
    static constexpr int madeRowsKept = 4096;

    // Rows are made as children of `owner`.
    explicit CurvePointRows(QObject *owner);
    ~CurvePointRows();
    CurvePointRows(const CurvePointRows &) = delete;
    CurvePointRows &operator=(const CurvePointRows &) = delete;

    // The points of a curve points text (CurvePointsText). The rows made for the points
    // before are released by releaseReplaced(), once the interface has been told.
    void setText(const QString &text);
    // The points read already, as two arrays of the same length; released as setText's.
    void setPoints(QVector<float> x, QVector<float> y);
    // Rows placed from elsewhere, shown as they are; they are never released here.
    void setRows(const QList<Points *> &rows);
    // No points. The rows made so far stay until the next releaseReplaced(): a view keeps
    // showing them until it is given other points.
    void clear();
    // Deletes (deferred) the rows made for points that are no longer held.
    void releaseReplaced();

    int count() const;
    // The row of point `index`, made on first use; null outside the points.
    Points *at(int index);

    QQmlListProperty<Points> listProperty(QObject *object);

private:
    // Lets go of the points and makes the rows made for them replaced.
    void dropPoints();

    QObject *m_owner;
    QVector<float> m_x;
    QVector<float> m_y;
    QList<Points *> m_placed;
    bool m_showsPlaced = false;
    // Rows made for the points held, by point, and the order in which they were made.
    QHash<int, Points *> m_made;
    QQueue<int> m_madeOrder;
    QList<Points *> m_replaced;
};
