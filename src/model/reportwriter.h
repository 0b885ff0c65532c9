// The writer operations the report controller calls, one call per stored report record.
// The report generator implements them; tests record the calls with a writer of their own.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ReportWriter
{
public:
    enum class Outcome {
        Written, // the file is present, or the print job went out
        Skipped, // a receipt text with no printer to go to: nothing is made, nothing said
        Refused, // the record's texts cannot be read as this report (cut short, malformed, or
                 // holding more cycles than the record): its report is not made, or not whole
        Failed   // the writer could use the record but its file or print job was not completed
    };
    struct Result
    {
        Result(Outcome outcome = Outcome::Skipped, QString path = QString())
            : outcome(outcome)
            , path(std::move(path))
        {
        }

        Outcome outcome = Outcome::Skipped;
        QString path; // the file the writer meant to write; empty for a print job
        // A writer of several files (one per cycle) lists every file it did not write.
        QStringList failedPaths;

        // What a failed result leaves unwritten: the listed files, or else `path`.
        QStringList unwritten() const { return failedPaths.isEmpty() ? QStringList{path} : failedPaths; }
    };

    virtual ~ReportWriter() = default;

    // Put between the record number and the suffix of the file names of the next record's
    // calls: empty for a record whose names no other record of the export takes, "_2", "_3"
    // and so on for later records that would get the names of an earlier one.
    void setRecordNameTail(const QString &tail) { m_recordNameTail = tail; }
    QString recordNameTail() const { return m_recordNameTail; }

    // Whether the writers of files (PDF files, CSV files) may run on a thread of their own while
    // the caller's thread goes on: they touch no database and no object of the caller's thread.
    // Prints and receipts are always written on the caller's thread.
    virtual bool writesFilesOnAnyThread() const { return false; }

    virtual Result PDFReportGeneration(const QString &reportString, int titrationId,
                                       const QList<QByteArray> &cycleImageArray, const QDateTime &logTimeStamp,
                                       const QString &reportType, int dateFormat, int timeFormat,
                                       int standardizationId, const QString &serialNo, bool isPrint) = 0;
    virtual Result CSVReportGeneration(const QString &reportString, int titrationId,
                                       const QList<QByteArray> &cycleImageArray, const QDateTime &logTimeStamp,
                                       const QString &reportType, bool isCSV, const QString &format,
                                       int standardizationId, const QString &serialNo) = 0;
    // `recordCycles` bounds the files: no more than the cycles of the record's report string
    // (negative: no bound). A graph string of more cycles is refused after that many files.
    virtual Result rawCycleDataFileGeneration(int titrationId, const QString &graphString, const QString &reportType,
                                              const QDateTime &logTimeStamp, int standardizationId,
                                              const QString &serialNo, int recordCycles = -1) = 0;
    virtual Result calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                           const QDateTime &logTimeStamp, int id, const QString &serialNo,
                                           bool isPrint) = 0;
    virtual Result calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                           const QDateTime &logTimeStamp, int id, bool isCSV,
                                           const QString &serialNo) = 0;

private:
    QString m_recordNameTail;
};
