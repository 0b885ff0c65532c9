// The rows of the three parameter panes.
#include "parameterpanes.h"

#include "columnvalues.h"
#include "jsontext.h"
#include "recordvalues.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace ParameterPanes {

namespace {

// The texts below are compared exactly against record fields, letter case and blanks included, to
// decide which rows drop out.
const QString equivalencePoint = QStringLiteral("Equivalence Pt.");
const QString directTitration = QStringLiteral("Direct Titration");
const QString userDefined = QStringLiteral("User Defined");
const QString mka = QStringLiteral("ISE-MKA");

// A text that does not parse to an object gives an empty object.
QJsonObject parseObject(const QString &json)
{
    return JsonText::parse(json.toUtf8()).object();
}

// A JSON number becomes text through RecordValues::numberText, so 7.0 shows as "7". A string is
// kept as it is. A missing key, null, bool, array or object gives an empty text.
QString fieldText(const QJsonObject &record, const QString &key)
{
    const QJsonValue value = record.value(key);
    if (value.isDouble())
        return RecordValues::numberText(value.toDouble());
    if (value.isString())
        return value.toString();
    return QString();
}

bool within(int row, int first, int last)
{
    return row >= first && row <= last;
}

// One row's description from the interface's row list: the heading shown, the record key that
// holds the value, and the key into the unit object that names its unit.
struct RowEntry
{
    QString heading;
    QString valueKey;
    QString unitKey;
};

RowEntry rowEntry(const QJsonObject &rows, int position)
{
    // Rows are keyed by their 1-based position as text ("1", "2", ...). A missing row gives an
    // empty heading and empty keys, so its value comes out empty too.
    const QJsonObject row = rows.value(QString::number(position)).toObject();
    return {row.value(QStringLiteral("heading")).toString(), row.value(QStringLiteral("value")).toString(),
            row.value(QStringLiteral("unitValue")).toString()};
}

// Value, one space and the unit text; the space stands also without a unit.
QString withUnit(const QJsonObject &record, const QJsonObject &units, const RowEntry &entry)
{
    // For example, value 25 with unit "mL" gives "25 mL", and a row with no unit key gives "25 ".
    return fieldText(record, entry.valueKey) + QLatin1Char(' ') + units.value(entry.unitKey).toString();
}

// A row is left out when any one of the rules below hits. The rules are checked one after another,
// not as alternatives.
bool titrationRowLeftOut(int row, const QJsonObject &titration, const QJsonObject &electrode)
{
    const QString technique = titration.value(QStringLiteral("titrationTechnique")).toString();
    const int endPoints = ColumnValues::toWholeNumber(titration.value(QStringLiteral("noOfEndPoints")));
    const bool isMka = electrode.value(QStringLiteral("electrodeType")).toString() == mka;

    // With "Equivalence Pt.", one or two end points drop rows 4 to 6. With any other technique,
    // one end point drops rows 5 and 6 and two end points drop only row 6. Other end-point counts
    // keep all of these rows.
    if (technique == equivalencePoint) {
        if ((endPoints == 1 || endPoints == 2) && within(row, 4, 6))
            return true;
    } else if ((endPoints == 1 && within(row, 5, 6)) || (endPoints == 2 && row == 6)) {
        return true;
    }
    // For a direct titration, rows 14–20, 31–38 and 43–49 go only when the electrode is not
    // ISE-MKA; an MKA electrode has its own set in the next rule.
    if (!isMka && titration.value(QStringLiteral("titrationType")).toString() == directTitration
        && (within(row, 14, 20) || within(row, 31, 38) || within(row, 43, 49)))
        return true;
    if (isMka
        && (within(row, 2, 6) || row == 8 || within(row, 14, 20) || within(row, 31, 33) || row == 42 || row == 49))
        return true;
    // A missing process-control field reads as an empty text, which is not "User Defined", so
    // these rows are left out then too.
    if (titration.value(QStringLiteral("titrationProcessControl")).toString() != userDefined && within(row, 43, 49))
        return true;
    if (titration.value(QStringLiteral("mkaProcessControl")).toString() != userDefined
        && (within(row, 36, 38) || within(row, 43, 49)))
        return true;
    return false;
}

// Here the electrode type comes as a ready text, not from a serialised electrode record.
bool titrantRowLeftOut(int row, const QJsonObject &titrant, const QString &electrodeType)
{
    // With an ISE-MKA electrode the concentration input mode is not consulted at all.
    if (electrodeType == mka)
        return within(row, 3, 24) || row == 26;
    return titrant.value(QStringLiteral("concInputMode")).toString() == QLatin1String("Manual Entry")
           && within(row, 5, 27);
}

} // namespace

QList<Row> electrodeRows(const QString &electObj, const QString &rowsJson, const QString &createdTime,
                         const QString &updatedTime)
{
    const QJsonObject electrode = parseObject(electObj);
    const QJsonObject rows = parseObject(rowsJson);
    QList<Row> result;
    // Positions start at 1 so that they match the keys of the row list.
    for (int position = 1; position <= electrodeRowCount; ++position) {
        const RowEntry entry = rowEntry(rows, position);
        QString value;
        // Rows 8 and 9 show the times handed in instead of a record field, and they carry no unit.
        if (position == 8)
            value = createdTime;
        else if (position == 9)
            value = updatedTime;
        else
            value = fieldText(electrode, entry.valueKey);
        result.append({entry.heading, value});
    }
    return result;
}

QList<Row> titrationRows(const QString &titrationObj, const QString &rowsJson, const QString &electObj,
                         const QString &unitJson, const QString &createdTime, const QString &updatedTime)
{
    const QJsonObject titration = parseObject(titrationObj);
    const QJsonObject rows = parseObject(rowsJson);
    const QJsonObject electrode = parseObject(electObj);
    const QJsonObject units = parseObject(unitJson);
    QList<Row> result;
    for (int position = 1; position <= titrationRowCount; ++position) {
        // Left-out rows are skipped before any lookup. The list therefore holds only the shown
        // rows, in order, and a Row no longer tells its position.
        if (titrationRowLeftOut(position, titration, electrode))
            continue;
        const RowEntry entry = rowEntry(rows, position);
        QString value;
        // No rule in titrationRowLeftOut covers rows 39 or 40, so the creation and update times
        // always appear.
        if (position == 39)
            value = createdTime;
        else if (position == 40)
            value = updatedTime;
        else
            value = withUnit(titration, units, entry);
        result.append({entry.heading, value});
    }
    return result;
}

QList<Row> titrantRows(const QString &titrantObj, const QString &rowsJson, const QString &unitJson,
                       const QString &electrodeType, const QString &createdTime, const QString &updatedTime)
{
    const QJsonObject titrant = parseObject(titrantObj);
    const QJsonObject rows = parseObject(rowsJson);
    const QJsonObject units = parseObject(unitJson);
    QList<Row> result;
    for (int position = 1; position <= titrantRowCount; ++position) {
        if (titrantRowLeftOut(position, titrant, electrodeType))
            continue;
        const RowEntry entry = rowEntry(rows, position);
        QString value;
        // Rows 28 and 29 are never left out by titrantRowLeftOut either, so both times always
        // appear.
        if (position == 28)
            value = createdTime;
        else if (position == 29)
            value = updatedTime;
        else
            value = withUnit(titrant, units, entry);
        result.append({entry.heading, value});
    }
    return result;
}

} // namespace ParameterPanes
