// Keyed reads of a table of the open history file through a temporary index.
#include "keyedrows.h"

#include <QDebug>
#include <QSqlError>

namespace {

int nextIndexNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

KeyedRows::KeyedRows(QString statement, QString table, QString keyColumn, QString orderExpression, bool descending)
    : m_statement(std::move(statement))
    , m_table(std::move(table))
    , m_keyColumn(std::move(keyColumn))
    , m_orderExpression(std::move(orderExpression))
    , m_descending(descending)
{
}

bool KeyedRows::buildIndex()
{
    // A name of our own that no table of a titrator file has; unique per pass, so a
    // connection that outlives one set never meets the temporary table of another.
    const QString name = QStringLiteral("zz_keyed_%1_%2").arg(m_table).arg(nextIndexNumber());
    QSqlQuery build;
    const bool built =
        build.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS r, %2 AS k, %3 AS o FROM main.%4 ORDER BY rowid")
                       .arg(name, m_keyColumn, m_orderExpression, m_table))
        && build.exec(QStringLiteral("CREATE INDEX temp.%1_k ON %1(k, o%2)")
                          .arg(name, m_descending ? QStringLiteral(" DESC") : QString()));
    if (!built) {
        qDebug() << "Reading" << m_table << "row by row:" << build.lastError().text();
        build.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(name));
        return false;
    }
    m_query = QSqlQuery();
    m_query.setForwardOnly(true);
    return m_query.prepare(QStringLiteral("SELECT t.* FROM temp.%1 AS c JOIN main.%2 AS t ON t.rowid = c.r "
                                          "WHERE c.k = :id ORDER BY c.o%3")
                               .arg(name, m_table, m_descending ? QStringLiteral(" DESC") : QString()));
}

QSqlQuery &KeyedRows::select(int key)
{
    if (m_state == State::Unbuilt) {
        m_state = buildIndex() ? State::Indexed : State::Plain;
        if (m_state == State::Plain) {
            m_query = QSqlQuery();
            m_query.setForwardOnly(true);
            m_query.prepare(m_statement);
        }
    }
    m_query.bindValue(QStringLiteral(":id"), key);
    if (!m_query.exec() && m_state == State::Indexed) {
        // The temporary table went with its connection: fall back to the plain statement.
        m_state = State::Plain;
        m_query = QSqlQuery();
        m_query.setForwardOnly(true);
        m_query.prepare(m_statement);
        m_query.bindValue(QStringLiteral(":id"), key);
        m_query.exec();
    }
    return m_query;
}
