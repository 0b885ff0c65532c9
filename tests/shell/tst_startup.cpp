// Start-up: the local database, the first screen, and the real program booting headless.
#include "appcontext.h"
#include "appsetupmodel.h"
#include "localdatabase.h"
#include "outcomewait.h"

#include <QDir>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs the private slots in declaration order: initTestCase once, then each test function
// once per data row, with cleanup after each row.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstScreenFollowsStoredFlag_data();
    void firstScreenFollowsStoredFlag();
    void unopenableDatabaseStillStarts();
    void realProgramBootsCleanly_data();
    void realProgramBootsCleanly();

    void cleanup();

private:
    // The expression's value; an expression that fails (a TypeError on a missing object among
    // them) is recorded and fails the test.
    QVariant evaluate(QObject *root, const QString &expression);

    // Filled by evaluate during a row and checked by cleanup after it, so an expression error
    // fails the row it happened in, not a later one.
    QStringList m_expressionErrors;
};

void StartupTest::initTestCase()
{
    // Called before anything asks for a location, so every path QStandardPaths gives in this
    // process is a test location.
    QStandardPaths::setTestModeEnabled(true);
}

void StartupTest::cleanup()
{
    // Copied and cleared before the check, because QVERIFY2 returns on failure; otherwise the
    // errors would carry into the next row and fail it too.
    const QStringList errors = m_expressionErrors;
    m_expressionErrors.clear();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

QVariant StartupTest::evaluate(QObject *root, const QString &expression)
{
    // The root's own QML context with the root as scope, so ids such as homeScreen or reportpdf
    // resolve as they do in main.qml's bindings.
    QQmlExpression expr(qmlContext(root), root, expression);
    const QVariant value = expr.evaluate();
    // The value is still returned so the caller's comparison runs; the recorded error fails the
    // row later, in cleanup.
    if (expr.hasError())
        m_expressionErrors << expression + QStringLiteral(": ") + expr.error().toString();
    return value;
}

void StartupTest::firstScreenFollowsStoredFlag_data()
{
    // Three rows: no stored record; a stored name with no catalogue, which keeps the source text
    // "About"; and a stored name whose catalogue turns it into "Info".
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("aboutText");
    QTest::newRow("first start") << false << QString() << QStringLiteral("About");
    QTest::newRow("stored name without catalogue") << true << QStringLiteral("Klingon") << QStringLiteral("About");
    // Catalogues stay installed for the rest of the process: this row comes last.
    QTest::newRow("language chosen before") << true << QStringLiteral("Deutsch") << QStringLiteral("Info");
}

namespace {
// A plain global because qInstallMessageHandler takes a function pointer, which cannot capture a
// test member.
QStringList startupMessages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    startupMessages << message;
}
} // namespace

void StartupTest::firstScreenFollowsStoredFlag()
{
    QFETCH(bool, stored);
    QFETCH(QString, language);
    QFETCH(QString, aboutText);
    // Both connections are dropped first so the next openLocalDatabase adds them anew over the
    // fresh, folder-less path.
    QSqlDatabase::removeDatabase(LocalDatabase::connectionName());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    // Deletes the whole data folder, so each row starts with no database and the check below shows
    // start-up making the folder again.
    QDir(QFileInfo(LocalDatabase::path()).absolutePath()).removeRecursively();

    // A stored row stands for an earlier run: it opens the database and writes the setup record
    // with the flag and the row's language name.
    if (stored) {
        QVERIFY(AppContext::openLocalDatabase());
        AppSetupModel record;
        record.setIsLanguageSet(true);
        record.setLanguage(language);
        record.setSetupValues();
    }

    // The data folder is created by start-up itself.
    QVERIFY(AppContext::openLocalDatabase());
    QVERIFY(QFile::exists(LocalDatabase::path()));

    // As in main(): the context outlives the engine.
    AppContext context;
    QQmlApplicationEngine engine;
    QStringList warnings;
    // Collected for the whole row and checked only at its end, so any QML warning during load or
    // the checks fails the row.
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &errors) {
        for (const auto &error : errors)
            warnings << error.toString();
    });
    startupMessages.clear();
    // Installed only around createAndPublish, so the loop further down checks just what that call
    // logged; the previous handler is restored at once.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    context.createAndPublish(engine.rootContext());
    qInstallMessageHandler(previous);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(context.connectToWindow(engine));
    QObject *root = engine.rootObjects().first();

    // The language screen exists only on a first start, and then it is the screen that shows;
    // with the language chosen before, there is none at all.
    const QList<QObject *> loginScreens = root->findChildren<QObject *>(QStringLiteral("loginScreen"));
    // Counted by objectName rather than evaluated, because evaluating a missing id would record a
    // ReferenceError and fail the stored rows in cleanup.
    QCOMPARE(loginScreens.size(), stored ? 0 : 1);
    if (!stored) {
        QCOMPARE(loginScreens.first()->property("visible").toBool(), true);
        // The id in the window's context must be the very object found by objectName, the one that
        // shows.
        QCOMPARE(evaluate(root, QStringLiteral("loginScreen")).value<QObject *>(), loginScreens.first());
    }
    QCOMPARE(evaluate(root, QStringLiteral("homeScreen.visible")).toBool(), stored);
    QCOMPARE(root->property("title").toString(), QStringLiteral("ZelkaZothK450"));
    // The report layout document is created hidden with the window.
    QCOMPARE(evaluate(root, QStringLiteral("reportpdf.visible")).toBool(), false);
    // typeof checks that the function exists without calling it.
    QCOMPARE(evaluate(root, QStringLiteral("typeof reportpdf.getStandardizationLongReport")).toString(),
             QStringLiteral("function"));
    // With nothing stored, the setup record's language is "English".
    QCOMPARE(context.appSetup()->language(), stored ? language : QStringLiteral("English"));
    // The stored language is installed before the main window exists; a name
    // without a catalogue leaves the source texts and says nothing.
    QObject *about = root->findChild<QObject *>(QStringLiteral("homeScreen"))->findChild<QObject *>(QStringLiteral("aboutItem"));
    QVERIFY(about);
    QCOMPARE(about->property("text").toString(), aboutText);
    // No start-up message may name the stored language; e.g. a "Klingon" row fails if any message
    // mentions Klingon. For the first-start row the language is empty and every message passes.
    for (const QString &message : qAsConst(startupMessages))
        QVERIFY2(language.isEmpty() || !message.contains(language), qPrintable(message));

    // Start-up keeps exactly one setup row with id 1; on a first start it writes one itself with
    // the flag still false.
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("SELECT id, isLanguageSet, language FROM appSetupTable")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QCOMPARE(query.value(1).toBool(), stored);
    QVERIFY(!query.next());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void StartupTest::unopenableDatabaseStillStarts()
{
    QSqlDatabase::removeDatabase(LocalDatabase::connectionName());
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    QDir(QFileInfo(LocalDatabase::path()).absolutePath()).removeRecursively();
    // A directory at the database file's path, so the file cannot be opened.
    QVERIFY(QDir().mkpath(LocalDatabase::path())); // a folder where the file should be

    // Two ignoreMessage calls because the message is expected twice: each call consumes one
    // occurrence, and an expected message that never comes fails the test.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Cannot open the local database"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Cannot open the local database"));
    QVERIFY(!AppContext::openLocalDatabase());

    AppContext context;
    QQmlApplicationEngine engine;
    context.createAndPublish(engine.rootContext());
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(context.connectToWindow(engine));
    QObject *root = engine.rootObjects().first();
    // The failed open still yields a working window on the language screen, with the flag unset.
    QCOMPARE(evaluate(root, QStringLiteral("loginScreen.visible")).toBool(), true);
    QCOMPARE(context.appSetup()->isLanguageSet(), false);
    // Removes the directory that stood in for the file, so it does not stay at the database's
    // path.
    QDir(LocalDatabase::path()).removeRecursively();
}

void StartupTest::realProgramBootsCleanly_data()
{
    QTest::addColumn<bool>("secondStart");
    QTest::newRow("first start") << false;
    QTest::newRow("second start") << true;
}

void StartupTest::realProgramBootsCleanly()
{
    QFETCH(bool, secondStart);
    // The folder and everything the program writes under it are deleted when home leaves scope at
    // the end of the row.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_DATA_HOME point into the temporary folder so the program's data folder starts
    // empty; offscreen and software rendering let it run without a display or GPU.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const QString dbFile = home.path() + QStringLiteral("/.local/share/ZelkaZothK450/ZelkaZothK450DB");

    // The second-start row runs the program twice over the same home, so the second run starts
    // over the record the first one wrote.
    for (int run = 0; run < (secondStart ? 2 : 1); ++run) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(ZZ_PROGRAM_PATH), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        // Waits until the database file exists or the program has stopped; the state check below
        // then fails a program that exited early.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dbFile) || program.state() != QProcess::Running, outcomeWaitMs);
        // Let the event loop run with the window shown, then stop the program.
        QTest::qWait(1500);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        // Channels are merged, so this holds standard error too; output mentioning qrc:, QML,
        // error or warning (the last three in any case) fails the row.
        const QString output = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(!output.contains(QStringLiteral("qrc:"))
                     && !output.contains(QStringLiteral("QML"), Qt::CaseInsensitive)
                     && !output.contains(QStringLiteral("Error"), Qt::CaseInsensitive)
                     && !output.contains(QStringLiteral("Warning"), Qt::CaseInsensitive),
                 qPrintable(output));
    }

    {
        // Its own connection name, apart from the program's connections; the block ends before
        // removeDatabase so no QSqlDatabase or QSqlQuery still uses the connection when it is
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dbFile);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT id, isLanguageSet, language FROM appSetupTable")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        // Even after two starts the flag stays 0 and the language "English", since neither run
        // chooses a language.
        QCOMPARE(query.value(1).toInt(), 0);
        QCOMPARE(query.value(2).toString(), QStringLiteral("English"));
        QVERIFY(!query.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
