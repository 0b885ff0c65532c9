// What the user has chosen stays what acts when the language changes while the program runs:
// the real main window over the fakes of the logic objects, with the program's own language
// selector (a choice evaluates every translating binding anew, and every list is built again).
// On the history file sets screen the sets that show a tick are exactly those that Delete
// deletes, after a language change, after Home and back and during an import, and the
// confirmation names how many; the data log browser comes back from a language change in the
// kind, with the search, the expanded row, the open view and the scroll position it had, its
// texts in the new language; the method panes, the one on screen and one opened after the change,
// read as a fresh start in the new language would show them.
#include "scenewindow.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

const char serial[] = "K450-5";

QString setPath(const QString &name)
{
    return QStringLiteral("/data/DBFolder/K450-5/") + name;
}

// The wheel positions of the languages the tests choose.
int wheelOf(const QString &language)
{
    static const QStringList wheel { "English", "Français", "Deutsch", "Italiano", "Español",
                                     "中文", "Português", "日本語", "한국어", "русский" };
    return int(wheel.indexOf(language));
}

} // namespace

class ChoicesThroughLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deleteActsOnTheShownTicks_data();
    void deleteActsOnTheShownTicks();
    void browserKeepsItsState();
    void methodPanesFollowTheLanguage_data();
    void methodPanesFollowTheLanguage();

private:
    QVariant evaluate(const QString &script);
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const;
    bool click(QQuickItem *target);
    // Chooses the language in Settings of the screen `screen` (its menu bar), with real clicks.
    void chooseLanguage(QQuickItem *screen, const QString &language);
    QQuickItem *setRow(int index);
    // The paths of the sets whose rows show a tick, newest first.
    QStringList shownTicks();
    void tick(const QString &name);
    // Opens the method pane `pane` ("electrode", "titration" or "titrant") with a click on its
    // button and returns the texts its rows show, top to bottom.
    QStringList openMethodPane(const QString &pane);

    std::unique_ptr<SceneWindow> m_scenes;
};

void ChoicesThroughLanguageTest::init()
{
    m_scenes.reset(new SceneWindow);
    const QString failure = m_scenes->open(new SceneHelper);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ChoicesThroughLanguageTest::cleanup()
{
    if (m_scenes && m_scenes->window()) {
        evaluate(QStringLiteral("ls.updateLanguage('English')"));
        const QStringList warnings = m_scenes->takeWarnings();
        m_scenes.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
}

QVariant ChoicesThroughLanguageTest::evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(m_scenes->window()), m_scenes->window(), script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qWarning("%s", qPrintable(expression.error().toString()));
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        m_scenes->window()->grabWindow();
    }
    return result;
}

QQuickItem *ChoicesThroughLanguageTest::item(const QString &objectName, QObject *parent) const
{
    QObject *root = parent ? parent : static_cast<QObject *>(m_scenes->window());
    return root->findChild<QQuickItem *>(objectName);
}

bool ChoicesThroughLanguageTest::click(QQuickItem *target)
{
    if (!target || !target->isVisible())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_scenes->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        m_scenes->window()->grabWindow();
    }
    return true;
}

void ChoicesThroughLanguageTest::chooseLanguage(QQuickItem *screen, const QString &language)
{
    QQuickItem *menuBar = item(QStringLiteral("menuBar"), screen);
    QVERIFY(click(item(QStringLiteral("settingsBlock"), menuBar)));
    QVERIFY(item(QStringLiteral("settingsMenu"), menuBar)->isVisible());
    QQuickItem *entry = nullptr;
    QMetaObject::invokeMethod(item(QStringLiteral("settingMenuList"), menuBar), "itemAtIndex",
                              Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, 1));
    QVERIFY(click(entry));
    QVERIFY(!item(QStringLiteral("settingsMenu"), menuBar)->isVisible());
    QQuickItem *languages = item(QStringLiteral("languageSettingScreen"));
    QVERIFY(languages && languages->isVisible());
    QVERIFY(!screen->isVisible());
    item(QStringLiteral("languageTumbler"), languages)->setProperty("currentIndex", wheelOf(language));
    QVERIFY(click(item(QStringLiteral("confirmButton"), languages)));
    QVERIFY(!languages->isVisible());
    QVERIFY(screen->isVisible());
}

QQuickItem *ChoicesThroughLanguageTest::setRow(int index)
{
    QQuickItem *list = item(QStringLiteral("setList"));
    QQuickItem *row = nullptr;
    // Scrolled into sight, as the user does before a click.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4));
    evaluate(QString());
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

QStringList ChoicesThroughLanguageTest::shownTicks()
{
    QStringList ticked;
    const int count = evaluate(QStringLiteral("loginfo.titratorInfo.length")).toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = setRow(i);
        if (!row)
            continue;
        if (item(QStringLiteral("checkBox"), row)->property("checked").toBool())
            ticked << evaluate(QStringLiteral("String(loginfo.titratorInfo[%1].lanthorDBName)").arg(i)).toString();
    }
    return ticked;
}

void ChoicesThroughLanguageTest::tick(const QString &name)
{
    const int count = evaluate(QStringLiteral("loginfo.titratorInfo.length")).toInt();
    for (int i = 0; i < count; ++i) {
        if (evaluate(QStringLiteral("String(loginfo.titratorInfo[%1].lanthorDBName)").arg(i)).toString()
            == setPath(name)) {
            QVERIFY(click(item(QStringLiteral("checkBox"), setRow(i))));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no set ") + name));
}

void ChoicesThroughLanguageTest::deleteActsOnTheShownTicks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("question");

    // Sets A to D; the list shows the newest (D) first.
    QTest::newRow("ticked, then German")
        << QStringList { "tick DB_B", "language Deutsch" } << QStringList { "DB_B" }
        << "1 ausgewählte Verlaufsdatei löschen?";
    QTest::newRow("ticked, then Russian and Japanese")
        << QStringList { "tick DB_A", "tick DB_C", "tick DB_D", "language русский", "language 日本語" }
        << QStringList { "DB_D", "DB_C", "DB_A" } << "選択した3件を削除しますか？";
    QTest::newRow("ticked in Russian")
        << QStringList { "language русский", "tick DB_A", "tick DB_B", "tick DB_C", "tick DB_D", "tick DB_C" }
        << QStringList { "DB_D", "DB_B", "DB_A" } << "Удалить 3 выбранных файла истории?";
    QTest::newRow("ticked, then Home and back")
        << QStringList { "tick DB_B", "home and back" } << QStringList() << QString();
    QTest::newRow("ticked, German, then Home and back")
        << QStringList { "tick DB_B", "language Deutsch", "home and back" } << QStringList() << QString();
    QTest::newRow("ticked during an import, then French")
        << QStringList { "import", "tick DB_A", "tick DB_C", "language Français" }
        << QStringList { "DB_C", "DB_A" } << "Supprimer les 2 fichiers sélectionnés ?";
    QTest::newRow("ticked, French, then the import ends with a new set")
        << QStringList { "import", "tick DB_A", "language Français", "import ends" } << QStringList()
        << QString();
    QTest::newRow("ticked in English")
        << QStringList { "language English", "tick DB_B", "tick DB_D" } << QStringList { "DB_D", "DB_B" }
        << "Are you sure you want to delete 2 selected history files?";
}

// After each course the rows that show a tick are exactly the sets that Delete hands to the
// confirmation, whose question names their number in the language in force, and exactly those
// are deleted on Yes. With no row ticked, Delete asks for a selection and deletes nothing.
void ChoicesThroughLanguageTest::deleteActsOnTheShownTicks()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, ticked);
    QFETCH(QString, question);

    QString failure = m_scenes->bringUp(
        // A start with a language chosen before.
        QStringLiteral("appSetup.isLanguageSet = true;"
                       "dm.storeTitrator('%1', 'Bench', 'Connected'); dm.getTitratorListFromDB();"
                       "var names = ['DB_A', 'DB_B', 'DB_C', 'DB_D'];"
                       "for (var i = 0; i < names.length; ++i)"
                       "    loginfo.addSet('%1', '/data/DBFolder/%1/' + names[i], 'Bench', new Date(2021, 2, 7 + i, 9, 5),"
                       "                   1, 2, 3, 4, 5);"
                       "titratorManager.setKnown(['%1']); homeScreen.visible = true")
            .arg(QLatin1String(serial)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QQuickItem *home = item(QStringLiteral("homeScreen"));
    QQuickItem *logs = item(QStringLiteral("mainLogsScreen"));
    QQuickItem *titrators = item(QStringLiteral("titratorList"), home);
    const auto openTitrator = [&] {
        QQuickItem *titrator = nullptr;
        QMetaObject::invokeMethod(titrators, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, titrator), Q_ARG(int, 0));
        QVERIFY(click(item(QStringLiteral("rowArea"), titrator)));
        QTRY_VERIFY_WITH_TIMEOUT(logs->isVisible(), 20000);
    };
    openTitrator();

    for (const QString &step : qAsConst(steps)) {
        if (step.startsWith(QLatin1String("tick "))) {
            tick(step.mid(5));
        } else if (step.startsWith(QLatin1String("language "))) {
            chooseLanguage(logs, step.mid(9));
        } else if (step == QLatin1String("home and back")) {
            QVERIFY(click(item(QStringLiteral("homeItem"), item(QStringLiteral("menuBar"), logs))));
            QVERIFY(home->isVisible());
            openTitrator();
        } else if (step == QLatin1String("import")) {
            QVERIFY(click(item(QStringLiteral("importBtn"), logs)));
            QVERIFY(item(QStringLiteral("spinner"), logs)->isVisible());
        } else if (step == QLatin1String("import ends")) {
            evaluate(QStringLiteral("loginfo.addSet('%1', '/data/DBFolder/%1/DB_E', 'Bench', new Date(2021, 2, 20),"
                                    " 1, 1, 1, 1, 1); titratorManager.finishDownload('%1'); dm.newDatabaseAdded('%1')")
                         .arg(QLatin1String(serial)));
            QVERIFY(!item(QStringLiteral("spinner"), logs)->isVisible());
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    if (QTest::currentTestFailed())
        return;

    QStringList expected;
    for (const QString &name : qAsConst(ticked))
        expected << setPath(name);
    QCOMPARE(shownTicks(), expected);

    evaluate(QStringLiteral("loginfo.clearCalls(); warningPopup.waiting = []"));
    QQuickItem *popup = item(QStringLiteral("deletePopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QVERIFY(click(item(QStringLiteral("deleteBtn"), logs)));
    if (expected.isEmpty()) {
        QVERIFY(!popup->isVisible());
        QVERIFY(warning->isVisible());
        QCOMPARE(item(QStringLiteral("message"), warning)->property("text").toString(),
                 QCoreApplication::translate("MainLogsScreen", "Please select atleast one history file to delete"));
        QCOMPARE(evaluate(QStringLiteral("loginfo.calls")).toStringList(), QStringList());
        return;
    }
    QVERIFY(popup->isVisible());
    QCOMPARE(item(QStringLiteral("question"), popup)->property("text").toString(), question);
    QVERIFY(click(item(QStringLiteral("yesBtn"), popup)));
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 20000);
    QStringList deleted;
    for (const QString &call : evaluate(QStringLiteral("loginfo.calls")).toStringList()) {
        if (call.startsWith(QLatin1String("deleteHistoryFiles:")))
            deleted << call.mid(19).section(QLatin1Char('|'), 0, 0);
    }
    deleted.sort();
    expected.sort();
    QCOMPARE(deleted, expected);
    QVERIFY(logs->isVisible());
    QCOMPARE(shownTicks(), QStringList());
}

// The browser in the standardisation kind, searched, a row expanded with a cycle's graph open
// and the list scrolled, goes to Settings and comes back in German: the same kind, the typed
// search in its field and in force, the row still expanded, the graph still open and the list
// where it was; and what it shows acts (the search's reset gives the whole list back).
void ChoicesThroughLanguageTest::browserKeepsItsState()
{
    QString failure = m_scenes->bringUp(QStringLiteral(
        "appSetup.isLanguageSet = true;"
        "for (var i = 0; i < 30; ++i) {"
        "    var log = dm.addLog('Standardization', i % 7 === 0 ? 'Nitrate ' + i : 'Chloride ' + i);"
        "    log.count = 30 - i; dm.setCalibrationId(log, 12); log.electrodeSetupModel.electrodeType = 'Redox';"
        "    dm.addCycle(log).graphPoints = '(1|2),(3|4)'; dm.addCycle(log).graphPoints = '(1|2),(3|4)';"
        "}"
        "dataLog.visible = true; dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode()"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QQuickItem *browser = item(QStringLiteral("dataLog"));
    QQuickItem *table = item(QStringLiteral("standLog"), browser);
    QQuickItem *list = item(QStringLiteral("listview456"), table);
    QVERIFY(browser->isVisible() && table && list);

    // The search, typed as the user does.
    QVERIFY(click(item(QStringLiteral("textInput"), browser)));
    QQuickItem *searchValue = item(QStringLiteral("textInputSearchValue"), browser);
    QVERIFY(searchValue->isVisible());
    for (const char letter : QByteArray("Chloride"))
        QTest::keyClick(m_scenes->window(), letter);
    QTest::keyClick(m_scenes->window(), Qt::Key_Return);
    evaluate(QString());
    QCOMPARE(evaluate(QStringLiteral("dm.standLogList.length")).toInt(), 25);

    // The second row expanded, its first cycle's graph open, the list scrolled to the end.
    evaluate(QStringLiteral(
        "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
        "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === dm.standLogList[1]) rows[i].toggle();"
        "table.cycleClicked(1, 0)"));
    // The expanded rows as the list holds them (the row items show only those in sight).
    const auto expandedRows = [&] {
        return evaluate(QStringLiteral("fit.child(fit.child(dataLog, 'standLog'), 'listview456').expansions"
                                       ".map(function (entry) { return entry.row }).join(',')"))
            .toString();
    };
    QCOMPARE(expandedRows(), QStringLiteral("1"));
    QQuickItem *graph = item(QStringLiteral("graphForStandardardization"));
    QVERIFY(graph->isVisible());
    auto *flickable = list->property("flickable").value<QQuickItem *>();
    QVERIFY(flickable);
    evaluate(QStringLiteral("var f = fit.child(fit.child(dataLog, 'standLog'), 'listview456').flickable;"
                            "f.contentY = f.contentHeight - f.height"));
    const qreal scrolled = flickable->property("contentY").toReal();
    QVERIFY(scrolled > 0);

    // The titrant pane's headings, which the data service makes from the texts it is handed.
    const auto paneHeadings = [&] {
        return evaluate(QStringLiteral("var rows = []; for (var i = 0; i < dm.titrantList.length; ++i)"
                                       "    rows.push(dm.titrantList[i].heading); rows"))
            .toStringList();
    };
    const QStringList english = paneHeadings();
    QVERIFY(!english.isEmpty());

    chooseLanguage(browser, QStringLiteral("Deutsch"));
    evaluate(QString());

    QCOMPARE(browser->property("mode").toString(), QStringLiteral("Standardization"));
    QCOMPARE(browser->property("exportIndex").toInt(), 1);
    QVERIFY(table->isVisible());
    QVERIFY(searchValue->isVisible());
    QCOMPARE(searchValue->property("text").toString(), QStringLiteral("Chloride"));
    QCOMPARE(evaluate(QStringLiteral("dm.standLogList.length")).toInt(), 25);
    QCOMPARE(item(QStringLiteral("dataCountValue"), browser)->property("text").toString(), QStringLiteral("25"));
    QCOMPARE(expandedRows(), QStringLiteral("1"));
    QVERIFY(graph->isVisible());
    QCOMPARE(flickable->property("contentY").toReal(), scrolled);
    QCOMPARE(item(QStringLiteral("datalogs"), browser)->property("text").toString(),
             QCoreApplication::translate("DataLog", "Data Logs"));
    // The pane's rows are made again in the language chosen.
    const QStringList german = paneHeadings();
    QCOMPARE(german.size(), english.size());
    for (int i = 0; i < german.size(); ++i) {
        if (!english.at(i).trimmed().isEmpty())
            QVERIFY2(german.at(i) != english.at(i), qPrintable(german.at(i)));
    }

    // The search shown is the one in force: its reset gives the whole kind back.
    QVERIFY(click(item(QStringLiteral("resetbtn"), browser)));
    QCOMPARE(evaluate(QStringLiteral("dm.standLogList.length")).toInt(), 30);
}

QStringList ChoicesThroughLanguageTest::openMethodPane(const QString &pane)
{
    static const QHash<QString, QPair<QString, QString>> panes {
        { QStringLiteral("electrode"), { QStringLiteral("electRoundRect"), QStringLiteral("electrodeRectangle") } },
        { QStringLiteral("titration"), { QStringLiteral("titrationRoundRect"), QStringLiteral("titraionRectangle") } },
        { QStringLiteral("titrant"), { QStringLiteral("titrantRoundRect"), QStringLiteral("titrantRectangle") } },
    };
    QQuickItem *browser = item(QStringLiteral("dataLog"));
    if (!click(item(panes.value(pane).first, browser)))
        return { QStringLiteral("no button of the %1 pane").arg(pane) };
    QQuickItem *rows = item(panes.value(pane).second, browser);
    if (!rows || !rows->isVisible())
        return { QStringLiteral("the %1 pane is not on screen").arg(pane) };
    QList<QQuickItem *> texts;
    QList<QQuickItem *> open { rows };
    while (!open.isEmpty()) {
        QQuickItem *next = open.takeFirst();
        if (!next->isVisible())
            continue;
        if (next->inherits("QQuickText") && !next->property("text").toString().trimmed().isEmpty())
            texts << next;
        open << next->childItems();
    }
    // In reading order: by row, then from left to right.
    std::sort(texts.begin(), texts.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
        return qFuzzyCompare(pa.y(), pb.y()) ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    QStringList shown;
    for (QQuickItem *text : qAsConst(texts))
        shown << text->property("text").toString().trimmed();
    return shown;
}

void ChoicesThroughLanguageTest::methodPanesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The pane on screen while the language is chosen, and the pane opened afterwards (the
    // same one where none is opened).
    QTest::newRow("electrode") << "electrode" << "electrode";
    QTest::newRow("titration") << "titration" << "titration";
    QTest::newRow("titrant") << "titrant" << "titrant";
    QTest::newRow("titration, then the titrant pane") << "titration" << "titrant";
    QTest::newRow("electrode, then the titration pane") << "electrode" << "titration";
}

// A method's pane in German, Japanese chosen in Settings: the pane on screen, and a pane opened
// after the change, show exactly what a click on the method shows in Japanese; no German text
// stays in them.
void ChoicesThroughLanguageTest::methodPanesFollowTheLanguage()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    QString failure = m_scenes->bringUp(QStringLiteral(
        "appSetup.isLanguageSet = true; ls.updateLanguage('Deutsch'); dm.usePaneRules();"
        "var method = dm.addLog('Methods', 'Chloride in tap water'); method.count = 1001;"
        "var e = method.electrodeSetupModel; e.electrodeName = 'Combined pH'; e.electrodeType = 'pH';"
        "e.bufferGroup = 'NIST'; e.resolution = 0.01;"
        "var t = method.titrantSetupModel; t.titrantName = 'AgNO3'; t.concInputMode = 'Standardization';"
        "t.nominalConc = 0.1; t.standTechnique = 'Equivalence Pt.'; t.noOfEndPoints = 1;"
        "var s = method.titrationSetupModel; s.titrantName = 'AgNO3'; s.titrationTechnique = 'Equivalence Pt.';"
        "s.noOfEndPoints = 1; s.displayUnits = 'mV'; s.titrationType = 'Direct Titration'; s.blankRequired = 'Yes';"
        "s.sampleAmount = 'Fixed Volume'; s.sampleAmountValue = 10;"
        "dataLog.visible = true; dataLog.mode = 'Methods'; dataLog.buttonOnClickCode()"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QQuickItem *browser = item(QStringLiteral("dataLog"));
    QQuickItem *methods = item(QStringLiteral("methodlog"), browser);
    // The method's bar: the one bar of the list in sight (the list's row items are its visual
    // children).
    const auto methodBar = [methods] {
        QList<QQuickItem *> open { methods };
        while (!open.isEmpty()) {
            QQuickItem *next = open.takeFirst();
            if (!next->isVisible())
                continue;
            if (next->objectName() == QLatin1String("methodBarArea"))
                return next;
            open << next->childItems();
        }
        return static_cast<QQuickItem *>(nullptr);
    };
    QVERIFY(click(methodBar()));
    // The German of the pane opened after the change, then the pane on screen at the change.
    const QStringList german = openMethodPane(after);
    QVERIFY2(german.size() > 4, qPrintable(german.join(QLatin1String(" | "))));
    QVERIFY2(openMethodPane(before).size() > 4, qPrintable(before));

    chooseLanguage(browser, QStringLiteral("日本語"));
    QCOMPARE(browser->property("mode").toString(), QStringLiteral("Methods"));
    const QStringList shown = openMethodPane(after);

    // What a click on the method shows in Japanese.
    QVERIFY(click(methodBar()));
    const QStringList fresh = openMethodPane(after);
    QVERIFY2(fresh != german, qPrintable(fresh.join(QLatin1String(" | "))));
    QStringList stale;
    for (const QString &text : shown) {
        if (german.contains(text) && !fresh.contains(text))
            stale << text;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("the %1 pane still reads: ").arg(after)
                                         + stale.join(QLatin1String(" | "))));
    QCOMPARE(shown, fresh);
}

QTEST_MAIN(ChoicesThroughLanguageTest)
#include "tst_choicesthroughlanguage.moc"
