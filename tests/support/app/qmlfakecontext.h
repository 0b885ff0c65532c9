// Context of the Qt Quick tests of the interface documents: fakes of the logic
// objects published under the names the documents use, and a record of the
// engine's warnings, so that a test fails on any QML warning.
#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;
class FakeDataManager;
class FakeLogInfo;
class FakeTitratorManager;
class FakeTitratorRecord;
class UrlRecorder;

class QmlFakeContext : public QObject
{
    Q_OBJECT

public:
    explicit QmlFakeContext(QQmlEngine *engine);

    // Once per test program, before any engine exists: the test data folder,
    // the local database the row records create their tables in, and the
    // recorder that stands in for the web browser.
    static void prepareApplication();

    // Publishes the fakes, the language selector and, for the names the
    // documents under test do not call, empty objects. The application setup
    // record is left to the caller.
    void publish();

    // The warnings recorded since the last call.
    Q_INVOKABLE QStringList take();
    // The exit code of a Qt Quick test run: its failures, or 1 when every case
    // passed but a QML warning was recorded.
    static int exitCode(int failures);

private:
    QQmlEngine *m_engine;
    QStringList m_warnings;
};

// The setup of a Qt Quick test program whose documents need only the fakes.
class QmlFakeSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QmlFakeContext::prepareApplication(); }
    void qmlEngineAvailable(QQmlEngine *engine) { (new QmlFakeContext(engine))->publish(); }
};
