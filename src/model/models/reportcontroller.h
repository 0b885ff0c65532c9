// Export and print requests of the interface: selects the stored report records of the
// opened history file by kind, record range and dates, and hands each one to a report
// writer, signalling the progress as it goes. A worker thread selects the records of a
// request on a connection of its own, reads each of them within bounds and writes its files
// (prints, receipts and writers that must stay on this thread write here, one record per
// turn of the event loop), so the window answers meanwhile whatever the records hold. The
// signals come in the same order as if it all ran inside the call.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QLine>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPainter>
#include <QPen>
#include <QQmlListProperty>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

#include "printtarget.h"
#include "titrationcyclemodel.h"

class Clock;
class InstrumentAccess;
class RemovableStorage;
class ReportWriter;
class SetSoundness;
struct MethodPdfInputs;

class ReportController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TitrationCycleModel> titrationcycles READ titrationcycles NOTIFY valueChanged)
    Q_PROPERTY(QString fileType READ fileType WRITE setFileType NOTIFY valueChanged)
    Q_PROPERTY(bool isCSV READ isCSV WRITE setIsCSV NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)
    Q_PROPERTY(bool isPrint READ isPrint WRITE setIsPrint NOTIFY valueChanged)
    Q_PROPERTY(int maxProgress READ maxProgress WRITE setMaxProgress NOTIFY valueChanged)
    Q_PROPERTY(float minProgrss READ minProgrss WRITE setMinProgrss NOTIFY valueChanged)
    Q_PROPERTY(bool isMka READ isMka WRITE setIsMka NOTIFY valueChanged)

public:
    // Makes the writer of one batch from the titrator model text and the instrument.
    using WriterFactory = std::function<std::unique_ptr<ReportWriter>(const QString &titratorModel, InstrumentAccess *rm)>;

    explicit ReportController(QObject *parent = nullptr);
    // Waits for a report file being written.
    ~ReportController() override;

    // For the program's end: the requests, records and method reports not yet begun are
    // dropped, the report files under way are finished and the worker thread is waited for.
    // Emits nothing.
    void finishWriting();

    QQmlListProperty<TitrationCycleModel> titrationcycles();
    QString fileType() const;
    void setFileType(const QString &fileType);
    bool isCSV() const;
    void setIsCSV(bool isCSV);
    int dateFormat() const;
    void setDateFormat(int dateFormat);
    int timeFormat() const;
    void setTimeFormat(int timeFormat);
    bool isPrint() const;
    void setIsPrint(bool isPrint);
    int maxProgress() const;
    void setMaxProgress(int maxProgress);
    float minProgrss() const;
    void setMinProgrss(float minProgrss);
    bool isMka() const;
    void setIsMka(bool isMka);

    QString titratorModelString() const;
    void setTitratorModelString(const QString &titratorModelString);

    // The serial of the opened history file set: the model text becomes the `model` of that
    // titrator in the local titrator table, empty when it is not listed. Method reports
    // look their titrator up by this serial.
    void setTitratorSerial(const QString &serial);
    QString titratorSerial() const;

    // Where the method report PDF goes: the removable volume's root (the USB stick unless
    // replaced); with no volume, no PDF is written.
    void setRemovableStorage(const RemovableStorage *storage);

    // What the check of the opened set's file found (null while no set is open): the records
    // of a set damaged since its import are not all there, and an export from it says at
    // least one record it could not read. A report export waits on its worker thread for the
    // check to end.
    void setOpenedSetSoundness(std::shared_ptr<SetSoundness> soundness);

    // Paints the method report PDF on an active painter of `target`: the first page's header,
    // the 83 rows with their page breaks and the closing rule. `reportDate` is the date text
    // of the header.
    void paintMethodReport(QPainter &painter, PrintTarget &target, const MethodPdfInputs &inputs,
                           const QString &reportDate);

    // Seams: the writers of each batch (the report generator unless replaced) and the clock
    // that gives "today" for the preset date ranges (the system clock unless replaced).
    void setWriterFactory(WriterFactory factory);
    void setClock(const Clock *clock);

signals:
    void valueChanged();
    void showPopupMultiInput(QString popupState, int logCount, QString fileName);
    void dismissPopup(QString popupState);
    void completedReportGeneration();
    void completeSingleReportGenerate(int value);
    void maxProgressValue(int maxProgress);
    void reportstartGenerate();
    // A report whose file (its path) or print job (empty path) was not completed.
    void reportWriteFailed(QString path);
    // Records of a kind that no report, or no whole report, could be made of: their texts
    // cannot be read as their report (cut short, malformed, more cycles than the record
    // holds), or the export could not reach them. Once per kind, before its
    // completedReportGeneration, when there are any.
    void reportRecordsUnread(int count);
    // The opened history file holds no report record of the kind at all (its logs have no
    // reports). Once per kind that selected no record, before its completedReportGeneration.
    void noReportsStored();
    // A request handed to exportInput has ended, after all its kinds (emitted after
    // dismissPopup). Each request ends once, in the order they were made.
    void exportRequestEnded();
    // A method report found a value of the open set cut to what it keeps, or could not read
    // a table the set has, or an export found the set's file changed since it was opened: the
    // set was not read as it is.
    void historyFileNotReadWhole();
    // The method reports handed over before endMethodReports() have all ended.
    void methodReportsEnded();

public slots:
    void initResourceManagerPtr(InstrumentAccess *rmPtr);
    void exportInput(QJsonObject params);
    void fetchReportValues(QSqlQuery query, QString fileType, QString format, QString reportFor);
    void exportReportFromSummary(int logId, QString fileType, QString format, QString reportFor);
    bool moveReportsToUSB(QString reportType);
    QString returnBuildNumber();

    // Page furniture of the method report PDF, in its page's device dots.
    void drawLine(QPainter &painter, QLine &line);
    void changePdfPage(PrintTarget &target, QPainter &painter, QImage kaviroImage1, QPen &normalPen);
    void drawColourdColoumn(QPainter &painter, QLine &line);

    // " , " in CSV mode; otherwise blanks up to 16 characters for `value` 0, `value` blanks
    // for a positive count and nothing for a negative one.
    QString returnTextSpace(QString textValue, int value);
    QString getSigFigs(double num, int digit);
    QString getFormattedDateString(QDateTime datetime);
    QString getFormattedTimeString(QDateTime datetime);
    QString getPDFformattedDateTimeString(QDateTime datetime);
    // The format indexes from the instrument settings of the default connection; the last
    // row wins, no row or a failed query keeps them.
    void setDateAndTimeFormat();
    QString iseTypeShortFormat(QString iseType);

    // Writes the CSV report of one method into "MethodReport" of the report folder. The set's
    // look-ups, the report and its file are made on the worker thread, in the order of the
    // calls; each report's signals come back together through the event loop.
    void methodTextReport(int id, QString electrodeObj, QString titrantObj, QString titrationObj, QString setupObj,
                          QString custumObject, QString reportValueObject, QDateTime mUpdatedAt, QString methodName,
                          QDateTime methodexportedDate, QString titratorName);
    // Follows the last methodTextReport() of a method export: methodReportsEnded() comes once
    // the reports handed over before it have been written and signalled.
    void endMethodReports();
    // Writes the A3 PDF report of one method onto the removable volume.
    void methodPdfGeneration(QString valueObject, QString electrodeObj, QString titrantObj, QString titrationObj,
                             QString setupObj, QString methodName, QString mupdatedAt, QString custumObj,
                             int folderId, QString reportType, QString filename);

private:
    struct ExportRun;
    struct StoredRecord;
    struct SelectionQuery;
    struct Selection;
    using FileNames = QHash<QString, QList<QPair<QString, qint64>>>;
    enum class RecordOutcome { Written, Unread, Failed };
    struct RecordResult
    {
        RecordOutcome outcome = RecordOutcome::Written;
        QStringList failedPaths; // files or print jobs (empty paths) not completed
    };

    // Sets the selection of the run's next kind block going on the worker thread.
    void beginBlock();
    // The selection of block `block` has come back: its signals, then its records.
    void blockSelected(quint64 block, const Selection &selection);
    // Hands the block's next records to the worker thread, two under way at a time; it reads
    // each from the export's own connection and writes its files, or hands a print or a
    // receipt back to be written here.
    void exportStep();
    // The end of record `number` (from 1) written on the worker thread: its signals.
    void recordWritten(quint64 block, int number, const RecordResult &result);
    // Record `number` read on the worker thread, to be printed here.
    void recordRead(quint64 block, int number, bool found, const StoredRecord &record);
    void endBlock();
    void finishRequest(const QString &fileType, bool csv);
    // Removes the export's own connection on the worker thread, after what it still holds.
    void closeReader();
    // Signals the files a record's writers did not complete; counts a record they could not read.
    void takeResult(const RecordResult &result, int &unread);
    // The row at the query's current position as one record.
    static StoredRecord readRecord(const QSqlQuery &row, const QString &reportFor);
    // Record `rowId` read from `db` within the bounds of StoredReportReader; `found` is false
    // when it is gone or could not be read as its record's (a text past its bound, a failed
    // read). The graph string is read only when `withGraph`.
    static StoredRecord readRecord(const QSqlDatabase &db, qint64 rowId, const QString &reportFor, bool withGraph,
                                   bool *found);
    // The block's records by row id, in order, read on the worker thread.
    static Selection selectRecords(const QSqlDatabase &db, const SelectionQuery &query,
                                   const std::atomic_bool &cancelled);
    // Hands one record to the writers. Touches no database and emits nothing, so that it can run
    // on the worker thread.
    static RecordResult writeRecord(ReportWriter &writer, const StoredRecord &record, const QString &reportFor,
                                    const QString &fileType, const QString &format, const QString &serial,
                                    bool isCSV, bool isPrint);
    QString serialNumber() const;
    // The tail that tells the record's file names from those of an earlier record of the run
    // that would get the same names; empty for the first record of a name.
    static QString nameTail(FileNames &names, const StoredRecord &record, const QString &reportFor,
                            const QString &serial, const QString &database, qint64 rowId);
    // Writes one method's CSV report on the worker thread; the path of the file not written, or
    // empty.
    QString writeMethodReport(const QString &report, const QString &serial, const QDateTime &mUpdatedAt,
                              const QString &methodName, int id);
    // The name of the export's own connection on the history file (SetReader), which lives on
    // the worker thread.
    static QString readerName(const ReportController *controller);
    // Says from the worker thread that the set's file changed since it was opened
    // (historyFileNotReadWhole()).
    void sayChanged();

    QList<TitrationCycleModel *> m_titrationcycles;
    QString m_fileType = QStringLiteral("All");
    bool m_isCSV = true;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    QString m_titratorModelString;
    InstrumentAccess *m_rm = nullptr;
    bool m_isPrint = false;
    int m_maxProgress = 0;
    float m_minProgrss = 0.0f;
    bool m_isMka = false;

    WriterFactory m_writerFactory;
    const Clock *m_clock = nullptr;

    QString m_titratorSerial;
    const RemovableStorage *m_removableStorage = nullptr;
    // Method report file names written in the current method export (worker thread only).
    QSet<QString> m_methodReportNames;
    std::shared_ptr<SetSoundness> m_soundness;

    // The export being written and the requests waiting behind it.
    std::unique_ptr<ExportRun> m_run;
    quint64 m_blocks = 0; // kind blocks begun, to tell their answers from the worker apart
    QTimer m_exportTimer;
    // The worker thread that writes report files; waited for before the run goes.
    QThreadPool m_fileWriting;
    // Set when the writing finishes at the program's end: a report waiting there for the check
    // of its set stops waiting.
    std::atomic_bool m_finishing {false};
};
