// Test helper: the real main window over the fakes of the logic objects, for tests that
// bring its screens and popups up by script. The window opens on the language screen, so
// that the home screen starts no discovery of its own, and the home screen is told that
// its one automatic discovery has run. Scripts run in the main window's context, where
// "fit.child(item, objectName)" reaches named items.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;
class QmlFakeContext;

// Published to the scripts as "fit"; a test may add functions of its own.
class SceneHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The descendant of `parent` of that object name (with a warning when there is none).
    Q_INVOKABLE QObject *child(QObject *parent, const QString &objectName) const;
};

class SceneWindow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Loads the window with `helper` published as "fit"; the engine takes the helper.
    // "" on success, else what went wrong.
    QString open(SceneHelper *helper);

    QQmlApplicationEngine *engine() const { return m_engine; }
    QQuickWindow *window() const { return m_window; }
    // The parent of the main window's screens and popups.
    QQuickItem *screens() const;

    // Hides every screen and popup but those `kept`, empties the fakes, runs the script
    // and lets the window lay the state out (rows of lists are made when it polishes
    // its items). "" on success, else the script's error or the QML warnings.
    QString bringUp(const QString &script, const QList<QQuickItem *> &kept = {});

    // The QML warnings recorded since the last call.
    QStringList takeWarnings();

private:
    QQmlApplicationEngine *m_engine = nullptr;
    QmlFakeContext *m_fakes = nullptr;
    QQuickWindow *m_window = nullptr;
};
