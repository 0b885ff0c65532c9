// Test helper: golden rows for the loaders that read history rows by position.
#include "logrowgolden.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "historydatabase.h"
#include "titrationmodel.h"

#include <QSqlQuery>

namespace LogRowGolden {

// Each entry gives the column position in the table's column order, the record the value lands in
// ("log" means the log itself), the property, and a kind letter that sets how storedValue and
// expectedValue make the value. Positions 30 and 31 have no entry.
QList<Column> sharedLogColumns()
{
    return {
        {0, "log", "id", 'I'},
        {1, "methodModel", "id", 'I'},
        {2, "methodModel", "methodName", 'T'},
        {3, "methodModel", "methodPassword", 'S'},
        {4, "methodModel", "mcreatedAt", 'D'},
        {5, "methodModel", "mupdatedAt", 'D'},
        {6, "electrodeSetupModel", "id", 'I'},
        {7, "electrodeSetupModel", "electrodeName", 'T'},
        {8, "electrodeSetupModel", "electrodeType", 'T'},
        {9, "electrodeSetupModel", "bufferGroup", 'T'},
        {10, "electrodeSetupModel", "resolution", 'F'},
        {11, "electrodeSetupModel", "iseType", 'T'},
        {12, "electrodeSetupModel", "significantDigits", 'I'},
        {13, "electrodeSetupModel", "directMeasureUnit", 'T'},
        {14, "electrodeSetupModel", "methodId", 'I'},
        {15, "electrodeSetupModel", "mcreatedAt", 'D'},
        {16, "electrodeSetupModel", "mupdatedAt", 'D'},
        {17, "calibrationModel", "id", 'I'},
        {18, "calibrationModel", "electrodeSetupId", 'I'},
        {19, "calibrationModel", "electrodeName", 'T'},
        {20, "calibrationModel", "electrodeType", 'T'},
        {21, "calibrationModel", "bufferGroup", 'T'},
        {22, "calibrationModel", "resolution", 'F'},
        {23, "calibrationModel", "iseType", 'T'},
        {24, "calibrationModel", "significantDigits", 'I'},
        {25, "calibrationModel", "directMeasureUnit", 'T'},
        {26, "calibrationModel", "methodId", 'I'},
        {27, "calibrationModel", "calNo", 'I'},
        {28, "calibrationModel", "sampleId", 'T'},
        {29, "calibrationModel", "stirSpeed", 'I'},
        {32, "calibrationCycleModel", "id", 'I'},
        {33, "calibrationCycleModel", "timestamp", 'T'},
        {34, "calibrationCycleModel", "voltage", 'F'},
        {35, "calibrationCycleModel", "volume", 'F'},
        {36, "calibrationCycleModel", "slope", 'F'},
        {37, "calibrationCycleModel", "calValue", 'F'},
        {38, "calibrationCycleModel", "mcreatedAt", 'D'},
        {39, "calibrationCycleModel", "mupdatedAt", 'D'},
        {40, "titrantSetupModel", "id", 'I'},
        {41, "titrantSetupModel", "titrantName", 'T'},
        {42, "titrantSetupModel", "titrantName_userDefined", 'T'},
        {43, "titrantSetupModel", "titrantID", 'T'},
        {44, "titrantSetupModel", "concInputMode", 'T'},
        {45, "titrantSetupModel", "concInputMode_manualEntry", 'F'},
        {46, "titrantSetupModel", "concInputMode_Unit", 'T'},
        {47, "titrantSetupModel", "nominalConc", 'F'},
        {48, "titrantSetupModel", "nominalConc_Unit", 'T'},
        {49, "titrantSetupModel", "titerRatio", 'F'},
        {50, "titrantSetupModel", "standTechnique", 'T'},
        {51, "titrantSetupModel", "noOfEndPoints", 'I'},
        {52, "titrantSetupModel", "endPointsValues", 'F'},
        {53, "titrantSetupModel", "endPointsValueSecond", 'F'},
        {54, "titrantSetupModel", "endPoint_Unit", 'T'},
        {55, "titrantSetupModel", "resultUnits", 'T'},
        {56, "titrantSetupModel", "standReactionRatio", 'F'},
        {57, "titrantSetupModel", "standardName", 'T'},
        {58, "titrantSetupModel", "standardName_userDefined", 'T'},
        {59, "titrantSetupModel", "standAmount", 'T'},
        {60, "titrantSetupModel", "standAmount_Value", 'F'},
        {61, "titrantSetupModel", "standAmount_Unit", 'T'},
        {62, "titrantSetupModel", "standMolecularWeight", 'F'},
        {63, "titrantSetupModel", "standardPurity", 'F'},
        {64, "titrantSetupModel", "standConcentration", 'F'},
        {65, "titrantSetupModel", "preDoseTitrantVolume", 'F'},
        {66, "titrantSetupModel", "maxTotalVolume", 'F'},
        {67, "titrantSetupModel", "standProcessControl", 'T'},
        {68, "titrantSetupModel", "preStirDuration", 'F'},
        {69, "titrantSetupModel", "stirSpeed", 'T'},
        {70, "titrantSetupModel", "titrantConcentration", 'T'},
        {71, "titrantSetupModel", "titrantConcentrationValue", 'F'},
        {72, "titrantSetupModel", "titrantMolecularWeight", 'F'},
        {73, "titrantSetupModel", "methodId", 'I'},
        {74, "titrantSetupModel", "mcreatedAt", 'D'},
        {75, "titrantSetupModel", "mupdatedAt", 'D'},
        {76, "titrantSetupModel", "standMolecularWeight_Unit", 'T'},
        {77, "titrantSetupModel", "standardPurity_Unit", 'T'},
        {78, "titrantSetupModel", "standConcentration_Unit", 'T'},
        {79, "titrantSetupModel", "preDoseTitrantVolume_Unit", 'T'},
        {80, "titrantSetupModel", "maxTotalVolume_Unit", 'T'},
        {81, "titrantSetupModel", "preStirDuration_Unit", 'T'},
        {82, "titrantSetupModel", "titrantMolecularWeight_Unit", 'T'},
        {83, "titrationModel", "id", 'I'},
        {84, "titrationModel", "titrationType", 'T'},
        {85, "titrationModel", "titrationDateTime", 'T'},
        {86, "titrationModel", "methodName", 'T'},
        {87, "titrationModel", "titrantName", 'T'},
        {88, "titrationModel", "titrantPercentage", 'F'},
        {89, "titrationModel", "sensorName", 'T'},
        {90, "titrationModel", "cycleno", 'I'},
        {91, "titrationModel", "methodId", 'I'},
        {92, "titrationModel", "mcreatedAt", 'D'},
        {93, "titrationModel", "mupdatedAt", 'D'},
    };
}

// These positions continue from where sharedLogColumns ends, at 93.
QList<Column> titrationSetupLogColumns()
{
    return {
        {94, "titrationSetupModel", "id", 'I'},
        {95, "titrationSetupModel", "titrantName", 'T'},
        {96, "titrationSetupModel", "titrationTechnique", 'T'},
        {97, "titrationSetupModel", "noOfEndPoints", 'I'},
        {98, "titrationSetupModel", "endPointValues", 'F'},
        {99, "titrationSetupModel", "endPointValues_Second", 'F'},
        {100, "titrationSetupModel", "endPointValues_Third", 'F'},
        {101, "titrationSetupModel", "displayUnits", 'T'},
        {102, "titrationSetupModel", "titrationType", 'T'},
        {103, "titrationSetupModel", "blankRequired", 'T'},
        {104, "titrationSetupModel", "blankRequiredValue", 'F'},
        {105, "titrationSetupModel", "resultUnits", 'T'},
        {106, "titrationSetupModel", "resultUnitsValue", 'F'},
        {107, "titrationSetupModel", "reactionRatio", 'F'},
        {108, "titrationSetupModel", "reagentAmount", 'T'},
        {109, "titrationSetupModel", "reagentAmountValue", 'F'},
        {110, "titrationSetupModel", "reagentMolecularWeight", 'F'},
        {111, "titrationSetupModel", "reagentPurity", 'F'},
        {112, "titrationSetupModel", "reagentWeight", 'F'},
        {113, "titrationSetupModel", "reagentVolume", 'F'},
        {114, "titrationSetupModel", "reagentConcentration", 'F'},
        {115, "titrationSetupModel", "sampleMolecularWeight", 'F'},
        {116, "titrationSetupModel", "sampleDensity", 'F'},
        {117, "titrationSetupModel", "preDoseTitrantVolume", 'F'},
        {118, "titrationSetupModel", "maxTotalTitrantVolume", 'F'},
        {119, "titrationSetupModel", "titrationProcessControl", 'T'},
        {120, "titrationSetupModel", "preStirDuration", 'F'},
        {121, "titrationSetupModel", "stirSpeed", 'T'},
        {122, "titrationSetupModel", "sampleID", 'T'},
        {123, "titrationSetupModel", "sampleIDValue", 'T'},
        {124, "titrationSetupModel", "sampleAmount", 'T'},
        {125, "titrationSetupModel", "sampleAmountValue", 'F'},
        {126, "titrationSetupModel", "reagentReactionRatio", 'F'},
        {127, "titrationSetupModel", "titrantReactionRatio", 'F'},
        {128, "titrationSetupModel", "iseType", 'T'},
        {129, "titrationSetupModel", "totalSolutionVolume", 'F'},
        {130, "titrationSetupModel", "mkaProcessControl", 'T'},
        {131, "titrationSetupModel", "mkaProcessControlConstant", 'F'},
        {132, "titrationSetupModel", "mkaProcessControlMeasurement", 'F'},
        {133, "titrationSetupModel", "mkaProcessControlPrecision", 'F'},
        {134, "titrationSetupModel", "methodId", 'I'},
        {135, "titrationSetupModel", "mcreatedAt", 'D'},
        {136, "titrationSetupModel", "mupdatedAt", 'D'},
        {137, "titrationSetupModel", "blankConcentration", 'F'},
    };
}

// Only the columns of one target are kept, and each position is shifted. For example,
// titrationSetupLogColumns() with target "titrationSetupModel" and a shift of -50 moves position
// 94 to 44. A target that matches no column gives an empty list.
QList<Column> moved(const QList<Column> &columns, const QByteArray &target, int shift)
{
    QList<Column> result;
    for (Column column : columns) {
        if (column.target != target)
            continue;
        column.position += shift;
        result << column;
    }
    return result;
}

namespace {

// Fields whose setters change other fields or decide an index get meaningful texts.
QString sideEffectText(const QByteArray &target, const QByteArray &property)
{
    // The keys are "target.property". Any field not listed here gets the generic "c<position>"
    // text from storedValue.
    static const QMap<QByteArray, QString> texts = {
        {"electrodeSetupModel.electrodeType", QStringLiteral("ISE-Titration")},
        {"electrodeSetupModel.iseType", QStringLiteral("Calcium (Ca2+)")},
        {"electrodeSetupModel.directMeasureUnit", QStringLiteral("ppb")},
        {"titrantSetupModel.standTechnique", QStringLiteral("Equivalence Pt.")},
        {"titrationSetupModel.titrationTechnique", QStringLiteral("Inflection Pt.")},
        {"titrationSetupModel.titrationType", QStringLiteral("Direct Titration")},
        {"titrationSetupModel.resultUnits", QStringLiteral("Consumption mmol")},
        {"titrationSetupModel.sampleAmount", QStringLiteral("Fixed Volume")},
    };
    return texts.value(target + '.' + property);
}

QDateTime goldenTime(int position)
{
    // Each position gets its own time, one minute apart; position 4, for example, is four minutes
    // after HistoryDatabase::firstEntryAt().
    return HistoryDatabase::firstEntryAt().addSecs(60 * position);
}

} // namespace

QVariant storedValue(const Column &column)
{
    // A fixed value always wins. A fixed date-time is stored as HistoryDatabase::timeText, while
    // expectedValue still expects the QDateTime itself.
    if (column.fixed.isValid())
        return column.fixed.type() == QVariant::DateTime ? QVariant(HistoryDatabase::timeText(column.fixed.toDateTime()))
                                                         : column.fixed;
    // Values come from the position, so every column holds a different value: 'I' at position 17
    // stores 1017, and 'F' at position 10 stores 10.25. Kinds 'T' and 'S', and any other letter,
    // fall through to the text below.
    switch (column.kind) {
    case 'I': return 1000 + column.position;
    case 'F': return column.position + 0.25;
    case 'D': return HistoryDatabase::timeText(goldenTime(column.position));
    case 'B': return 1;
    default: break;
    }
    const QString text = sideEffectText(column.target, column.property);
    // For example, titrationModel.methodName at position 86 stores "c86", while
    // titrationSetupModel.titrationType stores "Direct Titration".
    return text.isEmpty() ? QStringLiteral("c%1").arg(column.position) : text;
}

QVariant expectedValue(const Column &column)
{
    if (column.fixed.isValid())
        return column.fixed;
    switch (column.kind) {
    // The stored date text is parsed back as an ISO date with milliseconds, so the expected value
    // is a QDateTime.
    case 'D': return QDateTime::fromString(storedValue(column).toString(), Qt::ISODateWithMs);
    // A 'B' column stores 1 and is expected to read back as true.
    case 'B': return true;
    // An 'S' column stores text such as "c3" but is expected to read back as an empty string.
    case 'S': return QString();
    default: return storedValue(column);
    }
}

int insertRow(HistoryDatabase &db, const QString &table, const QList<Column> &columns, const QVariantMap &extra)
{
    QStringList names;
    {
        QSqlQuery info(db.database());
        info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (info.next())
            names << info.value(1).toString();
    }
    QVariantMap row = extra;
    for (const Column &column : columns) {
        // A position past the last column gives -1, and nothing is inserted.
        if (column.position >= names.size())
            return -1;
        // A column whose name is also in extra overwrites the value from extra.
        row.insert(names.at(column.position), storedValue(column));
    }
    return db.insertRow(table, row);
}

QObject *targetOf(QObject *record, const QByteArray &target)
{
    // "log" means the record itself; any other target is read as a property that holds a QObject
    // pointer. If that property is missing or is not an object, the result is null.
    if (target == "log")
        return record;
    return qvariant_cast<QObject *>(record->property(target.constData()));
}

QVariant fieldOf(QObject *object, const QByteArray &property)
{
    // Fields that are not exposed as properties fall back to the getters below. A field found
    // neither way gives an invalid QVariant.
    const QVariant value = object->property(property.constData());
    if (value.isValid())
        return value;
    if (auto *calibration = qobject_cast<CalibrationModel *>(object)) {
        if (property == "electrodeSetupId") return calibration->electrodeSetupId();
        if (property == "bufferGroup") return calibration->bufferGroup();
        if (property == "methodId") return calibration->methodId();
        if (property == "sampleId") return calibration->sampleId();
    }
    if (auto *cycle = qobject_cast<CalibrationCycleModel *>(object)) {
        if (property == "id") return cycle->id();
    }
    if (auto *titration = qobject_cast<TitrationModel *>(object)) {
        if (property == "methodId") return titration->methodId();
    }
    return QVariant();
}

QString mismatch(const QVariant &actual, const QVariant &expected)
{
    bool same = false;
    // The expected value's type decides the comparison. Doubles are compared at float precision,
    // so a value stored as 10.25 matches its float copy. A type not listed is compared as text.
    switch (expected.type()) {
    case QVariant::Double: same = actual.toFloat() == expected.toFloat(); break;
    case QVariant::Int: same = actual.toInt() == expected.toInt(); break;
    case QVariant::Bool: same = actual.toBool() == expected.toBool(); break;
    case QVariant::DateTime: same = actual.toDateTime() == expected.toDateTime(); break;
    default: same = actual.toString() == expected.toString(); break;
    }
    if (same)
        return QString();
    // The result is empty when the values match. Otherwise it is a message such as "actual c3,
    // expected " for an 'S' column that was not read back as empty.
    return QStringLiteral("actual %1, expected %2").arg(actual.toString(), expected.toString());
}

} // namespace LogRowGolden
