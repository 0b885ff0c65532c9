// Warnings of a Qt Quick test run: every warning is recorded and printed, the
// test documents read them through `qmlWarnings`, and a run with a warning fails
// even when every case passed.
#pragma once

#include <QObject>
#include <QStringList>

class QuickWarningLog : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Puts the recorder in place as the message handler.
    static void install();
    // The exit code of a run: its failures, or 1 when all passed but a warning
    // was recorded.
    static int exitCode(int failures);

    // The test log puts a handler of its own in place when the first test case
    // starts; each test case puts the recorder back on top in initTestCase.
    Q_INVOKABLE void watch() { install(); }

    // The warnings recorded since the last call.
    Q_INVOKABLE QStringList take();
};
