// Titration setup record in its transfer forms: the data-stream form, a new row of either table, and the setups file slots.
#include "titrationsetupmodel.h"

#include <QSqlQuery>
#include <QStringList>

#include "columnvalues.h"
#include "recordvalues.h"

// Ten method ids used by the stream reader: a record read from a stream is inserted once for each
// nonzero entry equal to its methodId. All entries start at zero, and zero entries never match.
int titrationQList[10] = {};

namespace {

// The 52 fields of the stream form, in stream order.
struct StreamedSetup {
    // Field types fix the wire size: qint32 fields take four bytes, floats follow the stream's
    // floatingPointPrecision (eight bytes under Qt's default), and QString and QDateTime use their
    // own QDataStream encodings.
    qint32 id = 0;
    QString titrantName;
    QString titrationTechnique;
    qint32 noOfEndPoints = 0;
    float endPointValues = 0.0f;
    float endPointValues_Second = 0.0f;
    float endPointValues_Third = 0.0f;
    QString displayUnits;
    QString titrationType;
    QString blankRequired;
    float blankRequiredValue = 0.0f;
    QString resultUnits;
    float resultUnitsValue = 0.0f;
    float reactionRatio = 0.0f;
    QString reagentAmount;
    float reagentAmountValue = 0.0f;
    float reagentMolecularWeight = 0.0f;
    float reagentPurity = 0.0f;
    float reagentWeight = 0.0f;
    float reagentVolume = 0.0f;
    float reagentConcentration = 0.0f;
    float sampleMolecularWeight = 0.0f;
    float sampleDensity = 0.0f;
    float preDoseTitrantVolume = 0.0f;
    float maxTotalTitrantVolume = 0.0f;
    QString titrationProcessControl;
    float preStirDuration = 0.0f;
    QString stirSpeed;
    QString sampleID;
    QString sampleIDValue;
    QString sampleAmount;
    float sampleAmountValue = 0.0f;
    float reagentReactionRatio = 0.0f;
    float titrantReactionRatio = 0.0f;
    QString iseType;
    float totalSolutionVolume = 0.0f;
    QString mkaProcessControl;
    float mkaProcessControlConstant = 0.0f;
    float mkaProcessControlMeasurement = 0.0f;
    float mkaProcessControlPrecision = 0.0f;
    // methodId is the value operator>> compares with titrationQList to decide whether a record is
    // stored.
    qint32 methodId = 0;
    QDateTime mcreatedAt;
    QDateTime mupdatedAt;
    float titrantConcentration = 0.0f;
    float blankConcentration = 0.0f;
    float deltaE = 0.0f;
    float deltaVmin = 0.0f;
    float deltaVmax = 0.0f;
    float stablityCriteria = 0.0f;
    qint32 tMin = 0;
    qint32 tMax = 0;
    qint32 threshold = 0;
};

// Hands every field to op in stream order; works on a const setup for writing and a mutable one for reading.
template<typename Setup, typename Op>
void forEachField(Setup &s, Op op)
{
    // The order of these calls is the wire format. The writer and the reader both go through this
    // one function, so they stay in step. Moving, adding or removing a call changes the layout,
    // and streams written before the change are misread from that field on.
    op(s.id); op(s.titrantName); op(s.titrationTechnique); op(s.noOfEndPoints);
    op(s.endPointValues); op(s.endPointValues_Second); op(s.endPointValues_Third);
    op(s.displayUnits); op(s.titrationType); op(s.blankRequired); op(s.blankRequiredValue);
    op(s.resultUnits); op(s.resultUnitsValue); op(s.reactionRatio); op(s.reagentAmount);
    op(s.reagentAmountValue); op(s.reagentMolecularWeight); op(s.reagentPurity); op(s.reagentWeight);
    op(s.reagentVolume); op(s.reagentConcentration); op(s.sampleMolecularWeight); op(s.sampleDensity);
    op(s.preDoseTitrantVolume); op(s.maxTotalTitrantVolume); op(s.titrationProcessControl);
    op(s.preStirDuration); op(s.stirSpeed); op(s.sampleID); op(s.sampleIDValue); op(s.sampleAmount);
    op(s.sampleAmountValue); op(s.reagentReactionRatio); op(s.titrantReactionRatio); op(s.iseType);
    op(s.totalSolutionVolume); op(s.mkaProcessControl); op(s.mkaProcessControlConstant);
    op(s.mkaProcessControlMeasurement); op(s.mkaProcessControlPrecision); op(s.methodId);
    op(s.mcreatedAt); op(s.mupdatedAt); op(s.titrantConcentration); op(s.blankConcentration);
    op(s.deltaE); op(s.deltaVmin); op(s.deltaVmax); op(s.stablityCriteria);
    op(s.tMin); op(s.tMax); op(s.threshold);
}

// Copies each of the record's getters into the flat struct, so the stream and insert paths read
// one plain value per field instead of calling the model. Every field the struct has is filled
// here.
StreamedSetup fromRecord(const TitrationSetupModel &r)
{
    StreamedSetup s;
    s.id = r.id();
    s.titrantName = r.titrantName();
    s.titrationTechnique = r.titrationTechnique();
    s.noOfEndPoints = r.noOfEndPoints();
    s.endPointValues = r.endPointValues();
    s.endPointValues_Second = r.endPointValues_Second();
    s.endPointValues_Third = r.endPointValues_Third();
    s.displayUnits = r.displayUnits();
    s.titrationType = r.titrationType();
    s.blankRequired = r.blankRequired();
    s.blankRequiredValue = r.blankRequiredValue();
    s.resultUnits = r.resultUnits();
    s.resultUnitsValue = r.resultUnitsValue();
    s.reactionRatio = r.reactionRatio();
    s.reagentAmount = r.reagentAmount();
    s.reagentAmountValue = r.reagentAmountValue();
    s.reagentMolecularWeight = r.reagentMolecularWeight();
    s.reagentPurity = r.reagentPurity();
    s.reagentWeight = r.reagentWeight();
    s.reagentVolume = r.reagentVolume();
    s.reagentConcentration = r.reagentConcentration();
    s.sampleMolecularWeight = r.sampleMolecularWeight();
    s.sampleDensity = r.sampleDensity();
    s.preDoseTitrantVolume = r.preDoseTitrantVolume();
    s.maxTotalTitrantVolume = r.maxTotalTitrantVolume();
    s.titrationProcessControl = r.titrationProcessControl();
    s.preStirDuration = r.preStirDuration();
    s.stirSpeed = r.stirSpeed();
    s.sampleID = r.sampleID();
    s.sampleIDValue = r.sampleIDValue();
    s.sampleAmount = r.sampleAmount();
    s.sampleAmountValue = r.sampleAmountValue();
    s.reagentReactionRatio = r.reagentReactionRatio();
    s.titrantReactionRatio = r.titrantReactionRatio();
    s.iseType = r.iseType();
    s.totalSolutionVolume = r.totalSolutionVolume();
    s.mkaProcessControl = r.mkaProcessControl();
    s.mkaProcessControlConstant = r.mkaProcessControlConstant();
    s.mkaProcessControlMeasurement = r.mkaProcessControlMeasurement();
    s.mkaProcessControlPrecision = r.mkaProcessControlPrecision();
    s.methodId = r.methodId();
    s.mcreatedAt = r.mcreatedAt();
    s.mupdatedAt = r.mupdatedAt();
    s.titrantConcentration = r.titrantConcentration();
    s.blankConcentration = r.blankConcentration();
    s.deltaE = r.deltaE();
    s.deltaVmin = r.deltaVmin();
    s.deltaVmax = r.deltaVmax();
    s.stablityCriteria = r.stablityCriteria();
    s.tMin = r.tMin();
    s.tMax = r.tMax();
    s.threshold = r.threshold();
    return s;
}

// Pairs a column name with the named placeholder that carries its value. Placeholders do not
// follow the column names: titrantName, for example, binds through :tNAME.
struct InsertColumn {
    const char *name;
    const char *placeholder;
};

// Columns of the stream and new-row inserts, in table order; reagentWeightType and the serving columns are not among them.
const InsertColumn insertColumns[] = {
    { "id", ":id" }, { "titrantName", ":tNAME" }, { "titrationTechnique", ":tTECH" },
    { "noOfEndPoints", ":ePTS" }, { "endPointValues", ":ePTVAL" }, { "endPointValues_Second", ":ePTSVAL" },
    { "endPointValues_Third", ":ePTTVAL" }, { "displayUnits", ":dUNIT" }, { "titrationType", ":tTYPE" },
    { "blankRequired", ":bREQ" }, { "blankRequiredValue", ":bREQVAL" }, { "resultUnits", ":rUNIT" },
    { "resultUnitsValue", ":rUNITVAL" }, { "reactionRatio", ":rRATIO" }, { "reagentAmount", ":rAMT" },
    { "reagentAmountValue", ":rAMTVAL" }, { "reagentMolecularWeight", ":rMOLWT" }, { "reagentPurity", ":rPUR" },
    { "reagentWeight", ":rWT" }, { "reagentVolume", ":rVOL" }, { "reagentConcentration", ":rCONC" },
    { "sampleMolecularWeight", ":sMOLWT" }, { "sampleDensity", ":sDEN" }, { "preDoseTitrantVolume", ":pDTVOL" },
    { "maxTotalTitrantVolume", ":mTTVOL" }, { "titrationProcessControl", ":tPROCON" }, { "preStirDuration", ":pSDUR" },
    { "stirSpeed", ":sSPEED" }, { "sampleID", ":sID" }, { "sampleIDValue", ":sIDV" }, { "sampleAmount", ":sAMT" },
    { "sampleAmountValue", ":sAMTVAL" }, { "reagentReactionRatio", ":rREACRATIO" },
    { "titrantReactionRatio", ":tREACRATIO" }, { "iseType", ":newITYPE" }, { "totalSolutionVolume", ":newTSV" },
    { "mkaProcessControl", ":newMPC" }, { "mkaProcessControlConstant", ":newMPCC" },
    { "mkaProcessControlMeasurement", ":newMPCM" }, { "mkaProcessControlPrecision", ":newMPCP" },
    { "methodId", ":methodId" }, { "mcreatedAt", ":mcreatedAt" }, { "mupdatedAt", ":mupdatedAt" },
    { "titrantConcentration", ":titrantConcentration" }, { "blankConcentration", ":blankConcentration" },
    { "deltaE", ":deltaE" }, { "deltaVmin", ":deltaVmin" }, { "deltaVmax", ":deltaVmax" },
    { "stabilityCriteria", ":stabilityCriteria" }, { "tMin", ":tMin" }, { "tMax", ":tMax" },
    { "threshold", ":threshold" }, { "avgConcentration", ":avgConcentration" },
};
// Holds 53 entries: the 52 stream fields plus avgConcentration. The binding loops use this count
// to walk insertColumns and the value list together, so both must keep the same length.
constexpr int insertColumnCount = int(sizeof(insertColumns) / sizeof(insertColumns[0]));

// Values of the insert columns in their order; numbers that live in varchar columns go in as number texts
// when asked (the stream form), otherwise as typed values (a new row).
QVariantList insertValues(const StreamedSetup &s, bool numberTexts, const QVariant &avgConcentration)
{
    // Converts one float for a varchar column. With numberTexts true it becomes
    // RecordValues::numberText of the value; otherwise it stays a float QVariant, so 2.5f reaches
    // a new row as the number 2.5.
    const auto number = [numberTexts](float value) {
        return numberTexts ? QVariant(RecordValues::numberText(value)) : QVariant(value);
    };
    // Entry n must be the value for insertColumns[n], because callers bind values.at(column) to
    // that column's placeholder; avgConcentration comes last as entry 52. The fields from
    // titrantConcentration on stay typed in both modes, and noOfEndPoints goes through
    // QString::number, so 3 becomes "3" in the stream form.
    return {
        s.id, s.titrantName, s.titrationTechnique,
        numberTexts ? QVariant(QString::number(s.noOfEndPoints)) : QVariant(s.noOfEndPoints),
        number(s.endPointValues), number(s.endPointValues_Second), number(s.endPointValues_Third),
        s.displayUnits, s.titrationType, s.blankRequired, number(s.blankRequiredValue), s.resultUnits,
        number(s.resultUnitsValue), number(s.reactionRatio), s.reagentAmount, number(s.reagentAmountValue),
        number(s.reagentMolecularWeight), number(s.reagentPurity), number(s.reagentWeight), number(s.reagentVolume),
        number(s.reagentConcentration), number(s.sampleMolecularWeight), number(s.sampleDensity),
        number(s.preDoseTitrantVolume), number(s.maxTotalTitrantVolume), s.titrationProcessControl,
        number(s.preStirDuration), s.stirSpeed, s.sampleID, s.sampleIDValue, s.sampleAmount,
        number(s.sampleAmountValue), number(s.reagentReactionRatio), number(s.titrantReactionRatio), s.iseType,
        number(s.totalSolutionVolume), s.mkaProcessControl, number(s.mkaProcessControlConstant),
        number(s.mkaProcessControlMeasurement), number(s.mkaProcessControlPrecision), s.methodId,
        s.mcreatedAt, s.mupdatedAt, s.titrantConcentration, s.blankConcentration, s.deltaE, s.deltaVmin,
        s.deltaVmax, s.stablityCriteria, s.tMin, s.tMax, s.threshold, avgConcentration,
    };
}

// The insert columns from firstColumn on, then any extra columns, as "INSERT INTO table (...)VALUES(...)".
QString insertStatement(const QString &table, int firstColumn, const QList<InsertColumn> &extra = {})
{
    // Walks insertColumns from firstColumn to the end, then the extras, building names and
    // placeholders side by side. With firstColumn 1 the id column is left out, so the statement
    // lists titrantName through avgConcentration and then any extras, and the bound values must
    // also start at index 1.
    QStringList names;
    QStringList placeholders;
    for (int column = firstColumn; column < insertColumnCount; ++column) {
        names << QLatin1String(insertColumns[column].name);
        placeholders << QLatin1String(insertColumns[column].placeholder);
    }
    for (const InsertColumn &column : extra) {
        names << QLatin1String(column.name);
        placeholders << QLatin1String(column.placeholder);
    }
    // For the stream form this yields INSERT INTO titrationSetupTable (id, titrantName, ...,
    // avgConcentration)VALUES(:id, :tNAME, ..., :avgConcentration).
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(")VALUES(") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Stores one record read from a stream with its own id and every field in stream form, with
// avgConcentration set to 0.0, through the default database connection.
void insertStreamedSetup(const StreamedSetup &setup)
{
    // Number texts are on here, so varchar columns receive their numbers as text, unlike in
    // saveAsNew.
    const QVariantList values = insertValues(setup, true, QVariant(0.0f));
    QSqlQuery query;
    query.prepare(insertStatement(QStringLiteral("titrationSetupTable"), 0));
    // Binds all 53 placeholders including :id, so the stored row keeps the id the stream carried.
    for (int column = 0; column < insertColumnCount; ++column)
        query.bindValue(QLatin1String(insertColumns[column].placeholder), values.at(column));
    query.exec();
}

} // namespace

// Flattens the record with fromRecord and writes its 52 fields, one stream insertion each, in
// forEachField order.
QDataStream &operator<<(QDataStream &stream, const TitrationSetupModel &setup)
{
    const StreamedSetup fields = fromRecord(setup);
    forEachField(fields, [&stream](const auto &field) { stream << field; });
    return stream;
}

// Reads a qint32 record count, then up to that many records of 52 fields each. Records whose
// methodId is listed in titrationQList are stored into titrationSetupTable.
QDataStream &operator>>(QDataStream &stream, TitrationSetupModel &setup)
{
    Q_UNUSED(setup)
    qint32 count = 0;
    stream >> count;
    // A failed count read, or a count of zero or less, ends the reading before any record is read.
    if (stream.status() != QDataStream::Ok || count < 1)
        return stream;

    // The count comes from the file: a short or damaged file ends the reading, whatever it promised.
    for (qint32 record = 0; record < count && !stream.atEnd(); ++record) {
        // A fresh struct per record, so no field carries over from the record before.
        StreamedSetup fields;
        // A read past the end sets the stream's status to ReadPastEnd, which the check below turns
        // into a stop, so a record cut off part-way is never inserted.
        forEachField(fields, [&stream](auto &field) { stream >> field; });
        if (stream.status() != QDataStream::Ok)
            break;
        // One insert per matching entry: if titrationQList holds 7 at two positions, a record with
        // methodId 7 is inserted twice.
        for (int methodId : titrationQList) {
            if (methodId != 0 && methodId == fields.methodId)
                insertStreamedSetup(fields);
        }
    }
    return stream;
}

// Inserts this record as a new row in titrationSetupTable followed by tableSuffix, with id left
// out of the statement. Returns the new id, or 0 when the insert fails. With suffix "Temp" the
// table is titrationSetupTableTemp.
int TitrationSetupModel::saveAsNew(QString tableSuffix)
{
    // An empty suffix selects the main table; any other suffix, even a space, names a different
    // table.
    const bool mainTable = tableSuffix.isEmpty();
    // Only the main table has the serving columns.
    QList<InsertColumn> extra;
    if (mainTable)
        extra = { { "servingSize", ":servingSize" }, { "servingUnit", ":servingUnit" } };
    // Uses typed values here, not number texts, and m_avgConc fills the last column. Index 0 of
    // the list, the id, is skipped by the binding loop below.
    const QVariantList values = insertValues(fromRecord(*this), false, m_avgConc);

    QSqlQuery query;
    query.prepare(insertStatement(QStringLiteral("titrationSetupTable%1").arg(tableSuffix), 1, extra));
    // Starts at 1 to match insertStatement(..., 1, ...), which has no :id placeholder.
    for (int column = 1; column < insertColumnCount; ++column)
        query.bindValue(QLatin1String(insertColumns[column].placeholder), values.at(column));
    if (mainTable) {
        query.bindValue(QStringLiteral(":servingSize"), m_servingSize);
        query.bindValue(QStringLiteral(":servingUnit"), m_servingUnit);
    }
    const bool inserted = query.exec();
    // On failure m_id drops to 0 even if the record had an id before. On success it takes
    // lastInsertId, whose value depends on the driver.
    m_id = inserted ? query.lastInsertId().toInt() : 0;
    // The new id names a row of the main table only when the row went there.
    m_idFromRow = inserted && mainTable;
    return m_id;
}

void TitrationSetupModel::titrationToFile()
{
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT * FROM titrationSetupTable"));
    int count = 0;
    while (query.next()) {
        // Counts rows whose column 40 (methodId in the order read below) is not 99999. With no
        // such row the method returns before the second query.
        if (ColumnValues::toInt(query.value(40)) != 99999)
            ++count;
    }
    if (count == 0)
        return;

    // Columns are read by position, so this mapping holds only while the table's column order
    // matches insertColumns, from id at 0 through blankConcentration at 44. Fields after 44 are
    // not read.
    query.exec(QStringLiteral("SELECT * FROM titrationSetupTable order by mcreatedAt"));
    while (query.next()) {
        TitrationSetupModel setup;
        setup.setId(ColumnValues::toInt(query.value(0)));
        setup.setTitrantName(query.value(1).toString());
        setup.setTitrationTechnique(query.value(2).toString());
        setup.setNoOfEndPoints(ColumnValues::toInt(query.value(3)));
        setup.setEndPointValues(ColumnValues::toFloat(query.value(4)));
        setup.setEndPointValues_Second(ColumnValues::toFloat(query.value(5)));
        setup.setEndPointValues_Third(ColumnValues::toFloat(query.value(6)));
        setup.setDisplayUnits(query.value(7).toString());
        setup.setTitrationType(query.value(8).toString());
        setup.setBlankRequired(query.value(9).toString());
        setup.setBlankRequiredValue(ColumnValues::toFloat(query.value(10)));
        setup.setResultUnits(query.value(11).toString());
        setup.setResultUnitsValue(ColumnValues::toFloat(query.value(12)));
        setup.setReactionRatio(ColumnValues::toFloat(query.value(13)));
        setup.setReagentAmount(query.value(14).toString());
        setup.setReagentAmountValue(ColumnValues::toFloat(query.value(15)));
        setup.setReagentMolecularWeight(ColumnValues::toFloat(query.value(16)));
        setup.setReagentPurity(ColumnValues::toFloat(query.value(17)));
        setup.setReagentWeight(ColumnValues::toFloat(query.value(18)));
        setup.setReagentVolume(ColumnValues::toFloat(query.value(19)));
        setup.setReagentConcentration(ColumnValues::toFloat(query.value(20)));
        setup.setSampleMolecularWeight(ColumnValues::toFloat(query.value(21)));
        setup.setSampleDensity(ColumnValues::toFloat(query.value(22)));
        setup.setPreDoseTitrantVolume(ColumnValues::toFloat(query.value(23)));
        setup.setMaxTotalTitrantVolume(ColumnValues::toFloat(query.value(24)));
        setup.setTitrationProcessControl(query.value(25).toString());
        setup.setPreStirDuration(ColumnValues::toFloat(query.value(26)));
        setup.setStirSpeed(query.value(27).toString());
        setup.setSampleID(query.value(28).toString());
        setup.setSampleIDValue(query.value(29).toString());
        setup.setSampleAmount(query.value(30).toString());
        setup.setSampleAmountValue(ColumnValues::toFloat(query.value(31)));
        setup.setReagentReactionRatio(ColumnValues::toFloat(query.value(32)));
        setup.setTitrantReactionRatio(ColumnValues::toFloat(query.value(33)));
        setup.setIseType(query.value(34).toString());
        setup.setTotalSolutionVolume(ColumnValues::toFloat(query.value(35)));
        setup.setMkaProcessControl(query.value(36).toString());
        setup.setMkaProcessControlConstant(ColumnValues::toFloat(query.value(37)));
        setup.setMkaProcessControlMeasurement(ColumnValues::toFloat(query.value(38)));
        setup.setMkaProcessControlPrecision(ColumnValues::toFloat(query.value(39)));
        setup.setMethodId(ColumnValues::toInt(query.value(40)));
        setup.setMcreatedAt(query.value(41).toDateTime());
        setup.setMupdatedAt(query.value(42).toDateTime());
        setup.setTitrantConcentration(ColumnValues::toFloat(query.value(43)));
        setup.setBlankConcentration(ColumnValues::toFloat(query.value(44)));
    }
}

void TitrationSetupModel::titrationToDb(QVariantList list)
{
    Q_UNUSED(list)
}
