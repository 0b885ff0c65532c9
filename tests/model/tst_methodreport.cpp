// The CSV method report: its signals, the exact bytes of a report, the value step of the
// row list, the context lookups against generated local and history databases, the
// identity rows under a translated row list, and the file rules (names, folders, a second
// method of the same name, failures that are reported).
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "boundedcolumns.h"
#include "emittedafter.h"
#include "childcase.h"
#include "csvreadback.h"
#include "historydatabase.h"
#include "localdatabase.h"
#include "methodreportbuilder.h"
#include "methodreportlookups.h"
#include "reportcontroller.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

namespace {

// The look-ups of a method report: the titrator from the local database, the method's
// calibration and standardisation from the set open on the default connection.
MethodReportContext lookUp(int id, const QString &serial, const QString &titratorName)
{
    // The titrator fields come from the local database's connection, matched by serial or by name.
    // The calibration and standardisation fields come from the default connection. Both reads fill
    // one context, which is returned by value.
    MethodReportContext context;
    MethodReportLookups::readTitrator(context, serial, titratorName);
    // The false argument fetches the default connection without opening it. The reads therefore
    // see the set that init opened through ScopedDefaultDatabase, and the rows that m_history
    // inserted into that same file.
    MethodReportLookups::readHistory(context, id, QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    return context;
}

// Every report in this file is given this edit time. File names carry it to the minute, so
// 14:07:31 on 5 March 2024 becomes "20240305_1407" and the seconds are dropped.
const QDateTime edited(QDate(2024, 3, 5), QTime(14, 7, 31));
// This is passed as the export time on every report call. The identity test expects the Date cell
// "06/01/2024" and the Time cell "09:30:15 AM".
const QDateTime exported(QDate(2024, 6, 1), QTime(9, 30, 15));

// HOME points at a folder of the test's own while it lives.
class ScopedHome
{
public:
    // The HOME value is saved before it is replaced, so the destructor can put it back. The report
    // folder is found under HOME, which is why each test gets a home of its own.
    explicit ScopedHome(const QString &path)
        : m_old(qgetenv("HOME"))
    {
        // The path is passed in the local 8-bit encoding, because environment values are byte
        // strings.
        qputenv("HOME", path.toLocal8Bit());
    }
    // cleanup resets this object last, so HOME is restored only after the controllers and
    // databases of the test are gone.
    ~ScopedHome() { qputenv("HOME", m_old); }

private:
    // The HOME value as it was at construction, empty if qgetenv found none.
    QByteArray m_old;
};

// The controller and the builder take each JSON object as text. This gives that text on a single
// line, without indentation.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The method report row list of the row builders, each heading translated as the
// interface would translate it in the language installed now.
QString translatedRowList()
{
    // The fixture path is a string literal joined at compile time with the fixtures macro.
    QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/reportrows/method-report-rows.json"));
    // An empty result means the fixture could not be read. identityRowsUnderGermanHeadings checks
    // for this before it builds a report.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The fixture's top-level object holds one member per row, keyed by row number. Each member
    // has a label that serves as the translation source.
    QJsonObject rows = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QJsonObject row = it.value().toObject();
        // QCoreApplication::translate takes a char pointer, so the label is held as UTF-8 bytes
        // for the call. With no translator installed, or no entry for the label, the label itself
        // comes back as the heading.
        const QByteArray label = row.value(QStringLiteral("label")).toString().toUtf8();
        row.insert(QStringLiteral("heading"), QCoreApplication::translate("AllTitrationReportsValues", label.constData()));
        // toObject gave a copy, so the changed row must be written back through the iterator, or
        // the heading would be lost.
        it.value() = row;
    }
    return compact(rows);
}

// The lines of a report as (heading without its padding, value), by line.
QList<QPair<QString, QString>> reportLines(const QString &text)
{
    QList<QPair<QString, QString>> lines;
    // Example: "      Method Report\n\nA , x\n" splits into a title, an empty line, "A , x" and a
    // last empty string. Only "A , x" yields a pair.
    const QStringList all = text.split(QLatin1Char('\n'));
    // The loop starts at 2 to skip the title line and the blank line that every report opens with.
    for (int i = 2; i < all.size(); ++i) {
        // Heading and value are joined by " , ". A line whose value cell is quoted, such as `Name
        // ," x"`, holds no " , " unless its text contains one, so such lines are skipped.
        const int separator = all.at(i).indexOf(QLatin1String(" , "));
        if (separator < 0)
            continue;
        // The value starts three characters after the separator and is kept untouched. A trailing
        // blank stays, as in "0.5000 ". Only the heading is trimmed of its padding.
        lines.append({all.at(i).left(separator).trimmed(), all.at(i).mid(separator + 3)});
    }
    return lines;
}

// The first line whose trimmed heading matches wins.
QString valueUnder(const QString &text, const QString &heading)
{
    for (const auto &line : reportLines(text)) {
        if (line.first == heading)
            return line.second;
    }
    // This marker tells a missing line apart from a line whose value is empty.
    return QStringLiteral("<no line>");
}

// A file that cannot be opened yields a visible marker instead of empty bytes. A comparison
// against an expected empty text then still fails.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    // On success the whole file is returned as raw bytes, so a comparison sees padding, quoting
    // and newlines exactly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// QtTest runs each private slot as a test; init runs before each one and cleanup after it. Slots
// ending in _data fill the rows that QFETCH and QTEST read in the slot of the same name.
class tst_MethodReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalsAndFile_data();
    void signalsAndFile();
    void exactBytesOfASmallReport();
    void valueStep_data();
    void valueStep();
    void titratorLookup_data();
    void titratorLookup();
    void calibrationLookups_data();
    void calibrationLookups();
    void standardisationLookups_data();
    void standardisationLookups();
    void defaultConnectionStaysOnTheOpenSet();
    void identityRowsUnderGermanHeadings();
    void unsafeMethodNameStaysInTheFolder();
    void twoMethodsOfOneNameInOneExport();
    void longMethodNamesAreCutToFit();
    void unwritableFolderIsReported();
    void freshHomeWithoutDownloads();
    void valuesStayOnTheirLineAsOneCell();
    void everyCellStaysData();
    void unicodeMethodNameUnderTheCLocale();

private:
    // Adds a titrator to the local database's titratorTable.
    void addTitrator(const QString &name, const QString &serial, const QString &model, const QString &version);
    // A controller on the fixture's databases whose set is that of `serial`.
    void callReport(ReportController &controller, int id, const QString &rows, const QString &methodName,
                    const QString &titratorName = QStringLiteral("Lab K450"), const QString &titrant = QString());

    // One temporary folder serves the whole object, across all test functions. init gives each
    // function and data row its own home folder and local database file inside it.
    QTemporaryDir m_dir;
    // This is the default connection's database, which the report's history reads go through. It
    // is reset after m_history, because m_history was built on its file.
    std::unique_ptr<ScopedDefaultDatabase> m_default;
    std::unique_ptr<HistoryDatabase> m_history;
    std::unique_ptr<ScopedHome> m_home;
    // This is kept so that tests can build the expected report paths under Downloads.
    QString m_homePath;
};

// init builds a fresh home with a Downloads folder, points HOME at it, opens the default set and
// creates its schema. It then opens a local database that holds only the local schema. Each step
// is verified, so a failing step ends the test before any report is made.
void tst_MethodReport::init()
{
    QVERIFY(m_dir.isValid());
    // The data tag is part of the name, so each data row gets a fresh home. The row "csv, first
    // method" of signalsAndFile uses "home-signalsAndFile-csv, first method".
    m_homePath = m_dir.filePath(QStringLiteral("home-") + QString::fromLatin1(QTest::currentTestFunction()) + "-"
                                + QString::fromLatin1(QTest::currentDataTag()));
    // mkpath creates the home folder and its Downloads folder in a single call.
    QVERIFY(QDir().mkpath(m_homePath + QStringLiteral("/Downloads")));
    m_home = std::make_unique<ScopedHome>(m_homePath);

    m_default = std::make_unique<ScopedDefaultDatabase>();
    QVERIFY(m_default->isOpen());
    // As the opening of a set makes its connection ready for the bounded reads.
    QVERIFY(BoundedColumns::prepareConnection(m_default->database()));
    // The history helper writes to the same file the default connection reads. This is how the
    // inserted calibration and standardisation rows reach lookUp.
    m_history = std::make_unique<HistoryDatabase>(m_default->fileName());
    QVERIFY(m_history->createSchema());

    // The local connection is registered under LocalDatabase's own connection name. cleanup must
    // remove it, or the next init would add a second connection under a name already in use.
    QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), LocalDatabase::connectionName());
    // The data tag is hex-encoded, so tags with commas and blanks still make one plain file name.
    // Each data row gets an empty local database.
    local.setDatabaseName(m_dir.filePath(QStringLiteral("local-%1.db")
                                             .arg(QString::fromLatin1(QTest::currentTestFunction()))
                                         + QString::fromLatin1(QTest::currentDataTag()).toUtf8().toHex()));
    QVERIFY(local.open());
    // The schema statements run one at a time. QVERIFY2 prints the SQL error of the first
    // statement that fails.
    for (const QString &statement : SchemaFile::statements(QStringLiteral("local_schema.sql"))) {
        QSqlQuery query(local);
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    }
}

// cleanup undoes init in reverse. It closes and removes the local connection, drops the history
// helper before the default set, and restores HOME last.
void tst_MethodReport::cleanup()
{
    {
        // The handle lives in an inner scope so that it is destroyed before removeDatabase. Qt
        // warns when a connection is removed while a QSqlDatabase copy of it still exists.
        QSqlDatabase local = QSqlDatabase::database(LocalDatabase::connectionName(), false);
        local.close();
    }
    QSqlDatabase::removeDatabase(LocalDatabase::connectionName());
    m_history.reset();
    m_default.reset();
    m_home.reset();
}

// All four values are stored as given in titratorTable. An empty version becomes an empty Software
// Rev. cell in the report.
void tst_MethodReport::addTitrator(const QString &name, const QString &serial, const QString &model,
                                   const QString &version)
{
    QVERIFY(SchemaFile::insertRow(LocalDatabase::database(), QStringLiteral("titratorTable"),
                                  {{"name", name}, {"serial", serial}, {"model", model}, {"softwareVersion", version}}));
}

// callReport makes one method report and then ends the batch. The files are checked only after
// methodReportsEnded has been emitted.
void tst_MethodReport::callReport(ReportController &controller, int id, const QString &rows,
                                  const QString &methodName, const QString &titratorName, const QString &titrant)
{
    // The resolution is single-precision 0.1 widened to double. The valueStep rows show that it
    // still selects one decimal place. A titrant given by the caller replaces the default "Manual
    // Entry" object.
    controller.methodTextReport(id, QStringLiteral(R"({"electrodeType":"pH","resolution":0.10000000149011612})"),
                                titrant.isEmpty() ? QStringLiteral(R"({"concInputMode":"Manual Entry"})") : titrant,
                                QStringLiteral(R"({"displayUnits":"pH"})"), QStringLiteral("{}"),
                                QStringLiteral(R"({"currentDateText":"6/1/2024","currentTimeText":"9:30:15 AM"})"),
                                rows, edited, methodName, exported, titratorName);
    // emittedAfter runs endMethodReports and checks that methodReportsEnded follows. Tests that
    // read files afterwards depend on this.
    QVERIFY(emittedAfter(&controller, &ReportController::methodReportsEnded, [&] { controller.endMethodReports(); }));
}

// Each row gives the log of signals that one report call must emit. Only the print row expects
// completedReportGeneration after reportstartGenerate.
void tst_MethodReport::signalsAndFile_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<float>("progress");
    QTest::addColumn<QStringList>("expected");
    // A minimum progress of 0.4 yields completeSingleReportGenerate(0), and 2.4 yields 2, so only
    // the whole part is reported. maxProgressValue repeats the 3 that the test set.
    QTest::newRow("print, first method") << false << 0.4f
                                         << QStringList{"completeSingleReportGenerate(0)", "maxProgressValue(3)",
                                                        "reportstartGenerate", "completedReportGeneration"};
    QTest::newRow("csv, first method")
        << true << 0.4f << QStringList{"completeSingleReportGenerate(0)", "maxProgressValue(3)", "reportstartGenerate"};
    QTest::newRow("csv, third method")
        << true << 2.4f << QStringList{"completeSingleReportGenerate(2)", "maxProgressValue(3)", "reportstartGenerate"};
}

// One report is made under each mode. The test then checks the signal log, whether the report
// folder exists, and whether the controller's minimum progress is unchanged.
void tst_MethodReport::signalsAndFile()
{
    QFETCH(bool, csv);
    QFETCH(float, progress);
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QStringLiteral("2.1.3-45"));
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    controller.setIsCSV(csv);
    controller.setMinProgrss(progress);
    controller.setMaxProgress(3);
    QStringList log;
    connect(&controller, &ReportController::completeSingleReportGenerate, this,
            [&log](int value) { log << QStringLiteral("completeSingleReportGenerate(%1)").arg(value); });
    connect(&controller, &ReportController::maxProgressValue, this,
            [&log](int value) { log << QStringLiteral("maxProgressValue(%1)").arg(value); });
    connect(&controller, &ReportController::reportstartGenerate, this, [&log] { log << "reportstartGenerate"; });
    connect(&controller, &ReportController::completedReportGeneration, this,
            [&log] { log << "completedReportGeneration"; });
    // reportWriteFailed is logged too, so a failed write shows up as an extra entry and breaks the
    // expected list.
    connect(&controller, &ReportController::reportWriteFailed, this,
            [&log](const QString &path) { log << "reportWriteFailed " + path; });

    callReport(controller, 1, QStringLiteral("{}"), QStringLiteral("Acid Test"));
    QTEST(log, "expected");
    // The folder under Downloads is created only in CSV mode. After a print report it must not
    // exist.
    const QString base = m_homePath + QStringLiteral("/Downloads/ZelkaZothK450");
    QCOMPARE(QFileInfo::exists(base), csv);
    if (csv)
        QVERIFY(QFileInfo(base + QStringLiteral("/MethodReport/A123_20240305_1407_Acid_Test_method.csv")).isFile());
    // A report call must leave the minimum progress as the test set it, which was 0.4 or 2.4.
    QCOMPARE(controller.minProgrss(), progress);
}

// This compares the complete bytes of one CSV report: the title, the padding, the separators, a
// four-digit value and all the rows the list does not hold.
void tst_MethodReport::exactBytesOfASmallReport()
{
    // The model holds a blank, and the version is empty. The model must appear unchanged in the
    // first row.
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450 Plus"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    // Index 0 takes values from the report's context, where instrumentName gives the titrator
    // model. Index 2 reads the titrant object. An empty value key gives an empty cell.
    const QString rows = QStringLiteral(
        R"({"1":{"heading":"Titrator Model","label":"Titrator Model","index":0,"value":"instrumentName"},
            "2":{"heading":"Calibrate Log #","label":"Calibrate Log #","index":0,"value":""},
            "3":{"heading":"Standard Amount Value","label":"Standard Amount Value","index":2,
                 "value":"standAmount_Value","unitValue":"standAmount_Unit","digit":4}})");
    callReport(controller, 1, rows, QStringLiteral("Acid Test"), QStringLiteral("Lab K450"),
               QStringLiteral(R"({"concInputMode":"Standardization","standAmount_Value":0.5})"));

    // The report opens with "Method Report" after six blanks, then a blank line. Headings are
    // padded to 15 characters: "Titrator Model" has 14, so one blank is added before " , ". Longer
    // headings are left as they are.
    QByteArray expected = "      Method Report\n\n"
                          "Titrator Model  , K450 Plus\n"
                          "Calibrate Log # , \n"
                          "Standard Amount Value , 0.5000 \n";
    // Rows the list does not hold: an empty heading padded to 15 blanks and an empty value.
    for (int n = 4; n <= 103; ++n)
        expected += QByteArray(15, ' ') + " , \n";
    const QString path =
        m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport/A123_20240305_1407_Acid_Test_method.csv");
    QCOMPARE(readFile(path), expected);
}

// Each row is one row definition, the objects that feed it, and the value the builder gives. Index
// picks the source object: 1 electrode, 2 titrant, 3 titration, 5 setup, 6 custom. unitValue names
// a member of the custom object.
void tst_MethodReport::valueStep_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("objects");
    QTest::addColumn<QString>("expected"); // "<left out>" when the row writes no line

    // The custom object supplies both the unit "mL" under "u" and the text under "note". It is
    // present in every row built with objects().
    const QString units = QStringLiteral(R"("custom":{"u":"mL","note":"from custom"})");
    auto objects = [&units](const QString &more) { return QStringLiteral("{") + units + more + "}"; };

    // The electrode row's resolution comes out as "0.1", not the widened double. Electrode rows
    // write their text or number without a unit, as the "Redox" row below shows.
    QTest::newRow("electrode single-precision number")
        << R"({"index":1,"value":"resolution"})" << objects(R"(,"electrode":{"resolution":0.10000000149011612})")
        << "0.1";
    QTest::newRow("electrode whole number") << R"({"index":1,"value":"n"})" << objects(R"(,"electrode":{"n":3})") << "3";
    QTest::newRow("electrode text") << R"({"index":1,"value":"electrodeType","unitValue":"u"})"
                                    << objects(R"(,"electrode":{"electrodeType":"Redox"})") << "Redox";
    // 0.004 at one digit formats as "0.0". A titrant row with such a zero writes no line, while
    // the same titration row below keeps it as "0.0 mL".
    QTest::newRow("titrant zero after format")
        << R"({"index":2,"value":"x","unitValue":"u","digit":1})" << objects(R"(,"titrant":{"x":0.004})")
        << "<left out>";
    QTest::newRow("titration zero after format")
        << R"({"index":3,"value":"x","unitValue":"u","digit":1})" << objects(R"(,"titration":{"x":0.004})")
        << "0.0 mL";
    // 12.3456 at two digits rounds to 12.35. Setup and custom rows add no unit even though
    // unitValue names one.
    QTest::newRow("setup two decimals") << R"({"index":5,"value":"x","unitValue":"u","digit":2})"
                                        << objects(R"(,"setup":{"x":12.3456})") << "12.35";
    QTest::newRow("custom text") << R"({"index":6,"value":"note","unitValue":"u"})" << objects("") << "from custom";
    // Indexes 4, 7 and -1 all give an empty value, even where the titration and setup objects hold
    // the key.
    QTest::newRow("index 4") << R"({"index":4,"value":"x"})" << objects(R"(,"titration":{"x":5},"setup":{"x":5})")
                             << "";
    QTest::newRow("index 7") << R"({"index":7,"value":"note"})" << objects("") << "";
    QTest::newRow("index -1") << R"({"index":-1,"value":"note"})" << objects("") << "";
    // With digit 7 the decimals follow the electrode resolution: 0.1 gives 7.1, 0.01 gives 7.12
    // and 0.001 gives 7.123. Without a resolution, three places are used.
    QTest::newRow("digit 7, resolution 0.1")
        << R"({"index":5,"value":"x","digit":7})" << objects(R"(,"electrode":{"resolution":0.1},"setup":{"x":7.12345})")
        << "7.1";
    QTest::newRow("digit 7, resolution 0.01")
        << R"({"index":5,"value":"x","digit":7})"
        << objects(R"(,"electrode":{"resolution":0.01},"setup":{"x":7.12345})") << "7.12";
    QTest::newRow("digit 7, resolution 0.001")
        << R"({"index":5,"value":"x","digit":7})"
        << objects(R"(,"electrode":{"resolution":0.001},"setup":{"x":7.12345})") << "7.123";
    QTest::newRow("digit 7, no resolution")
        << R"({"index":5,"value":"x","digit":7})" << objects(R"(,"setup":{"x":7.12345})") << "7.123";
    QTest::newRow("digit 7, single-precision 0.1")
        << R"({"index":5,"value":"x","digit":7})"
        << objects(R"(,"electrode":{"resolution":0.10000000149011612},"setup":{"x":7.12345})") << "7.1";
    // 0.0123456 at digit 4 gives 0.01235. Without a digit key, 2.6 rounds to the whole number 3.
    QTest::newRow("digit 4") << R"({"index":2,"value":"x","unitValue":"u","digit":4})"
                             << objects(R"(,"titrant":{"x":0.0123456})") << "0.01235 mL";
    QTest::newRow("no digit") << R"({"index":5,"value":"x"})" << objects(R"(,"setup":{"x":2.6})") << "3";
    // A missing unit key still adds the blank: "HCl" becomes "HCl ". A boolean titrant value
    // becomes empty, but its unit is still written.
    QTest::newRow("unit key missing in custom")
        << R"({"index":2,"value":"name","unitValue":"nothere"})" << objects(R"(,"titrant":{"name":"HCl"})") << "HCl ";
    QTest::newRow("titrant boolean") << R"({"index":2,"value":"b","unitValue":"u"})"
                                     << objects(R"(,"titrant":{"b":true})") << " mL";
    // A text that is not a valid object, including one naming a key twice, gives an empty
    // electrode value. A broken titrant text still yields the unit, " mL".
    QTest::newRow("invalid electrode JSON") << R"({"index":1,"value":"electrodeType"})"
                                            << R"({"electrode":"not an object"})" << "";
    QTest::newRow("invalid titrant JSON, unit still added")
        << R"({"index":2,"value":"name","unitValue":"u"})" << objects(R"(,"titrant":"{broken")") << " mL";
    QTest::newRow("electrode naming a key twice")
        << R"({"index":1,"value":"electrodeType"})"
        << R"({"electrode":"{\"electrodeType\":\"pH\",\"electrodeType\":\"Redox\"}"})" << "";
    QTest::newRow("row that is not an object") << R"("a text")" << objects("") << "";
}

// valueStep parses the row's objects as a report would, then runs the value step alone on row 50
// through a builder with an empty list. A row the builder drops compares as "<left out>".
void tst_MethodReport::valueStep()
{
    QFETCH(QString, row);
    QFETCH(QString, objects);
    QFETCH(QString, expected);
    // The whole data column is parsed once. Each top-level member is one of the builder's inputs.
    const QJsonObject all = QJsonDocument::fromJson(objects.toUtf8()).object();
    // Each object passed as its own JSON text; a string member stands for a text that is
    // not a JSON object.
    auto textOf = [&all](const char *key) {
        const QJsonValue value = all.value(QLatin1String(key));
        // A string member is passed on raw, so "not an object", "{broken" and the doubled key
        // reach parse as written. A missing member becomes "{}".
        return value.isString() ? value.toString() : compact(value.toObject());
    };
    MethodReportInputs inputs;
    MethodReportBuilder::parse(inputs, textOf("electrode"), textOf("titrant"), textOf("titration"), textOf("setup"),
                               textOf("custom"), QStringLiteral(R"({"50":)") + row + QStringLiteral("}"));
    const MethodReportBuilder builder{QList<MethodReportRule>()};
    MethodReportRow reportRow = MethodReportBuilder::readRow(inputs.rows, 50);
    // buildRow fills reportRow.value and returns whether the row writes a line.
    const bool kept = builder.buildRow(reportRow, inputs);
    QCOMPARE(kept ? reportRow.value : QStringLiteral("<left out>"), expected);
}

// Two titrators share the name "Lab K450". The serial picks between them; with no serial the data
// expects the one inserted first. An unknown name leaves all three fields empty and the file name
// starting with "_".
void tst_MethodReport::titratorLookup_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected"); // model, serial, software version as read
    QTest::addColumn<QString>("fileName");
    QTest::newRow("two of one name, the set's serial")
        << "K450-0002" << "Lab K450" << QStringList{"K450 Plus", "K450-0002", "3.0.1-7"}
        << "K450-0002_20240305_1407_M_method.csv";
    QTest::newRow("no serial, the name") << "" << "Lab K450" << QStringList{"K450", "K450-0001", "2.1.3"}
                                         << "K450-0001_20240305_1407_M_method.csv";
    QTest::newRow("no serial, unknown name") << "" << "Elsewhere" << QStringList{"", "", ""}
                                             << "_20240305_1407_M_method.csv";
}

// The titrator fields are checked twice: directly from lookUp, and as the cells of a report
// written with the same serial and name.
void tst_MethodReport::titratorLookup()
{
    QFETCH(QString, serial);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("K450-0001"), QStringLiteral("K450"), QStringLiteral("2.1.3"));
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("K450-0002"), QStringLiteral("K450 Plus"),
                QStringLiteral("3.0.1-7"));

    const MethodReportContext context = lookUp(1, serial, name);
    QCOMPARE(QStringList({context.titratorModel, context.serialNo, context.softWareRev}), expected);

    ReportController controller;
    controller.setTitratorSerial(serial);
    // Rows 1 to 3 carry no index or value key. Their cells are expected from their labels alone,
    // through the identity rows.
    callReport(controller, 1, QString::fromLatin1(R"({"1":{"heading":"Titrator Model","label":"Titrator Model"},
        "2":{"heading":"Serial Number","label":"Serial Number"},"3":{"heading":"Software Rev.","label":"Software Rev."},
        "4":{"heading":"Titrator Name","label":"Titrator Name","index":5,"value":"instrumentName"}})"),
               QStringLiteral("M"), name);
    QFETCH(QString, fileName);
    const QString text = QString::fromUtf8(
        readFile(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport/") + fileName));
    QCOMPARE(valueUnder(text, QStringLiteral("Titrator Model")), expected.at(0));
    QCOMPARE(valueUnder(text, QStringLiteral("Serial Number")), expected.at(1));
    // The report writes the version only up to its first hyphen: "3.0.1-7" becomes "3.0.1", while
    // "2.1.3" is unchanged.
    QCOMPARE(valueUnder(text, QStringLiteral("Software Rev.")), expected.at(2).section('-', 0, 0));
    QCOMPARE(valueUnder(text, QStringLiteral("Titrator Name")), name);
}

// Offsets are listed oldest first. The expected values match the mean of the two earliest offsets:
// 2, 4, 9 gives (2+4)/2 = 3, and 9 is ignored. A single offset is taken as it is, and no offsets
// give zero.
void tst_MethodReport::calibrationLookups_data()
{
    QTest::addColumn<QVariantList>("offsets"); // oldest first
    QTest::addColumn<float>("expected");
    QTest::newRow("2, 4, 9") << QVariantList{2.0, 4.0, 9.0} << 3.0f;
    QTest::newRow("one point") << QVariantList{5.5} << 5.5f;
    QTest::newRow("no points") << QVariantList{} << 0.0f;
    QTest::newRow("cancelling") << QVariantList{-1.5, 1.5, 7.0} << 0.0f;
    // The expectation is computed in float, so the comparison matches single-precision sums, not
    // the double 0.15.
    QTest::newRow("single precision") << QVariantList{0.1, 0.2, 5.0} << (0.1f + 0.2f) / 2.0f;
}

// calibrationLookups checks which rows of the history set fill the calibration fields of a
// method's context.
void tst_MethodReport::calibrationLookups()
{
    QFETCH(QVariantList, offsets);
    QFETCH(float, expected);
    const int method = 5;
    // The latest log names calibration 12; the latest calibration row is another one.
    QVERIFY(m_history->insertRow("calibrationLogTable", {{"methodId", method}, {"calibration_Id", 11},
                                                         {"logCreatedAt", "2024-03-01T10:00:00.000"}})
            > 0);
    QVERIFY(m_history->insertRow("calibrationLogTable", {{"methodId", method}, {"calibration_Id", 12},
                                                         {"logCreatedAt", "2024-03-02T10:00:00.000"}})
            > 0);
    // The log of method 6 is the latest of all. The expected calId of 12 shows that only logs of
    // the requested method count.
    QVERIFY(m_history->insertRow("calibrationLogTable", {{"methodId", method + 1}, {"calibration_Id", 99},
                                                         {"logCreatedAt", "2024-03-09T10:00:00.000"}})
            > 0);
    QVERIFY(m_history->insertRow("calibrationTable", {{"methodId", method}, {"avgSlope", 90.0},
                                                      {"mcreatedAt", "2024-03-01T10:00:00.000"}})
            > 0);
    // The row id returned here is what the cycle rows reference. It is stored as text in
    // calibrationID.
    const int latest = m_history->insertRow("calibrationTable", {{"methodId", method}, {"avgSlope", 98.26},
                                                                 {"mcreatedAt", "2024-03-03T10:00:00.000"}});
    QVERIFY(latest > 0);
    for (int i = 0; i < offsets.size(); ++i) {
        // Each cycle is one minute after the last, starting at 10:00, so creation order equals
        // list order. The single-digit minute allows at most ten offsets.
        const QString at = QStringLiteral("2024-03-03T10:0%1:00.000").arg(i);
        QVERIFY(m_history->insertRow("calibrationCycleTable",
                                     {{"calibrationID", QString::number(latest)}, {"offset", offsets.at(i)},
                                      {"mcreatedAt", at}})
                > 0);
    }

    // Serial and name are empty because only the history part of the context is checked here.
    const MethodReportContext context = lookUp(method, QString(), QString());
    QCOMPARE(context.calId, 12);
    QCOMPARE(context.calLogCreatedAt, QDateTime(QDate(2024, 3, 2), QTime(10, 0)));
    // The slope comes from the most recent calibrationTable row, 98.26, not from the earlier 90.0.
    QCOMPARE(context.calSlope, 98.26);
    QCOMPARE(context.calOffset, expected);

    // A method without calibrations.
    const MethodReportContext none = lookUp(method + 2, QString(), QString());
    QCOMPARE(none.calId, 0);
    QVERIFY(none.calLogCreatedAt.isNull());
    QCOMPARE(none.calSlope, 0.0);
    QCOMPARE(none.calOffset, 0.0f);
}

// lastStandardization holds a 12-hour "hh:mm AP | MM/dd/yyyy" text. The concentration is read from
// the text before the first bar of the log in that minute. Text without AM or PM, or no text at
// all, gives a null time and zero.
void tst_MethodReport::standardisationLookups_data()
{
    QTest::addColumn<QString>("lastStandardization");
    QTest::addColumn<QString>("avgConc");
    QTest::addColumn<QDateTime>("laststand");
    QTest::addColumn<double>("concentration");
    const QDateTime pm(QDate(2020, 12, 31), QTime(15, 45));
    QTest::newRow("PM") << "03:45 PM | 12/31/2020" << "0.1023|0.2045" << pm << 0.1023;
    // 12:05 AM is read as 00:05 on 2 January. It matches the log at 00:05:30 of that day.
    QTest::newRow("just after midnight") << "12:05 AM | 01/02/2021" << "0.1023|0.2045"
                                         << QDateTime(QDate(2021, 1, 2), QTime(0, 5)) << 0.1023;
    QTest::newRow("24-hour text") << "15:45 | 12/31/2020" << "0.1023" << QDateTime() << 0.0;
    QTest::newRow("never standardised") << "" << "0.1023" << QDateTime() << 0.0;
    // The blanks around " 0.5 " are dropped. An empty first field ("|1"), an empty text or "abc"
    // all give 0. An exponent such as 2.5e-05 is read.
    QTest::newRow("blanks around") << "03:45 PM | 12/31/2020" << " 0.5 " << pm << 0.5;
    QTest::newRow("leading bar") << "03:45 PM | 12/31/2020" << "|1" << pm << 0.0;
    QTest::newRow("empty") << "03:45 PM | 12/31/2020" << "" << pm << 0.0;
    QTest::newRow("not a number") << "03:45 PM | 12/31/2020" << "abc" << pm << 0.0;
    QTest::newRow("exponent") << "03:45 PM | 12/31/2020" << "2.5e-05|1" << pm << 2.5e-05;
}

// The same look-up runs under three default locales. The 12-hour text must parse the same way each
// time.
void tst_MethodReport::standardisationLookups()
{
    QFETCH(QString, lastStandardization);
    QFETCH(QString, avgConc);
    QFETCH(QDateTime, laststand);
    QFETCH(double, concentration);
    const int method = 7;
    QVERIFY(m_history->insertRow("methodSetupTable", {{"id", method}, {"lastStandardization", lastStandardization}})
            > 0);
    // This method's log of that minute, and a later one of another method in the same minute.
    QVERIFY(m_history->insertRow("standardisationLogTable", {{"methodId", method}, {"AvgConc", avgConc},
                                                             {"logCreatedAt", "2020-12-31T15:45:10.000"}})
            > 0);
    QVERIFY(m_history->insertRow("standardisationLogTable", {{"methodId", method + 1}, {"AvgConc", "9.99"},
                                                             {"logCreatedAt", "2020-12-31T15:45:50.000"}})
            > 0);
    QVERIFY(m_history->insertRow("standardisationLogTable", {{"methodId", method}, {"AvgConc", avgConc},
                                                             {"logCreatedAt", "2021-01-02T00:05:30.000"}})
            > 0);

    // The titrator writes "AM" and "PM" whatever the computer's language.
    const QLocale system;
    for (const QLocale &locale : {QLocale(QLocale::C), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        QLocale::setDefault(locale);
        const MethodReportContext context = lookUp(method, QString(), QString());
        // The default is restored before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the locale changed.
        QLocale::setDefault(system);
        QCOMPARE(context.laststand, laststand);
        QCOMPARE(context.titrantActualConc, concentration);
    }
}

// A report must leave the default connection on the same open file, with its rows readable. The
// local database must keep its own connection.
void tst_MethodReport::defaultConnectionStaysOnTheOpenSet()
{
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    QVERIFY(m_history->addMethod({{"id", 3}, {"methodName", "Acid Test"}}) > 0);
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    callReport(controller, 3, QStringLiteral("{}"), QStringLiteral("Acid Test"));

    QSqlDatabase db = QSqlDatabase::database();
    QCOMPARE(db.databaseName(), m_default->fileName());
    QVERIFY(db.isOpen());
    // A QSqlQuery made without a database uses the default connection, which is the one under
    // test.
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = 3")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Acid Test"));
    // The local database kept its own connection and its file.
    QVERIFY(LocalDatabase::database().isOpen());
    QVERIFY(LocalDatabase::database().tables().contains(QStringLiteral("titratorTable")));
}

// Headings are translated while the German translator is installed. The report is then written
// after the translator is removed. The identity rows must still be filled beneath the translated
// headings.
void tst_MethodReport::identityRowsUnderGermanHeadings()
{
    QTranslator german;
    // The translation file is read from the program's resources.
    QVERIFY(german.load(QStringLiteral(":/german.qm")));
    QCoreApplication::installTranslator(&german);
    const QString rows = translatedRowList();
    QCoreApplication::removeTranslator(&german);
    QVERIFY(!rows.isEmpty());

    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450 Plus"),
                QStringLiteral("2.1.3-45"));
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    callReport(controller, 1, rows, QStringLiteral("Acid Test"));
    const QString text = QString::fromUtf8(readFile(
        m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport/A123_20240305_1407_Acid_Test_method.csv")));

    const QList<QPair<const char *, QString>> identity = {
        {"Titrator Model", "K450 Plus"}, {"Serial Number", "A123"},   {"Software Rev.", "2.1.3"},
        {"Titrator Name", "Lab K450"},   {"Date", "06/01/2024"}, {"Time", "09:30:15 AM"},
    };
    for (const auto &row : identity) {
        // The expected heading is looked up in the same translator that built the row list, so it
        // matches the line written.
        const QString heading = german.translate("AllTitrationReportsValues", row.first);
        QVERIFY2(!heading.isEmpty(), row.first);
        QCOMPARE(valueUnder(text, heading), row.second);
    }
    // This makes sure "Date" really has a translation. Without one, the missing English line
    // checked next would prove nothing.
    QVERIFY(german.translate("AllTitrationReportsValues", "Date") != QLatin1String("Date"));
    QCOMPARE(valueUnder(text, QStringLiteral("Date")), QStringLiteral("<no line>"));
}

// A slash, a colon and a blank in a method name each become an underscore: "a/b: c" becomes
// "a_b__c", and "../../x" becomes ".._.._x". Both files stay in MethodReport.
void tst_MethodReport::unsafeMethodNameStaysInTheFolder()
{
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    callReport(controller, 1, QStringLiteral("{}"), QStringLiteral("a/b: c"));
    callReport(controller, 2, QStringLiteral("{}"), QStringLiteral("../../x"));
    QCOMPARE(failed.count(), 0);
    const QDir folder(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
    // entryList sorts by name by default, so "." comes before "a". Any file or folder outside the
    // two reports would break the comparison.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"A123_20240305_1407_.._.._x_method.csv", "A123_20240305_1407_a_b__c_method.csv"}));
    // The base folder must hold nothing but MethodReport, so no name escaped upwards.
    QCOMPARE(QDir(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"MethodReport"});
}

// Two methods with one name are edited in the same minute. The second file takes the id 9 as a
// suffix. A repeated export overwrites both files rather than adding more.
void tst_MethodReport::twoMethodsOfOneNameInOneExport()
{
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    // Index 6 reads the custom object, whose methodName tells the two files apart.
    const QString rows = QStringLiteral(R"({"1":{"heading":"Note","index":6,"value":"methodName"}})");
    auto exportBoth = [&](const QString &first, const QString &second) {
        // The minimum progress is set to 0.4 and then 1.4, stepping once per method as an export
        // of several methods would.
        controller.setMinProgrss(0.4f);
        controller.methodTextReport(4, "{}", "{}", "{}", "{}", QStringLiteral(R"({"methodName":"%1"})").arg(first), rows,
                                    edited, QStringLiteral("Acid Test"), exported, QStringLiteral("Lab K450"));
        controller.setMinProgrss(controller.minProgrss() + 1);
        // 20 seconds later is still 14:07, so both names would be equal without the id.
        controller.methodTextReport(9, "{}", "{}", "{}", "{}", QStringLiteral(R"({"methodName":"%1"})").arg(second),
                                    rows, edited.addSecs(20), QStringLiteral("Acid Test"), exported,
                                    QStringLiteral("Lab K450"));
        QVERIFY(emittedAfter(&controller, &ReportController::methodReportsEnded,
                             [&] { controller.endMethodReports(); }));
    };
    exportBoth(QStringLiteral("first"), QStringLiteral("second"));
    const QString folder = m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport/");
    // '9' sorts before 'm', so the suffixed file comes first. names.at(1) belongs to method 4.
    const QStringList names = {"A123_20240305_1407_Acid_Test_9_method.csv", "A123_20240305_1407_Acid_Test_method.csv"};
    QCOMPARE(QDir(folder).entryList(QDir::Files), names);
    QCOMPARE(valueUnder(QString::fromUtf8(readFile(folder + names.at(1))), "Note"), QStringLiteral("first"));
    QCOMPARE(valueUnder(QString::fromUtf8(readFile(folder + names.at(0))), "Note"), QStringLiteral("second"));

    // A later export replaces the files of the earlier one.
    exportBoth(QStringLiteral("third"), QStringLiteral("fourth"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), names);
    QCOMPARE(valueUnder(QString::fromUtf8(readFile(folder + names.at(1))), "Note"), QStringLiteral("third"));
    QCOMPARE(valueUnder(QString::fromUtf8(readFile(folder + names.at(0))), "Note"), QStringLiteral("fourth"));
}

// Method names of 256 emoji (1,024 bytes) are cut by whole characters to what a file name
// leaves them; two that begin alike still get names of their own.
void tst_MethodReport::longMethodNamesAreCutToFit()
{
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    // A four-byte UTF-8 sequence, held in a QString as a surrogate pair. Cuts must not split a
    // pair.
    const QString testTube = QString::fromUtf8("\xF0\x9F\xA7\xAA");
    const QString first = testTube.repeated(256);
    // After the cut both names share the same 51 leading characters. The second must then take the
    // id suffix, just like a clash of equal names.
    const QString second = testTube.repeated(255) + QLatin1Char('B');
    controller.setMinProgrss(0.4f);
    controller.methodTextReport(4, "{}", "{}", "{}", "{}", "{}", "{}", edited, first, exported,
                                QStringLiteral("Lab K450"));
    controller.setMinProgrss(1.0f);
    controller.methodTextReport(9, "{}", "{}", "{}", "{}", "{}", "{}", edited, second, exported,
                                QStringLiteral("Lab K450"));
    QVERIFY(emittedAfter(&controller, &ReportController::methodReportsEnded, [&] { controller.endMethodReports(); }));
    QCOMPARE(failed.count(), 0);
    const QStringList names =
        QDir(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport")).entryList(QDir::Files);
    QCOMPARE(names.size(), 2);
    // 255 bytes less the serial, the time stamp and a tail's room of 32 bytes: 51 emoji.
    const QString cut = QStringLiteral("A123_20240305_1407_") + testTube.repeated(51);
    QCOMPARE(names.at(0), cut + QStringLiteral("_9_method.csv"));
    QCOMPARE(names.at(1), cut + QStringLiteral("_method.csv"));
    for (const QString &name : names)
        QVERIFY(name.toUtf8().size() <= 255);
}

// A plain file named MethodReport stands where the folder must go. The write must be reported once
// with the intended path, completedReportGeneration must not be emitted, and the file must be left
// as it was.
void tst_MethodReport::unwritableFolderIsReported()
{
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    const QString base = m_homePath + QStringLiteral("/Downloads/ZelkaZothK450");
    QVERIFY(QDir().mkpath(base));
    QFile blocker(base + QStringLiteral("/MethodReport"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QSignalSpy completed(&controller, &ReportController::completedReportGeneration);
    callReport(controller, 1, QStringLiteral("{}"), QStringLiteral("Acid Test"));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), base + QStringLiteral("/MethodReport/A123_20240305_1407_Acid_Test_method.csv"));
    QCOMPARE(completed.count(), 0);
    QVERIFY(QFileInfo(base + QStringLiteral("/MethodReport")).isFile());
}

// The Downloads folder that init made is removed. The report must create the whole path and write
// without a failure signal.
void tst_MethodReport::freshHomeWithoutDownloads()
{
    QVERIFY(QDir(m_homePath + QStringLiteral("/Downloads")).removeRecursively());
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    callReport(controller, 1, QStringLiteral("{}"), QStringLiteral("Acid Test"));
    QCOMPARE(failed.count(), 0);
    QVERIFY(QFileInfo(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport/"
                                                  "A123_20240305_1407_Acid_Test_method.csv"))
                .isFile());
}

// The builder is called directly, with no file, to check how cells are escaped.
void tst_MethodReport::valuesStayOnTheirLineAsOneCell()
{
    // User-defined names are typed on the titrator: a line break must not start a line of its
    // own and a NUL is dropped. A cell holding a comma or a double quote is quoted, so that a
    // CSV reader finds the heading and the value each as one cell.
    MethodReportInputs inputs;
    MethodReportBuilder::parse(
        inputs, "{}",
        QStringLiteral(R"({"titrantName":"User Defined","titrantName_userDefined":"Acid, \"strong\"",
                           "concInputMode":"Standardization","standardName":"User Defined",
                           "standardName_userDefined":"two\r\nlines\u0000"})"),
        "{}", "{}", "{}",
        QStringLiteral(R"({"1":{"heading":"Titrant Name","label":"Titrant Name","index":2,"value":"titrantName"},
                          "2":{"heading":"Standard Name","label":"Standard Name","index":2,"value":"standardName"},
                          "3":{"heading":"Std, Name","index":6,"value":"x"}})"));
    const QString text = MethodReportBuilder().build(inputs);
    const QStringList lines = text.split('\n');
    // The cell is quoted, its inner quotes are doubled, and its leading blank moves inside the
    // quotes.
    QCOMPARE(lines.at(2), QStringLiteral("Titrant Name    ,\" Acid, \"\"strong\"\"\""));
    // "\r\n" becomes two blanks, so the line stays whole, and the NUL is dropped.
    QCOMPARE(lines.at(3), QStringLiteral("Standard Name   , two  lines"));
    // A heading holding a comma is quoted together with its padding. The blank before the
    // separator also moves inside the quotes.
    QCOMPARE(lines.at(4), QStringLiteral("\"Std, Name       \", "));
    // Two opening lines, 103 rows, and the empty string after the final newline.
    QCOMPARE(lines.size(), 2 + 103 + 1);
    QVERIFY(!text.contains(QChar(0)));
}

// Cells starting with characters a spreadsheet acts on are tested. The file must read back through
// CsvReadBack with no complaints, and each checked cell must keep its text.
void tst_MethodReport::everyCellStaysData()
{
    // A titrator whose info.json model and name, and a method whose name and texts, a
    // spreadsheet would run; read back with a strict CSV reader.
    addTitrator(QStringLiteral("-cmd|x"), QStringLiteral("A123"), QStringLiteral("Zelka Zoth K450,=3+3"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    const QString rows = QStringLiteral(
        R"({"1":{"heading":"Titrator Model","label":"Titrator Model","index":0,"value":"instrumentName"},
            "2":{"heading":"Method Name","label":"Method Name","index":0,"value":""},
            "3":{"heading":"@Heading","label":"Titrant Name","index":2,"value":"titrantName"},
            "4":{"heading":"Titrant ID","label":"Titrant ID","index":2,"value":"titrantId"},
            "5":{"heading":"Titrant Conc.","label":"Titrant Conc.","index":2,"value":"x"}})");
    // The method name, the titrator name and the titrant texts each begin or contain a character a
    // spreadsheet could act on.
    callReport(controller, 1, rows, QStringLiteral("x,=2+2"), QStringLiteral("=1+1"),
               QStringLiteral(R"({"concInputMode":"Manual Entry","titrantName":"\t=5+5","titrantId":" +9"})"));
    const QDir folder(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
    const QStringList files = folder.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString path = folder.filePath(files.first());
    QCOMPARE(CsvReadBack::faults(path), QStringList());
    const QList<QStringList> read = CsvReadBack::rows(path);
    QVERIFY(read.size() > 4);
    // A value cell begins with a blank, and the comma keeps it in one quoted cell, so it reads
    // back unchanged.
    QCOMPARE(read.at(2), (QStringList{"Titrator Model  ", " Zelka Zoth K450,=3+3"}));
    QCOMPARE(read.at(3), (QStringList{"Method Name     ", " x,=2+2"}));
    // The heading starting with '@' and the value whose text starts with a tab get an apostrophe
    // in front. The value keeps its leading blank and its trailing unit blank.
    QCOMPARE(read.at(4), (QStringList{"'@Heading       ", " '\t=5+5 "}));
}

// unicodeMethodNameUnderTheCLocale reruns itself in a child process under the C locale. Only the
// child writes the report and checks its bytes.
void tst_MethodReport::unicodeMethodNameUnderTheCLocale()
{
    // The locale's code page is read once per process: the report is written again in a child
    // whose locale is plain C.
    if (!isChildCase()) {
        QString output;
        // The child gets LC_ALL and LANG set to C. Its output is shown if it fails.
        QVERIFY2(runCaseInChild(QString::fromLatin1(QTest::currentTestFunction()),
                                {{QStringLiteral("LC_ALL"), QStringLiteral("C")}, {QStringLiteral("LANG"), QStringLiteral("C")}},
                                output),
                 qPrintable(output));
        return;
    }
    addTitrator(QStringLiteral("Lab K450"), QStringLiteral("A123"), QStringLiteral("K450"), QString());
    ReportController controller;
    controller.setTitratorSerial(QStringLiteral("A123"));
    // The name holds non-ASCII letters and a comma. The report must write it as UTF-8 inside
    // quotes.
    const QString name = QStringLiteral("S\u00e4ure, stark \u9178");
    callReport(controller, 1,
               QStringLiteral(R"({"1":{"heading":"Method Name","label":"Method Name","index":0,"value":""}})"), name);
    const QDir folder(m_homePath + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
    const QStringList files = folder.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QByteArray bytes = readFile(folder.filePath(files.first()));
    // The name holds a comma: its cell is quoted.
    QVERIFY2(bytes.contains(QByteArray("\nMethod Name     ,\" ") + name.toUtf8() + "\"\n"), bytes.left(200).constData());
}

// QTEST_MAIN creates the application object that translators, QCoreApplication::translate and
// signal delivery depend on.
QTEST_MAIN(tst_MethodReport)
#include "tst_methodreport.moc"
