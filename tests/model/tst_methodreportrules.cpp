// The method report's rule chain (groups A to F) driven through the pure builder: settings
// objects made from the records' defaults with a few values changed, fixed context values
// and the row builders' row list. Each group is checked as tables of its cases; whole
// reports of four methods are held against reviewed golden files.
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTranslator>
#include <QtTest>

#include "electrodesetupmodel.h"
#include "methodreportbuilder.h"
#include "methodreportrules.h"
#include "scopeddefaultdatabase.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

namespace {

// Parses the text as one JSON object. A parse error or a non-object document gives an empty
// object, so an override text of "{}" leaves the defaults unchanged in merged().
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A record as the interface stringifies it: one member per property.
QJsonObject recordObject(const QObject &record)
{
    // Starts from the empty object and adds one member per property that is read.
    QJsonObject object;
    const QMetaObject *meta = record.metaObject();
    // Starting at propertyOffset() reads only the properties the record's own class declares, so
    // inherited QObject properties such as objectName never reach the report inputs.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&record);
        // Date-times are stored as ISO strings. Every other value goes through
        // QJsonValue::fromVariant.
        if (value.type() == QVariant::DateTime)
            object.insert(QLatin1String(property.name()), value.toDateTime().toString(Qt::ISODate));
        else
            object.insert(QLatin1String(property.name()), QJsonValue::fromVariant(value));
    }
    return object;
}

// Takes base by value and returns the changed copy, so the stored defaults stay untouched for the
// next case. A "<missing>" string or an undefined value removes the key, and any other value
// replaces or adds it. Example: base {a:1,b:2} with overrides {b:"<missing>",c:3} gives {a:1,c:3}.
// A number override never matches "<missing>", because toString() of a non-string value is empty.
QJsonObject merged(QJsonObject base, const QJsonObject &overrides)
{
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it.value().isUndefined() || it.value().toString() == QLatin1String("<missing>"))
            base.remove(it.key());
        else
            base.insert(it.key(), it.value());
    }
    return base;
}

// Reads the shared row list of the fixtures. If the file can't be opened, or its text isn't a JSON
// object, the result is empty.
QJsonObject fixtureRows()
{
    QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/reportrows/method-report-rows.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The written rows of one report: row number -> (heading, value).
using Written = QMap<int, QPair<QString, QString>>;

} // namespace

// Qt Test fixture. initTestCase runs before all slots and cleanupTestCase after them. Each X_data
// slot fills the table that slot X then runs once per row.
class tst_MethodReportRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void electrodeRows_data();
    void electrodeRows();
    void standardisationRows_data();
    void standardisationRows();
    void titerRatio_data();
    void titerRatio();
    void calibrationValues_data();
    void calibrationValues();
    void amountsAndNames_data();
    void amountsAndNames();
    void blankAndReagentRows_data();
    void blankAndReagentRows();
    void endPointsAndSampleRows_data();
    void endPointsAndSampleRows();
    void processControlSettings_data();
    void processControlSettings();
    void mkaRows_data();
    void mkaRows();
    void goldenReports_data();
    void goldenReports();

private:
    // Compares the row of the current data row with what it expects.
    void checkRow();
    // The report of settings made from the defaults with the overrides (JSON texts; a member
    // "<missing>" removes the key).
    Written report(const QString &electrode, const QString &titrant, const QString &titration,
                   const MethodReportContext &context = MethodReportContext(), const QJsonObject &rows = QJsonObject(),
                   const QString &custom = QString()) const;
    // A context in which only the found titrant concentration is set. Every other member keeps its
    // default.
    static MethodReportContext standardised(double actual);

    // Created in initTestCase before the setup models are constructed, and released in
    // cleanupTestCase after the last test.
    std::unique_ptr<ScopedDefaultDatabase> m_db;
    // The default-constructed electrode record as JSON. Every case's electrode overrides are
    // merged onto it.
    QJsonObject m_electrode;
    // Default titrant record, the base for titrant overrides and for the numeric-member check in
    // standardisationRows.
    QJsonObject m_titrant;
    // Default titration record, the base for titration overrides.
    QJsonObject m_titration;
    // Header object given to parse as the custom text. Its unit members supply the units in
    // expected values such as "0.500 mmol" and "50.000 mL".
    QJsonObject m_custom;
};

// Runs once before any test slot.
void tst_MethodReportRules::initTestCase()
{
    // The database is made first, so it already exists when the three models below are
    // constructed.
    m_db = std::make_unique<ScopedDefaultDatabase>();
    ElectrodeSetupModel electrode;
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    // Snapshots of the defaults are taken once here. Each case then changes only the members it
    // names.
    m_electrode = recordObject(electrode);
    m_titrant = recordObject(titrant);
    m_titration = recordObject(titration);
    // The header object of the row builders for such a method.
    m_custom = json(R"({"currentDateText":"6/1/2024","currentTimeText":"9:30:15 AM","methodName":"Acid Test",
        "mupdatedAt":"3/5/2024","mcreatedAtText":"3/1/2024","mcreatedAtTimeText":"8:00:00 AM",
        "endPointValues_unit":"pH","sampleAmountValue_unit":"mL","maxTotalTitrantVolume_unit":"mL",
        "preDoseTitrantVolume_unit":"mL","reagentVolume_unit":"mL","totalSolutionVolume_unit":"mL",
        "preStirDuration_unit":"seconds","reagentAmount_unit":"mmol","blankValue_unit":"mmol",
        "reagentConcentration_unit":"M","reagentMolecularWeight_unit":"g/mol","sampleMolecularWeight_unit":"g/mol",
        "reagentPurity_unit":"%","reagentWeight_unit":"grams","sampleDensity_unit":"g/cm^3",
        "blankRequiredValue":"0.500"})");
}

// Runs once after all test slots.
void tst_MethodReportRules::cleanupTestCase()
{
    // Releases the scoped database once no further report is built.
    m_db.reset();
}

// Used by every row table through the "actual" column. An actual of 0 stands for no found
// concentration in the titer-ratio and actual-concentration cases.
MethodReportContext tst_MethodReportRules::standardised(double actual)
{
    MethodReportContext context;
    context.titrantActualConc = actual;
    return context;
}

// Builds a whole report and returns only the rows the builder keeps. Rows missing from the map are
// the ones the table calls "<skipped>".
Written tst_MethodReportRules::report(const QString &electrode, const QString &titrant, const QString &titration,
                                      const MethodReportContext &context, const QJsonObject &rows,
                                      const QString &custom) const
{
    // Filled first by parse from the six JSON texts, then partly overwritten below.
    MethodReportInputs inputs;
    // Serialises an object compactly, in the text form parse takes.
    auto text = [](const QJsonObject &object) {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    };
    // The fourth text is always an empty object here. An empty rows argument selects the fixture
    // row list, so a caller can't pass a truly empty row list.
    MethodReportBuilder::parse(inputs, text(merged(m_electrode, json(electrode))), text(merged(m_titrant, json(titrant))),
                               text(merged(m_titration, json(titration))), QStringLiteral("{}"),
                               text(merged(m_custom, json(custom))), text(rows.isEmpty() ? fixtureRows() : rows));
    // These assignments come after parse, so the context and the fixed header values below are
    // what the builder sees, whatever parse filled in.
    inputs.context = context;
    inputs.methodName = QStringLiteral("Acid Test");
    inputs.mUpdatedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    inputs.methodexportedDate = QDateTime(QDate(2024, 6, 1), QTime(9, 30, 15));
    inputs.titratorName = QStringLiteral("Lab K450");
    // Default-constructed, unlike the builders made from an explicit rule list in
    // standardisationRows.
    const MethodReportBuilder builder;
    Written written;
    // Visits row numbers 1 to 103. Each row is read fresh from the parsed rows, and buildRow may
    // rewrite its heading and value before it is stored. A false return leaves the row out of the
    // map.
    for (int n = 1; n <= 103; ++n) {
        MethodReportRow row = MethodReportBuilder::readRow(inputs.rows, n);
        if (builder.buildRow(row, inputs))
            written.insert(n, {row.heading, row.value});
    }
    return written;
}

namespace {

// Sentinel compared in place of a value when a row isn't in the written map.
const QString skipped = QStringLiteral("<skipped>");

// The shared columns of the row tables: the settings changed from the defaults, the actual
// titrant concentration found, the row number and what the row writes.
void rowColumns()
{
    // Column order must match the order addRow streams its values in. Each value's type must match
    // its column exactly: double for actual and int for row.
    QTest::addColumn<QString>("electrode");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<QString>("titration");
    QTest::addColumn<double>("actual");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
}

void addRow(const QString &name, const QString &electrode, const QString &titrant, const QString &titration,
            double actual, int row, const QString &expected)
{
    // The first argument is the case name Qt Test prints. The rest follow the column order set by
    // rowColumns.
    QTest::newRow(qPrintable(name)) << electrode << titrant << titration << actual << row << expected;
}

// Builds the electrode override. type("<missing>") yields {"electrodeType":"<missing>"}, which
// merged() turns into a removed key.
QString type(const char *electrodeType)
{
    return QStringLiteral(R"({"electrodeType":"%1"})").arg(QLatin1String(electrodeType));
}

} // namespace

// Rows 11 to 19 and 44 are checked for each electrode type. A row that is kept only needs to be
// present, except row 44, whose value is compared.
void tst_MethodReportRules::electrodeRows_data()
{
    rowColumns();
    // A1 and B6 to B11 by electrode type: "Calibrate Log #" 15 to "Offset Value" 19, "Resolution"
    // 11, "Buffer Group" 12, "ISE Type" 13, "Measure Units" 14, "Titrant MW" 44.
    struct Line
    {
        const char *type;
        QList<int> kept;
    };
    // "PH" is expected to keep the same rows as a missing type, not those of "pH", so the type
    // match is case-sensitive.
    const QList<Line> matrix = {
        {"pH", {11, 12, 15, 16, 17, 18, 19}},
        {"Redox", {}},
        {"ISE-Titration", {13}},
        {"ISE-MKA", {13, 44}},
        {"PH", {11, 12, 13, 44}},
        {"<missing>", {11, 12, 13, 44}},
    };
    for (const Line &line : matrix) {
        for (int row : {11, 12, 13, 14, 15, 16, 17, 18, 19, 44}) {
            // Example: "ISE-MKA", row 44 is kept, so its expected value becomes "58.44 g/mol" from
            // titrantMolecularWeight 58.44. "Redox", row 44 expects "<skipped>".
            QString expected = line.kept.contains(row) ? QStringLiteral("<written>") : skipped;
            if (row == 44 && line.kept.contains(row))
                expected = QStringLiteral("58.44 g/mol");
            // Every case sets the titrant molecular weight and the unit "mg/L", so row 44 depends
            // only on the electrode type.
            addRow(QStringLiteral("%1, row %2").arg(line.type).arg(row), type(line.type),
                   R"({"titrantMolecularWeight":58.44,"titrantConcentration":"mg/L"})", "{}", 0, row, expected);
        }
    }
    // With the unit "M", row 44 is dropped even for ISE-MKA.
    addRow("Titrant MW, unit M", type("ISE-MKA"), R"({"titrantConcentration":"M"})", "{}", 0, 44, skipped);
    // Lowercase "mg/l" doesn't count as "mg/L".
    addRow("Titrant MW, unit mg/l", type("ISE-MKA"), R"({"titrantConcentration":"mg/l"})", "{}", 0, 44, skipped);
    // With the unit removed, the row is dropped too.
    addRow("Titrant MW, no unit", type("ISE-MKA"), R"({"titrantConcentration":"<missing>"})", "{}", 0, 44, skipped);
}

// Shared body of the row tests. It reads the columns of the current data row, so only slots whose
// _data used rowColumns may call it. "<written>" checks only that the row is present. Any other
// expected text is compared with the row's value, or with "<skipped>" when the row is absent.
void tst_MethodReportRules::checkRow()
{
    QFETCH(QString, electrode);
    QFETCH(QString, titrant);
    QFETCH(QString, titration);
    QFETCH(double, actual);
    QFETCH(int, row);
    QFETCH(QString, expected);
    // The actual column becomes the context's found titrant concentration.
    const Written written = report(electrode, titrant, titration, standardised(actual));
    if (expected == QLatin1String("<written>"))
        QVERIFY(written.contains(row));
    else
        QCOMPARE(written.contains(row) ? written.value(row).second : skipped, expected);
}

// After the common check, row 13 is rebuilt with a "Sig. Digits" row in place of "ISE Type". It
// must be kept in exactly the same cases.
void tst_MethodReportRules::electrodeRows()
{
    checkRow();
    QFETCH(QString, electrode);
    QFETCH(QString, titrant);
    QFETCH(QString, titration);
    QFETCH(double, actual);
    QFETCH(int, row);
    // The report from checkRow is local to that helper, so it is built again here for the
    // comparison.
    const Written written = report(electrode, titrant, titration, standardised(actual));
    // "Sig. Digits" goes where "ISE Type" goes.
    if (row == 13) {
        // A non-empty rows object replaces the fixture, so this report holds only row 13.
        QJsonObject rows;
        rows.insert(QStringLiteral("13"), json(R"({"heading":"Sig. Digits","label":"Sig. Digits","index":1,"value":"x"})"));
        QCOMPARE(report(electrode, titrant, titration, standardised(actual), rows).contains(13),
                 written.contains(13));
    }
}

// Checks group A by itself on the standardisation and manual-entry rows, with no other rule group
// involved.
void tst_MethodReportRules::standardisationRows_data()
{
    QTest::addColumn<QString>("electrode");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<QList<int>>("kept"); // rows group A keeps of the checked ones
    // The nineteen standardisation rows, then "Titrant In Date" 30, "Titrant In Time" 31,
    // "Titrant Conc." 29, "Titrant Input M" 22; row 85 "Titrate Max Vol" is not one of them.
    const QList<int> standardisation = {24, 26, 27, 28, 32, 33, 34, 35, 36, 37, 38, 39, 40, 43, 45, 46, 47, 55, 56};
    // Row 22 appears in both lists, so for pH it is kept in every mode.
    const QList<int> manual = {22, 29, 30, 31};
    // Only the exact text "Standardization" counts as standardised. Lowercase, "Manual Entry" and
    // a removed mode all expect the manual rows.
    for (const char *mode : {"Standardization", "Manual Entry", "standardization", "<missing>"}) {
        const QString titrant = QStringLiteral(R"({"concInputMode":"%1"})").arg(QLatin1String(mode));
        const bool standardised = QLatin1String(mode) == QLatin1String("Standardization");
        QTest::newRow(qPrintable(QStringLiteral("pH, %1").arg(mode)))
            << type("pH") << titrant << (standardised ? standardisation + QList<int>{22, 85} : manual + QList<int>{85});
        // ISE-MKA expects rows 29, 30, 31 and 85 whatever the input mode.
        QTest::newRow(qPrintable(QStringLiteral("ISE-MKA, %1").arg(mode)))
            << type("ISE-MKA") << titrant << QList<int>{29, 30, 31, 85};
    }
}

// Compares a builder with no rules against a builder with only group A on the same inputs. The
// baseline must keep every checked row, so any row that disappears was dropped by group A.
void tst_MethodReportRules::standardisationRows()
{
    QFETCH(QString, electrode);
    QFETCH(QString, titrant);
    QFETCH(QList<int>, kept);
    // Every titrant number set, so that the value step keeps every row.
    QJsonObject numbers;
    // Rows are taken from the fixture and passed to parse unchanged.
    const QJsonObject rows = fixtureRows();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const QJsonObject row = it.value().toObject();
        // A fixture row with index 2 whose value names a numeric member of the default titrant
        // gets that member set to 1.5.
        if (row.value("index").toInt() == 2 && m_titrant.value(row.value("value").toString()).isDouble())
            numbers.insert(row.value("value").toString(), 1.5);
    }
    // Numbers first, then the case's titrant override, so the mode in the table row wins over
    // anything set to 1.5.
    const QJsonObject overrides = merged(numbers, json(titrant));
    MethodReportInputs inputs;
    auto text = [](const QJsonObject &object) {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    };
    // Titration and header texts are the unchanged defaults, and the fourth text is empty.
    MethodReportBuilder::parse(inputs, text(merged(m_electrode, json(electrode))), text(merged(m_titrant, overrides)),
                               text(m_titration), "{}", text(m_custom), text(rows));
    // An empty rule list gives the baseline used to prove each row can be kept at all.
    const MethodReportBuilder baseline{QList<MethodReportRule>()};
    const MethodReportBuilder groupA{MethodReportRules::groupA()};
    // Each row is read twice, because buildRow may change the row it is given. Example: pH,
    // "Manual Entry", row 24: the baseline keeps it and group A must drop it, since 24 is only in
    // the standardisation list.
    for (int n : {22, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 43, 45, 46, 47, 55, 56, 85}) {
        MethodReportRow before = MethodReportBuilder::readRow(inputs.rows, n);
        QVERIFY2(baseline.buildRow(before, inputs), qPrintable(QString::number(n)));
        MethodReportRow row = MethodReportBuilder::readRow(inputs.rows, n);
        QVERIFY2(groupA.buildRow(row, inputs) == kept.contains(n), qPrintable(QStringLiteral("row %1").arg(n)));
    }
}

// Row 28, the titer ratio, is found from the actual concentration over the nominal one after both
// are brought to one unit.
void tst_MethodReportRules::titerRatio_data()
{
    rowColumns();
    const QString pH = type("pH");
    // Builds a standardised titrant with result unit, nominal concentration and unit, and stored
    // ratio, which defaults to 1.0.
    auto titrant = [](const char *result, double nominal, const char *unit, double stored = 1.0) {
        return QStringLiteral(R"({"concInputMode":"Standardization","resultUnits":"%1","nominalConc":%2,)"
                              R"("nominalConc_Unit":"%3","titerRatio":%4})")
            .arg(QLatin1String(result))
            .arg(nominal)
            .arg(QLatin1String(unit))
            .arg(stored);
    };
    // 0.1023 M over 0.1 M gives 1.023.
    addRow("M over M", pH, titrant("M", 0.1, "M"), "{}", 0.1023, 28, "1.023");
    // 100 mM is 0.1 M, and 0.0985 / 0.1 gives 0.985.
    addRow("M over mM", pH, titrant("M", 100, "mM"), "{}", 0.0985, 28, "0.9850");
    // 98.5 mM is 0.0985 M against a nominal 0.1 M.
    addRow("mM over M", pH, titrant("mM", 0.1, "M"), "{}", 98.5, 28, "0.9850");
    addRow("mM over mM", pH, titrant("mM", 100, "mM"), "{}", 98.5, 28, "0.9850");
    // A found 0.1 in N is taken as 0.1 mM, which is 0.0001 M, and over 0.1 M gives 0.001.
    addRow("N counts as millimolar", pH, titrant("N", 0.1, "M"), "{}", 0.1, 28, "0.00100");
    // The row is dropped when the found concentration, the stored ratio or the nominal is zero.
    addRow("no result found", pH, titrant("M", 0.1, "M"), "{}", 0.0, 28, skipped);
    addRow("stored ratio 0", pH, titrant("M", 0.1, "M", 0.0), "{}", 0.1023, 28, skipped);
    addRow("nominal 0, not a finite ratio", pH, titrant("M", 0.0, "M"), "{}", 0.1023, 28, skipped);
    addRow("nominal 0, nothing found", pH, titrant("M", 0.0, "M"), "{}", 0.0, 28, skipped);
}

// Uses the row 28 cases from titerRatio_data.
void tst_MethodReportRules::titerRatio()
{
    checkRow();
}

// Rows 15 to 19 take the calibration id, log date, log time, slope and offset from the context.
void tst_MethodReportRules::calibrationValues_data()
{
    QTest::addColumn<int>("calId");
    QTest::addColumn<double>("slope");
    QTest::addColumn<float>("offset");
    QTest::addColumn<QStringList>("expected"); // rows 15 to 19
    // Slope and offset are written to one decimal: 98.26 gives "98.3%" and 12.34 gives "12.3 mV".
    // The date of 2 March 2024 appears as month/day/year.
    QTest::newRow("found") << 12 << 98.26 << 12.34f
                           << QStringList{"12", "03/02/2024", "10:00:00 AM", "98.3%", "12.3 mV"};
    QTest::newRow("negative slope") << 3 << -57.94 << -1.26f
                                    << QStringList{"3", "03/02/2024", "10:00:00 AM", "-57.9%", "-1.3 mV"};
    // With no calibration the five rows are still written, but empty. "" differs from the
    // "<skipped>" sentinel.
    QTest::newRow("nothing found") << 0 << 0.0 << 0.0f << QStringList{"", "", "", "", ""};
}

namespace {
// Global because qInstallMessageHandler takes a plain function pointer. It is cleared before each
// report.
QStringList debugLines;
// Records messages of every type, not only debug messages.
void recordDebug(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debugLines << message;
}
} // namespace

// Builds a pH report with only the calibration members set, and checks rows 15 to 19 and the
// message stream.
void tst_MethodReportRules::calibrationValues()
{
    QFETCH(int, calId);
    QFETCH(double, slope);
    QFETCH(float, offset);
    QFETCH(QStringList, expected);
    MethodReportContext context;
    context.calId = calId;
    context.calSlope = slope;
    context.calOffset = offset;
    // A log time is given only when a calibration id is set, so the "nothing found" case has
    // neither.
    if (calId != 0)
        context.calLogCreatedAt = QDateTime(QDate(2024, 3, 2), QTime(10, 0));
    debugLines.clear();
    // The handler is installed only around building the report, and the previous one is restored
    // before any QCOMPARE, so the test's own output isn't captured.
    const QtMessageHandler previous = qInstallMessageHandler(recordDebug);
    const Written written = report(type("pH"), "{}", "{}", context);
    qInstallMessageHandler(previous);
    QStringList values;
    for (int n = 15; n <= 19; ++n)
        values << (written.contains(n) ? written.value(n).second : skipped);
    QCOMPARE(values, expected);
    // A report in normal use writes nothing to the debug stream.
    QCOMPARE(debugLines, QStringList());
}

// Cases for rows whose presence or text depends on amount modes, names, units and header values.
void tst_MethodReportRules::amountsAndNames_data()
{
    rowColumns();
    // %1 takes the standard amount mode. The template holds no other % sign, so arg() fills only
    // that place.
    const QString stand = QStringLiteral(R"({"concInputMode":"Standardization","standAmount_Value":0.2,)"
                                         R"("standMolecularWeight":204.22,"standardPurity":99.9,"standConcentration":0.1,)"
                                         R"("standAmount":"%1"})");
    // Standard rows: "Standard Amount Value" 40, "Standard MW" 41, "Standard Purity" 42,
    // "Standard Conc." 43.
    const QList<QPair<const char *, QList<int>>> standard = {
        {"Fixed Volume", {40, 43}},
        {"Variable Volume", {43}},
        {"Fixed Weight", {40, 41, 42}},
        {"Variable Weight", {41, 42}},
        {"<missing>", {40, 41, 42}},
    };
    // Each mode gets rows 40 to 43. Fixed or variable volume keeps "Standard Conc." 43, and weight
    // modes keep MW 41 and purity 42.
    for (const auto &mode : standard) {
        for (int row : {40, 41, 42, 43})
            addRow(QStringLiteral("standAmount %1, row %2").arg(mode.first).arg(row), type("pH"),
                   stand.arg(QLatin1String(mode.first)), "{}", 0.1, row,
                   mode.second.contains(row) ? QStringLiteral("<written>") : skipped);
    }
    // By weight without standardisation, the MW row still keeps its value. The trailing space in
    // the expected text is where no unit follows the value.
    addRow("not standardised, by weight: MW kept", type("pH"),
           R"({"concInputMode":"Manual Entry","standAmount":"Fixed Weight","standMolecularWeight":204.22})", "{}", 0,
           41, "204.220 ");
    // Sample amount fixed, or removed, keeps row 80. Both variable modes drop it.
    for (const char *mode : {"Fixed Volume", "Fixed Weight", "<missing>"})
        addRow(QStringLiteral("sampleAmount %1").arg(mode), type("pH"), "{}",
               QStringLiteral(R"({"sampleAmount":"%1","sampleAmountValue":25})").arg(QLatin1String(mode)), 0, 80,
               "<written>");
    for (const char *mode : {"Variable Volume", "Variable Weight"})
        addRow(QStringLiteral("sampleAmount %1").arg(mode), type("pH"), "{}",
               QStringLiteral(R"({"sampleAmount":"%1","sampleAmountValue":25})").arg(QLatin1String(mode)), 0, 80,
               skipped);
    // The "j" delimiter on these raw strings is needed because "(BF4-)" followed by a quote would
    // otherwise end an R"( )" literal.
    addRow("ISE short form", R"j({"electrodeType":"ISE-Titration","iseType":"Fluoroborate (BF4-)"})j", "{}", "{}", 0,
           13, "TFB BF4-");
    addRow("ISE divalent cation", R"j({"electrodeType":"ISE-Titration","iseType":"Divalent Cation (X2+)"})j", "{}", "{}",
           0, 13, "Dication X2+");
    // An ISE-Titration electrode without iseType still writes row 13, empty.
    addRow("ISE without iseType", R"({"electrodeType":"ISE-Titration","iseType":"<missing>"})", "{}", "{}", 0, 13, "");
    // Row 29 for MKA shows the titrant concentration value with the unit. Compare the next case,
    // where a removed unit leaves "2.500 " with a trailing space.
    addRow("MKA titrant concentration", type("ISE-MKA"),
           R"({"concInputMode_manualEntry":0.1,"titrantConcentrationValue":2.5,"titrantConcentration":"mg/L"})", "{}",
           0, 29, "2.500 mg/L");
    addRow("MKA titrant concentration without unit", type("ISE-MKA"),
           R"({"concInputMode_manualEntry":0.1,"titrantConcentrationValue":2.5,"titrantConcentration":"<missing>"})",
           "{}", 0, 29, "2.500 ");
    // A user-defined name is written as given, comma included, with no trailing space. The listed
    // name "NaOH" below gets one.
    addRow("user-defined titrant name", type("pH"),
           R"({"titrantName":"User Defined","titrantName_userDefined":"My, acid"})", "{}", 0, 20, "My, acid");
    addRow("user-defined titrant name missing", type("pH"),
           R"({"titrantName":"User Defined","titrantName_userDefined":"<missing>"})", "{}", 0, 20, "");
    addRow("listed titrant name", type("pH"), R"({"titrantName":"NaOH"})", "{}", 0, 20, "NaOH ");
    addRow("user-defined standard name", type("pH"),
           R"({"concInputMode":"Standardization","standardName":"User Defined","standardName_userDefined":"KHP lot 4"})",
           "{}", 0.1, 38, "KHP lot 4");
    // Row 68 shows the factor 2 as "2.000" followed by the result unit without its leading "F".
    // Any other unit writes only the unit text and a trailing space.
    addRow("F*Consumption factor", type("pH"), "{}",
           R"({"resultUnits":"F*Consumption mmol","resultUnitsValue":2})", 0, 68, "2.000 *Consumption mmol");
    addRow("other result unit", type("pH"), "{}", R"({"resultUnits":"mM","resultUnitsValue":2})", 0, 68, "mM ");
    addRow("method name", type("pH"), "{}", "{}", 0, 7, "Acid Test");
    // The edit time 14:07 on 5 March appears in a 12-hour format as "03/05/2024 02:07:00 PM".
    addRow("method edited", type("pH"), "{}", "{}", 0, 8, "03/05/2024 02:07:00 PM");
    // Row 23 is expected to be dropped even when a manual concentration is given.
    addRow("Conc. Value never", type("pH"), R"({"concInputMode_manualEntry":0.1})", "{}", 0, 23, skipped);
}

void tst_MethodReportRules::amountsAndNames()
{
    checkRow();
}

// Crosses titration type and blank mode with each reagent amount mode over rows 64 to 78.
void tst_MethodReportRules::blankAndReagentRows_data()
{
    rowColumns();
    // Rows: "Blank Required" 64, "Blank Value" 65, "Blank In Date" 66, "Blank In Time" 67,
    // "Reaction Ratio" 69, "Rgnt Rxn Ratio" 70, "Ttrnt Rxn Ratio" 71, "Reagent Amount" 72,
    // "Reagent Amount Value" 73, "Reagent MW" 74, "Reagent Purity" 75, "Reagent Weight" 76,
    // "Reagent Volume" 77, "Reagent Conc." 78.
    const QList<int> allRows = {64, 65, 66, 67, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
    // The reagent rows a titration that is not direct keeps, by reagent amount mode.
    const QList<QPair<const char *, QList<int>>> reagentModes = {
        {"Manual Calc.", {70, 71, 72, 73}},
        {"Manual Weight", {70, 71, 72, 74, 75, 76}},
        {"Manual Volume", {70, 71, 72, 77, 78}},
        {"Back Blank Titration", {70, 71, 72}},
        {"<missing>", {70, 71, 72, 73, 74, 75, 76, 77, 78}},
    };
    // blankRows lists the blank rows kept, reactionRatio whether row 69 is kept, and reagents
    // whether the mode's reagent rows are added.
    struct Titration
    {
        const char *type;
        const char *blank;
        QList<int> blankRows;
        bool reactionRatio;
        bool reagents;
    };
    // "back titration" in lowercase keeps the blank-required row 64 that "Back Titration" drops,
    // yet still expects the reagent rows, like any type other than "Direct Titration".
    const QList<Titration> titrations = {
        {"Direct Titration", "No", {64}, true, false},
        {"Direct Titration", "Fixed", {64, 65, 66, 67}, true, false},
        {"Direct Titration", "<missing>", {64, 65, 66, 67}, true, false},
        {"Back Titration", "Fixed", {}, false, true},
        {"Back Titration", "No", {}, false, true},
        {"back titration", "No", {64}, false, true},
        {"<missing>", "Variable", {64, 65, 66, 67}, false, true},
    };
    // Example: "Back Titration", blank "No", "Manual Weight" keeps rows 70, 71, 72, 74, 75 and 76,
    // and every other row in allRows expects "<skipped>".
    for (const Titration &t : titrations) {
        for (const auto &mode : reagentModes) {
            QList<int> kept = t.blankRows;
            if (t.reactionRatio)
                kept << 69;
            if (t.reagents)
                kept += mode.second;
            const QString titration = QStringLiteral(R"({"titrationType":"%1","blankRequired":"%2","reagentAmount":"%3"})")
                                          .arg(QLatin1String(t.type), QLatin1String(t.blank), QLatin1String(mode.first));
            for (int row : allRows) {
                QString expected = kept.contains(row) ? QStringLiteral("<written>") : skipped;
                // When kept, row 65's value must equal blankRequiredValue "0.500" with
                // blankValue_unit "mmol" from the header object.
                if (row == 65 && kept.contains(row))
                    expected = QStringLiteral("0.500 mmol");
                addRow(QStringLiteral("%1, blank %2, %3, row %4").arg(t.type, t.blank, mode.first).arg(row),
                       type("pH"), "{}", titration, 0, row, expected);
            }
        }
    }
    // An ISE-MKA direct titration drops the reaction ratio row that pH keeps.
    addRow("MKA has no reaction ratio", type("ISE-MKA"), "{}", R"({"titrationType":"Direct Titration"})", 0, 69,
           skipped);
}

void tst_MethodReportRules::blankAndReagentRows()
{
    checkRow();
}

// Cases for end points, standardisation end points, the actual concentration, sample MW, density
// and total volume.
void tst_MethodReportRules::endPointsAndSampleRows_data()
{
    rowColumns();
    // Titration end points 59 to 61 by technique and number of end points.
    const QList<QPair<QString, QList<int>>> counts = {
        {"1", {59}}, {"2", {59, 60}}, {"3", {59, 60, 61}}, {"0", {59, 60, 61}},
        {"2.5", {59, 60, 61}}, {"\"2\"", {59, 60, 61}}, {"\"<missing>\"", {59, 60, 61}},
    };
    const QStringList endPointValues = {"7.000 pH", "8.000 pH", "9.000 pH"};
    for (const auto &count : counts) {
        for (int row : {59, 60, 61}) {
            // Example: count 2, row 61 expects "<skipped>". Rows 59 and 60 expect "7.000 pH" and
            // "8.000 pH" from the three values 7, 8 and 9.
            addRow(QStringLiteral("preset, %1 end points, row %2").arg(count.first).arg(row), type("pH"), "{}",
                   QStringLiteral(R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":%1,"endPointValues":7,)"
                                  R"("endPointValues_Second":8,"endPointValues_Third":9})")
                       .arg(count.first),
                   0, row, count.second.contains(row) ? endPointValues.at(row - 59) : skipped);
        }
    }
    // Only the exact technique "Preset End Pt." writes end points. Lowercase or removed technique
    // drops row 59.
    for (const char *technique : {"Equivalence Pt.", "preset end pt.", "<missing>"})
        addRow(QStringLiteral("technique %1").arg(technique), type("pH"), "{}",
               QStringLiteral(R"({"titrationTechnique":"%1","noOfEndPoints":3})").arg(QLatin1String(technique)), 0,
               59, skipped);
    // With this resolution the end point gets two decimals, and the unit comes from displayUnits.
    addRow("end point, resolution 0.01", R"({"electrodeType":"pH","resolution":0.009999999776482582})", "{}",
           R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":1,"endPointValues":7,"displayUnits":"pH"})", 0,
           59, "7.00 pH");
    addRow("end point in mV", R"({"electrodeType":"Redox","resolution":0.01})", "{}",
           R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":2,"endPointValues_Second":250,"displayUnits":"mV"})",
           0, 60, "250.0 mV");
    // Without displayUnits the value has one decimal and a trailing space.
    addRow("end point without display units", type("pH"), "{}",
           R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":1,"endPointValues":7,"displayUnits":"<missing>"})",
           0, 59, "7.0 ");

    // Standardisation end points 34 and 35.
    const QString stand = QStringLiteral(
        R"({"concInputMode":"Standardization","standTechnique":"%1","endPointsValues":7,"endPointsValueSecond":8})");
    // Standardisation preset writes the first end point without a unit. The second is dropped, and
    // Equivalence Pt. drops the first.
    addRow("standardisation preset, EP 1", type("pH"), stand.arg("Preset End Pt."), "{}", 0.1, 34, "7.000 ");
    addRow("standardisation preset, EP 2", type("pH"), stand.arg("Preset End Pt."), "{}", 0.1, 35, skipped);
    addRow("standardisation equivalence, EP 1", type("pH"), stand.arg("Equivalence Pt."), "{}", 0.1, 34, skipped);

    // "Titrant A Conc." 25.
    addRow("actual concentration", type("pH"), R"({"concInputMode":"Standardization","resultUnits":"N"})", "{}",
           0.1023, 25, "0.1023 N");
    addRow("actual concentration, MKA", type("ISE-MKA"), R"({"concInputMode":"Standardization","resultUnits":"M"})",
           "{}", 0.1023, 25, "0.1023 M");
    addRow("actual concentration without unit", type("pH"),
           R"({"concInputMode":"Standardization","resultUnits":"<missing>"})", "{}", 0.1023, 25, "0.1023 ");
    // Manual entry or a lowercase mode drops row 25 whatever the found value.
    addRow("actual concentration, manual", type("pH"), R"({"concInputMode":"Manual Entry"})", "{}", 0.1023, 25, skipped);
    addRow("actual concentration, small initial", type("pH"), R"({"concInputMode":"standardization"})", "{}", 0.1023,
           25, skipped);
    // A found value of 0 drops the row, and so does -0.0, which compares equal to zero.
    addRow("actual concentration, none found", type("pH"), R"({"concInputMode":"Standardization"})", "{}", 0.0, 25,
           skipped);
    addRow("actual concentration, minus zero", type("pH"), R"({"concInputMode":"Standardization"})", "{}", -0.0, 25,
           skipped);

    // "Sample MW" 81.
    for (const char *units : {"M", "mM", "N", "mol/kg", "mmol/kg", "mmol/g", "TAN", "TBN", "Consumption mmol",
                              "F*Consumption mmol"})
        addRow(QStringLiteral("Sample MW, %1").arg(units), type("pH"), "{}",
               QStringLiteral(R"({"resultUnits":"%1"})").arg(QLatin1String(units)), 0, 81, skipped);
    // Differently cased units such as "MM" and "m", and a removed unit, keep row 81 like the
    // listed mass units. The match is exact.
    for (const char *units : {"mg/L", "ppm by weight", "% w/v", "oz/gal", "MM", "m", "<missing>"})
        addRow(QStringLiteral("Sample MW, %1").arg(units), type("pH"), "{}",
               QStringLiteral(R"({"resultUnits":"%1"})").arg(QLatin1String(units)), 0, 81, "<written>");

    // "Sample Density" 82: result unit kind by sample amount kind.
    struct Density
    {
        const char *units;
        const char *amount;
        bool written;
    };
    const QList<Density> density = {
        {"Consumption mmol", "Fixed Volume", false}, {"F*Consumption mmol", "<missing>", false},
        {"mg/kg", "Fixed Weight", false},            {"TAN", "Fixed Volume", true},
        {"mg/kg", "Other", true},                    {"% w/v", "Variable Weight", true},
        {"M", "Variable Volume", false},             {"mg/L", "<missing>", true},
        {"<missing>", "Fixed Volume", true},
    };
    // Example: "TAN" by "Fixed Volume" keeps the density row, while "M" by "Variable Volume" drops
    // it.
    for (const Density &d : density)
        addRow(QStringLiteral("Sample Density, %1 by %2").arg(d.units, d.amount), type("pH"), "{}",
               QStringLiteral(R"({"resultUnits":"%1","sampleAmount":"%2"})").arg(QLatin1String(d.units), QLatin1String(d.amount)),
               0, 82, d.written ? QStringLiteral("<written>") : skipped);

    // "Total Sol. Vol." 83.
    for (const char *electrode : {"pH", "Redox", "ISE-Titration"})
        addRow(QStringLiteral("Total Sol. Vol., %1").arg(electrode), type(electrode), "{}", "{}", 0, 83, skipped);
    // ISE-MKA and a removed electrode type write row 83 as "50.000 mL", with the unit from the
    // header's totalSolutionVolume_unit.
    for (const char *electrode : {"ISE-MKA", "<missing>"})
        addRow(QStringLiteral("Total Sol. Vol., %1").arg(electrode), type(electrode), "{}", R"({"totalSolutionVolume":50})",
               0, 83, "50.000 mL");
}

void tst_MethodReportRules::endPointsAndSampleRows()
{
    checkRow();
}

// Process control rows: 48 to 54 for standardisation, 87 to 93 for titration, each filled from the
// same seven settings.
void tst_MethodReportRules::processControlSettings_data()
{
    rowColumns();
    // A member list without braces, shared by the standardisation and titration templates below.
    const QString settings = QStringLiteral(R"("deltaE":15,"deltaVmin":0.02,"deltaVmax":0.5,"stablityCriteria":10,)"
                                            R"("tMin":2,"tMax":10,"threshold":50)");
    const QString stand = QStringLiteral(R"({"standProcessControl":"%1",)") + settings + QLatin1Char('}');
    const QString titration = QStringLiteral(R"({"titrationProcessControl":"%1",)") + settings + QLatin1Char('}');
    // Written values in row order: delta E, DVmin, DVmax, stability, tMin, tMax and threshold.
    const QStringList userDefinedValues = {"15.000 mV", "0.020 mL", "0.500 mL", "10.0 mV/min", "2 seconds",
                                           "10 seconds", "50 "};
    // For pH and Redox, "User Defined" writes the values, while "Routine" and "Quick" drop every
    // one of these rows.
    for (const char *electrode : {"pH", "Redox"}) {
        for (int i = 0; i < 7; ++i) {
            // A titrant number that comes out as 0 without decimals (DVmin 0.02) is left out
            // before the rules run.
            addRow(QStringLiteral("%1, standardisation user defined, row %2").arg(electrode).arg(48 + i), type(electrode),
                   stand.arg("User Defined"), "{}", 0, 48 + i, i == 1 ? skipped : userDefinedValues.at(i));
            // The titration block writes DVmin as "0.020 mL", unlike the standardisation block,
            // where the same value is dropped.
            addRow(QStringLiteral("%1, titration user defined, row %2").arg(electrode).arg(87 + i), type(electrode), "{}",
                   titration.arg("User Defined"), 0, 87 + i, userDefinedValues.at(i));
            addRow(QStringLiteral("%1, standardisation routine, row %2").arg(electrode).arg(48 + i), type(electrode),
                   stand.arg("Routine"), "{}", 0, 48 + i, skipped);
            addRow(QStringLiteral("%1, titration quick, row %2").arg(electrode).arg(87 + i), type(electrode), "{}",
                   titration.arg("Quick"), 0, 87 + i, skipped);
        }
    }
    // MKA keeps the value step's values (a titrant number that rounds to 0 is left out there).
    const QStringList mkaTitrant = {"15 ", skipped, "1 ", "10 ", "2 ", "10 ", "50 "};
    // For MKA the titration block writes plain values, except tMin and tMax, which keep "seconds".
    // DVmin appears as "0 ".
    const QStringList mkaTitration = {"15 ", "0 ", "1 ", "10 ", "2 seconds", "10 seconds", "50 "};
    for (int i = 0; i < 7; ++i) {
        addRow(QStringLiteral("ISE-MKA, standardisation user defined, row %1").arg(48 + i), type("ISE-MKA"),
               stand.arg("User Defined"), "{}", 0, 48 + i, mkaTitrant.at(i));
        addRow(QStringLiteral("ISE-MKA, titration user defined, row %1").arg(87 + i), type("ISE-MKA"), "{}",
               titration.arg("User Defined"), 0, 87 + i, mkaTitration.at(i));
        addRow(QStringLiteral("ISE-MKA, titration routine, row %1").arg(87 + i), type("ISE-MKA"), "{}",
               titration.arg("Routine"), 0, 87 + i, skipped);
    }
    // A removed tMin still writes row 52, as "0 seconds".
    addRow("user defined without tMin", type("pH"), R"({"standProcessControl":"User Defined","tMin":"<missing>"})",
           "{}", 0, 52, "0 seconds");
    // Row 47 "Stdz Control" is written for a standardised titrant even with "Routine", which drops
    // rows 48 to 54.
    addRow("Stdz Control outside the block", type("pH"), R"({"concInputMode":"Standardization","standProcessControl":"Routine"})",
           "{}", 0.1, 47, "Routine ");
}

void tst_MethodReportRules::processControlSettings()
{
    checkRow();
}

// MKA process control rows 95 to 101, the process control row 86, and rows MKA does or doesn't
// use.
void tst_MethodReportRules::mkaRows_data()
{
    rowColumns();
    const QString mkaSettings = QStringLiteral(R"({"mkaProcessControl":"%1","mkaProcessControlConstant":"Yes",)"
                                               R"("mkaProcessControlMeasurement":"High","mkaProcessControlPrecision":"Low",)"
                                               R"("tMin":5,"tMax":60,"deltaVmin":0.02,"deltaVmax":0.5})");
    // Values in row order from 95. Text settings get a trailing space and the times get "seconds".
    const QStringList userDefinedValues = {"Yes ", "High ", "5 seconds", "60 seconds", "0.020 mL", "0.500 mL", "Low "};
    for (int i = 0; i < 7; ++i) {
        const int row = 95 + i;
        // "User Defined" writes all seven rows, while "Routine" or a removed control keeps only
        // row 101 with the precision "Low ".
        addRow(QStringLiteral("MKA user defined, row %1").arg(row), type("ISE-MKA"), "{}", mkaSettings.arg("User Defined"),
               0, row, userDefinedValues.at(i));
        addRow(QStringLiteral("MKA routine, row %1").arg(row), type("ISE-MKA"), "{}", mkaSettings.arg("Routine"), 0, row,
               row == 101 ? QStringLiteral("Low ") : skipped);
        addRow(QStringLiteral("MKA missing control, row %1").arg(row), type("ISE-MKA"), "{}",
               mkaSettings.arg("<missing>"), 0, row, row == 101 ? QStringLiteral("Low ") : skipped);
        // Any electrode other than ISE-MKA drops rows 95 to 101 even with "User Defined".
        for (const char *electrode : {"pH", "Redox", "ISE-Titration", "<missing>"})
            addRow(QStringLiteral("%1, row %2").arg(electrode).arg(row), type(electrode), "{}",
                   mkaSettings.arg("User Defined"), 0, row, skipped);
    }
    // Row 86 shows titrationProcessControl for Redox and mkaProcessControl for ISE-MKA from the
    // same settings.
    addRow("Process Control, Redox", type("Redox"), "{}",
           R"({"titrationProcessControl":"User Defined","mkaProcessControl":"Routine"})", 0, 86, "User Defined");
    addRow("Process Control, MKA", type("ISE-MKA"), "{}",
           R"({"titrationProcessControl":"User Defined","mkaProcessControl":"Routine"})", 0, 86, "Routine");
    // With the MKA control removed, row 86 is still written, but empty.
    addRow("Process Control, missing", type("ISE-MKA"), "{}", R"({"mkaProcessControl":"<missing>"})", 0, 86, "");
    for (int row : {14, 57, 58, 62, 63, 84})
        addRow(QStringLiteral("MKA does not use row %1").arg(row), type("ISE-MKA"), "{}",
               R"({"preDoseTitrantVolume":1})", 0, row, skipped);
    addRow("MKA writes row 85", type("ISE-MKA"), "{}", R"({"maxTotalTitrantVolume":20})", 0, 85, "20.000 mL");
    // Row 65 for a direct titration with a fixed blank takes the value and unit from the header
    // object.
    addRow("blank value unit", type("pH"), "{}", R"({"blankRequired":"Fixed","titrationType":"Direct Titration"})", 0,
           65, "0.500 mmol");
}

// Besides the common check, the row-85 case also checks headings.
void tst_MethodReportRules::mkaRows()
{
    checkRow();
    QFETCH(int, row);
    if (row == 85) {
        const Written written = report(type("ISE-MKA"), "{}", R"({"maxTotalTitrantVolume":20})");
        // The builder writes row 85 under the heading "Titrant Max Vol".
        QCOMPARE(written.value(85).first, QStringLiteral("Titrant Max Vol"));
        // A row headed "Titrate Max Vol" elsewhere keeps its heading.
        QJsonObject rows;
        // The rows object holds only row 84, so the heading check can't be affected by the
        // fixture's row 85.
        rows.insert("84", json(R"({"heading":"Titrate Max Vol","label":"Titrate Max Vol","index":6,"value":"methodName"})"));
        QCOMPARE(report(type("pH"), "{}", "{}", MethodReportContext(), rows).value(84).first,
                 QStringLiteral("Titrate Max Vol"));
    }
}

// Each data tag names its golden file, so renaming a tag needs a new file. JSON allows the line
// breaks inside these texts.
void tst_MethodReportRules::goldenReports_data()
{
    QTest::addColumn<QString>("electrode");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<QString>("titration");
    QTest::newRow("ph-direct-manual")
        << R"({"electrodeType":"pH","electrodeName":"pH combination","resolution":0.009999999776482582,"bufferGroup":"USA"})"
        << R"({"titrantName":"NaOH","titrantID":"T-12","concInputMode":"Manual Entry","concInputMode_manualEntry":0.1,
               "preDoseTitrantVolume":0,"maxTotalVolume":20})"
        << R"({"titrationTechnique":"Equivalence Pt.","titrationType":"Direct Titration","blankRequired":"No",
               "resultUnits":"mg/L","reactionRatio":1,"sampleAmount":"Fixed Volume","sampleAmountValue":25,
               "sampleMolecularWeight":60.05,"sampleDensity":1,"maxTotalTitrantVolume":20,"titrationProcessControl":"Routine",
               "stirSpeed":"Medium","sampleID":"Manual","displayUnits":"pH"})";
    QTest::newRow("redox-back-user-defined")
        << R"({"electrodeType":"Redox","electrodeName":"Pt ring","resolution":0.10000000149011612})"
        << R"({"titrantName":"User Defined","titrantName_userDefined":"Ceric sulphate","concInputMode":"Manual Entry",
               "concInputMode_manualEntry":0.05})"
        << R"({"titrationTechnique":"Equivalence Pt.","titrationType":"Back Titration","blankRequired":"Fixed",
               "reagentAmount":"Manual Volume","reagentVolume":10,"reagentConcentration":0.1,"reagentReactionRatio":1,
               "titrantReactionRatio":1,"resultUnits":"mmol/kg","sampleAmount":"Variable Weight","sampleDensity":1.2,
               "titrationProcessControl":"User Defined","deltaE":12,"deltaVmin":0.01,"deltaVmax":0.4,
               "stablityCriteria":5,"tMin":3,"tMax":30,"threshold":40,"displayUnits":"mV","maxTotalTitrantVolume":25})";
    QTest::newRow("ph-standardised-preset")
        << R"({"electrodeType":"pH","electrodeName":"pH combination","resolution":0.10000000149011612,"bufferGroup":"DIN"})"
        << R"({"titrantName":"HCl","concInputMode":"Standardization","nominalConc":0.1,"nominalConc_Unit":"M",
               "resultUnits":"M","titerRatio":1,"standTechnique":"Preset End Pt.","noOfEndPoints":1,"endPointsValues":4.5,
               "standardName":"User Defined","standardName_userDefined":"Tris lot 7","standAmount":"Fixed Weight",
               "standAmount_Value":0.2,"standMolecularWeight":121.14,"standardPurity":99.9,"standReactionRatio":1,
               "maxTotalVolume":20,"standProcessControl":"Routine","preStirDuration":10,"stirSpeed":"Medium"})"
        << R"({"titrationTechnique":"Preset End Pt.","noOfEndPoints":2,"endPointValues":8.2,"endPointValues_Second":4.5,
               "titrationType":"Direct Titration","blankRequired":"No","resultUnits":"M","reactionRatio":1,
               "sampleAmount":"Fixed Volume","sampleAmountValue":10,"displayUnits":"pH","titrationProcessControl":"Routine"})";
    QTest::newRow("ise-mka-user-defined")
        << R"j({"electrodeType":"ISE-MKA","electrodeName":"Fluoride ISE","resolution":0.10000000149011612,
               "iseType":"Fluoride (F-)","directMeasureUnit":"mg/L"})j"
        << R"({"titrantName":"NaF standard","concInputMode":"Manual Entry","concInputMode_manualEntry":1,
               "titrantConcentrationValue":1000,"titrantConcentration":"mg/L","titrantMolecularWeight":41.99})"
        << R"({"titrationType":"Direct Titration","blankRequired":"No","resultUnits":"mg/L","sampleAmount":"Fixed Volume",
               "sampleAmountValue":50,"totalSolutionVolume":100,"maxTotalTitrantVolume":5,"mkaProcessControl":"User Defined",
               "mkaProcessControlConstant":"Yes","mkaProcessControlMeasurement":"High","mkaProcessControlPrecision":"Medium",
               "tMin":5,"tMax":60,"deltaVmin":0.02,"deltaVmax":0.5,"displayUnits":"mV"})";
}

// Builds each method's full report as text, compares it with its golden file, then rebuilds it
// with German headings and checks that only headings differ.
void tst_MethodReportRules::goldenReports()
{
    QFETCH(QString, electrode);
    QFETCH(QString, titrant);
    QFETCH(QString, titration);
    // A context with every member the report reads set, so the golden text doesn't depend on
    // defaults.
    MethodReportContext context;
    context.titratorModel = QStringLiteral("K450 Plus");
    context.serialNo = QStringLiteral("A123");
    context.softWareRev = QStringLiteral("2.1.3-45");
    context.calId = 12;
    context.calLogCreatedAt = QDateTime(QDate(2024, 3, 2), QTime(10, 0));
    context.calSlope = 98.26;
    context.calOffset = 12.34f;
    context.laststand = QDateTime(QDate(2024, 3, 4), QTime(15, 45));
    context.titrantActualConc = 0.1023;

    // Takes the row list as a parameter, so the same settings can be built with English or
    // translated headings. The header text is the unmerged header object.
    auto build = [&](const QJsonObject &rows) {
        MethodReportInputs inputs;
        auto text = [](const QJsonObject &object) {
            return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        };
        MethodReportBuilder::parse(inputs, text(merged(m_electrode, json(electrode))),
                                   text(merged(m_titrant, json(titrant))), text(merged(m_titration, json(titration))),
                                   R"({"instrumentName":"Lab K450"})", text(m_custom), text(rows));
        inputs.context = context;
        inputs.methodName = QStringLiteral("Acid Test");
        inputs.mUpdatedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
        inputs.methodexportedDate = QDateTime(QDate(2024, 6, 1), QTime(9, 30, 15));
        inputs.titratorName = QStringLiteral("Lab K450");
        // Returns the whole report text, not the per-row map that report() gives.
        return MethodReportBuilder().build(inputs);
    };
    const QString english = build(fixtureRows());

    const QString golden = QStringLiteral(ZZ_FIXTURES_DIR "/methodreports/%1.csv").arg(QTest::currentDataTag());
    // With ZZ_WRITE_GOLDEN set, the current output is written first, so the comparison below
    // passes by construction while the files are regenerated.
    if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        QFile out(golden);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(english.toUtf8());
    }
    QFile file(golden);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(golden));
    QCOMPARE(english, QString::fromUtf8(file.readAll()));

    // Under the German catalogue the same rows carry the same values.
    QTranslator german;
    // The translator stays installed only while the translated report is built, and it outlives
    // its removal, as installTranslator requires.
    QVERIFY(german.load(QStringLiteral(":/german.qm")));
    QCoreApplication::installTranslator(&german);
    QJsonObject rows = fixtureRows();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QJsonObject row = it.value().toObject();
        // The QByteArray keeps the label's bytes alive for the translate call.
        const QByteArray label = row.value("label").toString().toUtf8();
        // Each heading is replaced by the translation of its label in the
        // "AllTitrationReportsValues" context.
        row.insert("heading", QCoreApplication::translate("AllTitrationReportsValues", label.constData()));
        it.value() = row;
    }
    const QString translated = build(rows);
    QCoreApplication::removeTranslator(&german);
    // Drops the first two lines and keeps the text after the first " , " of each line. Example:
    // "Method Name , Acid Test" gives "Acid Test".
    auto values = [](const QString &text) {
        QStringList list;
        for (const QString &line : text.split('\n').mid(2))
            list << line.mid(line.indexOf(QLatin1String(" , ")) + 3);
        return list;
    };
    // Values must match line for line, so a translation may change headings only.
    QCOMPARE(values(translated), values(english));
    // Ensures the catalogue changed at least one heading, so the check above isn't comparing two
    // English reports.
    QVERIFY(translated != english);
}

// Creates the application object and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_MethodReportRules)
#include "tst_methodreportrules.moc"
