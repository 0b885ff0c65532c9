// One addition within a multiple-known-addition cycle and its table.
#include "mkaadditionmodel.h"

#include "logrowwriter.h"

#include <QSqlQuery>

MKAadditionModel::MKAadditionModel(QObject *parent)
    : QObject(parent)
{
    // Runs on every construction. IF NOT EXISTS makes each run after the table's first creation
    // leave the schema unchanged.
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS mkaAdditionTable(id integer primary key AUTOINCREMENT,additionNo integer,"
        "cycleNo integer,titrationID integer,volume float,mVvalue float,calConc float,precision float,"
        "mcreatedAt DATETIME,mupdatedAt DATETIME,drift float,slope float,E0 float)"));
}

void MKAadditionModel::setMKAadditionValues(int id)
{
    QSqlQuery query;
    // Values go in through named placeholders, not into the statement text. The id column is left
    // out so AUTOINCREMENT assigns it.
    query.prepare(QStringLiteral(
        "INSERT into mkaAdditionTable(additionNo, cycleNo, titrationID, volume, mVvalue,calConc, precision, "
        "mcreatedAt, mupdatedAt, drift, slope, E0)VALUES(:additionNo, :cycleNo, :titrationID, :volume, :mVvalue, "
        ":calConc, :precision, :mcreatedAt, :mupdatedAt, :drift, :slope, :E0)"));
    query.bindValue(QStringLiteral(":additionNo"), m_additionNo);
    query.bindValue(QStringLiteral(":cycleNo"), m_cycleno);
    // Binds the argument, not m_titrationID, so the row's titrationID is whatever the caller
    // passes.
    query.bindValue(QStringLiteral(":titrationID"), id);
    query.bindValue(QStringLiteral(":volume"), m_volume);
    query.bindValue(QStringLiteral(":mVvalue"), m_mVvalue);
    query.bindValue(QStringLiteral(":calConc"), m_calConc);
    query.bindValue(QStringLiteral(":precision"), m_precision);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":drift"), m_drift);
    query.bindValue(QStringLiteral(":slope"), m_slope);
    query.bindValue(QStringLiteral(":E0"), m_e0);
    // Every call inserts a fresh row and overwrites m_id with its id. Calling twice stores two
    // rows and keeps the later id.
    m_id = LogRowWriter::executeInsert(query);
}

int MKAadditionModel::id() const { return m_id; }
// Only changes the field; no row in mkaAdditionTable is touched.
void MKAadditionModel::setId(int id) { m_id = id; }
int MKAadditionModel::additionNo() const { return m_additionNo; }
void MKAadditionModel::setAdditionNo(int additionNo) { m_additionNo = additionNo; }
int MKAadditionModel::cycleno() const { return m_cycleno; }
void MKAadditionModel::setCycleno(int cycleno) { m_cycleno = cycleno; }
int MKAadditionModel::titrationID() const { return m_titrationID; }
void MKAadditionModel::setTitrationID(int titrationID) { m_titrationID = titrationID; }
float MKAadditionModel::volume() const { return m_volume; }
void MKAadditionModel::setVolume(float volume) { m_volume = volume; }
float MKAadditionModel::mVvalue() const { return m_mVvalue; }
void MKAadditionModel::setMVvalue(float mVvalue) { m_mVvalue = mVvalue; }
float MKAadditionModel::calConc() const { return m_calConc; }
void MKAadditionModel::setCalConc(float calConc) { m_calConc = calConc; }
float MKAadditionModel::precision() const { return m_precision; }
void MKAadditionModel::setPrecision(float precision) { m_precision = precision; }
float MKAadditionModel::drift() const { return m_drift; }
void MKAadditionModel::setDrift(float drift) { m_drift = drift; }
float MKAadditionModel::slope() const { return m_slope; }
void MKAadditionModel::setSlope(float slope) { m_slope = slope; }
float MKAadditionModel::e0() const { return m_e0; }
void MKAadditionModel::setE0(float e0) { m_e0 = e0; }
QDateTime MKAadditionModel::mcreatedAt() const { return m_mcreatedAt; }
void MKAadditionModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime MKAadditionModel::mupdatedAt() const { return m_mupdatedAt; }
void MKAadditionModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
