// Test stand-in for the report controller of the interface documents.
#include "fakereportcontroller.h"

void FakeReportController::setFileType(const QString &fileType)
{
    m_fileType = fileType;
    // Each setter records a "name=value" entry even when the value is unchanged, and none of them
    // emits valueChanged.
    record(QStringLiteral("fileType=") + fileType);
}

void FakeReportController::setIsCSV(bool isCSV)
{
    m_isCSV = isCSV;
    record(QStringLiteral("isCSV=") + (isCSV ? QStringLiteral("true") : QStringLiteral("false")));
}

void FakeReportController::setIsPrint(bool isPrint)
{
    m_isPrint = isPrint;
    record(QStringLiteral("isPrint=") + (isPrint ? QStringLiteral("true") : QStringLiteral("false")));
}

void FakeReportController::setIsMka(bool isMka)
{
    m_isMka = isMka;
    record(QStringLiteral("isMka=") + (isMka ? QStringLiteral("true") : QStringLiteral("false")));
}

void FakeReportController::setMaxProgress(int maxProgress)
{
    m_maxProgress = maxProgress;
    record(QStringLiteral("maxProgress=") + QString::number(maxProgress));
}

void FakeReportController::setMinProgrss(float minProgrss)
{
    m_minProgrss = minProgrss;
    record(QStringLiteral("minProgrss=") + QString::number(minProgrss));
}

void FakeReportController::setScript(const QStringList &script)
{
    // Setting the script adds no entry to writes.
    m_script = script;
    emit recorded();
}

void FakeReportController::reset()
{
    // Every field returns to its declared initial value, and any held method ends are dropped
    // without being emitted.
    m_fileType = QStringLiteral("All");
    m_isCSV = true;
    m_isPrint = false;
    m_isMka = false;
    m_maxProgress = 0;
    m_minProgrss = 0.0f;
    m_writes.clear();
    m_requests.clear();
    m_methodReports.clear();
    m_script.clear();
    m_holdMethodReports = false;
    m_heldMethodEnds = 0;
    emit recorded();
}

void FakeReportController::exportInput(QJsonObject params)
{
    // The request is kept as a variant map, and "exportInput" is recorded before the script plays.
    m_requests.append(params.toVariantMap());
    record(QStringLiteral("exportInput"));
    for (const QString &step : m_script) {
        // A step is split at its first blank: "fail /a b" gives "fail" and "/a b", and a lone
        // "fail" gives an empty rest; a number that does not parse becomes 0.
        const QString word = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("max")) {
            // "max" updates the property as well, but without a writes entry or valueChanged.
            m_maxProgress = rest.toInt();
            emit maxProgressValue(m_maxProgress);
        } else if (word == QLatin1String("report")) {
            emit completeSingleReportGenerate(rest.toInt());
            emit reportstartGenerate();
        } else if (word == QLatin1String("fail")) {
            emit reportWriteFailed(rest);
        } else if (word == QLatin1String("unread")) {
            emit reportRecordsUnread(rest.toInt());
        } else if (word == QLatin1String("none")) {
            emit noReportsStored();
        } else if (word == QLatin1String("done")) {
            emit completedReportGeneration();
        } else {
            // An unknown step only logs a warning, and the steps after it still play.
            qWarning("FakeReportController: unknown script step %s", qPrintable(step));
        }
    }
    // This is emitted after every request, including one whose script is empty.
    emit exportRequestEnded();
}

void FakeReportController::methodTextReport(int id, QString electrodeObj, QString titrantObj, QString titrationObj,
                                            QString setupObj, QString custumObject, QString reportValueObject,
                                            QDateTime mUpdatedAt, QString methodName, QDateTime methodexportedDate,
                                            QString titratorName)
{
    // The arguments are kept as one list per call, in parameter order.
    m_methodReports.append(QVariant(QVariantList{id, electrodeObj, titrantObj, titrationObj, setupObj, custumObject,
                                                 reportValueObject, mUpdatedAt, methodName, methodexportedDate,
                                                 titratorName}));
    record(QStringLiteral("methodTextReport"));
    // The float is truncated toward zero, so 2.9 becomes 2.
    emit completeSingleReportGenerate(static_cast<int>(m_minProgrss));
    emit maxProgressValue(m_maxProgress);
    emit reportstartGenerate();
    if (!m_isCSV)
        emit completedReportGeneration();
}

void FakeReportController::endMethodReports()
{
    if (m_holdMethodReports) {
        // Ends are counted while held: three ends give three signals on release.
        ++m_heldMethodEnds;
        return;
    }
    emit methodReportsEnded();
}

void FakeReportController::releaseMethodReports()
{
    // The counter is back at zero afterwards, and with nothing held this emits nothing.
    for (; m_heldMethodEnds > 0; --m_heldMethodEnds)
        emit methodReportsEnded();
}

void FakeReportController::failMethodReport(const QString &path)
{
    // Only emits the signal; nothing is recorded.
    emit reportWriteFailed(path);
}

void FakeReportController::record(const QString &entry)
{
    // Every entry announces recorded, so a watch on writes picks up each change.
    m_writes.append(entry);
    emit recorded();
}
