// The curve table's rows over the two arrays of a cycle's points.
#include "curvepointrows.h"

#include "curvepointstext.h"

CurvePointRows::CurvePointRows(QObject *owner)
    : m_owner(owner)
{
}

CurvePointRows::~CurvePointRows() = default;

void CurvePointRows::dropPoints()
{
    // The old rows are kept in m_replaced rather than deleted, since the interface may still show
    // them until releaseReplaced() runs after it has been told.
    for (Points *row : qAsConst(m_made))
        m_replaced.append(row);
    m_made.clear();
    m_madeOrder.clear();
    // Swapped out rather than cleared, so that the memory goes back at once.
    QVector<float>().swap(m_x);
    QVector<float>().swap(m_y);
    // Placed rows are not moved to m_replaced: setRows' rows are never released here.
    m_placed.clear();
    m_showsPlaced = false;
}

void CurvePointRows::setText(const QString &text)
{
    dropPoints();
    CurvePointsText::read(text, m_x, m_y);
}

void CurvePointRows::setPoints(QVector<float> x, QVector<float> y)
{
    dropPoints();
    m_x = std::move(x);
    m_y = std::move(y);
}

void CurvePointRows::setRows(const QList<Points *> &rows)
{
    dropPoints();
    m_placed = rows;
    m_showsPlaced = true;
}

void CurvePointRows::clear()
{
    dropPoints();
}

void CurvePointRows::releaseReplaced()
{
    for (Points *row : qAsConst(m_replaced))
        row->deleteLater();
    m_replaced.clear();
}

int CurvePointRows::count() const
{
    // In placed mode the count is the list size; otherwise there is one row per x value, and x and
    // y are held at the same length.
    return m_showsPlaced ? m_placed.size() : m_x.size();
}

Points *CurvePointRows::at(int index)
{
    if (m_showsPlaced)
        return m_placed.value(index);
    if (index < 0 || index >= m_x.size())
        return nullptr;
    if (Points *row = m_made.value(index))
        return row;
    // At most madeRowsKept (4096) rows are kept. Making the 4097th evicts the index made first, in
    // making order, not the one read longest ago.
    if (m_madeOrder.size() >= madeRowsKept) {
        // The row made longest ago is far from the rows in view.
        Points *oldest = m_made.take(m_madeOrder.dequeue());
        oldest->deleteLater();
    }
    // The row is a child of m_owner, so a row never evicted or released still goes with its owner.
    auto *row = new Points(m_owner);
    row->setPointx(m_x.at(index));
    row->setPointy(m_y.at(index));
    m_made.insert(index, row);
    m_madeOrder.enqueue(index);
    return row;
}

QQmlListProperty<Points> CurvePointRows::listProperty(QObject *object)
{
    // Both lambdas recover this from list->data, so QML reading row i calls at(i) and makes that
    // row on demand.
    return QQmlListProperty<Points>(
        object, this,
        [](QQmlListProperty<Points> *list) { return static_cast<CurvePointRows *>(list->data)->count(); },
        [](QQmlListProperty<Points> *list, int index) { return static_cast<CurvePointRows *>(list->data)->at(index); });
}
