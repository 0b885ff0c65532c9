// The data service's titrator list, manual addresses and history-file slots,
// and that none of them disturbs the file the default connection is showing.
// The registry these slots reach is the program's own; the test runs in a
// network namespace of its own so it reaches no titrator and no other test.
#include "datamanager.h"
#include "fakeclock.h"
#include "historyfilecheck.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "ipaddressmodel.h"
#include "listitems.h"
#include "localdatabase.h"
#include "localrows.h"
#include "loginfo.h"
#include "titratordevice.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class TitratorListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listLoadsFromTable_data();
    void listLoadsFromTable();
    void statusUpdates_data();
    void statusUpdates();
    void statusUpdateWithoutDevice_data();
    void statusUpdateWithoutDevice();
    void markingRows();
    void displayIndexStatus_data();
    void displayIndexStatus();
    void settitratorListTouchesMemoryOnly();

    void addressList();
    void duplicateAddress_data();
    void duplicateAddress();
    void addressesHandedToRegistry();
    void downloadOfUnknownSerialReportsNothing();

    void slotsLeaveShownFileAlone_data();
    void slotsLeaveShownFileAlone();

private:
    static QList<TitratorModel *> rows(DataManager &dm);
    static void exec(const QString &statement);
    static void storeTitrator(const QString &serial, const QString &status);
    // A device of the program's registry for a new serial, made from an
    // information document; its own requests go to loopback and fail.
    static QString registerDevice(const QString &name);
    QTemporaryDir m_dir;
};

// Test mode sends QStandardPaths locations to test folders before the local database is opened, so
// the database this run opens is not the one a normal run of the program would open. m_dir must be
// valid because slotsLeaveShownFileAlone writes a file into it.
void TitratorListTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(LocalDatabase::open());
}

// QtTest runs this before every test function and every data row, so each row starts without the
// three local tables. Rows that need a table build it themselves by constructing a record.
void TitratorListTest::init()
{
    exec(QStringLiteral("DROP TABLE IF EXISTS titratorTable"));
    exec(QStringLiteral("DROP TABLE IF EXISTS ipAddressTable"));
    exec(QStringLiteral("DROP TABLE IF EXISTS historyFileTable"));
    QVERIFY(LocalDatabase::pointDefaultAtLocal());
}

// A failing QVERIFY2 returns only from this helper, with the statement text as its message. The
// failure is still recorded, but the calling test keeps running.
void TitratorListTest::exec(const QString &statement)
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY2(query.exec(statement), qPrintable(statement));
}

// Copies the QQmlListProperty into a plain list through its count and at function pointers, each
// called with the property itself, keeping the data service's order.
QList<TitratorModel *> TitratorListTest::rows(DataManager &dm)
{
    QQmlListProperty<TitratorModel> list = dm.titratorlist();
    QList<TitratorModel *> result;
    for (int i = 0; i < list.count(&list); ++i)
        result << list.at(&list, i);
    return result;
}

// Goes through setTitratorSetupValues, which inserts a new serial with this object's values but
// only marks an already stored serial 'Connected'. The stored name, type and creation time
// 2022-02-02 02:02 are what the tests compare against.
void TitratorListTest::storeTitrator(const QString &serial, const QString &status)
{
    TitratorModel row;
    row.setSerial(serial);
    row.setName(QStringLiteral("Stored name"));
    row.setType(QStringLiteral("Stored type"));
    row.setConnectionStatus(status);
    row.setMcreatedAt(QDateTime(QDate(2022, 2, 2), QTime(2, 2)));
    row.setTitratorSetupValues(QStringLiteral("REFRESH"));
}

// The counter is static and the registry lives for the whole run, so every call across all tests
// gets a new serial: K450-T1, then K450-T2, and so on. The device's address, name and dbVersion
// are what statusUpdates expects to see copied into a row.
QString TitratorListTest::registerDevice(const QString &name)
{
    static int next = 0;
    const QString serial = QStringLiteral("K450-T%1").arg(++next);
    const QJsonObject info{{"type", "Titrator"}, {"model", "Zelka Zoth K450"}, {"serial", serial},
                           {"name", name}, {"version", "3.1"}, {"dbVersion", "1.7"}};
    TitratorManager::tmPtr()->addTitrator(
        new TitratorDevice(QStringLiteral("127.0.0.1"), QJsonDocument(info).toJson(QJsonDocument::Compact)));
    return serial;
}

void TitratorListTest::listLoadsFromTable_data()
{
    QTest::addColumn<int>("stored");   // -1: no table at all
    QTest::newRow("missing table") << -1;
    QTest::newRow("empty table") << 0;
    QTest::newRow("two titrators") << 2;
}

// Checks the signal order and the loaded rows for a missing table, an empty table and a table with
// two rows.
void TitratorListTest::listLoadsFromTable()
{
    QFETCH(int, stored);
    // Constructing a record creates titratorTable, so the table exists even with no rows; the
    // 'missing table' row skips this.
    if (stored >= 0) {
        TitratorModel table;
        Q_UNUSED(table)
    }
    // Only the first stored row is 'Connected', so the check at the end can tell that the stored
    // status was read.
    for (int i = 0; i < stored; ++i)
        storeTitrator(QStringLiteral("K450-S%1").arg(i), i == 0 ? QStringLiteral("Connected") : QStringLiteral("Not Connected"));

    DataManager dm;
    QStringList order;
    // Each handler records a name, so the comparison below checks both that each signal fires
    // exactly once and the order in which they fire.
    connect(&dm, &DataManager::listChanged, this, [&] { order << QStringLiteral("listChanged"); });
    connect(&dm, &DataManager::valueChanged, this, [&] { order << QStringLiteral("valueChanged"); });
    connect(&dm, &DataManager::titratorListUpdated, this, [&] { order << QStringLiteral("titratorListUpdated"); });
    // Dropped after the DataManager is built, so getTitratorListFromDB finds no table even if
    // construction created one.
    if (stored < 0)
        exec(QStringLiteral("DROP TABLE IF EXISTS titratorTable"));

    dm.getTitratorListFromDB();

    QCOMPARE(order, QStringList({QStringLiteral("listChanged"), QStringLiteral("valueChanged"),
                                 QStringLiteral("titratorListUpdated")}));
    // Turns the -1 of the missing table into 0 expected rows; with 2 stored, rows K450-S0 and
    // K450-S1 are expected in insertion order.
    const int expected = qMax(stored, 0);
    QCOMPARE(dm.titratorCount(), expected);
    const QList<TitratorModel *> list = rows(dm);
    QCOMPARE(list.size(), expected);
    for (int i = 0; i < expected; ++i) {
        QCOMPARE(list.at(i)->serial(), QStringLiteral("K450-S%1").arg(i));
        QCOMPARE(list.at(i)->name(), QStringLiteral("Stored name"));
        QCOMPARE(list.at(i)->mcreatedAt(), QDateTime(QDate(2022, 2, 2), QTime(2, 2)));
        // A positive id shows the row's key was read from the table.
        QVERIFY(list.at(i)->id() > 0);
    }
    // The stored status is shown as read, until a refresh marks the rows.
    if (expected)
        QCOMPARE(list.first()->connectionStatus(), QStringLiteral("Connected"));
}

void TitratorListTest::statusUpdates_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedAfter");

    QTest::newRow("new titrator online") << false << false << true << "Connected" << "Connected";
    QTest::newRow("listed titrator offline") << true << true << false << "Not Connected" << "Connected";
    QTest::newRow("listed titrator online") << true << true << true << "Connected" << "Not Connected";
    QTest::newRow("stored, not listed, offline") << true << false << false << "Not Connected" << "Connected";
}

void TitratorListTest::statusUpdates()
{
    QFETCH(bool, stored);
    QFETCH(bool, listed);
    QFETCH(bool, online);
    QFETCH(QString, shown);
    QFETCH(QString, storedAfter);

    const QString serial = registerDevice(QStringLiteral("Bench from device"));
    // A second stored titrator, so the list is never empty and an appended row must land after it.
    storeTitrator(QStringLiteral("K450-OTHER"), QStringLiteral("Connected"));
    if (stored && listed) {
        // Stored "Connected", then marked offline: a status update alone
        // does not write the status of a listed titrator.
        storeTitrator(serial, online ? QStringLiteral("Not Connected") : QStringLiteral("Connected"));
    }

    // The row's times come from the clock.
    const FakeClock clock(QDateTime(QDate(2024, 4, 5), QTime(6, 7, 8, 9)));
    // clock is declared before dm, so dm is destroyed first and never holds a dangling clock
    // pointer.
    DataManager dm;
    dm.setClock(&clock);
    dm.getTitratorListFromDB();
    // Stored after the list is loaded, so the serial is in the table but not in the in-memory
    // list.
    if (stored && !listed)
        storeTitrator(serial, QStringLiteral("Not Connected"));
    // titratorCount is expected to stay at the loaded count even when the update appends a row.
    const int countBefore = dm.titratorCount();
    const int rowsBefore = rows(dm).size();

    QSignalSpy changed(&dm, &DataManager::listChanged);
    dm.updateTitratorStatus(serial, online);

    // Exactly one listChanged per update, whether the row is changed in place or appended.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dm.titratorCount(), countBefore);
    const QList<TitratorModel *> list = rows(dm);
    QCOMPARE(list.size(), listed ? rowsBefore : rowsBefore + 1);
    TitratorModel *row = nullptr;
    for (TitratorModel *candidate : list) {
        if (candidate->serial() == serial)
            row = candidate;
    }
    QVERIFY(row);
    // A serial that was not listed is appended as the last row.
    if (!listed)
        QCOMPARE(list.last(), row);
    QCOMPARE(row->connectionStatus(), shown);
    // The shown row takes its name, address and dBVersion from the registry's device, not from the
    // table.
    QCOMPARE(row->name(), QStringLiteral("Bench from device"));
    QCOMPARE(row->ipAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(row->dBVersion(), QStringLiteral("1.7"));

    const QSqlRecord record = storedTitrator(serial);
    QCOMPARE(record.value(QStringLiteral("connectionStatus")).toString(), storedAfter);
    // A new titrator is inserted with the clock's time as creation time and no update time.
    if (!stored) {
        QCOMPARE(record.value(QStringLiteral("mcreatedAt")).toDateTime(), clock.now());
        QCOMPARE(record.value(QStringLiteral("name")).toString(), QStringLiteral("Bench from device"));
        QVERIFY(record.value(QStringLiteral("mupdatedAt")).isNull());
    } else if (listed) {
        // A known titrator's descriptive columns follow the device.
        QCOMPARE(record.value(QStringLiteral("name")).toString(), QStringLiteral("Bench from device"));
        // The software version '3.1' comes from the device's document, while the creation time of
        // the first insert is kept.
        QCOMPARE(record.value(QStringLiteral("softwareVersion")).toString(), QStringLiteral("3.1"));
        QCOMPARE(record.value(QStringLiteral("mcreatedAt")).toDateTime(), QDateTime(QDate(2022, 2, 2), QTime(2, 2)));
    }
}

void TitratorListTest::statusUpdateWithoutDevice_data()
{
    QTest::addColumn<QString>("serial");
    QTest::newRow("empty serial") << QString();
    QTest::newRow("serial the registry does not hold") << QStringLiteral("K450-UNSEEN");
}

// With no device in the registry for the serial, the update does nothing at all: no signal, no row
// and no insert.
void TitratorListTest::statusUpdateWithoutDevice()
{
    QFETCH(QString, serial);
    // Creates the empty table, so the count query below can run.
    TitratorModel table;
    Q_UNUSED(table)
    DataManager dm;
    dm.getTitratorListFromDB();
    QSignalSpy changed(&dm, &DataManager::listChanged);
    dm.updateTitratorStatus(serial, true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(rows(dm).isEmpty());
    QSqlQuery query(LocalDatabase::database());
    // The query must both succeed and return a row before its value is read.
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM titratorTable")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void TitratorListTest::markingRows()
{
    DataManager dm;
    dm.getTitratorListFromDB();
    QSignalSpy changed(&dm, &DataManager::listChanged);
    // Even an empty list emits listChanged once.
    dm.displayStatusNotConnected();
    QCOMPARE(changed.count(), 1);

    storeTitrator(QStringLiteral("K450-M1"), QStringLiteral("Connected"));
    storeTitrator(QStringLiteral("K450-M2"), QStringLiteral("Connected"));
    dm.getTitratorListFromDB();
    changed.clear();
    dm.displayStatusNotConnected();
    QCOMPARE(changed.count(), 1);
    // Every row is marked 'Not Connected' in memory only; the table still says 'Connected'.
    for (TitratorModel *row : rows(dm))
        QCOMPARE(row->connectionStatus(), QStringLiteral("Not Connected"));
    QCOMPARE(storedTitrator(QStringLiteral("K450-M1")).value(QStringLiteral("connectionStatus")).toString(),
             QStringLiteral("Connected"));
}

// The index is given as text. With two rows, '2' is past the end and '-1' is negative, so neither
// marks a row and neither emits a signal.
void TitratorListTest::displayIndexStatus_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("marked");   // -1: none

    QTest::newRow("second row") << "1" << 1;
    QTest::newRow("no number reads as 0") << "first" << 0;
    QTest::newRow("past the end") << "2" << -1;
    QTest::newRow("negative") << "-1" << -1;
}

void TitratorListTest::displayIndexStatus()
{
    QFETCH(QString, index);
    QFETCH(int, marked);

    // Both rows start 'Not Connected', so only the marked row can differ afterwards.
    storeTitrator(QStringLiteral("K450-I0"), QStringLiteral("Not Connected"));
    storeTitrator(QStringLiteral("K450-I1"), QStringLiteral("Not Connected"));
    DataManager dm;
    dm.getTitratorListFromDB();
    QSignalSpy changed(&dm, &DataManager::listChanged);
    dm.displayIndexStatus(index);

    QCOMPARE(changed.count(), marked < 0 ? 0 : 1);
    const QList<TitratorModel *> list = rows(dm);
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i)->connectionStatus(), i == marked ? QStringLiteral("Connected") : QStringLiteral("Not Connected"));
}

// An existing serial is only marked 'Connected' in memory; a new serial is appended with the
// values passed. Neither change reaches the table.
void TitratorListTest::settitratorListTouchesMemoryOnly()
{
    storeTitrator(QStringLiteral("K450-L1"), QStringLiteral("Not Connected"));
    DataManager dm;
    dm.getTitratorListFromDB();
    QSignalSpy changed(&dm, &DataManager::listChanged);

    // The status passed in is ignored for a listed serial, and the passed name 'n' does not
    // replace the stored name.
    dm.settitratorList(QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("K450-L1"), QStringLiteral("v"),
                       QStringLiteral("Not Connected"), QStringLiteral("10.0.0.1"), QStringLiteral("REFRESH"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rows(dm).size(), 1);
    QCOMPARE(rows(dm).first()->connectionStatus(), QStringLiteral("Connected"));
    QCOMPARE(rows(dm).first()->name(), QStringLiteral("Stored name"));

    // A new serial is appended with the given software version and status, and a creation time is
    // set.
    dm.settitratorList(QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("K450-L2"), QStringLiteral("v"),
                       QStringLiteral("Not Connected"), QStringLiteral("10.0.0.2"), QStringLiteral("REFRESH"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rows(dm).size(), 2);
    TitratorModel *added = rows(dm).last();
    QCOMPARE(added->serial(), QStringLiteral("K450-L2"));
    QCOMPARE(added->softwareVersion(), QStringLiteral("v"));
    QCOMPARE(added->connectionStatus(), QStringLiteral("Not Connected"));
    QVERIFY(added->mcreatedAt().isValid());
    // The appended row is never written to the table, and the stored status of K450-L1 stays as it
    // was.
    QVERIFY(storedTitrator(QStringLiteral("K450-L2")).isEmpty());
    QCOMPARE(storedTitrator(QStringLiteral("K450-L1")).value(QStringLiteral("connectionStatus")).toString(),
             QStringLiteral("Not Connected"));
}

void TitratorListTest::addressList()
{
    DataManager dm;
    QSignalSpy changed(&dm, &DataManager::listChanged);
    // With no ipAddressTable, the load still emits listChanged once and gives an empty list.
    dm.getIpAddressList();
    QCOMPARE(changed.count(), 1);
    QVERIFY(items(dm.ipLists()).isEmpty());

    IPAddressModel model;
    // Four texts are stored as typed, including a repeat; the loaded list keeps table order and
    // keeps both copies of 10.0.0.1.
    for (const char *typed : {"10.0.0.1", "192.168.001.010", "10.0.0.1", "10.0.0.3"})
        model.sendIpAddressValues(QLatin1String(typed));
    dm.getIpAddressList();
    QStringList listed;
    for (IPAddressModel *row : items(dm.ipLists()))
        listed << row->ipAddress();
    QCOMPARE(listed, QStringList({"10.0.0.1", "192.168.001.010", "10.0.0.1", "10.0.0.3"}));
    QVERIFY(items(dm.ipLists()).first()->id() > 0);

    // Deleting by text removes every row holding exactly that text.
    changed.clear();
    dm.deleteIPAddress(QStringLiteral("10.0.0.1"));
    QCOMPARE(changed.count(), 1);
    listed.clear();
    for (IPAddressModel *row : items(dm.ipLists()))
        listed << row->ipAddress();
    QCOMPARE(listed, QStringList({"192.168.001.010", "10.0.0.3"}));
}

void TitratorListTest::duplicateAddress_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("duplicate");

    QTest::newRow("empty list") << QStringList() << "10.0.0.1" << false;
    QTest::newRow("same text") << QStringList({"10.0.0.1", "10.0.0.2"}) << "10.0.0.2" << true;
    QTest::newRow("same address, other text") << QStringList({"192.168.001.010"}) << "192.168.1.10" << false;
    QTest::newRow("prefix only") << QStringList({"10.0.0.12"}) << "10.0.0.1" << false;
}

void TitratorListTest::duplicateAddress()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(bool, duplicate);

    IPAddressModel model;
    for (const QString &text : stored)
        model.sendIpAddressValues(text);
    DataManager dm;
    dm.getIpAddressList();
    QCOMPARE(dm.checkDuplicateIPAddress(typed), duplicate);
}

void TitratorListTest::addressesHandedToRegistry()
{
    IPAddressModel model;
    for (const char *typed : {"127.0.0.010", "not an address", "127.000.0.11", "169.254.006.006", "127.0.0.10"})
        model.sendIpAddressValues(QLatin1String(typed));

    DataManager dm;
    TitratorManager *registry = TitratorManager::tmPtr();
    // The registry is shared by every test in the run, so only devices added after this count
    // belong to this test.
    const int devicesBefore = registry->devices().size();
    dm.getAllIPAddressList();

    // ipCount counts all five stored rows, the text that is no address included.
    QCOMPARE(dm.ipCount(), 5);
    QStringList added;
    const QList<TitratorDevice *> devices = registry->devices();
    for (int i = devicesBefore; i < devices.size(); ++i)
        added << devices.at(i)->ip();
    // Decimal, in table order; the fixed address and a repeated one add nothing.
    QCOMPARE(added, QStringList({"127.0.0.10", "127.0.0.11"}));

    // Stored as typed all the same.
    dm.getIpAddressList();
    QCOMPARE(items(dm.ipLists()).first()->ipAddress(), QStringLiteral("127.0.0.010"));

    // Handing them over again adds no second device.
    dm.getAllIPAddressList();
    // The count is compared with the list taken after the first hand-over, so a second call must
    // add nothing.
    QCOMPARE(registry->devices().size(), devices.size());
}

// Neither the added nor the not-added signal may fire, whether the serial is unknown or empty.
void TitratorListTest::downloadOfUnknownSerialReportsNothing()
{
    DataManager dm;
    QSignalSpy added(&dm, &DataManager::newDatabaseAdded);
    QSignalSpy notAdded(&dm, &DataManager::newDatabaseNotAdded);
    dm.updateDatabaseLogFiles(QStringLiteral("K450-UNSEEN"));
    dm.updateDatabaseLogFiles(QString());
    QCOMPARE(added.count() + notAdded.count(), 0);
}

void TitratorListTest::slotsLeaveShownFileAlone_data()
{
    QTest::addColumn<QString>("slot");
    for (const char *name : {"TitratorModel()", "setTitratorSetupValues", "save", "setConnectionStatus",
                             "IPAddressModel()", "sendIpAddressValues", "HistoryFileModel()", "addHistoryFile",
                             "setHistoryFileValues", "getTitratorDBFiles", "deleteHistoryFiles",
                             "createLogsDataTable", "setLogsDataSetupValues", "DataManager()",
                             "getTitratorListFromDB", "updateTitratorStatus", "displayStatusNotConnected",
                             "settitratorList", "displayIndexStatus", "getIpAddressList", "deleteIPAddress",
                             "checkDuplicateIPAddress", "getAllIPAddressList", "updateDatabaseLogFiles",
                             "checkIsConnected", "showTitratorVersion"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TitratorListTest::slotsLeaveShownFileAlone()
{
    QFETCH(QString, slot);

    // Something to work on in the local tables.
    storeTitrator(QStringLiteral("K450-ISO"), QStringLiteral("Connected"));
    // One address row, so getIpAddressList and getAllIPAddressList have exactly one entry to work
    // on.
    IPAddressModel().sendIpAddressValues(QStringLiteral("127.0.0.1"));
    const QString serial = registerDevice(QStringLiteral("Isolated"));
    // Two history files for the same device with different time stamps: 'registered' is entered in
    // the history table now, and 'other' is left for the addHistoryFile row.
    const QString registered = HistoryFileFixture::downloadPath(serial, 1600000000);
    const QString other = HistoryFileFixture::downloadPath(serial, 1600000100);
    HistoryDatabase::Contents content;
    content.titrationLogs = 2;
    content.cyclesPerLog = 0;
    content.cycleImages = false;
    content.methodIds = {99999, 1};
    content.instrumentName = QStringLiteral("Bench");
    // Each file holds two titration logs with no cycles and no cycle images.
    QVERIFY(HistoryDatabase::write(registered, content));
    QVERIFY(HistoryDatabase::write(other, content));
    QVERIFY(HistoryFileModel().addHistoryFile(serial, registered));

    // The default connection shows a set, as while the logs are browsed.
    const QString shownPath = m_dir.filePath(QStringLiteral("shown-set"));
    QVERIFY(HistoryDatabase::write(shownPath, content));
    {
        // The default connection is fetched without opening it, closed, pointed at shownPath and
        // reopened. The handle is local to this block, so only the connection stays.
        QSqlDatabase shown = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        shown.close();
        shown.setDatabaseName(shownPath);
        QVERIFY(shown.open());
    }
    // The shown file's schema is taken now and compared after the call.
    const QStringList schema = HistoryFileFixture::schemaOf(shownPath);
    QVERIFY(!schema.isEmpty());

    {
        DataManager dm;
        dm.getTitratorListFromDB();
        // Maps each row name to one call. Some calls also check their own result: one stored
        // titrator, one address row, one history file. A QVERIFY or QCOMPARE inside a lambda
        // returns only from that lambda.
        const QMap<QString, std::function<void()>> calls{
            {"TitratorModel()", [] { TitratorModel row; }},
            {"setTitratorSetupValues", [] { TitratorModel row; row.setSerial("K450-NEW"); row.setTitratorSetupValues("REFRESH"); }},
            {"save", [] { TitratorModel row; row.setSerial("K450-ISO"); row.save(); }},
            {"setConnectionStatus", [] { TitratorModel().setConnectionStatus("K450-ISO", "Not Connected"); }},
            {"IPAddressModel()", [] { IPAddressModel row; }},
            {"sendIpAddressValues", [] { IPAddressModel().sendIpAddressValues("127.0.0.2"); }},
            {"HistoryFileModel()", [] { HistoryFileModel row; }},
            {"addHistoryFile", [&] { QVERIFY(HistoryFileModel().addHistoryFile(serial, other)); }},
            {"setHistoryFileValues", [&] { HistoryFileModel().setHistoryFileValues(serial); }},
            {"createLogsDataTable", [] { LogInfo().createLogsDataTable(); }},
            {"setLogsDataSetupValues", [] { LogInfo().setLogsDataSetupValues(); }},
            {"checkIsConnected", [&] { dm.checkIsConnected(serial); }},
            {"showTitratorVersion", [&] { dm.showTitratorVersion(); }},
            {"getTitratorDBFiles", [&] { LogInfo info; info.getTitratorDBFiles(serial); QCOMPARE(info.dbCount(), 1); }},
            {"deleteHistoryFiles", [&] { LogInfo info; info.setDBArrayLength(1); QVERIFY(info.deleteHistoryFiles(registered, serial, 0)); }},
            {"DataManager()", [] { DataManager another; }},
            {"getTitratorListFromDB", [&] { dm.getTitratorListFromDB(); QCOMPARE(dm.titratorCount(), 1); }},
            {"updateTitratorStatus", [&] { dm.updateTitratorStatus(serial, true); }},
            {"displayStatusNotConnected", [&] { dm.displayStatusNotConnected(); }},
            {"settitratorList", [&] { dm.settitratorList("t", "n", "K450-X", "v", "Connected", "127.0.0.3", "REFRESH"); }},
            {"displayIndexStatus", [&] { dm.displayIndexStatus("0"); }},
            {"getIpAddressList", [&] { dm.getIpAddressList(); QCOMPARE(items(dm.ipLists()).size(), 1); }},
            {"deleteIPAddress", [&] { dm.deleteIPAddress("127.0.0.1"); }},
            {"checkDuplicateIPAddress", [&] { dm.checkDuplicateIPAddress("127.0.0.1"); }},
            {"getAllIPAddressList", [&] { dm.getAllIPAddressList(); QCOMPARE(dm.ipCount(), 1); }},
            {"updateDatabaseLogFiles", [&] { dm.updateDatabaseLogFiles(serial); }},
        };
        QVERIFY(calls.contains(slot));
        // value() returns a copy of the std::function, which is then called.
        calls.value(slot)();
    }

    // The default connection must still name the shown file, still be open, and that file's schema
    // must be unchanged.
    QCOMPARE(HistoryFileCheck::fileOf(QSqlDatabase::database()), shownPath);
    QVERIFY(QSqlDatabase::database().isOpen());
    QCOMPARE(HistoryFileFixture::schemaOf(shownPath), schema);
}

int main(int argc, char *argv[])
{
    // A namespace of its own before any thread exists: the registry broadcasts
    // and probes the fixed titrator address as it is created.
    QString error;
    // Runs before QApplication, so no Qt thread exists yet. On failure the error is printed and
    // the run exits with status 1.
    if (!TitratorNet::isolate(false, &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TitratorListTest test;
    // Records this source file's path so QtTest can find test data next to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titratorlist.moc"
