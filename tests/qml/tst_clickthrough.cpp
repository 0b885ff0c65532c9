// No click passes through the screen or popup on top to one beneath it: the real main
// window, with the fakes of the logic objects and a catcher under every screen, is
// pressed at every point of the window while one screen or popup shows (and the data
// log browser in each of its kinds, over the history file sets screen), and every press
// must be taken by the top one, by a pane that lies over it, or by nothing.
//
// Every point: the window is cut along the edges of the items that take or filter
// presses or clip their children; inside each cell the same items lie under the
// pointer, so one press at the cell's middle stands for all its points. A press that an
// item takes is cancelled at once (no release, no click), so the screens stay as they are.
#include "scenewindow.h"

#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

namespace {

struct Kind
{
    const char *name;
    // Evaluated in the main window's context with the browser shown over the sets screen.
    const char *show;
};

// The browser in each kind, with rows expanded and a cycle chosen where the kind has
// them, so that every pane of the kind is on screen.
const Kind kinds[] = {
    { "Titration",
      "var log = dm.addLog('Titration', 'Chloride'); var cycle = dm.addCycle(log);"
      "cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';"
      "log.isitemSelected = true; dataLog.updateTableDesign(0); dataLog.cycleClicked(0, 0);"
      "fit.child(dataLog, 'tabdatainfo').visible = true" },
    { "Standardization",
      "var log = dm.addLog('Standardization', 'Chloride'); log.count = 1;"
      "var cycle = dm.addCycle(log); cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';"
      "dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode();"
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();"
      "table.cycleClicked(0, 0)" },
    { "MKA",
      "var log = dm.addLog('MKA', 'Fluoride'); log.count = 1; var cycle = dm.addCycle(log);"
      "dm.addAddition(log.titrationModel.id, 1);"
      "dataLog.mode = 'MKA'; dataLog.buttonOnClickCode();"
      "var table = fit.child(dataLog, 'mkaLog'); var rows = fit.child(table, 'mkaList').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'mkaLogRow') rows[i].toggle();"
      "table.cycleClicked(log, 0, cycle, 0, '1')" },
    { "Calibration",
      "var log = dm.addLog('Calibration', 'pH 8102'); log.count = 1; dm.addCycle(log);"
      "dataLog.mode = 'Calibration'; dataLog.buttonOnClickCode();"
      "var rows = fit.child(fit.child(dataLog, 'callog'), 'calibrationList').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'calibrationLogRow') rows[i].toggle()" },
    { "Measurement",
      "var log = dm.addLog('Measurement', 'pH'); log.count = 1;"
      "dataLog.mode = 'Measurement'; dataLog.buttonOnClickCode()" },
    { "Methods",
      "dm.addLog('Methods', 'Chloride'); dataLog.mode = 'Methods'; dataLog.buttonOnClickCode()" },
    { "a kind without logs",
      "dataLog.mode = 'Calibration'; dataLog.buttonOnClickCode()" },
};

} // namespace

class ClickThroughTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyScreenAndPopupTakesEveryPress_data();
    void everyScreenAndPopupTakesEveryPress();
    void browserTakesEveryPressInEveryKind_data();
    void browserTakesEveryPressInEveryKind();

private:
    QQuickItem *screens() const { return m_scenes.screens(); }
    // Every screen and popup hidden, the fakes emptied, then the script run.
    void bringUp(const QString &script);
    // The points of the window where a press lands on something else than the screen or
    // popup on top (or a pane above it), with what took the press.
    QStringList pressesBelowTheTop();
    QString describe(QQuickItem *item) const;
    // A screen or popup: an item as wide as the window and, but for a row of pixels, as high.
    bool coversTheWindow(QQuickItem *item) const
    {
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return rect.contains(QRectF(0, 0, m_window->width(), m_window->height() - 1));
    }

    SceneWindow m_scenes;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_catcher = nullptr;
};

void ClickThroughTest::initTestCase()
{
    const QString failure = m_scenes.open(new SceneHelper);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_window = m_scenes.window();

    // Whatever gets through every screen lands here.
    QQmlComponent component(m_scenes.engine());
    component.setData("import QtQuick 2.7\n"
                      "MouseArea { objectName: 'catcher'; acceptedButtons: Qt.AllButtons; z: -1 }",
                      QUrl());
    m_catcher = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(m_catcher, qPrintable(component.errorString()));
    m_catcher->setParent(m_window);
    m_catcher->setParentItem(screens());
    m_catcher->setSize(QSizeF(m_window->width(), m_window->height()));

    const QStringList warnings = m_scenes.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void ClickThroughTest::bringUp(const QString &script)
{
    const QString failure = m_scenes.bringUp(script, { m_catcher });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The document and id (or object name) of an item and of its ancestors up to the window.
QString ClickThroughTest::describe(QQuickItem *item) const
{
    if (item == m_catcher)
        return QStringLiteral("the catcher beneath every screen");
    QStringList path;
    for (QQuickItem *at = item; at && at != screens(); at = at->parentItem()) {
        QString name = at->objectName();
        if (QQmlContext *context = qmlContext(at)) {
            const QString id = context->nameForObject(at);
            if (name.isEmpty())
                name = id;
            if (at->parentItem() == screens() || path.isEmpty())
                name = QFileInfo(context->baseUrl().path()).fileName() + QLatin1Char(':') + name;
        }
        if (!name.isEmpty())
            path.prepend(name);
    }
    return path.join(QLatin1Char('/'));
}

QStringList ClickThroughTest::pressesBelowTheTop()
{
    const QSizeF size(m_window->width(), m_window->height());
    // The topmost visible screen or popup that covers the window, and what lies above it.
    QList<QQuickItem *> tops = screens()->childItems();
    std::stable_sort(tops.begin(), tops.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    QList<QQuickItem *> allowed;
    for (int i = tops.size() - 1; i >= 0; --i) {
        QQuickItem *top = tops.at(i);
        if (!top->isVisible() || top == m_catcher)
            continue;
        allowed.append(top);
        if (coversTheWindow(top))
            break;
    }
    if (allowed.isEmpty())
        return { QStringLiteral("no screen or popup is shown") };

    // The edges along which what lies under the pointer can change.
    QVector<qreal> xs { 0, size.width() }, ys { 0, size.height() };
    std::function<void(QQuickItem *)> edges = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->acceptedMouseButtons() != Qt::NoButton || item->filtersChildMouseEvents() || item->clip()) {
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            xs << qBound<qreal>(0, rect.left(), size.width()) << qBound<qreal>(0, rect.right(), size.width());
            ys << qBound<qreal>(0, rect.top(), size.height()) << qBound<qreal>(0, rect.bottom(), size.height());
        }
        for (QQuickItem *child : item->childItems())
            edges(child);
    };
    for (QQuickItem *top : qAsConst(allowed))
        edges(top);
    for (QVector<qreal> *cuts : { &xs, &ys }) {
        std::sort(cuts->begin(), cuts->end());
        cuts->erase(std::unique(cuts->begin(), cuts->end(),
                                [](qreal a, qreal b) { return qAbs(a - b) < 0.01; }), cuts->end());
    }

    QStringList below;
    for (int i = 0; i + 1 < xs.size(); ++i) {
        for (int j = 0; j + 1 < ys.size(); ++j) {
            const QPointF point((xs.at(i) + xs.at(i + 1)) / 2, (ys.at(j) + ys.at(j + 1)) / 2);
            QMouseEvent press(QEvent::MouseButtonPress, point, point, m_window->mapToGlobal(point.toPoint()),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_window, &press);
            QQuickItem *taker = m_window->mouseGrabberItem();
            if (!taker)
                continue;
            taker->ungrabMouse();
            bool onTop = false;
            for (QQuickItem *at = taker; at && !onTop; at = at->parentItem())
                onTop = allowed.contains(at);
            if (!onTop && below.size() < 10)
                below << QStringLiteral("(%1, %2) reaches %3").arg(point.x()).arg(point.y()).arg(describe(taker));
        }
    }
    return below;
}

void ClickThroughTest::everyScreenAndPopupTakesEveryPress_data()
{
    QTest::addColumn<QString>("screen");
    for (QQuickItem *top : screens()->childItems()) {
        if (top != m_catcher && coversTheWindow(top))
            QTest::newRow(qPrintable(top->objectName())) << top->objectName();
    }
}

void ClickThroughTest::everyScreenAndPopupTakesEveryPress()
{
    QFETCH(QString, screen);
    bringUp(screen + QStringLiteral(".visible = true"));
    const QStringList below = pressesBelowTheTop();
    QVERIFY2(below.isEmpty(), qPrintable(below.join('\n')));
}

void ClickThroughTest::browserTakesEveryPressInEveryKind_data()
{
    QTest::addColumn<QString>("script");
    for (const Kind &kind : kinds)
        QTest::newRow(kind.name) << QString::fromUtf8(kind.show);
}

void ClickThroughTest::browserTakesEveryPressInEveryKind()
{
    QFETCH(QString, script);
    // The browser over the sets screen it was opened from, as the program shows them.
    bringUp(QStringLiteral("loginfo.addSet('K450-5', '/data/DBFolder/K450-5/DB_1640995140', 'Bench',"
                           "               new Date(2021, 11, 31, 23, 59), 1, 1, 1, 1, 1);"
                           "loginfo.getTitratorDBFiles('K450-5'); mainLogsScreen.serialNo = 'K450-5';"
                           "mainLogsScreen.noDisplay = false; mainLogsScreen.mainListscroll = true;"
                           "homeScreen.visible = true; mainLogsScreen.visible = true; dataLog.visible = true;")
            + script);
    const QStringList below = pressesBelowTheTop();
    QVERIFY2(below.isEmpty(), qPrintable(below.join('\n')));
}

QTEST_MAIN(ClickThroughTest)
#include "tst_clickthrough.moc"
