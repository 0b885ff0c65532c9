// Test helper: the real main window with the real data service and report controller
// (the program's own start-up objects), over a generated history file set whose
// titration logs carry the report records the instrument stores for them. The
// window is shown, the data log browser opened on the set, and every warning of the
// run is recorded so that a test can fail on it.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

class AppContext;
class DataManager;
class QObject;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

class RealWindow
{
public:
    RealWindow() = default;
    ~RealWindow();
    RealWindow(const RealWindow &) = delete;
    RealWindow &operator=(const RealWindow &) = delete;

    // Opens the local database (the language chosen) and shows the main window with the
    // program's own objects. "" on success, else what went wrong. The home folder must be a
    // temporary one.
    QString start();
    // start(), then writes a set of `titrationLogs` titration logs, one report record of
    // `reportCycles` cycles each, of `methods` methods and of `otherLogs` logs of each other
    // kind (serial SN1001) and loads it into the browser.
    QString open(int titrationLogs, int methods = 1, int reportCycles = 3, int otherLogs = 0);

    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    DataManager *dataManager() const;
    // The item of that objectName below `parent` (the window when null), or null.
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const;
    // A left click at the middle of the item; false when it is missing or hidden.
    bool click(QQuickItem *target) const;
    // Opens the export dialog from the browser, keeps "All Data", clicks the items named
    // `choices` in the dialog and Export, and waits for "Export Complete". "" when that
    // message shows with the progress popup gone, else what went wrong.
    QString exportAllData(const QStringList &choices) const;
    // Waits for the progress popup of an export asked for and then for the message that ends
    // it: "" when that is "Export Complete" with the progress popup gone, else what went wrong.
    QString exportEnded() const;
    // The warnings recorded since the last call.
    static QStringList takeWarnings();

    // The item of that objectName among the visual descendants of `root` (the rows a
    // Repeater builds have no object parent), or null.
    static QQuickItem *descendant(QQuickItem *root, const QString &objectName);
    // The row item that a log table of the browser shows for row `index`, or null while it
    // builds none.
    static QQuickItem *rowItem(QQuickItem *list, int index);

private:
    QQmlApplicationEngine *m_engine = nullptr;
    AppContext *m_context = nullptr;
    QQuickWindow *m_window = nullptr;
};
