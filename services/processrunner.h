// Runs an outside program: a program and its argument list, never a command line for a shell.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
};
