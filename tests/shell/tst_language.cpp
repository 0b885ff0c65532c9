// Interface language and the application setup record.
#include "appsetupmodel.h"
#include "languageselector.h"
#include "localdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

// The test functions run in the order declared and share one local database and one
// application-wide language: everyTranslatedBindingFollows starts from whatever language
// unknownNameKeepsPreviousLanguage left, and updateTouchesEveryRow inserts into appSetupTable
// without creating it, relying on storedChoiceIsLoaded having rebuilt it.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updateLanguage_data();
    void updateLanguage();
    void unknownNameKeepsPreviousLanguage();
    void everyTranslatedBindingFollows();
    void firstRowIsInsertedOnce();
    void storedChoiceIsLoaded();
    void updateTouchesEveryRow();

private:
    // Translates in the LoginScreen context through the application's current translation, so the
    // result shows which catalogue is in effect, e.g. "Démarrer" after "Français".
    static QString startText() { return QCoreApplication::translate("LoginScreen", "Start"); }
    static QList<QVariantList> rows();
};

void LanguageTest::initTestCase()
{
    // Test mode points QStandardPaths at test locations; the database file is removed before it is
    // opened, so each run begins without rows from an earlier run.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(LocalDatabase::path());
    QVERIFY(LocalDatabase::open());
}

// Returns every row of appSetupTable ordered by id as [id, isLanguageSet, language]; a failed
// query gives an empty list, since next() then returns false at once.
QList<QVariantList> LanguageTest::rows()
{
    QList<QVariantList> result;
    QSqlQuery query(LocalDatabase::database());
    query.exec(QStringLiteral("SELECT id, isLanguageSet, language FROM appSetupTable ORDER BY id"));
    while (query.next())
        result.append({ query.value(0), query.value(1), query.value(2) });
    return result;
}

// Each row gives the native display name passed to updateLanguage, the catalogue base name
// catalogueName must map it to, and the expected LoginScreen translation of "Start".
void LanguageTest::updateLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("start");
    QTest::newRow("French") << QStringLiteral("Français") << QStringLiteral("french") << QStringLiteral("Démarrer");
    QTest::newRow("Spanish") << QStringLiteral("Español") << QStringLiteral("spanish") << QStringLiteral("Iniciar");
    QTest::newRow("Chinese") << QStringLiteral("中文") << QStringLiteral("chinese") << QStringLiteral("开始");
    QTest::newRow("Portuguese") << QStringLiteral("Português") << QStringLiteral("portuguese") << QStringLiteral("Iniciar");
    QTest::newRow("Italian") << QStringLiteral("Italiano") << QStringLiteral("italian") << QStringLiteral("Avvia");
    QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("japanese") << QStringLiteral("開始");
    QTest::newRow("Korean") << QStringLiteral("한국어") << QStringLiteral("korean") << QStringLiteral("시작");
    QTest::newRow("Russian") << QStringLiteral("русский") << QStringLiteral("russian") << QStringLiteral("Начать");
    QTest::newRow("German") << QStringLiteral("Deutsch") << QStringLiteral("german") << QStringLiteral("Starten");
    QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("english") << QStringLiteral("Start");
}

void LanguageTest::updateLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(QString, start);

    // Traced for the French row: "Français" maps to "french", the resource ":/french.qm" must
    // exist, and after the update startText() returns "Démarrer"; English has a catalogue of its
    // own too.
    QCOMPARE(LanguageSelector::catalogueName(language), catalogue);
    QVERIFY2(QFile::exists(QStringLiteral(":/") + catalogue + QStringLiteral(".qm")), "catalogue missing from the resources");

    LanguageSelector selector;
    QSignalSpy changed(&selector, &LanguageSelector::translatedTextChanged);
    selector.updateLanguage(language);
    QCOMPARE(changed.count(), 1);
    // The text property stays an empty string; only its change signal, emitted once per update,
    // marks the switch.
    QCOMPARE(selector.translatedText(), QString());
    QCOMPARE(startText(), start);
}

void LanguageTest::unknownNameKeepsPreviousLanguage()
{
    LanguageSelector selector;
    selector.updateLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(startText(), QStringLiteral("Starten"));

    QSignalSpy changed(&selector, &LanguageSelector::translatedTextChanged);
    // The unknown name must log this debug message; the update still emits the change signal once,
    // while the German catalogue stays in effect.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("No translation catalogue"));
    selector.updateLanguage(QStringLiteral("Klingon"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(startText(), QStringLiteral("Starten"));

    // Names are compared case-sensitively.
    QCOMPARE(LanguageSelector::catalogueName(QStringLiteral("deutsch")), QStringLiteral("deutsch"));
}

// A binding that translates without reading translatedText, in the engine the selector
// serves, follows the language as well; a text a handler assigned keeps its language.
void LanguageTest::everyTranslatedBindingFollows()
{
    QQmlEngine engine;
    LanguageSelector selector(&engine);
    // English first gives the binding a known starting language, whatever the earlier test
    // functions left.
    selector.updateLanguage(QStringLiteral("English"));
    QQmlComponent component(&engine);
    // The URL's file name makes LoginScreen the qsTr context, the same context startText uses, so
    // the catalogues' "Start" entries apply to both properties.
    component.setData("import QtQml 2.2\n"
                      "QtObject { property string bound: qsTr(\"Start\"); property string assigned;"
                      "           Component.onCompleted: assigned = qsTr(\"Start\") }",
                      QUrl(QStringLiteral("qrc:/LoginScreen.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("bound").toString(), QStringLiteral("Start"));

    // After the switch the binding is evaluated again and reads "Avvia", while the value assigned
    // once in onCompleted keeps the English text.
    selector.updateLanguage(QStringLiteral("Italiano"));
    QCOMPARE(object->property("bound").toString(), QStringLiteral("Avvia"));
    QCOMPARE(object->property("assigned").toString(), QStringLiteral("Start"));
    selector.updateLanguage(QStringLiteral("日本語"));
    QCOMPARE(object->property("bound").toString(), QStringLiteral("開始"));
}

void LanguageTest::firstRowIsInsertedOnce()
{
    // Dropping the table makes the first model find no table and create the row with its defaults:
    // language not set, English, id 1.
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("DROP TABLE IF EXISTS appSetupTable"));
    {
        AppSetupModel first;
        QCOMPARE(first.isLanguageSet(), false);
        QCOMPARE(first.language(), QStringLiteral("English"));
        QCOMPARE(first.id(), 1);
    }
    // The first model is destroyed at the brace; a second one on the existing table must load that
    // row, not add another.
    AppSetupModel second;
    const auto stored = rows();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().at(0).toInt(), 1);
    QCOMPARE(stored.first().at(1).toInt(), 0);
    QCOMPARE(stored.first().at(2).toString(), QStringLiteral("English"));

    // The table lives in the local file, whatever the default connection shows.
    QCOMPARE(LocalDatabase::database().databaseName(), LocalDatabase::path());
}

void LanguageTest::storedChoiceIsLoaded()
{
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("DROP TABLE IF EXISTS appSetupTable"));
    {
        AppSetupModel record;
        record.setIsLanguageSet(true);
        record.setLanguage(QStringLiteral("Français"));
        QSignalSpy changed(&record, &AppSetupModel::valueChanged);
        // setSetupValues writes the current values without emitting valueChanged; the reloaded
        // model must show them, and the table still holds one row.
        record.setSetupValues();
        QCOMPARE(changed.count(), 0);
    }
    AppSetupModel reloaded;
    QCOMPARE(reloaded.isLanguageSet(), true);
    QCOMPARE(reloaded.language(), QStringLiteral("Français"));
    QCOMPARE(rows().size(), 1);
}

void LanguageTest::updateTouchesEveryRow()
{
    // The table left by the previous function gains a second row; setSetupValues must update both
    // rows to isLanguageSet 1 and 日本語.
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("INSERT INTO appSetupTable(isLanguageSet,language) VALUES(0,'Deutsch')"));
    AppSetupModel record;
    record.setIsLanguageSet(true);
    record.setLanguage(QStringLiteral("日本語"));
    record.setSetupValues();
    for (const auto &row : rows()) {
        QCOMPARE(row.at(1).toInt(), 1);
        QCOMPARE(row.at(2).toString(), QStringLiteral("日本語"));
    }
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
