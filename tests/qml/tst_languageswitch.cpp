// A language chosen while the program runs: the real main window, over the fakes of the
// logic objects, starts in English; the language is then chosen on the first-start screen
// and in Settings from the home screen, the history file sets screen and the data log
// browser (English, German, Italian, Japanese, German, English). Right after each choice the
// screen the user comes back to, and then every screen and popup, shows the same texts as a
// fresh start in that language with the same data.
//
// Each screen state is brought up by a script in the main window's context; before a choice
// the screen it is made from is filled with data, which the choice does not make anew, so
// texts made with that data (list rows, texts a handler set) are seen as they stand. The
// fresh window of each choice takes the same way (every state, the same choice of the
// language in force, every state again), so that only the language can differ. Any QML
// warning fails the test.
#include "scenewindow.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

struct Scene
{
    const char *name;
    // Evaluated in the main window's context after every screen and popup is hidden.
    const char *show;
};

// A titration log with two cycles in the browser, its row expanded.
#define TITRATION_ROW_EXPANDED \
    "var log = dm.addLog('Titration', 'Chloride in tap water'); log.count = 1;" \
    "log.titrationSetupModel.titrationType = 'Back Titration'; log.electrodeSetupModel.electrodeType = 'pH';" \
    "dm.addCycle(log).graphPoints = '(1|2),(3|4)'; dm.addCycle(log).graphPoints = '(1|2),(3|4)';" \
    "dataLog.visible = true;" \
    "var rows = fit.child(dataLog, 'listview123').contentItem.children;" \
    "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();"

// An MKA log with a cycle of two additions, its row expanded and the cycle chosen.
#define MKA_CYCLE \
    "dm.usePaneRules(); var log = dm.addLog('MKA', 'Fluoride'); log.count = 1;" \
    "log.electrodeSetupModel.electrodeType = 'ISE-MKA'; log.electrodeSetupModel.iseType = 'Fluoride (F-)';" \
    "var cycle = dm.addCycle(log); dm.addAddition(log.titrationModel.id, 1); dm.addAddition(log.titrationModel.id, 1);" \
    "dataLog.visible = true; dataLog.mode = 'MKA'; dataLog.buttonOnClickCode();" \
    "var table = fit.child(dataLog, 'mkaLog'); var rows = fit.child(table, 'mkaList').contentItem.children;" \
    "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'mkaLogRow') rows[i].toggle();" \
    "table.cycleClicked(log, 0, cycle, 0, '1');"

// Screen states with data; every screen and popup is also brought up alone.
const Scene scenes[] = {
    { "home screen with titrators",
      "dm.storeTitrator('K450-5', 'Bench', 'Connected'); dm.getTitratorListFromDB(); homeScreen.visible = true" },
    { "home screen after a discovery that found no titrator",
      "homeScreen.visible = true; fit.child(homeScreen, 'startNetworkDiscovery').triggered();"
      "fit.child(homeScreen, 'importTimeout').stop()" },
    { "home screen, settings menu",
      "homeScreen.visible = true; fit.child(homeScreen, 'settingsMenu').visible = true" },
    { "history file sets screen with a set",
      "loginfo.addSet('K450-5', '/data/DBFolder/K450-5/K450-5_20211231_235959.db', 'Bench',"
      "               new Date(2021, 11, 31, 23, 59), 1, 2, 3, 4, 5);"
      "loginfo.getTitratorDBFiles('K450-5'); mainLogsScreen.titratorName = 'Bench'; mainLogsScreen.serialNo = 'K450-5';"
      "mainLogsScreen.noDisplay = false; mainLogsScreen.visible = true" },
    { "history file sets screen without sets, its import under way",
      "mainLogsScreen.titratorName = 'Bench'; mainLogsScreen.serialNo = 'K450-IMPORT';"
      "mainLogsScreen.imports = { 'K450-IMPORT': true }; mainLogsScreen.noDisplay = true; mainLogsScreen.visible = true" },
    { "manual address popup with an address",
      "dm.storeAddress('10.0.0.1'); ipAddresspopup.visible = true" },
    { "export dialog, Number Range",
      "dataLog.exportIndex = 0; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 1;"
      "exportDataLogPopUp.visible = true" },
    { "export dialog, custom Date Range",
      "dataLog.exportIndex = 0; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 2;"
      "fit.child(exportDataLogPopUp, 'customRadioButton').checked = true; exportDataLogPopUp.visible = true" },
    { "export dialog, Methods kind",
      "dataLog.exportIndex = 4; exportDataLogPopUp.visible = true" },
    { "export failed",
      "dataLog.typeExport = 1; exportinProgressPopUp.visible = true; exportinProgressPopUp.failedReports = 2;"
      "exportinProgressPopUp.reportsOfRun = 3; exportinProgressPopUp.showsFailure = true" },
    { "print in progress",
      "dataLog.typeExport = 2; exportinProgressPopUp.visible = true" },
    { "warning with a message",
      "warningPopup.display('Warning', 'Message')" },
    { "data log browser, a titration row expanded and its second cycle clicked",
      TITRATION_ROW_EXPANDED "dataLog.cycleClicked(0, 1)" },
    { "data log browser, titration parameters",
      TITRATION_ROW_EXPANDED "dataLog.cycleClicked(0, 0);"
      "var pane = fit.child(dataLog, 'titrationsetup'); pane.titrantParam.visible = false;"
      "pane.titrationParam.visible = true" },
    { "data log browser, a titration's point table",
      TITRATION_ROW_EXPANDED "dataLog.cycleClicked(0, 0); fit.child(dataLog, 'tabdatainfo').visible = true" },
    { "data log browser, a standardisation row expanded",
      "var log = dm.addLog('Standardization', 'Chloride in tap water'); log.count = 1; dm.setCalibrationId(log, 12);"
      "log.electrodeSetupModel.electrodeType = 'Redox'; dm.addCycle(log).graphPoints = '(1|2),(3|4)';"
      "dataLog.visible = true; dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode();"
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();"
      "table.cycleClicked(0, 0)" },
    { "data log browser, an MKA cycle with its additions and titrant parameters",
      MKA_CYCLE },
    { "data log browser, an MKA cycle's titration parameters",
      MKA_CYCLE "var pane = fit.child(dataLog, 'titrationsetup'); pane.titrantParam.visible = false;"
      "pane.titrationParam.visible = true" },
    { "data log browser, a calibration row expanded",
      "var log = dm.addLog('Calibration', 'Combination pH'); log.count = 1;"
      "log.calibrationModel.electrodeType = 'pH'; dm.addCycle(log).electrodeType = 'pH';"
      "dataLog.visible = true; dataLog.mode = 'Calibration'; dataLog.buttonOnClickCode();"
      "var rows = fit.child(fit.child(dataLog, 'callog'), 'calibrationList').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'calibrationLogRow') rows[i].toggle()" },
    { "data log browser, Measurement kind",
      "var log = dm.addLog('Measurement', 'pH'); log.count = 1; log.measurementModel.readMode = 'pH';"
      "dataLog.visible = true; dataLog.mode = 'Measurement'; dataLog.buttonOnClickCode()" },
    { "data log browser, Methods kind",
      "dm.addLog('Methods', 'Chloride in tap water'); dataLog.visible = true;"
      "dataLog.mode = 'Methods'; dataLog.buttonOnClickCode()" },
    { "data log browser, search entry",
      "dataLog.visible = true; fit.child(dataLog, 'textInput').forceActiveFocus()" },
};

// A choice of language: the screen it is made from, filled with data first, and how the
// user opens the language screen there.
struct Choice
{
    const char *name;
    const char *prepare;
    const char *open;
    // The language screen that opens and the language chosen on it.
    const char *screen;
    const char *catalogue;
    int wheel;
};

const Choice choices[] = {
    { "German on the first-start screen, titrators listed beneath",
      "dm.storeTitrator('K450-5', 'Bench', 'Connected'); dm.getTitratorListFromDB(); loginScreen.visible = true",
      "", "loginScreen", "german", 2 },
    { "Italian in Settings from the home screen with titrators",
      "dm.storeTitrator('K450-5', 'Bench', 'Connected'); dm.getTitratorListFromDB(); homeScreen.visible = true",
      "fit.child(homeScreen, 'menuBar').settingChosen('Set Language')", "languageSettingScreen", "italian", 3 },
    { "Japanese in Settings from the home screen after a discovery that found no titrator",
      "homeScreen.visible = true; fit.child(homeScreen, 'startNetworkDiscovery').triggered();"
      "fit.child(homeScreen, 'importTimeout').stop()",
      "fit.child(homeScreen, 'menuBar').settingChosen('Set Language')", "languageSettingScreen", "japanese", 7 },
    { "German in Settings from the data log browser",
      TITRATION_ROW_EXPANDED "dataLog.cycleClicked(0, 1)",
      "fit.child(dataLog, 'menuBar').settingChosen('Set Language')", "languageSettingScreen", "german", 2 },
    { "English in Settings from the history file sets screen",
      "loginfo.addSet('K450-5', '/data/DBFolder/K450-5/K450-5_20211231_235959.db', 'Bench',"
      "               new Date(2021, 11, 31, 23, 59), 1, 2, 3, 4, 5);"
      "loginfo.getTitratorDBFiles('K450-5'); mainLogsScreen.titratorName = 'Bench'; mainLogsScreen.serialNo = 'K450-5';"
      "mainLogsScreen.noDisplay = false; mainLogsScreen.visible = true",
      "fit.child(mainLogsScreen, 'menuBar').settingChosen('Set Language')", "languageSettingScreen", "english", 0 },
};

// Every visible text, as "<screen or popup>: <text>", sorted.
using Texts = QStringList;
// The texts of each state, by the state's name.
using Shown = QMap<QString, Texts>;

} // namespace

class LanguageSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFollowTheChosenLanguage();

private:
    // A window of its own, started in `catalogue` ("" for the first start, with no catalogue).
    QString open(const QString &catalogue);
    void close();
    // Every state: each screen and popup alone, then the scenes.
    QString showEveryState(const QString &prefix, Shown &shown);
    // Brings the choice's screen up with its data, chooses the language there and records
    // what the window shows afterwards. In a fresh window the language in force is chosen.
    QString choose(const Choice &choice, Shown &shown);
    QString bringUp(const QString &script);
    QString evaluate(const QString &script);
    Texts visibleTexts() const;
    void collect(QQuickItem *item, const QString &group, Texts &out) const;

    std::unique_ptr<SceneWindow> m_scenes;
    QTranslator *m_translator = nullptr;
};

QString LanguageSwitchTest::open(const QString &catalogue)
{
    // A start with a stored language installs its catalogue before the window is made.
    if (!catalogue.isEmpty()) {
        m_translator = new QTranslator;
        if (!m_translator->load(QStringLiteral(":/") + catalogue + QStringLiteral(".qm")))
            return QStringLiteral("no catalogue ") + catalogue;
        QCoreApplication::installTranslator(m_translator);
    }
    m_scenes.reset(new SceneWindow);
    return m_scenes->open(new SceneHelper);
}

void LanguageSwitchTest::close()
{
    m_scenes.reset();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
}

QString LanguageSwitchTest::evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(m_scenes->window()), m_scenes->window(), script);
    expression.evaluate();
    if (expression.hasError())
        return expression.error().toString();
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        m_scenes->window()->grabWindow();
    }
    return m_scenes->takeWarnings().join('\n');
}

QString LanguageSwitchTest::bringUp(const QString &script)
{
    // The menus a state opens are closed again, and the language record is a first start's.
    for (const char *screen : { "homeScreen", "mainLogsScreen" }) {
        QObject *page = m_scenes->window()->findChild<QObject *>(QString::fromLatin1(screen));
        page->findChild<QObject *>(QStringLiteral("settingsMenu"))->setProperty("visible", false);
        page->setProperty("noDisplay", false);
    }
    return m_scenes->bringUp(QStringLiteral("appSetup.reset(false);") + script);
}

void LanguageSwitchTest::collect(QQuickItem *item, const QString &group, Texts &out) const
{
    // The wheels hold entries of their models (numbers, month abbreviations, the languages'
    // own names), not translated texts, and which of them show depends on how far they turn.
    if (!item->isVisible() || item->opacity() <= 0 || item->inherits("QQuickTumbler"))
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty())
            out << group + QStringLiteral(": ") + text;
    }
    for (QQuickItem *child : item->childItems())
        collect(child, group, out);
}

Texts LanguageSwitchTest::visibleTexts() const
{
    Texts texts{ QStringLiteral("window title: ") + m_scenes->window()->title() };
    for (QQuickItem *top : m_scenes->screens()->childItems())
        collect(top, top->objectName(), texts);
    texts.sort();
    return texts;
}

QString LanguageSwitchTest::showEveryState(const QString &prefix, Shown &shown)
{
    for (QQuickItem *top : m_scenes->screens()->childItems()) {
        if (top->objectName().isEmpty())
            continue;
        const QString name = top->objectName() + QStringLiteral(" alone");
        const QString failure = bringUp(top->objectName() + QStringLiteral(".visible = true"));
        if (!failure.isEmpty())
            return prefix + name + QStringLiteral(": ") + failure;
        shown.insert(name, visibleTexts());
    }
    for (const Scene &scene : scenes) {
        const QString failure = bringUp(QString::fromUtf8(scene.show));
        if (!failure.isEmpty())
            return prefix + QString::fromUtf8(scene.name) + QStringLiteral(": ") + failure;
        shown.insert(QString::fromUtf8(scene.name), visibleTexts());
    }
    return QString();
}

QString LanguageSwitchTest::choose(const Choice &choice, Shown &shown)
{
    const QString name = QString::fromUtf8(choice.name);
    QString failure = bringUp(QString::fromUtf8(choice.prepare));
    if (failure.isEmpty())
        failure = evaluate(QString::fromUtf8(choice.open));
    if (!failure.isEmpty())
        return name + QStringLiteral(": ") + failure;
    const auto *screen = m_scenes->window()->findChild<QQuickItem *>(QString::fromLatin1(choice.screen));
    if (!screen || !screen->isVisible())
        return name + QStringLiteral(": the language screen is not shown");
    screen->findChild<QObject *>(QStringLiteral("languageTumbler"))->setProperty("currentIndex", choice.wheel);
    auto *confirm = screen->findChild<QQuickItem *>(QStringLiteral("confirmButton"));
    const QPointF centre = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
    QTest::mouseClick(m_scenes->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    failure = evaluate(QString());
    if (!failure.isEmpty())
        return name + QStringLiteral(": ") + failure;
    if (screen->isVisible())
        return name + QStringLiteral(": the language screen stays after the choice");
    shown.insert(QStringLiteral("after choosing ") + name, visibleTexts());
    return QString();
}

void LanguageSwitchTest::textsFollowTheChosenLanguage()
{
    // The catalogues that the program installs stay installed for the rest of the test,
    // under those installed later: the first start, which has none, comes first.
    QList<Shown> fresh{ Shown() };
    QVERIFY2(open(QString()).isEmpty(), "the window does not open");
    QString failure = showEveryState(QStringLiteral("first start, "), fresh.first());
    close();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // One window for the whole run of choices.
    QList<QPair<QString, Shown>> switched;
    QVERIFY2(open(QString()).isEmpty(), "the window does not open");
    Shown firstStart;
    failure = showEveryState(QStringLiteral("first start, "), firstStart);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    switched.append({ QString(), firstStart });
    for (const Choice &choice : choices) {
        Shown shown;
        failure = choose(choice, shown);
        if (failure.isEmpty())
            failure = showEveryState(QString::fromUtf8(choice.name) + QStringLiteral(", "), shown);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        switched.append({ QString::fromLatin1(choice.catalogue), shown });
    }
    close();

    // A fresh start in the language of each choice, taking the same way: every state, then
    // the same choice made on the same screen (of the language in force), then every state.
    for (int i = 0; i < int(std::size(choices)); ++i) {
        const Choice &choice = choices[i];
        QVERIFY2(open(QString::fromLatin1(choice.catalogue)).isEmpty(), choice.catalogue);
        Shown before;
        Shown shown;
        failure = showEveryState(QString::fromLatin1(choice.catalogue) + QStringLiteral(", "), before);
        if (failure.isEmpty())
            failure = choose(choice, shown);
        if (failure.isEmpty())
            failure = showEveryState(QString::fromLatin1(choice.catalogue) + QStringLiteral(", "), shown);
        close();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        fresh.append(shown);
    }

    QStringList faults;
    for (int i = 0; i < switched.size(); ++i) {
        const auto &run = switched.at(i);
        const Shown &expected = fresh.at(i);
        for (auto state = run.second.constBegin(); state != run.second.constEnd(); ++state) {
            const Texts want = expected.value(state.key());
            const Texts have = state.value();
            if (want == have)
                continue;
            Texts stale = have;
            Texts missing = want;
            for (const QString &text : want)
                stale.removeOne(text);
            for (const QString &text : have)
                missing.removeOne(text);
            faults << QStringLiteral("%1, %2:\n    shown:    %3\n    expected: %4")
                          .arg(run.first.isEmpty() ? QStringLiteral("first start") : run.first, state.key(), stale.join(QStringLiteral(" | ")),
                               missing.join(QStringLiteral(" | ")));
        }
    }
    for (const QString &fault : qAsConst(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 state(s) whose texts differ from a fresh start, listed above")
                                              .arg(faults.size())));
}

QTEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
