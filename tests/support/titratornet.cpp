// Private network namespaces and the veth link for the fake titrator tests.
#include "titratornet.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sched.h>

namespace TitratorNet {

bool run(const QString &program, const QStringList &arguments, QString *error,
         const QByteArray &input)
{
    QProcess process;
    // Merged channels put stderr into the error text below. Writing any input and then closing the
    // write channel lets a program reading stdin, such as "ip -batch -", see the end of its input.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *error = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        // After the 20 s timeout the process is killed and reaped before returning.
        process.kill();
        process.waitForFinished();
        *error = program + QStringLiteral(" did not finish");
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
            + QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    }
    return true;
}

static bool linkExists(const QString &name)
{
    QString ignored;
    // "ip link show" exits non-zero for a missing link; its message is dropped.
    return run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("show"), name}, &ignored);
}

bool ensureLink(QString *error)
{
    // A lab0 without lab1 here has its peer in a namespace that is being torn
    // down; the kernel removes the pair shortly after.
    QDeadlineTimer deadline(10000);
    // If lab1 is here, the pair is configured. If neither end exists, the pair is made once. If
    // lab0 is here without lab1, the loop retries every 50 ms for up to 10 s.
    while (!linkExists(QStringLiteral("lab1"))) {
        if (!linkExists(QStringLiteral("lab0"))) {
            if (!run(QStringLiteral("ip"), QStringLiteral("link add lab0 type veth peer name lab1").split(' '),
                     error))
                return false;
            break;
        }
        if (deadline.hasExpired()) {
            *error = QStringLiteral("lab1 is held by another namespace");
            return false;
        }
        QThread::msleep(50);
    }
    // "replace" keeps a second call from failing on an address already set. "brd +" derives the
    // broadcast address from the /16. All three commands run in one ip process.
    const QByteArray commands = "addr replace " + programAddress().toLatin1()
        + "/16 brd + dev lab0\n"
          "link set lab0 up\n"
          "link set lab1 up\n";
    return run(QStringLiteral("ip"), {QStringLiteral("-batch"), QStringLiteral("-")}, error, commands);
}

bool isolate(bool withLink, QString *error)
{
    // The new network namespace holds only a loopback link that is down, hence the next step.
    if (unshare(CLONE_NEWNET) != 0) {
        *error = QStringLiteral("unshare(CLONE_NEWNET): %1 (run the tests through scripts/in-netns.sh)")
                     .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    if (!run(QStringLiteral("ip"), QStringLiteral("link set lo up").split(' '), error))
        return false;
    // Without withLink, only the loopback is brought up.
    return !withLink || ensureLink(error);
}

} // namespace TitratorNet
