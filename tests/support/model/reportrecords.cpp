// Test fixture: realistic report records.
#include "reportrecords.h"

#include "historydatabase.h"

#include <QSqlQuery>

namespace ReportRecords {

// Writes one six-field row. The four texts go inside double quotes exactly as given and the two
// numbers stay bare. row("Temperature", "Temp", "25.0", "°C", 9, 0) yields
// "Temperature","Temp","25.0","°C",9,0. An empty text still gives a pair of quotes, so every row
// keeps six fields.
QString row(const QString &label, const QString &shortLabel, const QString &value, const QString &unit, int number,
            int shortPosition)
{
    // The four texts are filled in one multi-argument arg() pass, so a percent sign inside a value
    // or unit, such as the "%" unit, is not read again as a placeholder. The two integers then
    // fill %5 and %6 in that order.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",%5,%6")
        .arg(label, shortLabel, value, unit)
        .arg(number)
        .arg(shortPosition);
}

// Puts "],[" between the rows and wraps the result in "[[" and "]]". Rows A and B give [[A],[B]],
// a single row gives [[A]], and an empty list gives [[]].
QString rowArray(const QStringList &rows)
{
    return QStringLiteral("[[") + rows.join(QStringLiteral("],[")) + QStringLiteral("]]");
}

// Makes a generic cycle block for tests that need a set number of rows rather than one of the
// kinds. A count of zero or less returns an empty list.
QStringList plainBlock(int count, bool durationLast, int cycle)
{
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        // Row 0 is always the "Cycle Number" row at short position 1, because the i == 0 test
        // comes before the duration test; so count 1 with durationLast yields only the cycle row.
        // When durationLast is set, the last row is the duration row at short position 0. Every
        // other row is built from its index: i = 2 gives "Row 3","R3","3.00","mL",3,3, with 2 ×
        // 1.5 printed to two decimals.
        if (i == 0)
            rows << row(QStringLiteral("Cycle Number"), QStringLiteral("Cycle"), QString::number(cycle), QString(), 1, 1);
        else if (durationLast && i == count - 1)
            rows << row(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"),
                        QStringLiteral("4.25"), QString(), i + 1, 0);
        else
            rows << row(QStringLiteral("Row %1").arg(i + 1), QStringLiteral("R%1").arg(i + 1),
                        QString::number(i * 1.5, 'f', 2), QStringLiteral("mL"), i + 1, i + 1);
    }
    return rows;
}

namespace {

// Builds the parameter section that opens every sectioned report. n numbers the rows from 1 in the
// order they are added. Non-standardisation kinds get eleven rows and Standardisation gets ten,
// because its single Standard Name row replaces the Sample ID and Sample Amount pair.
QStringList parameterRows(Kind kind)
{
    const bool standardisation = kind == Kind::Standardisation;
    QStringList rows;
    int n = 0;
    rows << row(QStringLiteral("Instrument Name"), QStringLiteral("Instrument"), QStringLiteral("K450 Lab 2"), QString(), ++n, 1);
    // The combined date-and-time row has no short label and short position 0. The short report
    // instead takes the next two rows, which have no long label and carry the date and the time
    // alone at positions 2 and 3.
    rows << row(QStringLiteral("Date & Time"), QString(), QStringLiteral("03/05/2024 | 02:07 PM"), QString(), ++n, 0);
    rows << row(QString(), QStringLiteral("Date"), QStringLiteral("03/05/2024"), QString(), ++n, 2);
    rows << row(QString(), QStringLiteral("Time"), QStringLiteral("02:07 PM"), QString(), ++n, 3);
    rows << row(QStringLiteral("Method Name"), QStringLiteral("Method"),
                standardisation ? QStringLiteral("NaOH Std") : QStringLiteral("Acidity Wine"), QString(), ++n, 4);
    // Only Mka gets the ion-selective electrode value. Every other kind, Calibration and
    // Measurement included, gets the pH electrode.
    rows << row(QStringLiteral("Electrode"), QStringLiteral("Electrode"),
                kind == Kind::Mka ? QStringLiteral("ISE Ca") : QStringLiteral("pH Combi 1"), QString(), ++n, 5);
    rows << row(QStringLiteral("Titrant Name"), QStringLiteral("Titrant"), QStringLiteral("NaOH"), QString(), ++n, 6);
    rows << row(QStringLiteral("Titrant Concentration"), QStringLiteral("Titrant Conc."), QStringLiteral("0.1000"),
                QStringLiteral("mol/L"), ++n, 7);
    if (!standardisation) {
        rows << row(QStringLiteral("Sample ID"), QStringLiteral("Sample"), QStringLiteral("Lot 2024-117"), QString(), ++n, 8);
        // Shares the short label "Sample" with the Sample ID row, but its position 0 keeps it out
        // of the short report.
        rows << row(QStringLiteral("Sample Amount"), QStringLiteral("Sample"), QStringLiteral("10.000"), QStringLiteral("mL"), ++n, 0);
    } else {
        rows << row(QStringLiteral("Standard Name"), QStringLiteral("Standard"), QStringLiteral("KHP"), QString(), ++n, 8);
    }
    // Added for every kind after the branch, so it is always the last parameter row.
    rows << row(QStringLiteral("Calibration Date"), QStringLiteral("Cal. Date"), QStringLiteral("03/01/2024"), QString(), ++n, 0);
    return rows;
}

// Builds one cycle block. The first two rows are the same for every kind; the rows after them
// depend on the kind. n gives the running numbers, while pos is passed by hand because the
// temperature and duration rows sit at short position 0. Calibration and Measurement fall to the
// default branch and get only the two common rows.
QStringList cycleRows(Kind kind, int cycle)
{
    QStringList rows;
    int n = 0;
    auto add = [&](const QString &label, const QString &shortLabel, const QString &value, const QString &unit, int pos) {
        rows << row(label, shortLabel, value, unit, ++n, pos);
    };
    const QString c = QString::number(cycle);
    add(QStringLiteral("Cycle Number"), QStringLiteral("Cycle"), c, QString(), 1);
    add(QStringLiteral("Excluded"), QStringLiteral("Excluded"), QStringLiteral("No"), QString(), 2);
    switch (kind) {
    case Kind::Titration:
        add(QStringLiteral("Reagent Amount"), QStringLiteral("Reagent Amount"), QStringLiteral("0.00"), QStringLiteral("mL"), 3);
        add(QStringLiteral("Sample Amount"), QStringLiteral("Sample Amount"), QStringLiteral("10.000"), QStringLiteral("mL"), 4);
        // The cycle number is folded into the values as trailing digits. Cycle 2 gives "0.1022"
        // here, and "8.1%1" gives "8.13" for cycle 3. Cycles of ten or more append two digits, so
        // cycle 10 gives "8.110".
        add(QStringLiteral("Sample Concentration (1)"), QStringLiteral("Sample Conc. 1"), QStringLiteral("0.%1").arg(1020 + cycle), QStringLiteral("mol/L"), 5);
        add(QStringLiteral("End Point Volume (1)"), QStringLiteral("EP Volume 1"), QStringLiteral("8.1%1").arg(cycle), QStringLiteral("mL"), 6);
        add(QStringLiteral("End Point Value (1)"), QStringLiteral("EP Value 1"), QStringLiteral("8.2%1").arg(cycle), QStringLiteral("pH"), 7);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("25.0"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("3.4%1").arg(cycle), QString(), 0);
        break;
    case Kind::BlankTitration:
        add(QStringLiteral("Blank Value"), QStringLiteral("Blank Value"), QStringLiteral("0.05"), QStringLiteral("mL"), 3);
        add(QStringLiteral("Back Blank Value (Reagent Value)"), QStringLiteral("Reagent Value"), QStringLiteral("0.02"), QStringLiteral("mL"), 4);
        add(QStringLiteral("End Point Volume"), QStringLiteral("EP Volume"), QStringLiteral("0.0%1").arg(cycle), QStringLiteral("mL"), 5);
        add(QStringLiteral("End Point Value"), QStringLiteral("EP Value"), QStringLiteral("7.0%1").arg(cycle), QStringLiteral("pH"), 6);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("24.8"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("1.1%1").arg(cycle), QString(), 0);
        break;
    case Kind::Standardisation:
        add(QStringLiteral("Sample Amount"), QStringLiteral("Sample Amount"), QStringLiteral("0.2042"), QStringLiteral("g"), 3);
        // Shifts the concentration by 0.0001 per cycle, printed with four decimals: cycle 3 gives
        // 0.0997 + 0.0003 = "0.1000".
        add(QStringLiteral("Actual Titrant Concentration"), QStringLiteral("Titrant Conc."), QString::number(0.0997 + cycle * 0.0001, 'f', 4), QStringLiteral("mol/L"), 4);
        add(QStringLiteral("End Point Volume"), QStringLiteral("EP Volume"), QStringLiteral("10.0%1").arg(cycle), QStringLiteral("mL"), 5);
        add(QStringLiteral("End Point Value"), QStringLiteral("EP Value"), QStringLiteral("8.5%1").arg(cycle), QStringLiteral("pH"), 6);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("25.1"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Standardization Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("2.7%1").arg(cycle), QString(), 0);
        break;
    case Kind::Mka:
        add(QStringLiteral("Sample Amount"), QStringLiteral("Sample Amount"), QStringLiteral("50.000"), QStringLiteral("mL"), 3);
        add(QStringLiteral("Sample Concentration"), QStringLiteral("Sample Conc."), QStringLiteral("4.1%1").arg(cycle), QStringLiteral("mg/L"), 4);
        add(QStringLiteral("Precision Level"), QStringLiteral("Precision"), QStringLiteral("1.2"), QStringLiteral("%"), 5);
        add(QStringLiteral("Spike Recovery"), QStringLiteral("Spike Recovery"), QStringLiteral("98.7"), QStringLiteral("%"), 6);
        add(QStringLiteral("Electrode Slope"), QStringLiteral("Fit Slope"), QStringLiteral("28.9"), QStringLiteral("mV/dec"), 7);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("25.0"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("6.0%1").arg(cycle), QString(), 0);
        break;
    default:
        break;
    }
    return rows;
}

// Builds the summary section. The rows are numbered like the cycle rows, and temperature and
// duration sit at short position 0.
QStringList summaryRows(Kind kind)
{
    QStringList rows;
    int n = 0;
    auto add = [&](const QString &label, const QString &shortLabel, const QString &value, const QString &unit, int pos) {
        rows << row(label, shortLabel, value, unit, ++n, pos);
    };
    switch (kind) {
    case Kind::Titration:
        add(QStringLiteral("Average Sample Concentration (1)"), QStringLiteral("Avg. Conc. 1"), QStringLiteral("0.1022"), QStringLiteral("mol/L"), 1);
        add(QStringLiteral("RSD (1)"), QStringLiteral("RSD 1"), QStringLiteral("0.10"), QStringLiteral("%"), 2);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("25.0"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("10.26"), QString(), 0);
        break;
    case Kind::BlankTitration:
        add(QStringLiteral("Average Blank Value"), QStringLiteral("Avg. Blank"), QStringLiteral("0.05"), QStringLiteral("mL"), 1);
        add(QStringLiteral("Average Reagent Value"), QStringLiteral("Avg. Reagent"), QStringLiteral("0.02"), QStringLiteral("mL"), 2);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("24.8"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("3.36"), QString(), 0);
        break;
    case Kind::Mka:
        add(QStringLiteral("Average Sample Concentration"), QStringLiteral("Avg. Conc."), QStringLiteral("4.12"), QStringLiteral("mg/L"), 1);
        add(QStringLiteral("RSD"), QStringLiteral("RSD"), QStringLiteral("0.80"), QStringLiteral("%"), 2);
        add(QStringLiteral("Temperature"), QStringLiteral("Temperature"), QStringLiteral("25.0"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("18.03"), QString(), 0);
        break;
    // Standardisation takes this branch, as would Calibration and Measurement, but reportString
    // never asks for their summary. It is the only summary with a fifth row, the titer ratio.
    default:
        add(QStringLiteral("Average Titrant Concentration"), QStringLiteral("Avg. Conc."), QStringLiteral("0.0999"), QStringLiteral("mol/L"), 1);
        add(QStringLiteral("RSD"), QStringLiteral("RSD"), QStringLiteral("0.12"), QStringLiteral("%"), 2);
        add(QStringLiteral("Average Temperature"), QStringLiteral("Avg. Temp."), QStringLiteral("25.1"), QStringLiteral("°C"), 0);
        add(QStringLiteral("Standardization Duration (Minutes)"), QStringLiteral("Duration (Min)"), QStringLiteral("8.19"), QString(), 0);
        add(QStringLiteral("Titer Ratio"), QStringLiteral("Titer Ratio"), QStringLiteral("0.999"), QString(), 0);
        break;
    }
    return rows;
}

// Builds the positional layout used instead of sections for Calibration and Measurement. Each
// entry places its caption at x 72 and its value at x 280 on the same y, then a blank-after flag.
// y starts at 160 and grows by 25, so the third entry sits at y 210.
QString positionalString(Kind kind)
{
    QStringList rows;
    int y = 160;
    auto add = [&](const QString &caption, const QString &value, int blankAfter) {
        // %2 appears twice in the pattern, so a single arg(y) fills both the caption's and the
        // value's y.
        rows << QStringLiteral("\"%1\",72,%2,\"%3\",280,%2,%4").arg(caption).arg(y).arg(value).arg(blankAfter);
        y += 25;
    };
    add(QStringLiteral("Instrument Name"), QStringLiteral("K450 Lab 2"), 0);
    add(QStringLiteral("Date & Time"), QStringLiteral("03/05/2024 | 02:07 PM"), 1);
    // Only Calibration is tested here; any other kind passed in gets the measurement rows.
    if (kind == Kind::Calibration) {
        add(QStringLiteral("Electrode"), QStringLiteral("pH Combi 1"), 0);
        add(QStringLiteral("Buffer 1"), QStringLiteral("4.01 pH"), 0);
        add(QStringLiteral("Buffer 2"), QStringLiteral("7.00 pH"), 0);
        add(QStringLiteral("Slope"), QStringLiteral("98.6 %"), 1);
    } else {
        add(QStringLiteral("Electrode"), QStringLiteral("pH Combi 1"), 0);
        add(QStringLiteral("Reading"), QStringLiteral("6.87 pH"), 0);
        add(QStringLiteral("Temperature"), QStringLiteral("25.0 °C"), 1);
    }
    // The Operator and Signature entries end every positional report with empty values.
    add(QStringLiteral("Operator"), QString(), 0);
    add(QStringLiteral("Signature"), QString(), 0);
    return rowArray(rows);
}

} // namespace

// Titration, BlankTitration and Mka all fall to the default and share the "Titration" type.
QString reportType(Kind kind)
{
    switch (kind) {
    case Kind::Standardisation:
        return QStringLiteral("Standardization");
    case Kind::Calibration:
        return QStringLiteral("Calibration");
    case Kind::Measurement:
        return QStringLiteral("Measurement");
    default:
        return QStringLiteral("Titration");
    }
}

// Calibration and Measurement return the positional layout. Every other kind is assembled as
// parameters, "+++++", the cycle blocks joined by "=====", "+++++", the summary, "*****" and a
// trailer. With cycles at zero the two "+++++" markers end up next to each other.
QString reportString(Kind kind, int cycles)
{
    if (kind == Kind::Calibration || kind == Kind::Measurement)
        return positionalString(kind);
    QStringList blocks;
    for (int c = 1; c <= cycles; ++c)
        blocks << rowArray(cycleRows(kind, c));
    // Mka reports end with "ISE-MKA"; all other sectioned kinds end with "pH".
    const QString trailer = kind == Kind::Mka ? QStringLiteral("ISE-MKA") : QStringLiteral("pH");
    return rowArray(parameterRows(kind)) + QStringLiteral("+++++") + blocks.join(QStringLiteral("====="))
           + QStringLiteral("+++++") + rowArray(summaryRows(kind)) + QStringLiteral("*****") + trailer;
}

// Calibration and Measurement have no graph and get an empty string. Mka gets addition lists, and
// every other kind gets one curve per cycle.
QString graphString(Kind kind, int cycles)
{
    if (kind == Kind::Calibration || kind == Kind::Measurement)
        return QString();
    QStringList parts;
    if (kind == Kind::Mka) {
        for (int c = 1; c <= cycles; ++c) {
            QString cycle;
            // Each MKA cycle holds three addition entries of eight '|'-separated fields, each
            // closed by a comma. For addition 2 of cycle 1 the entry is
            // "2|1.000|138.0|0.3|28.9|210.1|4.11|1.2,", because 120 + 2 × 8.5 + 1 = 138.0 and the
            // cycle number is appended to "4.1".
            for (int a = 1; a <= 3; ++a)
                cycle += QStringLiteral("%1|%2|%3|0.3|28.9|210.1|4.1%4|1.2,")
                             .arg(a)
                             .arg(QString::number(a * 0.5, 'f', 3))
                             .arg(QString::number(120.0 + a * 8.5 + c, 'f', 1))
                             .arg(c);
            parts << cycle;
        }
        // MKA cycles are joined by six plus signs, one more than the curve layout uses, and the
        // string ends with "*****ISE-MKA".
        return parts.join(QStringLiteral("++++++")) + QStringLiteral("*****ISE-MKA");
    }
    // Curve layouts take one point list per cycle from HistoryDatabase::curvePoints, join them
    // with five plus signs and end with "=====mV".
    for (int c = 1; c <= cycles; ++c)
        parts << HistoryDatabase::curvePoints(12, c);
    return parts.join(QStringLiteral("+++++")) + QStringLiteral("=====mV");
}

// Builds a full reportSetupTable record and inserts it. The kind picks the type, report string,
// graph string and which id column holds logId. The caller's values are merged in last, so they
// replace any column already set, including reportType and logTimeStamp.
int add(HistoryDatabase &db, Kind kind, int logId, const QVariantMap &values, int cycles)
{
    const QString type = reportType(kind);
    // All four id columns start at 0, so only the one chosen below refers to the log.
    QVariantMap record = {{QStringLiteral("reportType"), type},
                          {QStringLiteral("reportString"), reportString(kind, cycles)},
                          {QStringLiteral("graphString"), graphString(kind, cycles)},
                          {QStringLiteral("logTimeStamp"), QStringLiteral("2024-03-05T14:07:00.000")},
                          {QStringLiteral("titrationId"), 0},
                          {QStringLiteral("measurementId"), 0},
                          {QStringLiteral("calibrationId"), 0},
                          {QStringLiteral("standardizationId"), 0},
                          {QStringLiteral("dateFormat"), 0},
                          {QStringLiteral("timeFormat"), 0}};
    // BlankTitration and Mka have no id column of their own and share titrationId with Titration.
    const QString idColumn = kind == Kind::Standardisation ? QStringLiteral("standardizationId")
                             : kind == Kind::Calibration   ? QStringLiteral("calibrationId")
                             : kind == Kind::Measurement   ? QStringLiteral("measurementId")
                                                           : QStringLiteral("titrationId");
    record.insert(idColumn, logId);
    // Mka, Calibration and Measurement records get no pictures in any of the five image columns.
    const bool images = kind == Kind::Titration || kind == Kind::BlankTitration || kind == Kind::Standardisation;
    // There are always exactly five cycleImage columns. Cycles past five get no picture, and
    // columns past the cycle count stay null. Cycle i of log 7 asks curveImage for 7 + i.
    for (int i = 1; i <= 5; ++i) {
        // QVariant(QVariant::ByteArray) is a null value of byte-array type, so the column is
        // written as NULL rather than being left out of the record.
        record.insert(QStringLiteral("cycleImage%1").arg(i),
                      images && i <= cycles ? QVariant(HistoryDatabase::curveImage(logId + i))
                                            : QVariant(QVariant::ByteArray));
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        record.insert(it.key(), it.value());
    // Returns whatever insertRow returns for the record.
    return db.insertRow(QStringLiteral("reportSetupTable"), record);
}

// Creates the systemInfo table when it is missing, then adds one row. Each call appends another
// row, so two calls with the same serial leave two rows.
bool addSystemInfo(HistoryDatabase &db, const QString &serial, const QString &timestamp)
{
    QSqlQuery query(db.database());
    // A failing CREATE returns false before anything is inserted.
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS systemInfo(id integer primary key AUTOINCREMENT,mfgSerialNum varchar(50),"
            "timestamp DATETIME)")))
        return false;
    // The result of prepare is not checked on its own. A failed prepare shows up as a false result
    // from the exec below.
    query.prepare(QStringLiteral("INSERT INTO systemInfo(mfgSerialNum,timestamp) VALUES(:serial,:timestamp)"));
    query.bindValue(QStringLiteral(":serial"), serial);
    query.bindValue(QStringLiteral(":timestamp"), timestamp);
    return query.exec();
}

// Removes every row of reportSetupTable. Returns true whenever the statement runs, including when
// the table was already empty.
bool clearReports(HistoryDatabase &db)
{
    QSqlQuery query(db.database());
    return query.exec(QStringLiteral("DELETE FROM reportSetupTable"));
}

} // namespace ReportRecords
