// A program started without waiting for it.
#include "runningprocess.h"

RunningProcess::RunningProcess(QObject *parent)
    : QObject(parent)
{
}

QByteArray RunningProcess::readErrorOutput()
{
    QByteArray pending;
    // Swapping hands over the pending output and empties the buffer, so each chunk is returned by
    // one call only.
    pending.swap(m_pendingErrorOutput);
    return pending;
}

bool RunningProcess::hasFinished() const
{
    return m_finished;
}

void RunningProcess::addErrorOutput(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    // An empty chunk returns early, so errorOutputReady() is not emitted with nothing to read.
    m_pendingErrorOutput += chunk;
    emit errorOutputReady();
}

void RunningProcess::finish(const ProcessRunner::Result &result)
{
    // A repeated finish() is ignored, so finished() is emitted at most once.
    if (m_finished)
        return;
    m_finished = true;
    emit finished(result);
}
