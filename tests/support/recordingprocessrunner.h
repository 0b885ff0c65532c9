// A process runner for tests: records every program and argument list it is handed and runs nothing.
// Programs started without waiting replay their scripted error output and result from the event loop.
#pragma once

#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

#include "processrunner.h"
#include "runningprocess.h"

class RecordingProcessRunner : public ProcessRunner
{
public:
    struct Call {
        QString program;
        QStringList arguments;
        int timeoutMs = 0; // -1 for a program started without waiting
    };

    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    RunningProcess *start(const QString &program, const QStringList &arguments) override;

    // The program names of the recorded calls, in order.
    QStringList programs() const;
    // The recorded calls, each as the program and its arguments joined by blanks.
    QStringList commandLines() const;

    // Started processes that have not been destroyed yet.
    int liveProcesses() const;
    // Started processes destroyed while they were still emitting (from inside their own handler).
    int destroyedInsideHandler() const { return *m_destroyedInsideHandler; }

    QList<Call> calls;
    // What every call answers; by default a program that ran and ended with exit code 0.
    Result answer { true, true, 0, QByteArray(), false, QByteArray() };
    // Answers for single commands, in place of `answer`: the key is the program, or the program
    // followed by its first arguments, joined by blanks ("ostree show"); the longest key that
    // matches a call wins.
    QMap<QString, Result> answers;
    // Error output that a started program writes, chunk by chunk, before it ends; keyed as `answers`.
    QMap<QString, QList<QByteArray>> errorChunks;
    // What a command does to the files when it is called (with its arguments); keyed as `answers`.
    QMap<QString, std::function<void(const QStringList &arguments)>> effects;

private:
    void applyEffect(const QString &program, const QStringList &arguments);

    QList<QPointer<RunningProcess>> m_started;
    std::shared_ptr<int> m_destroyedInsideHandler = std::make_shared<int>(0);
};
