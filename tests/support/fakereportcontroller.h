// Test stand-in for the report controller "reportController" of the interface
// documents: records the flags the documents write and the requests they hand
// over, and plays a scripted sequence of its signals inside each request call (the
// real controller emits the same sequence, partly from the event loop after the call).
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class FakeReportController : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls",
                "writes requests methodReports script reset recorded holdMethodReports releaseMethodReports "
                "failMethodReport")
    Q_PROPERTY(QString fileType READ fileType WRITE setFileType NOTIFY valueChanged)
    Q_PROPERTY(bool isCSV READ isCSV WRITE setIsCSV NOTIFY valueChanged)
    Q_PROPERTY(bool isPrint READ isPrint WRITE setIsPrint NOTIFY valueChanged)
    Q_PROPERTY(bool isMka READ isMka WRITE setIsMka NOTIFY valueChanged)
    Q_PROPERTY(int maxProgress READ maxProgress WRITE setMaxProgress NOTIFY valueChanged)
    Q_PROPERTY(float minProgrss READ minProgrss WRITE setMinProgrss NOTIFY valueChanged)
    // "name=value" for every property write and "exportInput" for every request, in order.
    Q_PROPERTY(QStringList writes READ writes NOTIFY recorded)
    // The requests handed to exportInput.
    Q_PROPERTY(QVariantList requests READ requests NOTIFY recorded)
    // The eleven arguments of every methodTextReport call, in order.
    Q_PROPERTY(QVariantList methodReports READ methodReports NOTIFY recorded)
    // The signals that the next requests emit, one entry per signal: "max N",
    // "report K" (completeSingleReportGenerate(K) then reportstartGenerate()),
    // "fail PATH" (PATH may be empty), "unread N" (reportRecordsUnread(N)), "none"
    // (noReportsStored()) and "done" (completedReportGeneration()). Every request ends
    // with exportRequestEnded() after its script, as the real one's end does.
    Q_PROPERTY(QStringList script READ script WRITE setScript NOTIFY recorded)
    // While set, endMethodReports() holds methodReportsEnded() back until releaseMethodReports(),
    // as the real controller does while its thread still writes the reports.
    Q_PROPERTY(bool holdMethodReports MEMBER m_holdMethodReports NOTIFY recorded)

public:
    using QObject::QObject;

    QString fileType() const { return m_fileType; }
    void setFileType(const QString &fileType);
    bool isCSV() const { return m_isCSV; }
    void setIsCSV(bool isCSV);
    bool isPrint() const { return m_isPrint; }
    void setIsPrint(bool isPrint);
    bool isMka() const { return m_isMka; }
    void setIsMka(bool isMka);
    int maxProgress() const { return m_maxProgress; }
    void setMaxProgress(int maxProgress);
    float minProgrss() const { return m_minProgrss; }
    void setMinProgrss(float minProgrss);

    QStringList writes() const { return m_writes; }
    QVariantList requests() const { return m_requests; }
    QVariantList methodReports() const { return m_methodReports; }
    QStringList script() const { return m_script; }
    void setScript(const QStringList &script);

    // Back to the real controller's start values, with nothing recorded and no script.
    Q_INVOKABLE void reset();

signals:
    void valueChanged();
    void showPopupMultiInput(QString popupState, int logCount, QString fileName);
    void dismissPopup(QString popupState);
    void completedReportGeneration();
    void completeSingleReportGenerate(int value);
    void maxProgressValue(int maxProgress);
    void reportstartGenerate();
    void reportWriteFailed(QString path);
    void reportRecordsUnread(int count);
    void noReportsStored();
    void exportRequestEnded();
    void methodReportsEnded();
    void recorded();

public slots:
    void exportInput(QJsonObject params);
    // Records the call ("methodTextReport" in `writes`) and emits what the real slot emits
    // before it writes: the whole part of minProgrss, maxProgress and the start of a report;
    // with isCSV false also the end of the run.
    void methodTextReport(int id, QString electrodeObj, QString titrantObj, QString titrationObj, QString setupObj,
                          QString custumObject, QString reportValueObject, QDateTime mUpdatedAt, QString methodName,
                          QDateTime methodexportedDate, QString titratorName);
    // methodReportsEnded() at once, or held (holdMethodReports).
    void endMethodReports();
    // Emits the methodReportsEnded() held back, one per endMethodReports().
    void releaseMethodReports();
    // What the real controller's thread emits for a report it could not write.
    void failMethodReport(const QString &path);

private:
    void record(const QString &entry);

    QString m_fileType = QStringLiteral("All");
    bool m_isCSV = true;
    bool m_isPrint = false;
    bool m_isMka = false;
    int m_maxProgress = 0;
    float m_minProgrss = 0.0f;
    QStringList m_writes;
    QVariantList m_requests;
    QVariantList m_methodReports;
    QStringList m_script;
    bool m_holdMethodReports = false;
    int m_heldMethodEnds = 0;
};
