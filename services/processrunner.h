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
        int exitCode = -1;
        QByteArray standardOutput;
    };

    virtual ~ProcessRunner() = default;

    // Starts the program with the arguments as they stand (nothing is split, quoted or expanded)
    // and waits at most timeoutMs for it to end.
    virtual Result run(const QString &program, const QStringList &arguments, int timeoutMs) = 0;
};
