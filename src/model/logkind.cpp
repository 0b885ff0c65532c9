// The state and steps shared by the six log kinds of the data service.
#include "logkind.h"

namespace {

constexpr int loadIntervalMs = 10;

} // namespace

LogKindBase::LogKindBase(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(loadIntervalMs);
}

void LogKindBase::start(const QString &countStatement, const QString &rowStatement)
{
    QSqlQuery count;
    if (count.exec(countStatement) && count.next())
        m_remainingCount = count.value(0).toInt();
    m_rows = QSqlQuery();
    m_rows.exec(rowStatement);
    m_timer.start();
}

void LogKindBase::stop()
{
    m_timer.stop();
    m_rows = QSqlQuery();
}

bool LogKindBase::nextRow()
{
    if (m_rows.next())
        return true;
    // Release the statement now; the connection may be re-pointed before the next load.
    stop();
    return false;
}

int LogKindBase::countRow()
{
    ++m_iterationCount;
    --m_remainingCount;
    return m_remainingCount + 1;
}
