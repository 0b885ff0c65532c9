// A process runner for tests: records every program and argument list it is handed and runs nothing.
#pragma once

#include <QList>
#include <QMap>

#include "processrunner.h"

class RecordingProcessRunner : public ProcessRunner
{
public:
    struct Call {
        QString program;
        QStringList arguments;
        int timeoutMs = 0;
    };

    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;

    // The program names of the recorded calls, in order.
    QStringList programs() const;

    QList<Call> calls;
    // What every call answers; by default a program that ran and ended with exit code 0.
    Result answer { true, true, 0, QByteArray(), false, QByteArray() };
    // Answers for single programs, in place of `answer`.
    QMap<QString, Result> answers;
};
