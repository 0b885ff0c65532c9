// Runs programs through QProcess with an argument list; a program that overruns its time is killed.
#include "systemprocessrunner.h"

#include "runningprocess.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

// A QProcess that reports through the RunningProcess signals.
class SystemRunningProcess : public RunningProcess
{
public:
    SystemRunningProcess(const QString &program, const QStringList &arguments)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        connect(&m_process, &QProcess::readyReadStandardError, this, [this] { takeErrorOutput(); });
        connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this](int exitCode, QProcess::ExitStatus status) { ended(exitCode, status); });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // The failure may be reported from inside start(), before anyone could listen.
            if (error == QProcess::FailedToStart)
                QMetaObject::invokeMethod(this, [this] { finish(ProcessRunner::Result()); }, Qt::QueuedConnection);
        });
        m_process.start(QIODevice::ReadOnly);
    }

    ~SystemRunningProcess() override
    {
        QObject::disconnect(&m_process, nullptr, this, nullptr);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

private:
    void takeErrorOutput()
    {
        const QByteArray chunk = m_process.readAllStandardError();
        m_errorOutput += chunk;
        addErrorOutput(chunk);
    }

    void ended(int exitCode, QProcess::ExitStatus status)
    {
        takeErrorOutput();
        ProcessRunner::Result result;
        result.started = true;
        result.finished = true;
        if (status == QProcess::NormalExit)
            result.exitCode = exitCode;
        else
            result.crashed = true;
        result.standardOutput = m_process.readAllStandardOutput();
        result.standardError = m_errorOutput;
        finish(result);
    }

    QProcess m_process;
    QByteArray m_errorOutput;
};

} // namespace

ProcessRunner::Result SystemProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    QDeadlineTimer deadline(timeoutMs);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return result;
    result.started = true;
    // The limit covers the start and the run together (0 once it has passed, -1 without one).
    result.finished = process.waitForFinished(int(deadline.remainingTime()));
    if (!result.finished) {
        // Nothing may keep the caller waiting past its limit, nor outlive it.
        process.kill();
        process.waitForFinished(1000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    } else {
        result.crashed = true;
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

RunningProcess *SystemProcessRunner::start(const QString &program, const QStringList &arguments)
{
    return new SystemRunningProcess(program, arguments);
}
