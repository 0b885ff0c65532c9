// Runs an outside program: a program and its argument list, never a command line for a shell.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

class RunningProcess;

class ProcessRunner
{
public:
    struct Result {
        bool started = false;  // the program was started at all
        bool finished = false; // it ended within the time allowed
        int exitCode = -1;     // set only when it ended normally
        QByteArray standardOutput;
        bool crashed = false;  // it ended through a signal rather than by exiting
        QByteArray standardError;

        // Started, ended in time by exiting, and with exit code 0.
        bool succeeded() const { return started && finished && !crashed && exitCode == 0; }
    };

    virtual ~ProcessRunner() = default;

    // Starts the program with the arguments as they stand (nothing is split, quoted or expanded)
    // and waits at most timeoutMs for it to end; a program still running then is killed.
    virtual Result run(const QString &program, const QStringList &arguments, int timeoutMs) = 0;

    // Starts the program the same way without waiting for it: the returned process reports its
    // error output as it arrives and its result once it has ended (a program that could not be
    // started ends at once, from the event loop, with `started` false). There is no time limit.
    // The caller owns the process; it is released with deleteLater(), also from inside its own
    // handlers, and a process still running when it is destroyed is killed.
    virtual RunningProcess *start(const QString &program, const QStringList &arguments) = 0;
};

Q_DECLARE_METATYPE(ProcessRunner::Result)
