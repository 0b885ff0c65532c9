// A program started without waiting for it: error output as it arrives, the result once it ends.
#pragma once

#include <QByteArray>
#include <QObject>

#include "processrunner.h"

class RunningProcess : public QObject
{
    Q_OBJECT

public:
    explicit RunningProcess(QObject *parent = nullptr);

    // The error output that arrived since the last call (all of it is in the result as well).
    QByteArray readErrorOutput();
    // Whether finished() has been emitted.
    bool hasFinished() const;

signals:
    // More error output can be read.
    void errorOutputReady();
    // The program ended (or never started); emitted once.
    void finished(const ProcessRunner::Result &result);

protected:
    void addErrorOutput(const QByteArray &chunk);
    void finish(const ProcessRunner::Result &result);

private:
    QByteArray m_pendingErrorOutput;
    bool m_finished = false;
};
