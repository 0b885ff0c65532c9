// Test fixture: the sample titrator's history database, written as a lab's titrator writes one.
#include "samplelab.h"

#include "historydatabase.h"
#include "reportrecords.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QLocale>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

#include <cmath>
#include <random>

namespace SampleLab {

// The same name is written into the settings, the parameter rows and the positional reports, so
// the instrument reads the same everywhere.
QString instrumentName()
{
    return QStringLiteral("K450 Lab 2");
}

// Written into systemInfo by generate().
QString serial()
{
    return QStringLiteral("SN4501");
}

namespace {

using Row = QVariantMap;

// One method of the lab: what it titrates with, how the titrant is standardised, which
// electrode it reads, the samples it sees and the result it usually finds.
struct Method
{
    // Entries are used by their index in methods[], so each entry must stay in the same place as
    // the method row of the same index in methodSetupTable.
    const char *name;
    // Electrode
    const char *electrodeType;
    const char *electrodeName;
    const char *iseType;
    const char *directUnit;
    // Written as text into the electrode record, and used as a number for the measurement
    // readings.
    double resolution;
    // Becomes the electrode record's significantDigits, and the measurement rows'
    // significantDigit.
    int digits;
    // Titrant and its standardisation
    const char *titrant;
    const char *titrantId;
    double titrantConc;
    const char *concUnit;
    // "Manual Entry" makes titrantConcentrationAt start from the nominal concentration instead of
    // 99.8 % of it.
    const char *concInputMode;
    double titrantMw;
    const char *standard;
    double standardMw;
    const char *standardAmountKind; // "Variable Weight" (g) or "Fixed Volume" (mL of standardConc)
    double standardAmount;
    double standardConc;
    double standardRatio; // moles of standard per mole of titrant
    double standardEndPoint;
    // Titration
    const char *technique;
    // Written into the titration record. It is the centre of each cycle's random end point unless
    // the technique is "Preset End Pt.", in which case it is used exactly.
    double endPoint;
    const char *displayUnits;
    const char *resultUnits;
    const char *sampleAmountKind;
    double sampleAmount;
    double sampleMw;
    double sampleDensity;
    double reactionRatio;
    // Titrations choose among these four by the run index, so every entry needs all four names.
    const char *samples[4];
    // The usual result. Each titration log draws its own level within ±15 % of it, and it scales
    // the equivalence volume of the cycles.
    double result;
    double rsd; // relative scatter of one cycle's result
    // Report and log values are printed with one more decimal than this.
    int decimals;
    double equivalenceVolume; // mL at the usual result and sample amount
    // Curve value in the display unit at zero volume. With curveEnd it sets the curve's height for
    // titrations and for non-pH standardisations.
    double curveStart;
    double curveEnd;
};

// The table order matters. Indexes match m_methodIds, standardisations() uses indexes 0, 1, 2, 4
// and 5, titrations() cycles pH logs through 0, 4 and 5, and measurements() reads entry 0. Because
// entry 0 is a pH method, methodOfType("pH") returns it.
const Method methods[] = {
    {"Total Acidity", "pH", "pH Combi 1", "", "pH", 0.01, 4,
     "NaOH", "NaOH-0.1-2402A", 0.1, "M", "Standardization", 40.00,
     "KHP", 204.22, "Variable Weight", 0.2042, 0.0, 1.0, 8.20,
     "Equivalence Pt.", 8.20, "pH", "g/L", "Fixed Volume", 10.0, 75.04, 1.000, 1.0,
     {"Riesling 2023 T4", "Pinot Noir 2022 B7", "Merlot 2023 T2", "Rose 2023 T9"},
     6.12, 0.006, 2, 8.16, 3.32, 11.62},
    {"Chloride in Water", "Redox", "Ag Ring 1", "", "RmV", 0.1, 4,
     "AgNO3", "AgNO3-0.01-2401", 0.01, "M", "Standardization", 169.87,
     "NaCl", 58.44, "Fixed Volume", 5.0, 0.0200, 1.0, 255.0,
     "Equivalence Pt.", 255.0, "mV", "mg/L", "Fixed Volume", 50.0, 35.45, 1.000, 1.0,
     {"Well 3 raw", "Tap water Lab B", "Well 1 treated", "River intake N"},
     48.6, 0.009, 1, 6.86, 118.0, 392.0},
    {"Calcium Hardness", "ISE-Titration", "Ca ISE 1", "Calcium (Ca2+)", "mg/L", 0.1, 3,
     "EDTA", "EDTA-0.05-2311", 0.05, "M", "Standardization", 372.24,
     "CaCO3", 100.09, "Variable Weight", 0.1001, 0.0, 1.0, -12.0,
     "Equivalence Pt.", -12.0, "mV", "mg/L", "Fixed Volume", 50.0, 40.08, 1.000, 1.0,
     {"Tap water Lab B", "Well 2 raw", "Tap water Lab A", "Cooling tower"},
     112.4, 0.007, 1, 2.80, 58.0, -31.0},
    {"Fluoride MKA", "ISE-MKA", "F ISE 1", "Fluoride (F-)", "mg/L", 0.01, 3,
     "NaF Standard", "F-STD-100-2402", 100.0, "mg/L", "Manual Entry", 41.99,
     "NaF", 41.99, "Fixed Volume", 10.0, 100.0, 1.0, 0.0,
     "Multiple Known Addition", 0.0, "mV", "mg/L", "Fixed Volume", 50.0, 19.00, 1.000, 1.0,
     {"Toothpaste extract 3", "Tap water Lab B", "Mouthwash lot 7", "Well 1 treated"},
     0.82, 0.012, 3, 0.0, 0.0, 0.0},
    {"Alkalinity", "pH", "pH Combi 1", "", "pH", 0.01, 4,
     "HCl", "HCl-0.1-2402", 0.1, "M", "Standardization", 36.46,
     "Na2CO3", 105.99, "Variable Weight", 0.1060, 0.0, 0.5, 4.50,
     "Preset End Pt.", 4.50, "pH", "mg/L", "Fixed Volume", 100.0, 50.04, 1.000, 1.0,
     {"Tap water Lab B", "Well 3 raw", "Boiler feed", "River intake N"},
     186.0, 0.005, 1, 3.72, 8.12, 2.91},
    {"Acid Value Oil", "pH", "pH Combi 1", "", "pH", 0.01, 4,
     "KOH ethanolic", "KOH-0.1-2312", 0.1, "M", "Standardization", 56.11,
     "KHP", 204.22, "Variable Weight", 0.2042, 0.0, 1.0, 9.10,
     "Equivalence Pt.", 9.10, "pH", "TAN", "Variable Weight", 5.0, 56.11, 0.910, 1.0,
     {"Sunflower oil lot 12", "Olive oil lot 4", "Frying oil day 3", "Rapeseed oil lot 9"},
     0.42, 0.02, 2, 0.374, 5.10, 11.20},
};
// Six with the table above. methods_() fails unless methodSetupTable holds exactly this many rows.
constexpr int methodCount = int(sizeof methods / sizeof methods[0]);

// The electrode of each type, and the method whose electrode record a calibration copies.
int methodOfType(const QString &electrodeType)
{
    // Returns the first method whose electrode type matches, so "pH" always maps to index 0 and
    // never to 4 or 5. An unknown type also falls back to 0.
    for (int m = 0; m < methodCount; ++m) {
        if (electrodeType == QLatin1String(methods[m].electrodeType))
            return m;
    }
    return 0;
}

// A deterministic generator whose numbers are the same with every standard library.
class Random
{
public:
    // Writer always seeds this with the same constant, so each generate() draws the same numbers.
    // Adding, removing or reordering any draw shifts every value drawn after it.
    explicit Random(unsigned seed) : m_engine(seed) {}
    // Divides the 32-bit engine output by 2^32, which gives values in [low, high); high itself is
    // never returned.
    double uniform(double low, double high) { return low + (high - low) * (double(m_engine()) / 4294967296.0); }
    // Both ends are included because of the modulo by the width plus one: between(0, 120) takes
    // the output modulo 121.
    int between(int low, int high) { return low + int(m_engine() % unsigned(high - low + 1)); }
    // Box–Muller transform, using the cosine branch only, so each normal value costs two uniform
    // draws.
    double normal(double mean, double deviation)
    {
        // u is clamped above zero so that log(u) stays finite.
        const double u = std::max(1e-12, uniform(0.0, 1.0));
        const double v = uniform(0.0, 1.0);
        return mean + deviation * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
    }

private:
    std::mt19937 m_engine;
};

// Fixed-point text with exactly the given decimals: number(0.1, 4) gives "0.1000".
QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Sends every time stamp through HistoryDatabase::timeText, so all stored times share its format.
QString time(const QDateTime &at)
{
    return HistoryDatabase::timeText(at);
}

// Writes hh:mm:ss.mmm with zero padding. 245 seconds and 7 milliseconds give "00:04:05.007". Hours
// are not wrapped at 24.
QString duration(qint64 seconds, int millis)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(millis, 3, 10, QLatin1Char('0'));
}

// Working day `day` from the first Monday of the set, weekends skipped, at `minutes` after midnight.
QDateTime labDay(int day, int minutes)
{
    // Each completed block of five working days adds two weekend days. Day 4 is Friday of the
    // first week, day 5 becomes base + 7 (the next Monday) and day 7 becomes base + 9 (Wednesday
    // of the second week).
    const QDate date = QDate(2024, 3, 4).addDays(day + 2 * (day / 5));
    // Counted from UTC midnight, so 7 * 60 + 45 minutes gives 07:45.
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(60 * minutes);
}

// The report's date and time texts (month/day/year, twelve-hour clock).
QString reportDate(const QDateTime &at)
{
    // Month/day/year with two-digit month and day.
    return at.toString(QStringLiteral("MM/dd/yyyy"));
}

QString reportTime(const QDateTime &at)
{
    // The C locale keeps the AM/PM text independent of the system locale. With AP the hh field is
    // on the twelve-hour clock, so 14:07 prints as "02:07 PM".
    return QLocale::c().toString(at, QStringLiteral("hh:mm AP"));
}

// A titration curve around the equivalence volume: from `start` to `end` in the display unit.
QString curve(double equivalence, double start, double end, int points, Random &random)
{
    // Builds a logistic step centred on the equivalence volume. The volumes run evenly from 0 to
    // last, which is 1.45 times the equivalence volume but at least 0.5 mL. For an equivalence of
    // 8.16 mL, last is 11.832 mL, width is 0.2856 and 40 points are 0.303 mL apart.
    QStringList texts;
    const double last = std::max(0.5, equivalence * 1.45);
    // The step width is 3.5 % of the equivalence volume, but never below 0.02 so a tiny volume
    // cannot make the step vertical.
    const double width = std::max(0.02, equivalence * 0.035);
    for (int i = 0; i < points; ++i) {
        const double volume = last * i / (points - 1);
        // At the equivalence volume the logistic term is one half, so the curve is exactly midway
        // between start and end there. The added noise has a standard deviation of 0.05 % of the
        // span.
        const double y = start + (end - start) / (1.0 + std::exp(-(volume - equivalence) / width))
                         + random.normal(0.0, std::fabs(end - start) * 0.0005);
        // Each point is written as "(volume|value)" with three and two decimals, and the points
        // are joined by commas. This is the format curvePicture parses.
        texts << QStringLiteral("(%1|%2)").arg(number(volume, 3), number(y, 2));
    }
    return texts.join(QLatin1Char(','));
}

// The picture of a cycle's curve that the instrument stores with it: the points joined on
// a light grid, scaled to fill the frame.
QByteArray curvePicture(const QString &points)
{
    // Parses the format that curve() writes. The first and last character of each item are dropped
    // as parentheses and the rest is split on '|'. A missing or bad part reads as 0.
    QList<QPointF> xy;
    for (const QString &point : points.split(QLatin1Char(','))) {
        const QStringList pair = point.mid(1, point.size() - 2).split(QLatin1Char('|'));
        xy << QPointF(pair.value(0).toDouble(), pair.value(1).toDouble());
    }
    // The bounding box starts from the first point. Splitting always yields at least one item, so
    // first() has something to read even for an empty string.
    double left = xy.first().x(), right = left, low = xy.first().y(), high = low;
    for (const QPointF &p : xy) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    // A 300 by 240 white canvas. The loop draws five grid lines each way, every 50 px across and
    // every 40 px down.
    QImage image(300, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(225, 228, 232), 1));
    for (int i = 1; i < 6; ++i) {
        painter.drawLine(QPointF(i * 50.0, 0), QPointF(i * 50.0, 240));
        painter.drawLine(QPointF(0, i * 40.0), QPointF(300, i * 40.0));
    }
    // Antialiasing is switched on only after the grid, so only the curve is smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 60, 160), 2));
    QPolygonF line;
    for (const QPointF &p : xy)
        line << QPointF(10 + 280 * (p.x() - left) / std::max(1e-9, right - left),
                        230 - 220 * (p.y() - low) / std::max(1e-9, high - low));
    painter.drawPolyline(line);
    // The painter must be ended before saving so that all drawing has reached the image.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Writes the PNG into the byte array through the buffer. If saving fails, the array comes back
    // empty.
    image.save(&buffer, "PNG");
    return bytes;
}

double mean(const QList<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    // An empty list gives 0 rather than dividing by zero.
    return values.isEmpty() ? 0.0 : sum / values.size();
}

// Relative standard deviation in percent, using the n − 1 sample deviation over the absolute mean.
// For {1.0, 1.2} the mean is 1.1 and the deviation is 0.1414, giving 12.86. Fewer than two values,
// or a zero mean, give 0.
double rsdPercent(const QList<double> &values)
{
    if (values.size() < 2)
        return 0.0;
    const double m = mean(values);
    double squares = 0;
    for (double v : values)
        squares += (v - m) * (v - m);
    return m == 0.0 ? 0.0 : 100.0 * std::sqrt(squares / (values.size() - 1)) / std::fabs(m);
}

// One calibration as calibrations() wrote it. The list of these is later searched by time to fill
// the calibration columns of later logs.
struct Calibration
{
    int id = 0;
    QString type;
    QDateTime start;
    // The time later logs compare against, and the time the calibration report and log are stamped
    // with.
    QDateTime end;
    // The mean of the point slopes, rounded to one decimal. Measurements use it to turn pH into
    // mV.
    double avgSlope = 0;
    Row record; // calibrationTable columns
    Row lastPoint; // calibrationCycleTable columns of the last point
};

// One finished standardisation. Titrations started after its end take its concentration.
struct Standardisation
{
    // The standardisation log's id. Titration logs that use this concentration store it as
    // standardizationId.
    int id = 0;
    int method = 0;
    QDateTime end;
    // The average concentration, rounded to five decimals.
    double concentration = 0;
};

// Rewrites the generated history database step by step. run() must call the steps in order,
// because each step reads what earlier ones stored: the id lists from methods_(), m_calibrations
// from calibrations(), and m_standardisations from standardisations(), which titrations() needs
// for its titrant concentrations.
class Writer
{
public:
    explicit Writer(HistoryDatabase &db) : m_db(db), m_random(4501) {}

    bool run();
    QString error() const { return m_error; }

private:
    // Keeps only the first message, so the earliest failure is the one reported. Returning false
    // lets callers write return fail(...).
    bool fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = what;
        return false;
    }
    QStringList columns(const QString &table);
    QList<int> ids(const QString &table, const QString &where = QString(), const QVariant &bound = QVariant());
    Row select(const QString &table, int id);
    bool update(const QString &table, int id, const Row &values);
    int insert(const QString &table, const Row &values);

    Row electrodeRecord(int m) const;
    Row titrantRecord(int m, double concentration) const;
    Row titrationRecord(int m, const QString &sampleId, double concentration) const;
    // The columns of a log row that copy a method's records, a calibration and its last point.
    Row logColumns(const QString &table, int m, const Row &electrode, const Row &titrant, const Row &titration,
                   const Calibration *calibration) const;
    const Calibration *calibrationBefore(const QString &type, const QDateTime &at) const;
    double titrantConcentrationAt(int m, const QDateTime &at, int *standardisationId) const;

    bool methods_();
    bool calibrations();
    bool standardisations();
    bool titrations();
    bool measurements();
    bool settings();
    bool methodTimes();

    // The run's row of titrationTable, as the log that copies it says.
    bool updateRun(int runId, const QString &type, int m, const QDateTime &start, const QDateTime &end, int cycles);
    bool report(const QString &type, const QString &idColumn, int logId, const QString &reportString,
                const QString &graphString, const QDateTime &at, const QList<QByteArray> &images = {});
    QString parameterRows(int m, const QDateTime &at, const QString &electrode, double titrantConc,
                          const QString &sampleId, bool standardisation) const;

    // Both the table rows and the generated reports are written into this database.
    HistoryDatabase &m_db;
    Random m_random;
    QString m_error;
    // Column names per table, cached by columns(), in the order table_info returns them.
    QMap<QString, QStringList> m_columns;
    // The method row ids in id order; the index matches methods[].
    QList<int> m_methodIds;
    // For each method, the id of its first electrode row, or 0 when it has none. m_titrantIds and
    // m_titrationIds are built the same way.
    QList<int> m_electrodeIds;
    QList<int> m_titrantIds;
    QList<int> m_titrationIds;
    QList<Calibration> m_calibrations;
    QList<Standardisation> m_standardisations;
    // End time of each method's last titration, keyed by method index. methodTimes() reads it, and
    // methods never run are missing from it.
    QMap<int, QDateTime> m_lastTitration;
    QMap<int, QDateTime> m_lastStandardisation;
};

QStringList Writer::columns(const QString &table)
{
    if (!m_columns.contains(table)) {
        QSqlQuery query(m_db.database());
        query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        QStringList names;
        while (query.next())
            names << query.value(1).toString();
        m_columns.insert(table, names);
    }
    return m_columns.value(table);
}

// The where text is put into the SQL as written, with at most one bound value. On failure the
// message is recorded and an empty list is returned, so loops over the result simply do nothing.
QList<int> Writer::ids(const QString &table, const QString &where, const QVariant &bound)
{
    QSqlQuery query(m_db.database());
    query.prepare(QStringLiteral("SELECT id FROM %1 %2 ORDER BY id").arg(table, where));
    if (bound.isValid())
        query.addBindValue(bound);
    QList<int> result;
    if (!query.exec()) {
        fail(table + QStringLiteral(": ") + query.lastError().text());
        return result;
    }
    while (query.next())
        result << query.value(0).toInt();
    return result;
}

// Maps the SELECT * values onto the table_info names by position. When no row has that id, it
// returns an empty map, whose value() calls give invalid variants that read as 0 or as an empty
// string.
Row Writer::select(const QString &table, int id)
{
    QSqlQuery query(m_db.database());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table));
    query.addBindValue(id);
    Row row;
    if (query.exec() && query.next()) {
        const QStringList names = columns(table);
        for (int i = 0; i < names.size(); ++i)
            row.insert(names.at(i), query.value(i));
    }
    return row;
}

// Writes only the named columns of one row. The "id" key is skipped so records that carry their
// own id can be passed as they are. A key that is not a column fails the whole update before any
// SQL runs, and a map with no other keys returns true without a query.
bool Writer::update(const QString &table, int id, const Row &values)
{
    const QStringList known = columns(table);
    QStringList sets;
    QVariantList bound;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key() == QLatin1String("id"))
            continue;
        if (!known.contains(it.key()))
            return fail(table + QStringLiteral(" has no column ") + it.key());
        // Column names are double-quoted and the values are bound in key order; the row id is
        // bound last for the WHERE clause.
        sets << QStringLiteral("\"%1\" = ?").arg(it.key());
        bound << it.value();
    }
    if (sets.isEmpty())
        return true;
    QSqlQuery query(m_db.database());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(table, sets.join(QStringLiteral(", "))));
    for (const QVariant &value : bound)
        query.addBindValue(value);
    query.addBindValue(id);
    if (!query.exec())
        return fail(table + QStringLiteral(": ") + query.lastError().text());
    return true;
}

int Writer::insert(const QString &table, const Row &values)
{
    // Returns the new row id. Any negative id is recorded as a failure with the database's last
    // error.
    const int id = m_db.insertRow(table, values);
    if (id < 0)
        fail(m_db.lastError());
    return id;
}

// Builds the electrode setup row for method m under the column names of electrodeSetupTable.
// methods_() uses it to update that table, and logColumns() copies it into the electrodeSetup_
// columns of the logs. bufferGroup is filled only for pH electrodes.
Row Writer::electrodeRecord(int m) const
{
    const Method &method = methods[m];
    const bool ph = QLatin1String(method.electrodeType) == QLatin1String("pH");
    // The id is included so logColumns() can fill electrodeSetup_Id. The created and updated times
    // are spread by method index, a day and a minute apart.
    return {{QStringLiteral("id"), m_electrodeIds.value(m)},
            {QStringLiteral("electrodeName"), QString::fromLatin1(method.electrodeName)},
            {QStringLiteral("electrodeType"), QString::fromLatin1(method.electrodeType)},
            {QStringLiteral("bufferGroup"), ph ? QStringLiteral("USA") : QString()},
            {QStringLiteral("resolution"), QString::number(method.resolution)},
            {QStringLiteral("iseType"), QString::fromLatin1(method.iseType)},
            {QStringLiteral("significantDigits"), QString::number(method.digits)},
            {QStringLiteral("methodId"), m_methodIds.value(m)},
            {QStringLiteral("directMeasureUnit"), QString::fromLatin1(method.directUnit)},
            {QStringLiteral("mcreatedAt"), time(QDateTime(QDate(2024, 2, 19).addDays(m), QTime(10, 5), Qt::UTC))},
            {QStringLiteral("mupdatedAt"), time(QDateTime(QDate(2024, 2, 28), QTime(16, 10 + m), Qt::UTC))}};
}

// concentration is the nominal value in methods_(), the rounded standardised average in
// standardisations(), and the concentration in force at the start in titrations(). titerRatio
// divides it by the nominal value: 0.0998 / 0.1 gives "0.9980". MKA concentrations get one decimal
// and all others four.
Row Writer::titrantRecord(int m, double concentration) const
{
    const Method &method = methods[m];
    const bool mka = QLatin1String(method.electrodeType) == QLatin1String("ISE-MKA");
    const bool weight = QLatin1String(method.standardAmountKind).contains(QLatin1String("Weight"));
    const QString concDigits = mka ? number(concentration, 1) : number(concentration, 4);
    return {{QStringLiteral("id"), m_titrantIds.value(m)},
            {QStringLiteral("titrantName"), QString::fromLatin1(method.titrant)},
            {QStringLiteral("titrantName_userDefined"), QString()},
            {QStringLiteral("titrantID"), QString::fromLatin1(method.titrantId)},
            {QStringLiteral("concInputMode"), QString::fromLatin1(method.concInputMode)},
            {QStringLiteral("concInputMode_manualEntry"), concDigits},
            {QStringLiteral("concInputMode_Unit"), QString::fromLatin1(method.concUnit)},
            {QStringLiteral("nominalConc"), QString::number(method.titrantConc)},
            {QStringLiteral("nominalConc_Unit"), QString::fromLatin1(method.concUnit)},
            {QStringLiteral("titerRatio"), number(concentration / method.titrantConc, 4)},
            {QStringLiteral("standTechnique"), QStringLiteral("Equivalence Pt.")},
            {QStringLiteral("noOfEndPoints"), QStringLiteral("1")},
            {QStringLiteral("endPointsValues"), number(method.standardEndPoint, 2)},
            {QStringLiteral("endPointsValueSecond"), QStringLiteral("0")},
            {QStringLiteral("endPoint_Unit"), QLatin1String(method.electrodeType) == QLatin1String("pH") ? QStringLiteral("pH") : QStringLiteral("mV")},
            {QStringLiteral("resultUnits"), QString::fromLatin1(method.concUnit)},
            {QStringLiteral("standReactionRatio"), QString::number(method.standardRatio)},
            {QStringLiteral("standardName"), QString::fromLatin1(method.standard)},
            {QStringLiteral("standardName_userDefined"), QString()},
            {QStringLiteral("standAmount"), QString::fromLatin1(method.standardAmountKind)},
            {QStringLiteral("standAmount_Value"), number(method.standardAmount, weight ? 4 : 3)},
            {QStringLiteral("standAmount_Unit"), weight ? QStringLiteral("g") : QStringLiteral("mL")},
            {QStringLiteral("standMolecularWeight"), number(method.standardMw, 2)},
            {QStringLiteral("standardPurity"), QStringLiteral("99.95")},
            {QStringLiteral("standConcentration"), number(method.standardConc, 4)},
            {QStringLiteral("preDoseTitrantVolume"), QStringLiteral("0.5")},
            {QStringLiteral("maxTotalVolume"), QStringLiteral("20")},
            {QStringLiteral("standProcessControl"), QStringLiteral("Routine")},
            {QStringLiteral("preStirDuration"), QStringLiteral("10")},
            {QStringLiteral("stirSpeed"), QStringLiteral("Medium")},
            {QStringLiteral("titrantConcentration"), QString::fromLatin1(method.concUnit)},
            {QStringLiteral("titrantConcentration_Value"), concentration},
            {QStringLiteral("titrantMolecularWeight"), number(method.titrantMw, 2)},
            {QStringLiteral("methodId"), m_methodIds.value(m)},
            {QStringLiteral("mcreatedAt"), time(QDateTime(QDate(2024, 2, 19).addDays(m), QTime(10, 7), Qt::UTC))},
            {QStringLiteral("mupdatedAt"), time(QDateTime(QDate(2024, 2, 28), QTime(16, 12 + m), Qt::UTC))},
            {QStringLiteral("standMolecularWeight_Unit"), QStringLiteral("g/mol")},
            {QStringLiteral("standardPurity_Unit"), QStringLiteral("%")},
            {QStringLiteral("standConcentration_Unit"), QString::fromLatin1(method.concUnit)},
            {QStringLiteral("preDoseTitrantVolume_Unit"), QStringLiteral("mL")},
            {QStringLiteral("maxTotalVolume_Unit"), QStringLiteral("mL")},
            {QStringLiteral("preStirDuration_Unit"), QStringLiteral("sec")},
            {QStringLiteral("titrantMolecularWeight_Unit"), QStringLiteral("g/mol")},
            {QStringLiteral("deltaE"), 15.0},
            {QStringLiteral("deltaVmin"), 0.02},
            {QStringLiteral("deltaVmax"), 0.5},
            {QStringLiteral("stabilityCriteria"), 10.0},
            {QStringLiteral("tMin"), 2},
            {QStringLiteral("tMax"), 10},
            {QStringLiteral("threshold"), 100}};
}

// Builds the titration setup row. A weighed sample amount gets four decimals and a fixed volume
// one. MKA methods get no pre-dose and a fixed total solution volume of 100. avgConcentration
// always holds the method's usual result, not a run's average.
Row Writer::titrationRecord(int m, const QString &sampleId, double concentration) const
{
    const Method &method = methods[m];
    const bool mka = QLatin1String(method.electrodeType) == QLatin1String("ISE-MKA");
    const bool weight = QLatin1String(method.sampleAmountKind).contains(QLatin1String("Weight"));
    return {{QStringLiteral("id"), m_titrationIds.value(m)},
            {QStringLiteral("titrantName"), QString::fromLatin1(method.titrant)},
            {QStringLiteral("titrationTechnique"), QString::fromLatin1(method.technique)},
            {QStringLiteral("noOfEndPoints"), QStringLiteral("1")},
            {QStringLiteral("endPointValues"), number(method.endPoint, 2)},
            {QStringLiteral("endPointValues_Second"), QStringLiteral("0")},
            {QStringLiteral("endPointValues_Third"), QStringLiteral("0")},
            {QStringLiteral("displayUnits"), QString::fromLatin1(method.displayUnits)},
            {QStringLiteral("titrationType"), QStringLiteral("Direct Titration")},
            {QStringLiteral("blankRequired"), QStringLiteral("No")},
            {QStringLiteral("blankRequiredValue"), QStringLiteral("0")},
            {QStringLiteral("resultUnits"), QString::fromLatin1(method.resultUnits)},
            {QStringLiteral("resultUnitsValue"), QStringLiteral("1")},
            {QStringLiteral("reactionRatio"), QString::number(method.reactionRatio)},
            {QStringLiteral("reagentAmount"), QStringLiteral("Manual Calc.")},
            {QStringLiteral("reagentAmountValue"), QStringLiteral("0")},
            {QStringLiteral("reagentMolecularWeight"), QStringLiteral("0")},
            {QStringLiteral("reagentPurity"), QStringLiteral("100")},
            {QStringLiteral("reagentWeight"), QStringLiteral("0")},
            {QStringLiteral("reagentVolume"), QStringLiteral("0")},
            {QStringLiteral("reagentConcentration"), QStringLiteral("0")},
            {QStringLiteral("sampleMolecularWeight"), number(method.sampleMw, 2)},
            {QStringLiteral("sampleDensity"), number(method.sampleDensity, 3)},
            {QStringLiteral("preDoseTitrantVolume"), mka ? QStringLiteral("0") : QStringLiteral("0.5")},
            {QStringLiteral("maxTotalTitrantVolume"), QStringLiteral("20")},
            {QStringLiteral("titrationProcessControl"), QStringLiteral("Routine")},
            {QStringLiteral("preStirDuration"), QStringLiteral("15")},
            {QStringLiteral("stirSpeed"), QStringLiteral("Medium")},
            {QStringLiteral("sampleID"), QStringLiteral("Manual")},
            {QStringLiteral("sampleIDValue"), sampleId},
            {QStringLiteral("sampleAmount"), QString::fromLatin1(method.sampleAmountKind)},
            {QStringLiteral("sampleAmountValue"), number(method.sampleAmount, weight ? 4 : 1)},
            {QStringLiteral("reagentReactionRatio"), QStringLiteral("1")},
            {QStringLiteral("titrantReactionRatio"), QStringLiteral("1")},
            {QStringLiteral("iseType"), QString::fromLatin1(method.iseType)},
            {QStringLiteral("totalSolutionVolume"), mka ? QStringLiteral("100") : number(method.sampleAmount, 1)},
            {QStringLiteral("mkaProcessControl"), QStringLiteral("Routine")},
            {QStringLiteral("mkaProcessControlConstant"), QStringLiteral("18")},
            {QStringLiteral("mkaProcessControlMeasurement"), QStringLiteral("3")},
            {QStringLiteral("mkaProcessControlPrecision"), QStringLiteral("2")},
            {QStringLiteral("methodId"), m_methodIds.value(m)},
            {QStringLiteral("mcreatedAt"), time(QDateTime(QDate(2024, 2, 19).addDays(m), QTime(10, 9), Qt::UTC))},
            {QStringLiteral("mupdatedAt"), time(QDateTime(QDate(2024, 2, 28), QTime(16, 14 + m), Qt::UTC))},
            {QStringLiteral("titrantConcentration"), concentration},
            {QStringLiteral("blankConcentration"), 0.0},
            {QStringLiteral("reagentWeightType"), QStringLiteral("Fixed Weight")},
            {QStringLiteral("deltaE"), 15.0},
            {QStringLiteral("deltaVmin"), 0.02},
            {QStringLiteral("deltaVmax"), 0.5},
            {QStringLiteral("stabilityCriteria"), 10.0},
            {QStringLiteral("tMin"), 2},
            {QStringLiteral("tMax"), 10},
            {QStringLiteral("threshold"), 100},
            {QStringLiteral("avgConcentration"), number(method.result, method.decimals)},
            {QStringLiteral("servingSize"), 1.0},
            {QStringLiteral("servingUnit"), QStringLiteral("g")}};
}

// A log column "prefix_Field" names the field of a record: the first letter lower-cased,
// except the record's own id and times.
QString fieldOf(const QString &rest, bool electrode)
{
    // Turns the part of a log column after its prefix into the record key. "electrodeSetup_Name"
    // becomes "electrodeName", "titrantSetup_TitrantName" becomes "titrantName", and
    // "calibration_ElectrodeSetup_Id" becomes "electrodeSetupId".
    if (electrode && (rest == QLatin1String("Name") || rest == QLatin1String("Type")))
        return QStringLiteral("electrode") + rest;
    if (rest == QLatin1String("Id"))
        return QStringLiteral("id");
    if (rest == QLatin1String("CreatedAt"))
        return QStringLiteral("mcreatedAt");
    if (rest == QLatin1String("UpdatedAt"))
        return QStringLiteral("mupdatedAt");
    if (rest == QLatin1String("ElectrodeSetup_Id"))
        return QStringLiteral("electrodeSetupId");
    if (rest == QLatin1String("titrantConcentration_Value"))
        return rest;
    return rest.left(1).toLower() + rest.mid(1);
}

// Fills every prefixed column of a log table from the matching record. The second number of each
// prefix is the index into records[] below. Columns without a known prefix are left out, so the
// update leaves them unchanged.
Row Writer::logColumns(const QString &table, int m, const Row &electrode, const Row &titrant, const Row &titration,
                       const Calibration *calibration) const
{
    // "calibrationCycle_" must be listed before "calibration_", because every column with the
    // first prefix also starts with the second. The first match wins, and swapping the two would
    // send the point columns to the calibration record.
    static const QList<QPair<QString, int>> prefixes = {
        {QStringLiteral("electrodeSetup_"), 0}, {QStringLiteral("titrantSetup_"), 1},
        {QStringLiteral("titrationSetup_"), 2}, {QStringLiteral("calibrationCycle_"), 4},
        {QStringLiteral("calibration_"), 3}};
    const Row empty;
    // Without a calibration, both calibration slots point to an empty map, so the fallback below
    // blanks those columns instead of keeping earlier values.
    const Row *records[] = {&electrode, &titrant, &titration, calibration ? &calibration->record : &empty,
                            calibration ? &calibration->lastPoint : &empty};
    Row row;
    // columns() fills the cache, so it cannot be called from this const method without removing
    // const.
    const QStringList names = const_cast<Writer *>(this)->columns(table);
    for (const QString &column : names) {
        for (const auto &prefix : prefixes) {
            if (!column.startsWith(prefix.first))
                continue;
            const QString field = fieldOf(column.mid(prefix.first.size()), prefix.second == 0);
            const Row &record = *records[prefix.second];
            // Fields the electrode, titrant or titration record lacks are left out of the row.
            // Calibration fields it lacks become 0 for the id and an empty string for the rest.
            if (record.contains(field))
                row.insert(column, record.value(field));
            else if (prefix.second >= 3)
                row.insert(column, QVariant(field == QLatin1String("id") ? QVariant(0) : QVariant(QString())));
            break;
        }
    }
    // The method columns are written last, so they hold the method's values whatever the prefix
    // loop stored.
    row.insert(QStringLiteral("methodId"), m_methodIds.value(m));
    row.insert(QStringLiteral("methodName"), QString::fromLatin1(methods[m].name));
    row.insert(QStringLiteral("methodPassword"), QString());
    row.insert(QStringLiteral("method_CreatedAt"), time(QDateTime(QDate(2024, 2, 19).addDays(m), QTime(10, 0), Qt::UTC)));
    row.insert(QStringLiteral("method_UpdatedAt"), time(QDateTime(QDate(2024, 2, 28), QTime(16, m * 5), Qt::UTC)));
    return row;
}

// Returns the last calibration of the type, in list order, that ended at or before the given time,
// or nullptr if none did. calibrations() appends them in order of start time, so the last match is
// the most recent. The pointer points into m_calibrations and stays valid because nothing is
// appended after calibrations() has run.
const Calibration *Writer::calibrationBefore(const QString &type, const QDateTime &at) const
{
    const Calibration *found = nullptr;
    for (const Calibration &calibration : m_calibrations) {
        if (calibration.type == type && calibration.end <= at)
            found = &calibration;
    }
    return found;
}

double Writer::titrantConcentrationAt(int m, const QDateTime &at, int *standardisationId) const
{
    // With no standardisation yet, the concentration is 99.8 % of nominal, or exactly nominal for
    // "Manual Entry": NaOH 0.1 gives 0.0998.
    double concentration = methods[m].titrantConc * 0.998;
    if (QLatin1String(methods[m].concInputMode) == QLatin1String("Manual Entry"))
        concentration = methods[m].titrantConc;
    *standardisationId = 0;
    // Every standardisation of this method that ended by the given time replaces the value, so the
    // last one in list order wins. The id output stays 0 when none applies, and the pointer must
    // not be null.
    for (const Standardisation &s : m_standardisations) {
        if (s.method == m && s.end <= at) {
            concentration = s.concentration;
            *standardisationId = s.id;
        }
    }
    return concentration;
}

bool Writer::methods_()
{
    // Method rows are matched to methods[] by id order.
    m_methodIds = ids(QStringLiteral("methodSetupTable"));
    if (m_methodIds.size() < methodCount)
        return fail(QStringLiteral("fewer methods than the lab's"));
    // Only the first electrode, titrant and titration row of each method is used. A missing row is
    // stored as id 0, and the update below then fails to change anything.
    for (int m = 0; m < methodCount; ++m) {
        const int id = m_methodIds.at(m);
        const QList<int> electrode = ids(QStringLiteral("electrodeSetupTable"), QStringLiteral("WHERE methodId = ?"), id);
        m_electrodeIds << electrode.value(0);
        m_titrantIds << ids(QStringLiteral("titrantSetupTable"), QStringLiteral("WHERE methodId = ?"), id).value(0);
        m_titrationIds << ids(QStringLiteral("titrationSetupTable"), QStringLiteral("WHERE methodId = ?"), id).value(0);
    }
    for (int m = 0; m < methodCount; ++m) {
        const int id = m_methodIds.at(m);
        const Method &method = methods[m];
        const double concentration = method.titrantConc;
        // The result of this update is held in ok and only checked together with the other three
        // updates.
        const bool ok = update(QStringLiteral("methodSetupTable"), id,
                               {{QStringLiteral("methodName"), QString::fromLatin1(method.name)},
                                {QStringLiteral("methodPassword"), QString()},
                                {QStringLiteral("titrantConcentration"), concentration},
                                {QStringLiteral("blankConcentration"), 0.0},
                                {QStringLiteral("sampleConcentration"), method.result},
                                {QStringLiteral("mcreatedAt"), time(QDateTime(QDate(2024, 2, 19).addDays(m), QTime(10, 0), Qt::UTC))},
                                {QStringLiteral("mupdatedAt"), time(QDateTime(QDate(2024, 2, 28), QTime(16, m * 5), Qt::UTC))},
                                {QStringLiteral("isChangeFromHome"), 0}});
        Row electrode = electrodeRecord(m);
        Row titrant = titrantRecord(m, concentration);
        Row titration = titrationRecord(m, QString(), concentration);
        // The record is built with an empty sample and then given the method's first sample name.
        titration.insert(QStringLiteral("sampleIDValue"), QString::fromLatin1(method.samples[0]));
        // The ids are removed because they are the same rows being updated.
        for (Row *row : {&electrode, &titrant, &titration})
            row->remove(QStringLiteral("id"));
        if (!ok || !update(QStringLiteral("electrodeSetupTable"), m_electrodeIds.at(m), electrode)
            || !update(QStringLiteral("titrantSetupTable"), m_titrantIds.at(m), titrant)
            || !update(QStringLiteral("titrationSetupTable"), m_titrationIds.at(m), titration))
            return false;
    }
    // Methods beyond the lab's six would keep generated names; the sample has exactly six.
    if (m_methodIds.size() > methodCount)
        return fail(QStringLiteral("more methods than the lab's"));
    return true;
}

// For each calibration row, in id order, the existing electrode type picks the method (pH always
// picks method 0). The points are rewritten with plausible readings, the calibration row and its
// first log are updated, and a positional report is added.
bool Writer::calibrations()
{
    const QList<int> runs = ids(QStringLiteral("calibrationTable"));
    for (int k = 0; k < runs.size(); ++k) {
        const int id = runs.at(k);
        const QString type = select(QStringLiteral("calibrationTable"), id).value(QStringLiteral("electrodeType")).toString();
        const int m = methodOfType(type);
        const Method &method = methods[m];
        Calibration calibration;
        calibration.id = id;
        calibration.type = type;
        // Four electrodes calibrated on the first morning of each working week.
        calibration.start = labDay((k / 4) * 5, 7 * 60 + 45 + (k % 4) * 15).addSecs(m_random.between(0, 120));
        const bool ph = type == QLatin1String("pH");
        const bool redox = type == QLatin1String("Redox");
        const bool mka = type == QLatin1String("ISE-MKA");
        // Only Redox electrodes are read with a manually entered temperature.
        const bool atc = !redox;
        const double temperature = m_random.uniform(21.0, 24.5);
        // Slope in % of the theoretical for pH, mV/dec for ion-selective electrodes, mV offset for Redox.
        const double slope = ph ? m_random.uniform(96.5, 99.6)
                             : redox ? m_random.uniform(-6.0, 6.0)
                             : mka ? -m_random.uniform(55.6, 58.4)
                                   : m_random.uniform(27.0, 29.2);
        // For Redox the offset is the slope itself, a shift in mV.
        const double offset = ph ? m_random.uniform(-12.0, 12.0) : redox ? slope : m_random.uniform(-45.0, 120.0);
        // The Nernst slope in mV per pH at the drawn temperature: at 25 °C it is −0.198416 ×
        // 298.15, about −59.16.
        const double nernst = -0.198416 * (temperature + 273.15);
        // Three standards per electrode type. When there are more points than standards,
        // standards.value(p, last) below reuses the last one.
        const QList<double> standards = ph ? QList<double>{4.01, 7.00, 10.01}
                                        : redox ? QList<double>{220.0, 468.0, 650.0}
                                        : mka ? QList<double>{0.1, 1.0, 10.0}
                                              : QList<double>{10.0, 100.0, 1000.0};
        // The calibration id is bound as text because the point rows carry it as text.
        const QList<int> points = ids(QStringLiteral("calibrationCycleTable"), QStringLiteral("WHERE calibrationID = ?"),
                                      QString::number(id));
        QDateTime at = calibration.start;
        QList<double> slopes;
        for (int p = 0; p < points.size(); ++p) {
            // Each point is taken 110 to 200 seconds after the one before.
            at = at.addSecs(m_random.between(110, 200));
            const double standard = standards.value(p, standards.last());
            const double pointSlope = slope + m_random.normal(0.0, ph ? 0.35 : redox ? 1.2 : 0.3);
            slopes << pointSlope;
            // For pH the voltage is offset + Nernst slope × slope % × (pH − 7): at 25 °C, 98 % and
            // buffer 4.01 that is the offset plus about 173.3 mV. Redox adds its offset to the
            // standard's mV. The ISE types use offset + slope × log10(concentration), so 100 gives
            // the offset plus twice the slope.
            const double voltage = ph ? offset + nernst * pointSlope / 100.0 * (standard - 7.0)
                                   : redox ? standard + pointSlope
                                           : offset + pointSlope * std::log10(standard);
            Row point = {{QStringLiteral("calibrationID"), QString::number(id)},
                         {QStringLiteral("timestamp"), time(at)},
                         {QStringLiteral("voltage"), number(voltage, 1)},
                         {QStringLiteral("volume"), QStringLiteral("0")},
                         {QStringLiteral("slope"), number(pointSlope, 1)},
                         {QStringLiteral("calValue"), number(standard, ph ? 2 : redox ? 0 : 3)},
                         {QStringLiteral("temperature"), number(temperature + m_random.uniform(-0.2, 0.2), 1)},
                         {QStringLiteral("cycleNo"), p + 1},
                         {QStringLiteral("offset"), offset},
                         {QStringLiteral("temperatureMode"), atc ? QStringLiteral("ATC") : QStringLiteral("MAN")},
                         {QStringLiteral("resolution"), ph ? 2 : 1},
                         {QStringLiteral("mcreatedAt"), time(at)},
                         {QStringLiteral("mupdatedAt"), time(at)},
                         {QStringLiteral("buffer"), ph ? standard : 0.0},
                         {QStringLiteral("electrodeType"), type}};
            if (!update(QStringLiteral("calibrationCycleTable"), points.at(p), point))
                return false;
            // The id is added after the update so that logColumns() can fill calibrationCycle_Id
            // from the last point, the only point kept.
            point.insert(QStringLiteral("id"), points.at(p));
            calibration.lastPoint = point;
        }
        // The calibration ends 20 to 50 seconds after the last point. With no points it ends that
        // long after the start, and avgSlope is 0.
        calibration.end = at.addSecs(m_random.between(20, 50));
        calibration.avgSlope = std::round(mean(slopes) * 10.0) / 10.0;
        calibration.record = {{QStringLiteral("id"), id},
                              {QStringLiteral("electrodeSetupId"), QString::number(m_electrodeIds.value(m))},
                              {QStringLiteral("electrodeName"), QString::fromLatin1(method.electrodeName)},
                              {QStringLiteral("electrodeType"), type},
                              {QStringLiteral("bufferGroup"), ph ? QStringLiteral("USA") : QString()},
                              {QStringLiteral("resolution"), QString::number(method.resolution)},
                              {QStringLiteral("iseType"), QString::fromLatin1(method.iseType)},
                              {QStringLiteral("significantDigits"), QString::number(method.digits)},
                              {QStringLiteral("directMeasureUnit"), QString::fromLatin1(method.directUnit)},
                              {QStringLiteral("methodId"), QString::number(m_methodIds.value(m))},
                              {QStringLiteral("calNo"), QString::number(points.size())},
                              {QStringLiteral("sampleId"), ph ? QStringLiteral("Buffer set 24-0117")
                                                              : QStringLiteral("Standard set 24-02%1").arg(k + 11)},
                              {QStringLiteral("stirSpeed"), QStringLiteral("Medium")},
                              {QStringLiteral("mcreatedAt"), time(calibration.start)},
                              {QStringLiteral("mupdatedAt"), time(calibration.end)},
                              {QStringLiteral("avgSlope"), calibration.avgSlope}};
        if (!update(QStringLiteral("calibrationTable"), id, calibration.record))
            return false;
        // Appended before any later step runs, in start order, which calibrationBefore() relies
        // on.
        m_calibrations << calibration;

        const QList<int> logs = ids(QStringLiteral("calibrationLogTable"), QStringLiteral("WHERE calibration_Id = ?"), id);
        // Only the electrode and calibration records are given. The titrant and titration records
        // are empty, so titrantSetup_ and titrationSetup_ columns are left out and keep their
        // generated values.
        Row log = logColumns(QStringLiteral("calibrationLogTable"), m, electrodeRecord(m), Row(), Row(), &calibration);
        log.insert(QStringLiteral("logCreatedAt"), time(calibration.end));
        log.insert(QStringLiteral("logUpdatedAt"), time(calibration.end));
        if (!update(QStringLiteral("calibrationLogTable"), logs.value(0), log))
            return false;

        // The instrument's calibration report.
        QStringList rows;
        int y = 160;
        auto add = [&](const QString &caption, const QString &value, int blankAfter) {
            rows << QStringLiteral("\"%1\",72,%2,\"%3\",280,%2,%4").arg(caption).arg(y).arg(value).arg(blankAfter);
            y += 25;
        };
        add(QStringLiteral("Instrument Name"), instrumentName(), 0);
        add(QStringLiteral("Date & Time"), reportDate(calibration.end) + QStringLiteral(" | ") + reportTime(calibration.end), 1);
        add(QStringLiteral("Electrode"), QString::fromLatin1(method.electrodeName), 0);
        // The ISE Type entry appears only for electrodes that have an ISE type, so pH and Redox
        // reports have one entry fewer.
        if (!QString::fromLatin1(method.iseType).isEmpty())
            add(QStringLiteral("ISE Type"), QString::fromLatin1(method.iseType), 0);
        for (int p = 0; p < points.size(); ++p) {
            const QString standard = ph ? number(standards.value(p), 2) + QStringLiteral(" pH")
                                     : redox ? number(standards.value(p), 0) + QStringLiteral(" mV")
                                             : number(standards.value(p), 1) + QStringLiteral(" mg/L");
            add((ph ? QStringLiteral("Buffer %1") : QStringLiteral("Standard %1")).arg(p + 1), standard, 0);
        }
        add(QStringLiteral("Slope"), ph ? number(calibration.avgSlope, 1) + QStringLiteral(" %")
                                     : redox ? number(calibration.avgSlope, 1) + QStringLiteral(" mV")
                                             : number(calibration.avgSlope, 1) + QStringLiteral(" mV/dec"), 0);
        add(QStringLiteral("Temperature"), number(temperature, 1) + QStringLiteral(" °C"), 1);
        add(QStringLiteral("Operator"), QString(), 0);
        add(QStringLiteral("Signature"), QString(), 0);
        // Calibration reports carry no graph string and no pictures.
        if (!report(QStringLiteral("Calibration"), QStringLiteral("calibrationId"), logs.value(0),
                    ReportRecords::rowArray(rows), QString(), calibration.end))
            return false;
    }
    return true;
}

// Same sectioned parameter layout as ReportRecords::parameterRows, filled from the run. Callers
// pass the run's end time. Standardisations get nine rows with the Standard Name; titrations get
// ten, with the sample ID and amount. MKA concentrations are written with one decimal in mg/L.
QString Writer::parameterRows(int m, const QDateTime &at, const QString &electrode, double titrantConc,
                              const QString &sampleId, bool standardisation) const
{
    using ReportRecords::row;
    const Method &method = methods[m];
    const bool mka = QLatin1String(method.electrodeType) == QLatin1String("ISE-MKA");
    QStringList rows;
    int n = 0;
    rows << row(QStringLiteral("Instrument Name"), QStringLiteral("Instrument"), instrumentName(), QString(), ++n, 1);
    rows << row(QStringLiteral("Date & Time"), QString(), reportDate(at) + QStringLiteral(" | ") + reportTime(at), QString(), ++n, 0);
    rows << row(QString(), QStringLiteral("Date"), reportDate(at), QString(), ++n, 2);
    rows << row(QString(), QStringLiteral("Time"), reportTime(at), QString(), ++n, 3);
    rows << row(QStringLiteral("Method Name"), QStringLiteral("Method"), QString::fromLatin1(method.name), QString(), ++n, 4);
    rows << row(QStringLiteral("Electrode"), QStringLiteral("Electrode"), electrode, QString(), ++n, 5);
    rows << row(QStringLiteral("Titrant Name"), QStringLiteral("Titrant"), QString::fromLatin1(method.titrant), QString(), ++n, 6);
    rows << row(QStringLiteral("Titrant Concentration"), QStringLiteral("Titrant Conc."),
                mka ? number(titrantConc, 1) : number(titrantConc, 4),
                mka ? QStringLiteral("mg/L") : QStringLiteral("mol/L"), ++n, 7);
    if (standardisation) {
        rows << row(QStringLiteral("Standard Name"), QStringLiteral("Standard"), QString::fromLatin1(method.standard), QString(), ++n, 8);
    } else {
        const bool weight = QLatin1String(method.sampleAmountKind).contains(QLatin1String("Weight"));
        rows << row(QStringLiteral("Sample ID"), QStringLiteral("Sample"), sampleId, QString(), ++n, 8);
        rows << row(QStringLiteral("Sample Amount"), QStringLiteral("Sample"), number(method.sampleAmount, weight ? 4 : 3),
                    weight ? QStringLiteral("g") : QStringLiteral("mL"), ++n, 0);
    }
    return ReportRecords::rowArray(rows);
}

// Rewrites the titrationTable row that a log refers to through titration_Id, with the same type,
// method and times the log shows.
bool Writer::updateRun(int runId, const QString &type, int m, const QDateTime &start, const QDateTime &end,
                       int cycles)
{
    const Method &method = methods[m];
    return update(QStringLiteral("titrationTable"), runId,
                  {{QStringLiteral("titrationType"), type},
                   {QStringLiteral("titrationDateTime"), time(start)},
                   {QStringLiteral("methodName"), QString::fromLatin1(method.name)},
                   {QStringLiteral("titrantName"), QString::fromLatin1(method.titrant)},
                   {QStringLiteral("titrantPercentage"), 100.0},
                   {QStringLiteral("sensorName"), QString::fromLatin1(method.electrodeName)},
                   {QStringLiteral("cycleno"), cycles},
                   {QStringLiteral("methodId"), m_methodIds.value(m)},
                   {QStringLiteral("mcreatedAt"), time(start)},
                   {QStringLiteral("mupdatedAt"), time(end)}});
}

// Inserts one report row. Only the id column named by idColumn points at the log; the others stay
// 0. Up to five pictures fill cycleImage1 to cycleImage5, any extra pictures are ignored, and
// unused columns are null. Success requires a positive row id.
bool Writer::report(const QString &type, const QString &idColumn, int logId, const QString &reportString,
                    const QString &graphString, const QDateTime &at, const QList<QByteArray> &images)
{
    Row record = {{QStringLiteral("reportType"), type},
                  {QStringLiteral("reportString"), reportString},
                  {QStringLiteral("graphString"), graphString},
                  {QStringLiteral("logTimeStamp"), time(at)},
                  {QStringLiteral("mcreatedAt"), time(at)},
                  {QStringLiteral("mupdatedAt"), time(at)},
                  {QStringLiteral("titrationId"), 0},
                  {QStringLiteral("measurementId"), 0},
                  {QStringLiteral("calibrationId"), 0},
                  {QStringLiteral("standardizationId"), 0},
                  {QStringLiteral("dateFormat"), 0},
                  {QStringLiteral("timeFormat"), 0}};
    record.insert(idColumn, logId);
    for (int i = 1; i <= 5; ++i)
        record.insert(QStringLiteral("cycleImage%1").arg(i),
                      i <= images.size() ? QVariant(images.at(i - 1)) : QVariant(QVariant::ByteArray));
    return insert(QStringLiteral("reportSetupTable"), record) > 0;
}

bool Writer::standardisations()
{
    // Log j uses method order[j % 8], so the pattern repeats after eight logs. Method 3 is never
    // standardised and keeps its "Manual Entry" concentration.
    static const int order[] = {0, 1, 2, 4, 5, 0, 4, 1};
    const QList<int> logs = ids(QStringLiteral("standardisationLogTable"));
    for (int j = 0; j < logs.size(); ++j) {
        using ReportRecords::row;
        const int m = order[j % 8];
        const Method &method = methods[m];
        const int logId = logs.at(j);
        const Row old = select(QStringLiteral("standardisationLogTable"), logId);
        // The run's cycle rows are found through the titration id stored in the existing log.
        const int runId = old.value(QStringLiteral("titration_Id")).toInt();
        // Each standardisation starts on working day j between 08:45 and 08:55, plus up to 59
        // seconds.
        const QDateTime start = labDay(j, 8 * 60 + 45 + m_random.between(0, 10)).addSecs(m_random.between(0, 59));
        // The day's true concentration lies within ±0.6 % of nominal, and each cycle adds its own
        // scatter.
        const double trueConc = method.titrantConc * m_random.uniform(0.994, 1.006);
        const bool weight = QLatin1String(method.standardAmountKind).contains(QLatin1String("Weight"));
        const bool ph = QLatin1String(method.electrodeType) == QLatin1String("pH");
        QDateTime at = start;
        QList<double> found;
        QStringList blocks;
        QStringList curves;
        QList<QByteArray> pictures;
        const QList<int> cycles = ids(QStringLiteral("titrationCycleTable"), QStringLiteral("WHERE titrationId = ?"), runId);
        double temperatureSum = 0;
        for (int c = 0; c < cycles.size(); ++c) {
            const double amount = weight ? method.standardAmount * m_random.uniform(0.97, 1.03) : method.standardAmount;
            // A weighed standard gives grams × 1000 × 0.9995 / molar mass mmol: 0.2042 g at 204.22
            // gives 0.9994. A volume standard gives mL × concentration: 5 mL at 0.02 gives 0.1.
            const double mmol = weight ? amount * 1000.0 * 0.9995 / method.standardMw : amount * method.standardConc;
            const double conc = trueConc * (1.0 + m_random.normal(0.0, 0.0012));
            // With a ratio of 1 and 0.1 mol/L, 0.9994 mmol needs 9.994 mL. A ratio of 0.5 doubles
            // the volume.
            const double veq = mmol / method.standardRatio / conc;
            const int seconds = m_random.between(150, 330);
            // The clock is moved on before the cycle row is written, so the cycle's times mark its
            // end.
            at = at.addSecs(seconds);
            const double temperature = m_random.uniform(21.5, 24.0);
            temperatureSum += temperature;
            // pH curves start between 4.0 and 4.4 and rise to 11.4. Other electrodes use the
            // method's curve ends, each shifted by up to 8 mV.
            const double startY = ph ? m_random.uniform(4.0, 4.4) : method.curveStart + m_random.uniform(-8, 8);
            const double endY = ph ? 11.4 : method.curveEnd + m_random.uniform(-8, 8);
            const double endPoint = std::round((method.standardEndPoint + m_random.normal(0.0, ph ? 0.06 : 2.5)) * 100.0) / 100.0;
            // Forty points per curve. curve() draws its noise from the same generator, so changing
            // the count shifts every later draw.
            const QString points = curve(veq, startY, endY, 40, m_random);
            curves << points;
            pictures << curvePicture(points);
            found << conc;
            const Row cycle = {{QStringLiteral("cycleNo"), c + 1},
                               {QStringLiteral("sampleId"), QStringLiteral("%1 #%2").arg(QString::fromLatin1(method.standard)).arg(c + 1)},
                               {QStringLiteral("calcon"), number(conc, 5)},
                               {QStringLiteral("calcon2"), QStringLiteral("0")},
                               {QStringLiteral("calcon3"), QStringLiteral("0")},
                               {QStringLiteral("veqp"), number(veq, 3)},
                               {QStringLiteral("veqp2"), QStringLiteral("0")},
                               {QStringLiteral("veqp3"), QStringLiteral("0")},
                               {QStringLiteral("initialpH"), number(startY, 2)},
                               {QStringLiteral("inclInAvg"), 1},
                               {QStringLiteral("graphPoints"), points},
                               {QStringLiteral("mcreatedAt"), time(at)},
                               {QStringLiteral("mupdatedAt"), time(at)},
                               {QStringLiteral("lastRunTime"), at.toString(QStringLiteral("HH:mm:ss"))},
                               {QStringLiteral("sampleAmountValue"), 0.0},
                               {QStringLiteral("reagentAmountValue"), 0.0},
                               {QStringLiteral("standAmountValue"), std::round(amount * 10000.0) / 10000.0},
                               {QStringLiteral("temperature"), std::round(temperature * 10.0) / 10.0},
                               {QStringLiteral("runningDuration"), duration(seconds, m_random.between(0, 999))},
                               {QStringLiteral("epValue1"), endPoint},
                               {QStringLiteral("cycleImage"), pictures.last()},
                               {QStringLiteral("epValue2"), 0.0},
                               {QStringLiteral("isSelected"), 0},
                               {QStringLiteral("displayUnit"), ph ? QStringLiteral("pH") : QStringLiteral("mV")}};
            if (!update(QStringLiteral("titrationCycleTable"), cycles.at(c), cycle))
                return false;
            QStringList rows;
            int n = 0;
            rows << row(QStringLiteral("Cycle Number"), QStringLiteral("Cycle"), QString::number(c + 1), QString(), ++n, 1);
            rows << row(QStringLiteral("Excluded"), QStringLiteral("Excluded"), QStringLiteral("No"), QString(), ++n, 2);
            rows << row(QStringLiteral("Standard Amount"), QStringLiteral("Std. Amount"), number(amount, weight ? 4 : 3),
                        weight ? QStringLiteral("g") : QStringLiteral("mL"), ++n, 3);
            rows << row(QStringLiteral("Actual Titrant Concentration"), QStringLiteral("Titrant Conc."), number(conc, 5),
                        QStringLiteral("mol/L"), ++n, 4);
            rows << row(QStringLiteral("End Point Volume"), QStringLiteral("EP Volume"), number(veq, 3), QStringLiteral("mL"), ++n, 5);
            rows << row(QStringLiteral("End Point Value"), QStringLiteral("EP Value"), number(endPoint, 2),
                        ph ? QStringLiteral("pH") : QStringLiteral("mV"), ++n, 6);
            rows << row(QStringLiteral("Temperature"), QStringLiteral("Temperature"), number(temperature, 1), QStringLiteral("°C"), ++n, 0);
            rows << row(QStringLiteral("Standardization Duration (Minutes)"), QStringLiteral("Duration (Min)"),
                        number(seconds / 60.0, 2), QString(), ++n, 0);
            blocks << ReportRecords::rowArray(rows);
            // A pause of 40 to 90 seconds follows each cycle and counts towards the run's end and
            // duration.
            at = at.addSecs(m_random.between(40, 90));
        }
        const QDateTime end = at;
        const double average = mean(found);
        const double rsd = rsdPercent(found);
        Standardisation s;
        s.id = logId;
        s.method = m;
        s.end = end;
        // Stored rounded to five decimals; titrations that start after end use this value.
        s.concentration = std::round(average * 100000.0) / 100000.0;
        m_standardisations << s;
        // Later standardisations of the same method overwrite this, leaving the last end for
        // methodTimes().
        m_lastStandardisation[m] = end;

        const Calibration *calibration = calibrationBefore(QString::fromLatin1(method.electrodeType), start);
        // The titrant record carries the new concentration. No titration record is given, so the
        // titrationSetup_ columns keep their values.
        Row log = logColumns(QStringLiteral("standardisationLogTable"), m, electrodeRecord(m), titrantRecord(m, s.concentration),
                             Row(), calibration);
        log.insert(QStringLiteral("titration_Id"), runId);
        log.insert(QStringLiteral("titration_titrationType"), QStringLiteral("Standardization"));
        log.insert(QStringLiteral("titration_titrationDateTime"), time(start));
        log.insert(QStringLiteral("titration_methodName"), QString::fromLatin1(method.name));
        log.insert(QStringLiteral("titration_titrantName"), QString::fromLatin1(method.titrant));
        log.insert(QStringLiteral("titration_titrantPercentage"), QStringLiteral("100"));
        log.insert(QStringLiteral("titration_sensorName"), QString::fromLatin1(method.electrodeName));
        log.insert(QStringLiteral("titration_cycleno"), cycles.size());
        log.insert(QStringLiteral("titration_methodId"), m_methodIds.value(m));
        log.insert(QStringLiteral("titration_CreatedAt"), time(start));
        log.insert(QStringLiteral("titration_UpdatedAt"), time(end));
        log.insert(QStringLiteral("AvgConc"), number(average, 5));
        log.insert(QStringLiteral("RSD"), number(rsd, 2));
        log.insert(QStringLiteral("logCreatedAt"), time(end));
        log.insert(QStringLiteral("logUpdatedAt"), time(end));
        log.insert(QStringLiteral("isitemSelected"), 0);
        if (!update(QStringLiteral("standardisationLogTable"), logId, log)
            || !updateRun(runId, QStringLiteral("Standardization"), m, start, end, cycles.size()))
            return false;

        QStringList summary;
        int n = 0;
        summary << row(QStringLiteral("Average Titrant Concentration"), QStringLiteral("Avg. Conc."), number(average, 5), QStringLiteral("mol/L"), ++n, 1);
        summary << row(QStringLiteral("RSD"), QStringLiteral("RSD"), number(rsd, 2), QStringLiteral("%"), ++n, 2);
        // max(1, …) keeps a run with no cycles from dividing by zero.
        summary << row(QStringLiteral("Average Temperature"), QStringLiteral("Avg. Temp."), number(temperatureSum / std::max(1, cycles.size()), 1), QStringLiteral("°C"), ++n, 0);
        summary << row(QStringLiteral("Standardization Duration (Minutes)"), QStringLiteral("Duration (Min)"),
                       number(start.secsTo(end) / 60.0, 2), QString(), ++n, 0);
        summary << row(QStringLiteral("Titer Ratio"), QStringLiteral("Titer Ratio"), number(average / method.titrantConc, 4), QString(), ++n, 0);
        // The trailer is the method's electrode type, "pH" or "Redox" here. The parameters carry
        // the average, not the nominal concentration.
        const QString reportString = parameterRows(m, end, QString::fromLatin1(method.electrodeName), average, QString(), true)
                                     + QStringLiteral("+++++") + blocks.join(QStringLiteral("=====")) + QStringLiteral("+++++")
                                     + ReportRecords::rowArray(summary) + QStringLiteral("*****") + QString::fromLatin1(method.electrodeType);
        // One curve per cycle joined by five plus signs, then "=====" and the display unit.
        const QString graph = curves.join(QStringLiteral("+++++")) + QStringLiteral("=====") + (ph ? QStringLiteral("pH") : QStringLiteral("mV"));
        if (!report(QStringLiteral("Standardization"), QStringLiteral("standardizationId"), logId, reportString, graph, end,
                    pictures))
            return false;
    }
    return true;
}

bool Writer::titrations()
{
    // Three runs per working day: log i runs on day i / 3 in slot i % 3, each slot starting up to
    // 15 minutes late.
    static const int startMinutes[] = {9 * 60 + 40, 11 * 60 + 15, 14 * 60 + 5};
    static const int phMethods[] = {0, 4, 5};
    int phCount = 0;
    const QList<int> logs = ids(QStringLiteral("titrationLogTable"));
    for (int i = 0; i < logs.size(); ++i) {
        using ReportRecords::row;
        const int logId = logs.at(i);
        const Row old = select(QStringLiteral("titrationLogTable"), logId);
        const QString type = old.value(QStringLiteral("electrodeSetup_Type")).toString();
        // pH logs take methods 0, 4 and 5 in turn, counted over pH logs only; all other types go
        // through methodOfType().
        const int m = type == QLatin1String("pH") ? phMethods[phCount++ % 3] : methodOfType(type);
        const Method &method = methods[m];
        const bool mka = type == QLatin1String("ISE-MKA");
        const bool ph = type == QLatin1String("pH");
        const bool weight = QLatin1String(method.sampleAmountKind).contains(QLatin1String("Weight"));
        const int runId = old.value(QStringLiteral("titration_Id")).toInt();
        // (i / 3 + i) % 4 gives samples 0, 1, 2 on day 0, then 0, 1, 2 again on day 1 (i = 3 gives
        // 4 % 4 = 0).
        const QString sampleId = QString::fromLatin1(method.samples[(i / 3 + i) % 4]);
        const QDateTime start = labDay(i / 3, startMinutes[i % 3] + m_random.between(0, 15)).addSecs(m_random.between(0, 59));
        int standardisationId = 0;
        // The concentration in force when the run starts. standardisationId receives the
        // standardisation it came from, or 0.
        const double titrantConc = titrantConcentrationAt(m, start, &standardisationId);
        // Each sample has its own level around the method's usual result.
        const double level = method.result * m_random.uniform(0.85, 1.15);
        QDateTime at = start;
        QList<double> results;
        QStringList blocks;
        QStringList curves;
        QList<QByteArray> pictures;
        QStringList additionsText;
        double temperatureSum = 0;
        const QString table = mka ? QStringLiteral("mkaTitrationCycleTable") : QStringLiteral("titrationCycleTable");
        // MKA cycles live in their own table, whose key column is spelled titrationID.
        const QList<int> cycles = ids(table, mka ? QStringLiteral("WHERE titrationID = ?") : QStringLiteral("WHERE titrationId = ?"), runId);
        for (int c = 0; c < cycles.size(); ++c) {
            // Each cycle scatters around the log's level by the method's relative scatter.
            const double result = level * (1.0 + m_random.normal(0.0, method.rsd));
            const double temperature = m_random.uniform(20.5, 24.8);
            temperatureSum += temperature;
            results << result;
            QStringList rows;
            int n = 0;
            rows << row(QStringLiteral("Cycle Number"), QStringLiteral("Cycle"), QString::number(c + 1), QString(), ++n, 1);
            rows << row(QStringLiteral("Excluded"), QStringLiteral("Excluded"), QStringLiteral("No"), QString(), ++n, 2);
            if (mka) {
                const int seconds = m_random.between(330, 560);
                const QDateTime cycleStart = at;
                at = at.addSecs(seconds);
                const double slope = -m_random.uniform(55.8, 58.2);
                const double e0 = m_random.uniform(95.0, 125.0);
                // The run id is written into the SQL text and the cycle number is bound.
                const QList<int> additions = ids(QStringLiteral("mkaAdditionTable"),
                                                 QStringLiteral("WHERE titrationID = %1 AND cycleNo = ?").arg(runId), c + 1);
                const double standard = titrantConc; // mg/L of the added standard
                const double volume = 100.0;
                QList<double> potentials;
                QString additionText;
                for (int a = 0; a < additions.size(); ++a) {
                    // Each addition adds 0.5 mL more: 0.5, 1.0 and 1.5 mL for three additions.
                    const double added = 0.5 * (a + 1);
                    // The concentration after mixing: a result of 0.82 mg/L in 100 mL with 0.5 mL
                    // of a 100 mg/L standard gives (82 + 50) / 100.5 = 1.313 mg/L.
                    const double conc = (result * volume + standard * added) / (volume + added);
                    const double mv = e0 + slope * std::log10(conc) + m_random.normal(0.0, 0.15);
                    potentials << mv;
                    const double estimate = result * (1.0 + m_random.normal(0.0, method.rsd / 2));
                    // The first addition has no precision yet. It is stored as 999 and printed as
                    // "-" in the graph text.
                    const double precision = a == 0 ? 999.0 : std::round(m_random.uniform(0.3, 1.6) * 10.0) / 10.0;
                    const double drift = std::round(m_random.uniform(0.1, 0.6) * 10.0) / 10.0;
                    // The additions are spread evenly over the cycle: three additions in 400
                    // seconds fall at 100, 200 and 300 seconds.
                    const QDateTime addedAt = cycleStart.addSecs(seconds * (a + 1) / (additions.size() + 1));
                    if (!update(QStringLiteral("mkaAdditionTable"), additions.at(a),
                                {{QStringLiteral("volume"), added},
                                 {QStringLiteral("mVvalue"), std::round(mv * 10.0) / 10.0},
                                 {QStringLiteral("calConc"), std::round(estimate * 1000.0) / 1000.0},
                                 {QStringLiteral("precision"), precision},
                                 {QStringLiteral("mcreatedAt"), time(addedAt)},
                                 {QStringLiteral("mupdatedAt"), time(addedAt)},
                                 {QStringLiteral("drift"), drift},
                                 {QStringLiteral("slope"), std::round(slope * 10.0) / 10.0},
                                 {QStringLiteral("E0"), std::round(e0 * 10.0) / 10.0}}))
                        return false;
                    // Eight '|'-separated fields per addition, each entry closed by a comma, in
                    // the same shape as the MKA layout of ReportRecords::graphString.
                    additionText += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8,")
                                        .arg(a + 1)
                                        .arg(number(added, 3), number(mv, 1), number(drift, 1), number(slope, 1),
                                             number(e0, 1), number(estimate, 3),
                                             a == 0 ? QStringLiteral("-") : number(precision, 1));
                }
                additionsText << additionText;
                const double precision = m_random.uniform(0.4, 1.8);
                const double recovery = m_random.uniform(97.5, 102.5);
                if (!update(table, cycles.at(c),
                            {{QStringLiteral("avgCalconc"), std::round(result * 1000.0) / 1000.0},
                             {QStringLiteral("avgVolume"), 0.5 * (additions.size() + 1) / 2.0},
                             {QStringLiteral("sampleAmountValue"), method.sampleAmount},
                             {QStringLiteral("temperature"), std::round(temperature * 10.0) / 10.0},
                             {QStringLiteral("runningDuration"), duration(seconds, m_random.between(0, 999))},
                             {QStringLiteral("avgmVvalue"), std::round(mean(potentials) * 10.0) / 10.0},
                             {QStringLiteral("avgPrecision"), std::round(precision * 10.0) / 10.0},
                             {QStringLiteral("spikeRecovery"), std::round(recovery * 10.0) / 10.0},
                             {QStringLiteral("slope"), std::round(slope * 10.0) / 10.0},
                             {QStringLiteral("mcreatedAt"), time(at)},
                             {QStringLiteral("mupdatedAt"), time(at)},
                             {QStringLiteral("lastRuntime"), at.toString(QStringLiteral("HH:mm:ss"))},
                             {QStringLiteral("inclAvg"), 1},
                             {QStringLiteral("isSelected"), 0}}))
                    return false;
                rows << row(QStringLiteral("Sample Amount"), QStringLiteral("Sample Amount"), number(method.sampleAmount, 3), QStringLiteral("mL"), ++n, 3);
                rows << row(QStringLiteral("Sample Concentration"), QStringLiteral("Sample Conc."), number(result, 3), QString::fromLatin1(method.resultUnits), ++n, 4);
                rows << row(QStringLiteral("Precision Level"), QStringLiteral("Precision"), number(precision, 1), QStringLiteral("%"), ++n, 5);
                rows << row(QStringLiteral("Spike Recovery"), QStringLiteral("Spike Recovery"), number(recovery, 1), QStringLiteral("%"), ++n, 6);
                rows << row(QStringLiteral("Electrode Slope"), QStringLiteral("Fit Slope"), number(slope, 1), QStringLiteral("mV/dec"), ++n, 7);
                rows << row(QStringLiteral("Temperature"), QStringLiteral("Temperature"), number(temperature, 1), QStringLiteral("°C"), ++n, 0);
                rows << row(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), number(seconds / 60.0, 2), QString(), ++n, 0);
            } else {
                const double amount = weight ? method.sampleAmount * m_random.uniform(0.96, 1.04) : method.sampleAmount;
                // Scales the method's usual equivalence volume by the result, the sample amount
                // and the inverse of the titrant concentration. With the result 2 % above usual,
                // the same amount and 0.0998 mol/L, 8.16 mL becomes about 8.34 mL.
                const double veq = method.equivalenceVolume * (result / method.result) * (amount / method.sampleAmount)
                                   * (method.titrantConc / titrantConc);
                const int seconds = m_random.between(170, 360);
                at = at.addSecs(seconds);
                const double startY = method.curveStart + (ph ? m_random.uniform(-0.08, 0.08) : m_random.uniform(-6.0, 6.0));
                const double endY = method.curveEnd + (ph ? m_random.uniform(-0.08, 0.08) : m_random.uniform(-6.0, 6.0));
                // A preset end point is reached as set; an equivalence point is found near the method's.
                const double endPoint = QLatin1String(method.technique) == QLatin1String("Preset End Pt.")
                                            ? method.endPoint
                                            : std::round((method.endPoint + m_random.normal(0.0, ph ? 0.06 : 2.5)) * 100.0) / 100.0;
                const QString points = curve(veq, startY, endY, 40, m_random);
                curves << points;
                pictures << curvePicture(points);
                const Row cycle = {{QStringLiteral("cycleNo"), c + 1},
                                   {QStringLiteral("sampleId"), sampleId},
                                   {QStringLiteral("calcon"), number(result, method.decimals + 1)},
                                   {QStringLiteral("calcon2"), QStringLiteral("0")},
                                   {QStringLiteral("calcon3"), QStringLiteral("0")},
                                   {QStringLiteral("veqp"), number(veq, 3)},
                                   {QStringLiteral("veqp2"), QStringLiteral("0")},
                                   {QStringLiteral("veqp3"), QStringLiteral("0")},
                                   {QStringLiteral("initialpH"), number(startY, 2)},
                                   {QStringLiteral("inclInAvg"), 1},
                                   {QStringLiteral("graphPoints"), points},
                                   {QStringLiteral("mcreatedAt"), time(at)},
                                   {QStringLiteral("mupdatedAt"), time(at)},
                                   {QStringLiteral("lastRunTime"), at.toString(QStringLiteral("HH:mm:ss"))},
                                   {QStringLiteral("sampleAmountValue"), std::round(amount * 10000.0) / 10000.0},
                                   {QStringLiteral("reagentAmountValue"), 0.0},
                                   {QStringLiteral("standAmountValue"), 0.0},
                                   {QStringLiteral("temperature"), std::round(temperature * 10.0) / 10.0},
                                   {QStringLiteral("runningDuration"), duration(seconds, m_random.between(0, 999))},
                                   {QStringLiteral("epValue1"), endPoint},
                                   {QStringLiteral("cycleImage"), pictures.last()},
                                   {QStringLiteral("epValue2"), 0.0},
                                   {QStringLiteral("isSelected"), 0},
                                   {QStringLiteral("displayUnit"), QString::fromLatin1(method.displayUnits)}};
                if (!update(table, cycles.at(c), cycle))
                    return false;
                rows << row(QStringLiteral("Reagent Amount"), QStringLiteral("Reagent Amount"), QStringLiteral("0.00"), QStringLiteral("mL"), ++n, 3);
                rows << row(QStringLiteral("Sample Amount"), QStringLiteral("Sample Amount"), number(amount, weight ? 4 : 3),
                            weight ? QStringLiteral("g") : QStringLiteral("mL"), ++n, 4);
                rows << row(QStringLiteral("Sample Concentration (1)"), QStringLiteral("Sample Conc. 1"), number(result, method.decimals + 1),
                            QString::fromLatin1(method.resultUnits), ++n, 5);
                rows << row(QStringLiteral("End Point Volume (1)"), QStringLiteral("EP Volume 1"), number(veq, 3), QStringLiteral("mL"), ++n, 6);
                rows << row(QStringLiteral("End Point Value (1)"), QStringLiteral("EP Value 1"), number(endPoint, 2),
                            QString::fromLatin1(method.displayUnits), ++n, 7);
                rows << row(QStringLiteral("Temperature"), QStringLiteral("Temperature"), number(temperature, 1), QStringLiteral("°C"), ++n, 0);
                rows << row(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), number(seconds / 60.0, 2), QString(), ++n, 0);
            }
            blocks << ReportRecords::rowArray(rows);
            at = at.addSecs(m_random.between(40, 120));
        }
        const QDateTime end = at;
        const double average = mean(results);
        const double rsd = rsdPercent(results);
        // Each later run of the method overwrites its entry, so methodTimes() sees the last end.
        m_lastTitration[m] = end;

        const Calibration *calibration = calibrationBefore(type, start);
        // The log copies a titration record with this run's sample and titrant concentration, not
        // the method's defaults.
        Row titration = titrationRecord(m, sampleId, titrantConc);
        Row log = logColumns(QStringLiteral("titrationLogTable"), m, electrodeRecord(m), titrantRecord(m, titrantConc), titration,
                             calibration);
        log.insert(QStringLiteral("titration_Id"), runId);
        log.insert(QStringLiteral("titration_titrationType"), QStringLiteral("Titration"));
        log.insert(QStringLiteral("titration_titrationDateTime"), time(start));
        log.insert(QStringLiteral("titration_methodName"), QString::fromLatin1(method.name));
        log.insert(QStringLiteral("titration_titrantName"), QString::fromLatin1(method.titrant));
        log.insert(QStringLiteral("titration_titrantPercentage"), QStringLiteral("100"));
        log.insert(QStringLiteral("titration_sensorName"), QString::fromLatin1(method.electrodeName));
        log.insert(QStringLiteral("titration_cycleno"), cycles.size());
        log.insert(QStringLiteral("titration_methodId"), m_methodIds.value(m));
        log.insert(QStringLiteral("titration_CreatedAt"), time(start));
        log.insert(QStringLiteral("titration_UpdatedAt"), time(end));
        // Replaces the copied number 0.0 with the text "0".
        log.insert(QStringLiteral("titrationSetup_blankConcentration"), QStringLiteral("0"));
        log.insert(QStringLiteral("AvgConc"), number(average, method.decimals + 1));
        log.insert(QStringLiteral("RSD"), number(rsd, 2));
        log.insert(QStringLiteral("logCreatedAt"), time(end));
        log.insert(QStringLiteral("logUpdatedAt"), time(end));
        log.insert(QStringLiteral("standardizationId"), standardisationId);
        log.insert(QStringLiteral("isitemSelected"), 0);
        if (!update(QStringLiteral("titrationLogTable"), logId, log)
            || !updateRun(runId, QStringLiteral("Titration"), m, start, end, cycles.size()))
            return false;

        QStringList summary;
        int n = 0;
        const QString unit = QString::fromLatin1(method.resultUnits);
        // MKA summaries drop the "(1)" endpoint index from their labels.
        summary << row(mka ? QStringLiteral("Average Sample Concentration") : QStringLiteral("Average Sample Concentration (1)"),
                       mka ? QStringLiteral("Avg. Conc.") : QStringLiteral("Avg. Conc. 1"), number(average, method.decimals + 1), unit, ++n, 1);
        summary << row(mka ? QStringLiteral("RSD") : QStringLiteral("RSD (1)"), mka ? QStringLiteral("RSD") : QStringLiteral("RSD 1"),
                       number(rsd, 2), QStringLiteral("%"), ++n, 2);
        summary << row(QStringLiteral("Temperature"), QStringLiteral("Temperature"), number(temperatureSum / std::max(1, cycles.size()), 1),
                       QStringLiteral("°C"), ++n, 0);
        summary << row(QStringLiteral("Titration Duration (Minutes)"), QStringLiteral("Duration (Min)"), number(start.secsTo(end) / 60.0, 2),
                       QString(), ++n, 0);
        // The trailer is the electrode type read from the log, such as "ISE-MKA".
        const QString reportString = parameterRows(m, end, QString::fromLatin1(method.electrodeName), titrantConc, sampleId, false)
                                     + QStringLiteral("+++++") + blocks.join(QStringLiteral("=====")) + QStringLiteral("+++++")
                                     + ReportRecords::rowArray(summary) + QStringLiteral("*****") + type;
        // MKA graphs join the per-cycle addition lists with six plus signs and end with
        // "*****ISE-MKA". All others join the curves with five plus signs, then "=====" and the
        // display unit.
        const QString graph = mka ? additionsText.join(QStringLiteral("++++++")) + QStringLiteral("*****ISE-MKA")
                                  : curves.join(QStringLiteral("+++++")) + QStringLiteral("=====") + QString::fromLatin1(method.displayUnits);
        if (!report(QStringLiteral("Titration"), QStringLiteral("titrationId"), logId, reportString, graph, end, pictures))
            return false;
    }
    return true;
}

bool Writer::measurements()
{
    struct Reading
    {
        const char *sample;
        double value;
    };
    // The lab reads pH directly; fluoride it determines by known addition (the MKA method).
    // The instrument shows every logged reading with the ISE type, buffer group and
    // resolution of its current direct-measurement settings, which are therefore the pH ones.
    static const Reading readings[] = {{"Riesling 2023 T4", 3.21},   {"Tap water Lab B", 7.62}, {"Well 3 raw", 6.94},
                                       {"Boiler feed", 9.35},        {"Pinot Noir 2022 B7", 3.48}, {"River intake N", 7.88},
                                       {"Buffer check 7.00", 7.01},  {"Merlot 2023 T2", 3.56},  {"Cooling tower", 8.41},
                                       {"Well 1 treated", 7.35}};
    // Ten readings, used in turn by k % 10.
    constexpr int readingCount = int(sizeof readings / sizeof readings[0]);
    const QList<int> logs = ids(QStringLiteral("measurementLogTable"));
    // Eight lab days, two readings on some of them, the log numbers in the order of the readings.
    QList<QDateTime> times;
    // k × 8 / 10 maps logs 0 to 9 onto days 0, 0, 1, 2, 3, 4, 4, 5, 6, 7, so days 0 and 4 each
    // hold two readings.
    for (int k = 0; k < logs.size(); ++k)
        times << labDay(k * 8 / 10, 15 * 60 + 30 + m_random.between(0, 10)).addSecs(m_random.between(0, 59));
    // A time not later than the one before is moved 35 to 45 minutes after it, so the times rise
    // strictly in log order.
    for (int k = 1; k < times.size(); ++k) {
        if (times.at(k) <= times.at(k - 1))
            times[k] = times.at(k - 1).addSecs(35 * 60 + m_random.between(0, 600));
    }
    // Every reading uses method 0, the pH method, and its electrode.
    const Method &method = methods[0];
    for (int k = 0; k < logs.size(); ++k) {
        const Reading reading = readings[k % readingCount];
        const QDateTime at = times.at(k);
        const Calibration *calibration = calibrationBefore(QString::fromLatin1(method.electrodeType), at);
        const double temperature = m_random.uniform(20.5, 24.5);
        const double value = reading.value + m_random.uniform(-0.03, 0.03);
        // Without an earlier pH calibration the slope is taken as 98 and the calibration columns
        // are left blank.
        const double slope = calibration ? calibration->avgSlope : 98.0;
        // The same Nernst relation as the pH calibration points: at 25 °C and 98 %, pH 3.21 gives
        // −59.16 × 0.98 × (3.21 − 7), about +219.7 mV.
        const double mv = -0.198416 * (temperature + 273.15) * slope / 100.0 * (value - 7.0);
        const Row row = {{QStringLiteral("readMode"), QStringLiteral("pH")},
                         {QStringLiteral("iseType"), QString::fromLatin1(method.iseType)},
                         {QStringLiteral("stirSpeed"), QStringLiteral("Medium")},
                         {QStringLiteral("sampleId"), QString::fromLatin1(reading.sample)},
                         {QStringLiteral("sampleIdValue"), QString::fromLatin1(reading.sample)},
                         {QStringLiteral("significantDigit"), method.digits},
                         {QStringLiteral("directMeasurementUnit"), QString::fromLatin1(method.directUnit)},
                         {QStringLiteral("scaledValue"), std::round(value * 100.0) / 100.0},
                         {QStringLiteral("mv"), std::round(mv * 10.0) / 10.0},
                         {QStringLiteral("sensorName"), QString::fromLatin1(method.electrodeName)},
                         {QStringLiteral("temperature"), number(temperature, 1)},
                         {QStringLiteral("isAtc"), 1},
                         {QStringLiteral("isAlarmActive"), 0},
                         {QStringLiteral("stabilizeState"), QStringLiteral("stabilized")},
                         {QStringLiteral("logCreatedAt"), time(at)},
                         {QStringLiteral("logUpdatedAt"), time(at)},
                         {QStringLiteral("resolution"), method.resolution},
                         {QStringLiteral("calLogId"), calibration ? calibration->id : 0},
                         {QStringLiteral("calAvg"), slope},
                         {QStringLiteral("calDateTime"), calibration ? time(calibration->end) : QString()}};
        if (!update(QStringLiteral("measurementLogTable"), logs.at(k), row))
            return false;
        QStringList rows;
        int y = 160;
        auto add = [&](const QString &caption, const QString &text, int blankAfter) {
            rows << QStringLiteral("\"%1\",72,%2,\"%3\",280,%2,%4").arg(caption).arg(y).arg(text).arg(blankAfter);
            y += 25;
        };
        add(QStringLiteral("Instrument Name"), instrumentName(), 0);
        add(QStringLiteral("Date & Time"), reportDate(at) + QStringLiteral(" | ") + reportTime(at), 1);
        add(QStringLiteral("Sample ID"), QString::fromLatin1(reading.sample), 0);
        add(QStringLiteral("Electrode"), QString::fromLatin1(method.electrodeName), 0);
        add(QStringLiteral("Reading"), number(value, 2) + QStringLiteral(" pH"), 0);
        add(QStringLiteral("Potential"), number(mv, 1) + QStringLiteral(" mV"), 0);
        add(QStringLiteral("Temperature"), number(temperature, 1) + QStringLiteral(" °C"), 1);
        add(QStringLiteral("Operator"), QString(), 0);
        add(QStringLiteral("Signature"), QString(), 0);
        // Measurement reports use the positional layout, with no graph and no pictures.
        if (!report(QStringLiteral("Measurement"), QStringLiteral("measurementId"), logs.at(k), ReportRecords::rowArray(rows),
                    QString(), at))
            return false;
    }
    return true;
}

bool Writer::settings()
{
    // The measurement settings last used, kept under the default method: the pH reading of the
    // last measurements, with the pH electrode's calibration in force.
    const Calibration *ph = calibrationBefore(QStringLiteral("pH"), labDay(7, 16 * 60 + 20));
    // A negative row id from the insert ends the step with false.
    if (insert(QStringLiteral("MeasurementTable"),
               {{QStringLiteral("readMode"), QStringLiteral("pH")},
                {QStringLiteral("iseType"), QString::fromLatin1(methods[0].iseType)},
                {QStringLiteral("bufferGroup"), QStringLiteral("USA")},
                {QStringLiteral("resolution"), 0.01},
                {QStringLiteral("stirSpeed"), QStringLiteral("Medium")},
                {QStringLiteral("sampleId"), QStringLiteral("Buffer check 7.00")},
                {QStringLiteral("sampleIdValue"), QStringLiteral("Buffer check 7.00")},
                {QStringLiteral("significantDigit"), 4},
                {QStringLiteral("directMeasurementUnit"), QStringLiteral("pH")},
                {QStringLiteral("scaledValue"), 7.01},
                {QStringLiteral("mv"), -1.9},
                {QStringLiteral("sensorName"), QString::fromLatin1(methods[0].electrodeName)},
                {QStringLiteral("temperature"), QStringLiteral("23.5")},
                {QStringLiteral("calibrationTime"), ph ? time(ph->end) : QString()},
                {QStringLiteral("isAtc"), 1},
                {QStringLiteral("methodId"), 99999},
                {QStringLiteral("mcreatedAt"), time(labDay(0, 15 * 60))},
                {QStringLiteral("mupdatedAt"), time(labDay(7, 16 * 60 + 20))},
                {QStringLiteral("calLogId"), ph ? ph->id : 0},
                {QStringLiteral("calAvg"), ph ? ph->avgSlope : 0.0},
                {QStringLiteral("calDateTime"), ph ? time(ph->end) : QString()}})
        < 0)
        return false;
    // Every row of setupTable gets the same settings, with the first method as the current one.
    const QList<int> rows = ids(QStringLiteral("setupTable"));
    for (int id : rows) {
        if (!update(QStringLiteral("setupTable"), id,
                    {{QStringLiteral("language"), QStringLiteral("English")},
                     {QStringLiteral("date"), time(labDay(0, 7 * 60 + 30))},
                     {QStringLiteral("dateFormat_Index"), QStringLiteral("0")},
                     {QStringLiteral("time"), QStringLiteral("07:30:00")},
                     {QStringLiteral("timeFormat_Index"), QStringLiteral("0")},
                     {QStringLiteral("temperatureFormat_Index"), QStringLiteral("0")},
                     {QStringLiteral("instrumentName"), instrumentName()},
                     {QStringLiteral("displaybrightness"), QStringLiteral("80")},
                     {QStringLiteral("temperatureInput"), 25.0},
                     {QStringLiteral("temperatureInputAtc"), 25.0},
                     {QStringLiteral("temperatureOffset"), 0.0},
                     {QStringLiteral("screenSensitivity"), QStringLiteral("3")},
                     {QStringLiteral("screenSaverTime"), QStringLiteral("10")},
                     {QStringLiteral("buretteSize"), QStringLiteral("20")},
                     {QStringLiteral("installationDate"), QStringLiteral("2023-11-20")},
                     {QStringLiteral("mcreatedAt"), time(QDateTime(QDate(2023, 11, 20), QTime(11, 0), Qt::UTC))},
                     {QStringLiteral("mupdatedAt"), time(labDay(0, 7 * 60 + 30))},
                     {QStringLiteral("currentMethodId"), m_methodIds.value(0)},
                     {QStringLiteral("isDataUpdated"), 1},
                     {QStringLiteral("isTitrationCycleCompleteNotifOn"), 1},
                     {QStringLiteral("isMaxTitrantVolNotifOn"), 1},
                     {QStringLiteral("isDatalogFullNotifOn"), 1},
                     {QStringLiteral("isMaintainanceDueNotifOn"), 1},
                     {QStringLiteral("isPhCalibrationNotifOn"), 1},
                     {QStringLiteral("isRedoxCalibrationNotifOn"), 0},
                     {QStringLiteral("isIseCalibrationNotifOn"), 1},
                     {QStringLiteral("phCalibrationDue"), 7},
                     {QStringLiteral("redoxCalibrationDue"), 30},
                     {QStringLiteral("iseCalibrationDue"), 7},
                     {QStringLiteral("maintainanceDue"), 365},
                     {QStringLiteral("maintainanceScheduledAt"), time(QDateTime(QDate(2024, 11, 20), QTime(9, 0), Qt::UTC))}}))
            return false;
    }
    return true;
}

// Writes each method's last titration, standardisation and calibration times, or empty text when
// there are none. The calibration is the last one of the method's electrode type in list order,
// whatever its time. A method never titrated or standardised gets an invalid QDateTime from
// value(), so the MKA method's lastStandardization stays empty.
bool Writer::methodTimes()
{
    for (int m = 0; m < methodCount; ++m) {
        const Calibration *calibration = nullptr;
        for (const Calibration &c : m_calibrations) {
            if (c.type == QLatin1String(methods[m].electrodeType))
                calibration = &c;
        }
        const QDateTime titration = m_lastTitration.value(m);
        const QDateTime standardisation = m_lastStandardisation.value(m);
        if (!update(QStringLiteral("methodSetupTable"), m_methodIds.at(m),
                    {{QStringLiteral("lastTitration"), titration.isValid() ? time(titration) : QString()},
                     {QStringLiteral("lastCalibration"), calibration ? time(calibration->end) : QString()},
                     {QStringLiteral("lastStandardization"), standardisation.isValid() ? time(standardisation) : QString()}}))
            return false;
    }
    return true;
}

bool Writer::run()
{
    QSqlDatabase db = m_db.database();
    // All steps run in one transaction. The reports are deleted first because report() only
    // inserts new rows. && stops at the first failing step, and the rollback then undoes every
    // write, the delete included.
    db.transaction();
    QSqlQuery clear(db);
    const bool ok = clear.exec(QStringLiteral("DELETE FROM reportSetupTable")) && methods_() && calibrations()
                    && standardisations() && titrations() && measurements() && settings() && methodTimes();
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace

bool generate(HistoryDatabase &db, QString *error)
{
    // The skeleton is generated first with these counts. The Writer then reads its rows back by id
    // and rewrites them.
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 16;
    contents.mkaLogs = 6;
    contents.standardisationLogs = 8;
    contents.calibrationLogs = 8;
    contents.measurementLogs = 10;
    contents.methods = methodCount;
    contents.cyclesPerLog = 3;
    contents.instrumentName = instrumentName();
    if (!db.generate(contents)) {
        if (error)
            *error = db.lastError();
        return false;
    }
    Writer writer(db);
    // The system info row is added only after run() has committed, so a failure there returns
    // false with the history already written.
    if (!writer.run() || !ReportRecords::addSystemInfo(db, serial(), time(labDay(0, 7 * 60 + 30)))) {
        if (error)
            *error = writer.error().isEmpty() ? db.lastError() : writer.error();
        return false;
    }
    return true;
}

} // namespace SampleLab
