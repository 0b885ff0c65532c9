// Application setup record, kept in the local database only.
#include "appsetupmodel.h"

#include "localdatabase.h"

#include <QSqlQuery>
#include <QVariant>

AppSetupModel::AppSetupModel(QObject *parent)
    : QObject(parent)
{
    // The table lives on the local database connection, and it is created before
    // initiallizeSetupValues runs so that its select has a table to read.
    QSqlQuery query(LocalDatabase::database());
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS appSetupTable(id integer primary key AUTOINCREMENT,isLanguageSet bool,language varchar(30))"));
    initiallizeSetupValues();
}

AppSetupModel::~AppSetupModel() = default;

// Loads the first row read; when the select fails or finds no row, the current member values
// (false and "English" unless a setter ran first) are inserted as the row instead.
void AppSetupModel::initiallizeSetupValues()
{
    QSqlQuery query(LocalDatabase::database());
    if (query.exec(QStringLiteral("Select * from appSetupTable")) && query.next()) {
        m_isLanguageSet = query.value(QStringLiteral("isLanguageSet")).toBool();
        m_language = query.value(QStringLiteral("language")).toString();
        return;
    }
    QSqlQuery insert(LocalDatabase::database());
    insert.prepare(QStringLiteral("INSERT INTO appSetupTable(isLanguageSet,language)VALUES(:isLanguageSet,:language)"));
    insert.bindValue(QStringLiteral(":isLanguageSet"), m_isLanguageSet);
    insert.bindValue(QStringLiteral(":language"), m_language);
    insert.exec();
}

void AppSetupModel::setSetupValues()
{
    QSqlQuery query(LocalDatabase::database());
    // Without a WHERE clause this rewrites every row of appSetupTable with the two current values.
    query.prepare(QStringLiteral("UPDATE appSetupTable SET isLanguageSet=:isLangSet, language=:lang"));
    query.bindValue(QStringLiteral(":isLangSet"), m_isLanguageSet);
    query.bindValue(QStringLiteral(":lang"), m_language);
    query.exec();
}
