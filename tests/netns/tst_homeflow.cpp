// End to end with a fake titrator behind the link: the real main window with the
// real logic objects, driven by mouse clicks. The titrator shows on the home
// screen, its history file sets screen opens, Import adds a set with the served
// database's counts, an address is entered in the address popup, and the set
// opens. Any QML warning fails the test. Pictures of the screens are written to
// the build folder's "screenshots" for a look by eye.
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "historyfilefixture.h"
#include "localdatabase.h"
#include "outcomewait.h"
#include "realwindow.h"
#include "recordedwarnings.h"
#include "titratornet.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString serial = QStringLiteral("K450-HOME");

} // namespace

// The private slots run in the order declared, and each depends on the screen and data the one
// before left behind: the sets screen opened from the home row, then the imported set, then the
// popup and data log reached from it.
class HomeFlowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test; every later test assumes the home screen it leaves visible.
    void initTestCase();
    void cleanupTestCase();
    // Runs after each test function and after each data row, so a QML warning fails the row that
    // caused it.
    void cleanup();
    void titratorShowsOnHomeScreen();
    void rowOpensTheSetsScreen();
    void importAddsTheServedSet();
    void sameTimeNeverReplacesTheSet_data();
    void sameTimeNeverReplacesTheSet();
    void addressPopupStoresAnAddress();
    void setOpens();
    void foundSetListedWhateverTheImportSays_data();
    void foundSetListedWhateverTheImportSays();

private:
    // Searches recursively through the children of parent, or of the window when parent is null,
    // and returns the first item with that objectName, or nullptr.
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const;
    // Rows are no QObject children of their list: they are reached through it.
    QQuickItem *row(const QString &listName, int index, QObject *parent = nullptr) const;
    // A missing item counts as not visible, so negative checks pass when the item was never
    // created.
    bool isVisible(const QString &objectName) const;
    void click(QQuickItem *target);
    void screenshot(const QString &name);

    // Holds the database files the fake titrator serves; removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_root;
    FakeTitratorProcess m_fake;
    // The database the fake titrator serves by default; any test that serves another file sets it
    // back at its end.
    QString m_served;
    RealWindow m_app;
    // Set in initTestCase; every lookup, click, key press and picture goes through it.
    QQuickWindow *m_window = nullptr;
};

void HomeFlowTest::initTestCase()
{
    // Must come before the window starts, so the program's data folder, including the DBFolder the
    // sets are stored in, is a test folder of its own.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_root.isValid());

    // The served file lives in the temporary folder; its bench name, "Bench by the window", shows
    // later as the set's name and the data log's titrator name.
    m_served = m_root.filePath(QStringLiteral("LanthorDB"));
    QVERIFY(HistoryDatabase::write(m_served, HistoryFileFixture::servedContents(QStringLiteral("Bench by the window"))));

    // At the fixed link-local address, which the registry probes as it is created.
    m_fake.setTitrators({FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_served)});
    // The fake titrator must answer before the window starts, since the registry probes the fixed
    // address as soon as it is created.
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));

    // A language was chosen in an earlier run: the home screen comes first.
    const QString started = m_app.start();
    // start returns an error text, empty on success.
    QVERIFY2(started.isEmpty(), qPrintable(started));
    m_window = m_app.window();
    // Clicks and key presses reach the window only once it is active, so the tests wait for that
    // here.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(isVisible(QStringLiteral("homeScreen")));
}

void HomeFlowTest::cleanupTestCase()
{
    // Removes the recorded warnings before the fake titrator is stopped.
    RecordedWarnings::remove();
    m_fake.stop();
}

void HomeFlowTest::cleanup()
{
    // take empties the record, so each test is judged only on the warnings raised since the last
    // cleanup; all of them are printed, one per line, on failure.
    const QStringList warnings = RecordedWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QQuickItem *HomeFlowTest::item(const QString &objectName, QObject *parent) const
{
    return (parent ? parent : m_window)->findChild<QQuickItem *>(objectName);
}

// Returns nullptr when the list is missing or when its delegate at that index has not been created
// yet, so callers poll it inside QTRY macros.
QQuickItem *HomeFlowTest::row(const QString &listName, int index, QObject *parent) const
{
    QQuickItem *list = item(listName, parent);
    QQuickItem *delegate = nullptr;
    // Calls the list's itemAtIndex through the meta-object system, since the list is a QML type
    // with no C++ header; delegate stays null if the call fails.
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, index));
    return delegate;
}

bool HomeFlowTest::isVisible(const QString &objectName) const
{
    QQuickItem *target = item(objectName);
    return target && target->isVisible();
}

void HomeFlowTest::click(QQuickItem *target)
{
    QVERIFY(target);
    // The centre is mapped to window coordinates; for an item 200 by 40 at scene position (10,
    // 300), the click lands at (110, 320).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void HomeFlowTest::screenshot(const QString &name)
{
    // Pictures land in the build folder, for example home.png for the name "home"; mkpath does
    // nothing when the folder already exists.
    const QString folder = QStringLiteral(ZZ_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // What the platform shows of the window, as a user would see it.
    QTest::qWait(0);
    // The picture is taken from the screen, not rendered by the scene graph; a platform that
    // cannot grab gives a null image and fails the test.
    const QImage picture = m_window->screen()->grabWindow(m_window->winId()).toImage();
    QVERIFY2(!picture.isNull(), "no picture of the window");
    QVERIFY2(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(folder));
}

void HomeFlowTest::titratorShowsOnHomeScreen()
{
    // Waits until the registry has listed the fake titrator and its delegate exists.
    QTRY_VERIFY_WITH_TIMEOUT(row(QStringLiteral("titratorList"), 0), outcomeWaitMs);
    QQuickItem *first = row(QStringLiteral("titratorList"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("serialText"), first)->property("text").toString(), serial, outcomeWaitMs);
    // The first pass ends a second after it starts; the status may come later.
    QTRY_VERIFY_WITH_TIMEOUT(!isVisible(QStringLiteral("spinner")), outcomeWaitMs);
    // The row is fetched anew on every try, and again below, so a delegate the list may have
    // replaced meanwhile is not the one read.
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("statusText"), row(QStringLiteral("titratorList"), 0))
                                  ->property("text").toString(),
                              QStringLiteral("Connection Status: Connected"), outcomeWaitMs);
    first = row(QStringLiteral("titratorList"), 0);
    // The home row shows the fake titrator's own name, "Bench K450-HOME", not the history file's
    // bench name.
    QCOMPARE(item(QStringLiteral("nameText"), first)->property("text").toString(),
             QStringLiteral("Titrator Name: Bench ") + serial);
    QCOMPARE(item(QStringLiteral("versionText"), first)->property("text").toString(), QStringLiteral("Version: 2.4.1"));
    // The nothing-to-display placeholder stays hidden once a titrator is listed.
    QVERIFY(!isVisible(QStringLiteral("nodisplay")));
    screenshot(QStringLiteral("home"));
}

void HomeFlowTest::rowOpensTheSetsScreen()
{
    // Clicks the row opened by the previous test.
    click(item(QStringLiteral("rowArea"), row(QStringLiteral("titratorList"), 0)));
    QTRY_VERIFY_WITH_TIMEOUT(isVisible(QStringLiteral("mainLogsScreen")), outcomeWaitMs);
    QObject *logs = item(QStringLiteral("mainLogsScreen"));
    QCOMPARE(logs->property("serialNo").toString(), serial);
    QCOMPARE(logs->property("isconnectStatus").toBool(), true);
    QCOMPARE(logs->property("databaseVersion").toString(), QStringLiteral("1.7"));
    // noDisplay is still true here because no set has been imported yet; after the Import it turns
    // false.
    QCOMPARE(logs->property("noDisplay").toBool(), true);
    // The blocker has to be gone before the next test clicks Import, or the click would not reach
    // the button.
    QTRY_VERIFY_WITH_TIMEOUT(!isVisible(QStringLiteral("inputBlocker")), outcomeWaitMs);
}

void HomeFlowTest::importAddsTheServedSet()
{
    QQuickItem *logs = item(QStringLiteral("mainLogsScreen"));
    click(item(QStringLiteral("importBtn"), logs));
    // The first set row appears once the download is registered; the spinner going away means the
    // Import has said its outcome.
    QTRY_VERIFY_WITH_TIMEOUT(row(QStringLiteral("setList"), 0), outcomeWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("spinner"), logs)->isVisible(), outcomeWaitMs);
    QQuickItem *set = row(QStringLiteral("setList"), 0);
    const QList<QPair<QString, QString>> expected {
        {QStringLiteral("setNameText"), QStringLiteral("Titrator Name: Bench by the window")},
        {QStringLiteral("fileNameText"), QStringLiteral("Filename: DB_1615107908")},
        {QStringLiteral("titrationCountText"), QStringLiteral("Titrations: 4")},
        {QStringLiteral("standCountText"), QStringLiteral("Standardizations: 2")},
        {QStringLiteral("calCountText"), QStringLiteral("Calibrations: 3")},
        {QStringLiteral("measureCountText"), QStringLiteral("Measurements: 1")},
        {QStringLiteral("methodCountText"), QStringLiteral("Methods: 2")},
    };
    // Each count is the one written into the served database by the fixture.
    for (const auto &text : expected)
        QCOMPARE(item(text.first, set)->property("text").toString(), text.second);
    // Exactly one set, so the later tests' checks of a single row and of count + 1 start from
    // this.
    QCOMPARE(item(QStringLiteral("setList"))->property("count").toInt(), 1);
    QVERIFY(!logs->property("noDisplay").toBool());
    // A successful add shows no warning popup.
    QVERIFY(!isVisible(QStringLiteral("warningPopup")));
    QVERIFY(item(QStringLiteral("titratorImage"), logs)->property("source").toString().endsWith(
        QStringLiteral("Lanthor_Titrator_OK.png")));
    screenshot(QStringLiteral("sets"));
}

// The titrator serves another body under the Last-Modified time of the set
// just imported: the set's file and row stay exactly as they were, and the
// screen says, truthfully, that there is nothing new.
void HomeFlowTest::sameTimeNeverReplacesTheSet_data()
{
    // Each row serves another body: a page that is no database, or a valid database with other
    // counts.
    QTest::addColumn<QString>("body");
    QTest::newRow("html page") << QStringLiteral("html");
    QTest::newRow("another valid database") << QStringLiteral("database");
}

void HomeFlowTest::sameTimeNeverReplacesTheSet()
{
    QFETCH(QString, body);
    // Each row writes its own file, for example changed-html, so no row reuses another's file.
    const QString served = m_root.filePath(QStringLiteral("changed-") + body);
    if (body == QLatin1String("html")) {
        QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>Service unavailable</body></html>\n"));
    } else {
        HistoryDatabase::Contents other = HistoryFileFixture::servedContents(QStringLiteral("Another bench"));
        // other differs from the imported set only in its counts, which the rows' comparison would
        // show if it were stored.
        other.titrationLogs = 8; // and the MKA log: 9 titration entries
        QVERIFY(HistoryDatabase::write(served, other));
    }
    // The fake titrator now serves the new body for the same serial.
    m_fake.setTitrators({FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, served)});

    // Reads every column of every row of historyFileTable, in id order and joined by '|', so
    // comparing before and after catches any changed field; a failing query gives an empty list.
    const auto rows = [] {
        QStringList found;
        QSqlQuery query(LocalDatabase::database());
        if (query.exec(QStringLiteral("SELECT * FROM historyFileTable ORDER BY id"))) {
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i)
                    values << query.value(i).toString();
                found << values.join(QLatin1Char('|'));
            }
        }
        return found;
    };
    const QStringList rowsBefore = rows();
    // The one row the previous Import added.
    QCOMPARE(rowsBefore.size(), 1);
    // Where the Import stored the set: the program's data folder, then DBFolder, the serial, and
    // the set's file name.
    const QString setFile = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/DBFolder/") + serial + QStringLiteral("/DB_1615107908");
    const QByteArray digest = HistoryFileFixture::digestOf(setFile);
    // The stored set is byte for byte the served database, so its digest before the Import is the
    // one to keep.
    QCOMPARE(digest, HistoryFileFixture::digestOf(m_served));

    QQuickItem *logs = item(QStringLiteral("mainLogsScreen"));
    click(item(QStringLiteral("importBtn"), logs));
    QTRY_VERIFY_WITH_TIMEOUT(isVisible(QStringLiteral("warningPopup")), outcomeWaitMs);
    QQuickItem *popup = item(QStringLiteral("warningPopup"));
    QCOMPARE(item(QStringLiteral("message"), popup)->property("text").toString(),
             QStringLiteral("No new data available"));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("spinner"), logs)->isVisible(), outcomeWaitMs);
    QCOMPARE(HistoryFileFixture::digestOf(setFile), digest);
    QCOMPARE(rows(), rowsBefore);
    // Only the set's own file may be in the folder, hidden files included, so no partial or
    // temporary copy is left beside it.
    QCOMPARE(QDir(QFileInfo(setFile).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("DB_1615107908")});
    QCOMPARE(item(QStringLiteral("setList"))->property("count").toInt(), 1);
    screenshot(QStringLiteral("sets-no-new-data-") + body);

    // The popup has to be closed before the next test can use the sets screen.
    click(item(QStringLiteral("closeArea"), popup));
    QTRY_VERIFY_WITH_TIMEOUT(!isVisible(QStringLiteral("warningPopup")), outcomeWaitMs);
    QVERIFY(logs->isVisible());
    // Restores the database the later tests expect to be served.
    m_fake.setTitrators({FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_served)});
}

void HomeFlowTest::addressPopupStoresAnAddress()
{
    QQuickItem *logs = item(QStringLiteral("mainLogsScreen"));
    // The settings block opens a menu whose first entry opens the address popup.
    click(item(QStringLiteral("settingsBlock"), logs));
    QTRY_VERIFY_WITH_TIMEOUT(row(QStringLiteral("settingMenuList"), 0, logs), outcomeWaitMs);
    click(row(QStringLiteral("settingMenuList"), 0, logs));
    QVERIFY(isVisible(QStringLiteral("ipAddresspopup")));
    // While the popup is open, the sets screen is hidden.
    QVERIFY(!logs->isVisible());

    // On the titrators' link, where nobody answers.
    click(item(QStringLiteral("addressField")));
    // Each character is sent as a key press to the window, and reaches the address field clicked
    // just before; the literal's size leaves out its terminating zero.
    for (const char key : QByteArrayLiteral("169.254.6.9"))
        QTest::keyClick(m_window, key);
    click(item(QStringLiteral("addButton")));
    QTRY_VERIFY_WITH_TIMEOUT(row(QStringLiteral("addressList"), 0), outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("addressText"), row(QStringLiteral("addressList"), 0))->property("text").toString(),
             QStringLiteral("169.254.6.9"));
    // A well-formed address raises no error text, even though nobody answers at it.
    QVERIFY(!isVisible(QStringLiteral("errorMessage")));
    screenshot(QStringLiteral("addresses"));

    click(item(QStringLiteral("doneButton")));
    QVERIFY(!isVisible(QStringLiteral("ipAddresspopup")));
    // Done closes the popup at once, with no wait, and brings back the sets screen.
    QVERIFY(logs->isVisible());
}

void HomeFlowTest::setOpens()
{
    // The set imported by importAddsTheServedSet.
    QQuickItem *set = row(QStringLiteral("setList"), 0);
    QVERIFY(set);
    click(item(QStringLiteral("rowArea"), set));
    // The data log is checked at once, with no wait.
    QVERIFY(isVisible(QStringLiteral("dataLog")));
    QObject *dataLog = item(QStringLiteral("dataLog"));
    QCOMPARE(dataLog->property("titratorName").toString(), QStringLiteral("Bench by the window"));
    QVERIFY(dataLog->property("dbFileName").toString().startsWith(QStringLiteral("History Imported on ")));
    QCOMPARE(dataLog->property("connectionStatus").toBool(), true);
    // The data manager now points at the stored copy in the data folder, not at the served file.
    QVERIFY2(m_app.dataManager()->dbNameLanthor().endsWith(QStringLiteral("/DBFolder/K450-HOME/DB_1615107908")),
             qPrintable(m_app.dataManager()->dbNameLanthor()));
}

// A whole set that an earlier run left in the titrator's folder without a row (the program quit
// during its check) is registered by the next Import before its own download, and the sets
// screen lists it as soon as the Import has said its outcome, whatever that outcome: the titrator
// now serves a page, a damaged database, or the database registered already.
void HomeFlowTest::foundSetListedWhateverTheImportSays_data()
{
    QTest::addColumn<QString>("body");
    // Each row gets a different number of seconds, so each leaves its own file, under its own
    // name, in the titrator's download folder.
    QTest::addColumn<qint64>("leftSeconds");
    QTest::addColumn<QString>("message");

    QTest::newRow("titrator serves a page") << QStringLiteral("html") << qint64(1700000001)
                                            << QStringLiteral("History file not usable");
    QTest::newRow("titrator serves a damaged database") << QStringLiteral("damaged") << qint64(1700000002)
                                                        << QStringLiteral("History file not usable");
    // An empty message means the Import shows no popup.
    QTest::newRow("titrator's database unchanged") << QStringLiteral("unchanged") << qint64(1700000003) << QString();
}

void HomeFlowTest::foundSetListedWhateverTheImportSays()
{
    QFETCH(QString, body);
    QFETCH(qint64, leftSeconds);
    QFETCH(QString, message);

    // Back from the data log browser to the titrator's sets.
    if (isVisible(QStringLiteral("dataLog")))
        click(item(QStringLiteral("logsItem"), item(QStringLiteral("dataLog"))));
    QQuickItem *logs = item(QStringLiteral("mainLogsScreen"));
    QTRY_VERIFY_WITH_TIMEOUT(logs->isVisible(), outcomeWaitMs);

    // Spaces become hyphens, so "titrator serves a page" gives "titrator-serves-a-page" for the
    // file names and pictures.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    // Lays the file where a download of that time would be stored, so the next Import finds it
    // without a row.
    const QString left = HistoryFileFixture::downloadPath(serial, leftSeconds);
    QVERIFY(HistoryDatabase::write(left, HistoryFileFixture::servedContents(QStringLiteral("Left by a quit"))));
    {
        // A set of its own, not a copy of one registered.
        HistoryDatabase db(left);
        // The block's end closes the database, before the Import opens the file.
        QVERIFY(db.addTitrationLog({{"methodName", tag}}, 0) > 0);
    }
    // The unchanged row keeps serving the already registered database under its own time.
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_served);
    if (body != QLatin1String("unchanged")) {
        const QString served = m_root.filePath(QStringLiteral("served-") + tag);
        if (body == QLatin1String("html")) {
            QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>Service unavailable</body></html>\n"));
        } else {
            QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Damaged"))));
            // The second page's header overwritten: the database opens, its check finds the damage.
            QFile file(served);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The file must reach past the second page, or the overwrite below would land past its
            // end.
            QVERIFY(file.size() > 3 * 4096);
            QVERIFY(file.seek(4096) && file.write(QByteArray(64, '\xff')) == 64);
        }
        titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, served);
        // The time's seconds are leftSeconds modulo 60, padded to two digits: 1700000001 gives
        // "08:00:21", so each row is served under a time of its own.
        titrator.insert(QStringLiteral("lastModified"), QStringLiteral("Tue, 02 Nov 2021 08:00:%1 GMT").arg(leftSeconds % 60, 2, 10, QLatin1Char('0')));
    }
    m_fake.setTitrators({titrator});
    // Counted before the Import, so the check below asks for exactly one more set.
    const int listedBefore = item(QStringLiteral("setList"))->property("count").toInt();

    click(item(QStringLiteral("importBtn"), logs));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("spinner"), logs)->isVisible(), outcomeWaitMs);
    QQuickItem *popup = item(QStringLiteral("warningPopup"));
    // The popup is shown exactly when the row expects a message.
    QCOMPARE(popup->isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(item(QStringLiteral("message"), popup)->property("text").toString(), message);
    // The list shows the found set, under the message.
    QCOMPARE(item(QStringLiteral("setList"))->property("count").toInt(), listedBefore + 1);
    QVERIFY(!logs->property("noDisplay").toBool());
    const QString leftName = QStringLiteral("Filename: ") + QFileInfo(left).fileName();
    // The found set is expected first in the list.
    QTRY_VERIFY_WITH_TIMEOUT(row(QStringLiteral("setList"), 0), outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("fileNameText"), row(QStringLiteral("setList"), 0))->property("text").toString(),
             leftName);
    screenshot(QStringLiteral("sets-found-") + tag);

    // Closed only when shown, so the next row starts from the sets screen with no popup.
    if (popup->isVisible()) {
        click(item(QStringLiteral("closeArea"), popup));
        QTRY_VERIFY_WITH_TIMEOUT(!isVisible(QStringLiteral("warningPopup")), outcomeWaitMs);
    }
    // Restores the default database for the rows that follow.
    m_fake.setTitrators({FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_served)});
}

// Creates the application object the real window needs and runs the private slots in their
// declared order.
QTEST_MAIN(HomeFlowTest)
#include "tst_homeflow.moc"
