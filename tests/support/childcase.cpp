// Test helper: one test function run again in a child process.
#include "childcase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

bool isChildCase()
{
    // Only the presence of the variable counts; its value is never read.
    return qEnvironmentVariableIsSet(childCaseMark);
}

bool runCaseInChild(const QString &name, const QMap<QString, QString> &environment, QString &output)
{
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    // The mark goes in before the caller's entries, so an entry of the same name replaces it.
    childEnvironment.insert(QString::fromLatin1(childCaseMark), QStringLiteral("1"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        childEnvironment.insert(it.key(), it.value());
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program with the function's name as its only argument, so only that
    // function runs.
    child.start(QCoreApplication::applicationFilePath(), {name});
    // The limit is three minutes; a child that is still running by then counts as a failure.
    const bool finished = child.waitForFinished(180000);
    output = QString::fromUtf8(child.readAll());
    // Besides a clean exit with code 0, the output must name the function followed by "()", which
    // shows that the function really ran.
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains(name + QStringLiteral("()"));
}
