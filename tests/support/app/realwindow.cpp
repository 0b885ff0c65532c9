// Test helper: the real main window over a generated history file set.
#include "realwindow.h"

#include "appcontext.h"
#include "appsetupmodel.h"
#include "historydatabase.h"
#include "historyload.h"
#include "recordedwarnings.h"
#include "reportrecords.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The set: titration logs with the report records the instrument stores for them
// (`reportCycles` cycles, a curve each), an hour apart, methods, logs of the other kinds,
// and the instrument's serial.
QString writeSet(int titrationLogs, int methods, int reportCycles, int otherLogs, QString &path)
{
    // path is set first, so on a failure it may already name a partly written set; the returned
    // text is what went wrong, "" on success.
    path = HistoryDatabase::newHistoryPath();
    HistoryDatabase db(path);
    HistoryDatabase::Contents contents;
    contents.titrationLogs = titrationLogs;
    contents.methods = methods;
    contents.mkaLogs = otherLogs;
    contents.standardisationLogs = otherLogs;
    contents.calibrationLogs = otherLogs;
    contents.measurementLogs = otherLogs;
    // No generated reports, so the only report records are the ones added below.
    contents.reports = false;
    if (!db.generate(contents))
        return db.lastError();
    QSqlQuery query(db.database());
    if (!query.exec(QStringLiteral("SELECT id, electrodeSetup_Type FROM titrationLogTable")))
        return query.lastError().text();
    int hour = 0;
    int titrations = 0;
    // One report record per titration log row, each an hour after the last: the first gets
    // hoursAfterFirstEntry(0), the second hoursAfterFirstEntry(1). Rows typed "ISE-MKA" get an MKA
    // record and are not counted as titrations.
    while (query.next()) {
        const bool mka = query.value(1).toString() == QLatin1String("ISE-MKA");
        titrations += mka ? 0 : 1;
        const QString stamp = HistoryDatabase::hoursAfterFirstEntry(hour++);
        if (ReportRecords::add(db, mka ? ReportRecords::Kind::Mka : ReportRecords::Kind::Titration,
                               query.value(0).toInt(), {{QStringLiteral("logTimeStamp"), stamp}}, reportCycles)
            <= 0)
            return QStringLiteral("no report record");
    }
    // Since MKA rows are left out of the count, the check holds when the table also carries the
    // other-kind logs; the count must match titrationLogs exactly.
    if (titrations != titrationLogs)
        return QStringLiteral("%1 titration logs written").arg(titrations);
    if (!ReportRecords::addSystemInfo(db, QStringLiteral("SN1001"), HistoryDatabase::hoursAfterFirstEntry(0)))
        return QStringLiteral("no system information");
    return QString();
}

} // namespace

// The engine is deleted before the context, so the context outlives it as in the program's
// start-up; both are null when start never made them.
RealWindow::~RealWindow()
{
    delete m_engine;
    delete m_context;
    RecordedWarnings::remove();
}

QString RealWindow::start()
{
    // The reports go below the home folder, which must be the test's own.
    if (!QDir::homePath().startsWith(QDir::tempPath()))
        return QStringLiteral("home folder outside the temporary folder: ") + QDir::homePath();
    QStandardPaths::setTestModeEnabled(true);
    if (!AppContext::openLocalDatabase())
        return QStringLiteral("local database not opened");
    {
        // The flag is set so start-up shows the home screen, not the language screen; the record
        // is destroyed at the end of the block.
        AppSetupModel record;
        record.setIsLanguageSet(true);
        record.setSetupValues();
    }

    // Installed before the engine exists, so warnings of the load itself are recorded.
    RecordedWarnings::install();
    m_engine = new QQmlApplicationEngine;
    m_context = new AppContext;
    m_context->createAndPublish(m_engine->rootContext());
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    // Early returns leave the engine and context made; the destructor frees them.
    if (!m_context->connectToWindow(*m_engine))
        return QStringLiteral("main window not connected");
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window)
        return QStringLiteral("no main window");
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return QStringLiteral("main window not shown");
    // The screens that are not on screen at start are made right after the first frame,
    // which a render thread may swap only after the window is exposed.
    if (!QTest::qWaitFor([this] { return item(QStringLiteral("dataLog")) != nullptr; }, 5000))
        return QStringLiteral("the later screens were not made");
    return QString();
}

QString RealWindow::open(int titrationLogs, int methods, int reportCycles, int otherLogs)
{
    const QString started = start();
    if (!started.isEmpty())
        return started;
    QString set;
    const QString written = writeSet(titrationLogs, methods, reportCycles, otherLogs, set);
    if (!written.isEmpty())
        return written;
    // The browser is shown before the set is loaded into it.
    item(QStringLiteral("dataLog"))->setVisible(true);
    if (!loadHistoryFile(*m_context->dataManager(), set))
        return QStringLiteral("history file not loaded");
    return QString();
}

DataManager *RealWindow::dataManager() const
{
    // Null before start has made the context.
    return m_context ? m_context->dataManager() : nullptr;
}

// Depth first: each child is compared before its own descendants, siblings in order; root itself
// is never compared.
QQuickItem *RealWindow::descendant(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = descendant(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem *RealWindow::rowItem(QQuickItem *list, int index)
{
    QVariant row;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, index));
    return row.value<QQuickItem *>();
}

QQuickItem *RealWindow::item(const QString &objectName, QObject *parent) const
{
    // findChild searches all object descendants recursively, not only direct children.
    return (parent ? parent : m_window)->findChild<QQuickItem *>(objectName);
}

bool RealWindow::click(QQuickItem *target) const
{
    if (!target || !target->isVisible())
        return false;
    // The centre in scene coordinates, which are the window's, as QTest::mouseClick expects.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

QString RealWindow::exportAllData(const QStringList &choices) const
{
    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    if (!dataLog || !dialog || !progress || !warning)
        return QStringLiteral("browser, export dialog, progress or warning popup missing");

    if (!click(item(QStringLiteral("exportButton"), dataLog)))
        return QStringLiteral("no export button in the browser");
    if (!QTest::qWaitFor([dialog] { return dialog->isVisible(); }, 5000))
        return QStringLiteral("export dialog not shown");
    // Entry 0 must be current, the "All Data" choice the caller relies on.
    const int entry = item(QStringLiteral("exportDropdown"), dialog)->property("currentIndex").toInt();
    if (entry != 0)
        return QStringLiteral("drop-down on entry %1, not \"All Data\"").arg(entry);
    for (const QString &choice : choices) {
        if (!click(item(choice, dialog)))
            return QStringLiteral("no choice ") + choice;
    }
    if (!click(item(QStringLiteral("exportButton"), dialog)))
        return QStringLiteral("no export button in the dialog");
    return exportEnded();
}

QString RealWindow::exportEnded() const
{
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    if (!progress || !warning)
        return QStringLiteral("progress or warning popup missing");
    // The progress popup must appear within 5 s, the closing message within 60 s, and by then the
    // progress popup must be gone.
    if (!QTest::qWaitFor([progress] { return progress->isVisible(); }, 5000))
        return QStringLiteral("progress popup not shown");
    if (!QTest::qWaitFor([warning] { return warning->isVisible(); }, 60000))
        return QStringLiteral("no message after the export");
    if (progress->isVisible())
        return QStringLiteral("progress popup still shown");
    const QString title = warning->property("title").toString();
    const QString message = item(QStringLiteral("message"), warning)->property("text").toString();
    // Both title and text must match exactly; otherwise they are returned to show what the export
    // said.
    if (title != QLatin1String("Export Complete") || message != QLatin1String("Export is completed"))
        return QStringLiteral("message \"%1\": \"%2\"").arg(title, message);
    return QString();
}

QStringList RealWindow::takeWarnings()
{
    return RecordedWarnings::take();
}
