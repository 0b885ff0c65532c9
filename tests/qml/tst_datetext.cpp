// The date-range page hands the picked day back as "yyyy-MM-dd" whatever the computer's
// time zone and language, and the Methods kind's electrode pane shows a stored time in the
// form and zone of the lists: each row sets both before a fresh engine loads the real
// documents, so the engine's dates follow them.
#include "columnvalues.h"
#include "dynamiclist.h"
#include "qmlfakecontext.h"

#include <QDateTime>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The main window's ids that the page reaches, the export dialog recording what it is given.
const char host[] = R"(
import QtQuick 2.7
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants
import "qrc:/Constants/Paths.js" as PathConstants

Item {
    property var colors: ColorConstants
    property var paths: PathConstants
    property var handed: []
    property alias page: page

    function showPopup(popup) { popup.visible = true }
    function hidePopup() { page.visible = false }

    Item {
        id: dataLog
        property int typeExport: 1
    }

    Item {
        id: exportDataLogPopUp
        function changeDates(str) { handed = handed.concat([str]) }
    }

    ExportDateRange {
        id: page
    }
}
)";

} // namespace

// Each row of both tests sets TZ and the default locale, then builds its own engine, fake context
// and documents, so nothing made under an earlier row's zone is reused; cleanup restores the
// starting zone and the C locale after every row.
class DateTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void handsBackThePickedDay_data();
    void handsBackThePickedDay();
    void electrodePaneTimes_data();
    void electrodePaneTimes();

private:
    // The TZ value read once at start and written back after each row.
    QByteArray m_zone;
};

void DateTextTest::initTestCase()
{
    QmlFakeContext::prepareApplication();
    // Read before any row changes it, so cleanup restores what the process started with.
    m_zone = qgetenv("TZ");
}

void DateTextTest::cleanup()
{
    qputenv("TZ", m_zone);
    // tzset makes the C library reread TZ; without it, local-time conversions would keep the zone
    // of the row just run.
    tzset();
    // Without this, the next row or test function would inherit a German locale.
    QLocale::setDefault(QLocale::c());
}

// Every row expects the same calendar day it starts on, in zones far from UTC and under a German
// locale, so a conversion through UTC shows up as the neighbouring day. Kiritimati is UTC+14, so
// 00:00 on 5 March there is 10:00 on 4 March in UTC. 23:59 on 5 March in Los Angeles is 07:59 on 6
// March in UTC.
void DateTextTest::handsBackThePickedDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("locale");
    // The moment the picker starts on, in local time.
    QTest::addColumn<QDateTime>("today");
    QTest::addColumn<QString>("text");

    // Only its date and time fields are used, because the test rebuilds the moment from them after
    // setting the zone.
    const QDateTime march5(QDate(2024, 3, 5), QTime(0, 0));
    QTest::newRow("5 March 2024, UTC") << QByteArray("UTC") << "C" << march5 << "2024-03-05";
    QTest::newRow("5 March 2024, Kiritimati") << QByteArray("Pacific/Kiritimati") << "C" << march5 << "2024-03-05";
    QTest::newRow("5 March 2024, Los Angeles") << QByteArray("America/Los_Angeles") << "C" << march5
                                               << "2024-03-05";
    QTest::newRow("5 March 2024, late evening, Los Angeles")
        << QByteArray("America/Los_Angeles") << "C" << QDateTime(QDate(2024, 3, 5), QTime(23, 59)) << "2024-03-05";
    QTest::newRow("5 March 2024, German, Berlin") << QByteArray("Europe/Berlin") << "de_DE" << march5
                                                  << "2024-03-05";
    QTest::newRow("5 March 2024, German, Kiritimati") << QByteArray("Pacific/Kiritimati") << "de_DE" << march5
                                                      << "2024-03-05";
    // That moment is 10:00 on 28 February in UTC, so the leap day itself must come back.
    QTest::newRow("29 February 2024, Kiritimati") << QByteArray("Pacific/Kiritimati") << "C"
                                                  << QDateTime(QDate(2024, 2, 29), QTime(0, 0)) << "2024-02-29";
    // At 23:59 in Los Angeles it is already 07:59 on 1 January 2031 in UTC, so this row also
    // catches a year that rolls over.
    QTest::newRow("31 December 2030, Los Angeles") << QByteArray("America/Los_Angeles") << "de_DE"
                                                   << QDateTime(QDate(2030, 12, 31), QTime(23, 59)) << "2030-12-31";
    // That moment is 10:00 on 31 December 1999 in UTC, where day, month, year and century all
    // change at once.
    QTest::newRow("1 January 2000, Kiritimati") << QByteArray("Pacific/Kiritimati") << "C"
                                                << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "2000-01-01";
}

// Puts the picker on the row's day, chooses the from-date button and hands back. The host's
// exportDataLogPopUp appends each handed string to handed, so exactly one string must arrive.
void DateTextTest::handsBackThePickedDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, locale);
    QFETCH(QDateTime, today);
    QFETCH(QString, text);

    qputenv("TZ", zone);
    tzset();
    QLocale::setDefault(QLocale(locale));
    // Built in the zone just set.
    const QDateTime start(today.date(), today.time());

    QQmlEngine engine;
    auto *context = new QmlFakeContext(&engine);
    context->publish();
    QQmlComponent component(&engine);
    component.setData(host, QUrl(QStringLiteral("qrc:/datetexthost.qml")));
    // Declared after the engine and the component, so the root object is deleted before them when
    // the row ends.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QObject *page = root->property("page").value<QObject *>();
    QVERIFY(page);
    QObject *picker = page->findChild<QObject *>(QStringLiteral("datePage"));
    QVERIFY(picker);

    // setProperty returns false when the picker declares no today property, so a renamed property
    // fails here instead of becoming a dynamic one.
    QVERIFY(picker->setProperty("today", start));
    QVERIFY(QMetaObject::invokeMethod(page, "setCurrentDate"));
    // The button text checked below shows whether the argument 1 chose the from-date side.
    QVERIFY(QMetaObject::invokeMethod(page, "buttonName", Q_ARG(QVariant, 1)));
    QObject *button = page->findChild<QObject *>(QStringLiteral("setDateButton"));
    QVERIFY(button);
    QCOMPARE(button->property("text").toString(), QStringLiteral("Set From Date"));
    QVERIFY(QMetaObject::invokeMethod(page, "handBack"));

    QCOMPARE(root->property("handed").toStringList(), QStringList{text});
    QCOMPARE(context->take(), QStringList());
}

// The stored moments are 10:05 and 16:15 UTC. Berlin in February is UTC+1, giving 11:05 and 17:15.
// Los Angeles is UTC-8, giving 02:05 and 08:15.
void DateTextTest::electrodePaneTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("updated");

    // Stored in UTC, shown in the user's zone in the lists' form, both rows alike.
    QTest::newRow("UTC") << QByteArray("UTC") << "24 Feb 2024 10:05:00" << "28 Feb 2024 16:15:00";
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "24 Feb 2024 11:05:00" << "28 Feb 2024 17:15:00";
    QTest::newRow("Los Angeles") << QByteArray("America/Los_Angeles") << "24 Feb 2024 02:05:00"
                                 << "28 Feb 2024 08:15:00";
}

// Gives the fake dm a Methods log whose electrode record holds two UTC times, loads the real data
// log host, and clicks row 0 of the methods list. It then reads the heading and value of every row
// in dm's electrodeList.
void DateTextTest::electrodePaneTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, created);
    QFETCH(QString, updated);

    qputenv("TZ", zone);
    tzset();
    // The locale is fixed to C in every row, so only the zone varies and month names stay as
    // written in the rows.
    QLocale::setDefault(QLocale::c());

    QQmlEngine engine;
    auto *context = new QmlFakeContext(&engine);
    context->publish();
    QObject *dm = engine.rootContext()->contextProperty(QStringLiteral("dm")).value<QObject *>();
    QVERIFY(dm);
    QVERIFY(QMetaObject::invokeMethod(dm, "usePaneRules"));
    QObject *method = nullptr;
    // Q_RETURN_ARG fills method with the log object that addLog returns.
    QVERIFY(QMetaObject::invokeMethod(dm, "addLog", Q_RETURN_ARG(QObject *, method),
                                      Q_ARG(QString, QStringLiteral("Methods")), Q_ARG(QString, QStringLiteral("TAN"))));
    QObject *electrode = method->property("electrodeSetupModel").value<QObject *>();
    QVERIFY(electrode);
    // As the loader reads the history file's texts, the zone they name honoured.
    electrode->setProperty("mcreatedAt", ColumnValues::toDateTime(QStringLiteral("2024-02-24T10:05:00.000Z")));
    electrode->setProperty("mupdatedAt", ColumnValues::toDateTime(QStringLiteral("2024-02-28T16:15:00Z")));

    // Loaded only after the zone is set and the times are stored.
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/datalog/DataLogHost.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QObject *methods = root->findChild<QObject *>(QStringLiteral("methodlog"));
    QVERIFY(methods);
    QVERIFY(QMetaObject::invokeMethod(methods, "rowClicked", Q_ARG(QVariant, 0)));

    // The rows are read from dm's list property after the click, walked through QQmlListReference.
    QQmlListReference rows(dm, "electrodeList");
    QStringList shown;
    for (int i = 0; i < rows.count(); ++i) {
        const auto *row = qobject_cast<DynamicList *>(rows.at(i));
        shown << row->heading() + QLatin1String(": ") + row->dataValue();
    }
    // Checked with contains, so the order of the rows and any other rows do not matter.
    QVERIFY2(shown.contains(QStringLiteral("Electrode Created At: ") + created), qPrintable(shown.join(" | ")));
    QVERIFY2(shown.contains(QStringLiteral("Electrode Updated At: ") + updated), qPrintable(shown.join(" | ")));
    QCOMPARE(context->take(), QStringList());
}

QTEST_MAIN(DateTextTest)
#include "tst_datetext.moc"
