// A private database file on the default connection, removed again when the test ends.
#include "scopeddefaultdatabase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

ScopedDefaultDatabase::ScopedDefaultDatabase()
{
    m_fileName = m_dir.filePath(QStringLiteral("test.sqlite"));
    // Without a name this becomes the default connection, replacing any earlier one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_fileName);
    // The result is not checked here; callers ask isOpen().
    db.open();
}

ScopedDefaultDatabase::~ScopedDefaultDatabase()
{
    {
        // The handle is taken without opening it (false) and ends with the inner block. That way
        // no copy is alive when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool ScopedDefaultDatabase::isOpen() const
{
    return database().isOpen();
}

QString ScopedDefaultDatabase::fileName() const
{
    return m_fileName;
}

QSqlDatabase ScopedDefaultDatabase::database() const
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

bool ScopedDefaultDatabase::exec(const QString &statement) const
{
    QSqlQuery query(database());
    if (!query.exec(statement)) {
        qWarning() << "statement failed:" << statement << query.lastError().text();
        return false;
    }
    return true;
}
