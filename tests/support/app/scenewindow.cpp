// Test helper: the real main window over the fakes, its screens brought up by script.
#include "scenewindow.h"

#include "fakeappsetup.h"
#include "languageselector.h"
#include "qmlfakecontext.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Searches every descendant of `parent` recursively, not only its direct children; a null parent
// gives null as well, and in both cases the missing name is logged with qWarning.
QObject *SceneHelper::child(QObject *parent, const QString &objectName) const
{
    QObject *found = parent ? parent->findChild<QObject *>(objectName) : nullptr;
    if (!found)
        qWarning("fit.child: no %s", qPrintable(objectName));
    return found;
}

QString SceneWindow::open(SceneHelper *helper)
{
    QmlFakeContext::prepareApplication();
    // The engine is parented to this object and becomes the parent of the fakes, the setup record,
    // the language selector and the helper, so they all go when this object goes.
    m_engine = new QQmlApplicationEngine(this);
    m_fakes = new QmlFakeContext(m_engine);
    m_fakes->publish();
    // Every context property is set before load(), so main.qml's bindings find them the first time
    // they are evaluated.
    m_engine->rootContext()->setContextProperty(QStringLiteral("appSetup"), new FakeAppSetup(m_engine));
    // The program's language selector: a choice evaluates every translating binding anew.
    m_engine->rootContext()->setContextProperty(QStringLiteral("ls"), new LanguageSelector(m_engine, m_engine));
    helper->setParent(m_engine);
    m_engine->rootContext()->setContextProperty(QStringLiteral("fit"), helper);
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    // An empty list of root objects means main.qml failed to load; the warnings recorded during
    // the load carry the cause.
    if (m_engine->rootObjects().isEmpty())
        return QStringLiteral("main.qml did not load: ") + takeWarnings().join('\n');
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    // Waiting for exposure ensures the window has a size and can be rendered before any script or
    // grab runs.
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return QStringLiteral("the main window is not shown");
    // No automatic discovery: the scripts fill the titrator list themselves.
    m_window->findChild<QObject *>(QStringLiteral("homeScreen"))->setProperty("isAutoDiscoveryPerformed", true);
    // The empty string means success; any warning recorded while loading is handed back as the
    // failure text.
    return takeWarnings().join('\n');
}

QQuickItem *SceneWindow::screens() const
{
    // The content item is the root item of the window, and its direct children are the top-level
    // screens and popups.
    return m_window->property("contentItem").value<QQuickItem *>();
}

QString SceneWindow::bringUp(const QString &script, const QList<QQuickItem *> &kept)
{
    // Only direct children are hidden; a kept item's visibility is left as it is rather than
    // forced on.
    for (QQuickItem *top : screens()->childItems()) {
        if (!kept.contains(top))
            top->setVisible(false);
    }
    // Each fake's reset is called by name through the meta-object, so nothing a previous script
    // left behind carries over into this one.
    for (const char *fake : { "dm", "loginfo", "titratorManager" })
        QMetaObject::invokeMethod(m_engine->rootContext()->contextProperty(QString::fromLatin1(fake)).value<QObject *>(),
                                  "reset");
    // The script runs in the window's QML context with the window as its scope, so ids and context
    // properties such as "fit" resolve inside it.
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    expression.evaluate();
    if (expression.hasError())
        return expression.error().toString();
    // Each round delivers pending events and then renders one frame; a second round also lays out
    // whatever the first frame queued.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        m_window->grabWindow();
    }
    return takeWarnings().join('\n');
}

QStringList SceneWindow::takeWarnings()
{
    // Drains the fakes' record, so a warning is reported only once.
    return m_fakes->take();
}
