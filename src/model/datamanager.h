// The log data service the interface calls "dm": opens a history file, loads its six log kinds
// one row per timer tick, and serves searches, detail panes, curve tables and cycle images.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QQmlListProperty>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "curvepointrows.h"
#include "cyclecurveread.h"
#include "dynamiclist.h"
#include "filestamp.h"
#include "ipaddressmodel.h"
#include "logkind.h"
#include "loginfo.h"
#include "logcsvexporter.h"
#include "longcolumns.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "points.h"
#include "reportcontroller.h"
#include "setreads.h"
#include "setupmodel.h"
#include "standardisationlogmodel.h"
#include "titratormodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"

class Clock;
class SetCheck;
class TitratorManager;
class RemovableStorage; // exports
class ProcessRunner;    // exports
struct sqlite3;

class DataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> titrationLogList READ titrationLogList NOTIFY titrationListChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> standLogList READ standLogList NOTIFY standListChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methodLogList READ methodLogList NOTIFY methodListChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> calibrationLogList READ calibrationLogList NOTIFY calListChanged)
    Q_PROPERTY(QQmlListProperty<Points> points READ points NOTIFY pointsChanged)
    // Whether the curve of the cycle opened last is still being read (showCycleCurve()): its
    // table is empty until then.
    Q_PROPERTY(bool curveReading READ curveReading NOTIFY pointsChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> electrodeList READ electrodeList NOTIFY listChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> titrationList READ titrationList NOTIFY listChanged)
    Q_PROPERTY(QString mfgSerialNumber READ mfgSerialNumber WRITE setMfgSerialNumber NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> titrantList READ titrantList NOTIFY listChanged)
    Q_PROPERTY(QString titratorName READ titratorName WRITE setTitratorName NOTIFY valueChanged)
    Q_PROPERTY(QString dbNameLanthor READ dbNameLanthor WRITE setDbNameLanthor NOTIFY valueChanged)
    Q_PROPERTY(QDateTime titrationCreatedAt READ titrationCreatedAt WRITE setTitrationCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime standCreatedAt READ standCreatedAt WRITE setStandCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime calCreatedAt READ calCreatedAt WRITE setCalCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime measureCreatedAt READ measureCreatedAt WRITE setMeasureCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime methodCreatedAt READ methodCreatedAt WRITE setMethodCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(int dbFileNumber READ dbFileNumber WRITE setDbFileNumber NOTIFY valueChanged)
    Q_PROPERTY(int searchCount READ searchCount WRITE setSearchCount NOTIFY valueChanged)
    Q_PROPERTY(int dataCount READ dataCount WRITE setDataCount NOTIFY valueChanged)
    Q_PROPERTY(int standDataCount READ standDataCount WRITE setStandDataCount NOTIFY valueChanged)
    Q_PROPERTY(int methodDataCount READ methodDataCount WRITE setMethodDataCount NOTIFY valueChanged)
    Q_PROPERTY(int measureDataCount READ measureDataCount WRITE setMeasureDataCount NOTIFY valueChanged)
    Q_PROPERTY(int calDataCount READ calDataCount WRITE setCalDataCount NOTIFY valueChanged)
    Q_PROPERTY(float avgSlope READ avgSlope WRITE setAvgSlope NOTIFY valueChanged)
    Q_PROPERTY(int calCycleNo READ calCycleNo WRITE setCalCycleNo NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementLogModel> measurementLogList READ measurementLogList NOTIFY measureListChanged)
    Q_PROPERTY(ReportController *reportController READ reportController WRITE setReportController NOTIFY valueChanged)
    Q_PROPERTY(int reportFormat READ reportFormat WRITE setReportFormat NOTIFY valueChanged)
    Q_PROPERTY(bool timerValue READ timerValue WRITE settimerValue NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<TitratorModel> titratorlist READ titratorlist NOTIFY listChanged)
    Q_PROPERTY(int titratorCount READ titratorCount WRITE setTitratorCount NOTIFY valueChanged)
    Q_PROPERTY(int ipCount READ ipCount WRITE setIpCount NOTIFY valueChanged)
    Q_PROPERTY(int tCount READ tCount WRITE setTCount NOTIFY valueChanged)
    Q_PROPERTY(int sCount READ sCount WRITE setSCount NOTIFY valueChanged)
    Q_PROPERTY(int metCount READ metCount WRITE setMetCount NOTIFY valueChanged)
    Q_PROPERTY(int cCount READ cCount WRITE setCCount NOTIFY valueChanged)
    Q_PROPERTY(int meaCount READ meaCount WRITE setMeaCount NOTIFY valueChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> mkaLogList READ mkaLogList NOTIFY mkaListChanged)
    Q_PROPERTY(int mkaCount READ mkaCount WRITE setMkaCount NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MKAadditionModel> mkaAdditionLists READ mkaAdditionLists NOTIFY listChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<IPAddressModel> ipLists READ ipLists NOTIFY listChanged)
    // Every log of a kind loaded so far, whatever a search shows (the lists above show what it
    // keeps), in the same order; read only. An export of all logs of a kind asks these.
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> allTitrationLogList READ allTitrationLogList NOTIFY titrationListChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> allStandLogList READ allStandLogList NOTIFY standListChanged)
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> allMkaLogList READ allMkaLogList NOTIFY mkaListChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> allCalibrationLogList READ allCalibrationLogList NOTIFY calListChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementLogModel> allMeasurementLogList READ allMeasurementLogList NOTIFY measureListChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> allMethodLogList READ allMethodLogList NOTIFY methodListChanged)
    // Whether the methods of the opened set are still loading: from the opening (or a new load
    // of the methods) until the methods kind is said ended (finished()), at the end of its rows
    // or after a failed read; those of a refused set end empty.
    // Until then allMethodLogList holds only the methods loaded so far; an export of every
    // method waits for the end.
    Q_PROPERTY(bool methodsLoading READ methodsLoading NOTIFY methodsLoadingChanged)

public:
    explicit DataManager(QObject *parent = nullptr);
    // Ends the workers (endWorkers()) and drops its own members and the objects it made for
    // itself (the report controller among them, so it goes after the interface that shows it);
    // the records, rows and helper objects handed out live on.
    ~DataManager() override;

    // For the program's end, before the interface and this object go: every worker this object
    // started is stopped or let finish, and nothing of them is reported. The registration
    // checks and the checks and learning of an opened set are interrupted (done again at the
    // next Import or opening); a log export under way is interrupted and writes nothing, those
    // not begun are dropped; the report files under way are finished whole and the reports not
    // begun are dropped. Emits nothing; no log export runs after it. The destructor calls it
    // again, for what may have started since.
    void endWorkers();

    // The clock that stamps the titrator rows; the system clock unless a test hands in another.
    void setClock(const Clock *clock) { m_clock = clock; }

    // For the program's end: the check of an import under way is interrupted, and its file is
    // not registered, nor are the files after it (defined in datamanagertitrators.cpp): the next
    // Import from that titrator registers them. Emits nothing.
    void endImports();

    QQmlListProperty<TitrationLogModel> titrationLogList();
    QQmlListProperty<StandardisationLogModel> standLogList();
    QQmlListProperty<MethodModel> methodLogList();
    QQmlListProperty<CalibrationLogModel> calibrationLogList();
    QQmlListProperty<MeasurementLogModel> measurementLogList();
    QQmlListProperty<TitrationLogModel> mkaLogList();
    QQmlListProperty<TitrationLogModel> allTitrationLogList();
    QQmlListProperty<StandardisationLogModel> allStandLogList();
    QQmlListProperty<TitrationLogModel> allMkaLogList();
    QQmlListProperty<CalibrationLogModel> allCalibrationLogList();
    QQmlListProperty<MeasurementLogModel> allMeasurementLogList();
    QQmlListProperty<MethodModel> allMethodLogList();
    QQmlListProperty<Points> points();
    bool methodsLoading() const { return m_methodsLoading; }
    bool curveReading() const { return bool(m_curveRead); }
    QQmlListProperty<DynamicList> electrodeList();
    QQmlListProperty<DynamicList> titrationList();
    QQmlListProperty<DynamicList> titrantList();
    QQmlListProperty<MKAadditionModel> mkaAdditionLists();
    QQmlListProperty<TitratorModel> titratorlist();
    QQmlListProperty<IPAddressModel> ipLists();

    void setPoints(const QList<Points *> &points);
    void setElectrodeList(const QList<DynamicList *> &electrodeList);
    void setTitrationList(const QList<DynamicList *> &titrationList);
    void setTitrantList(const QList<DynamicList *> &titrantList);
    void setMkaAdditionLists(const QList<MKAadditionModel *> &mkaAdditionLists);
    void setIpLists(const QList<IPAddressModel *> &ipLists);
    QList<IPAddressModel *> ipList() const;

    QString mfgSerialNumber() const;
    void setMfgSerialNumber(const QString &mfgSerialNumber);
    QString titratorName() const;
    void setTitratorName(const QString &titratorName);
    QString dbNameLanthor() const;
    void setDbNameLanthor(const QString &dbNameLanthor);
    QDateTime titrationCreatedAt() const;
    void setTitrationCreatedAt(const QDateTime &titrationCreatedAt);
    QDateTime standCreatedAt() const;
    void setStandCreatedAt(const QDateTime &standCreatedAt);
    QDateTime calCreatedAt() const;
    void setCalCreatedAt(const QDateTime &calCreatedAt);
    QDateTime measureCreatedAt() const;
    void setMeasureCreatedAt(const QDateTime &measureCreatedAt);
    QDateTime methodCreatedAt() const;
    void setMethodCreatedAt(const QDateTime &methodCreatedAt);
    int dbFileNumber() const;
    void setDbFileNumber(int dbFileNumber);
    int searchCount() const;
    void setSearchCount(int searchCount);
    int dataCount() const;
    void setDataCount(int dataCount);
    int standDataCount() const;
    void setStandDataCount(int standDataCount);
    int methodDataCount() const;
    void setMethodDataCount(int methodDataCount);
    int measureDataCount() const;
    void setMeasureDataCount(int measureDataCount);
    int calDataCount() const;
    void setCalDataCount(int calDataCount);
    float avgSlope() const;
    void setAvgSlope(float avgSlope);
    int calCycleNo() const;
    void setCalCycleNo(int calCycleNo);
    ReportController *reportController() const;
    void setReportController(ReportController *reportController);
    int reportFormat() const;
    void setReportFormat(int reportFormat);
    bool timerValue() const;
    void settimerValue(bool timerValue);
    int titratorCount() const;
    void setTitratorCount(int titratorCount);
    int ipCount() const;
    void setIpCount(int ipCount);
    int tCount() const;
    void setTCount(int tCount);
    int sCount() const;
    void setSCount(int sCount);
    int metCount() const;
    void setMetCount(int metCount);
    int cCount() const;
    void setCCount(int cCount);
    int meaCount() const;
    void setMeaCount(int meaCount);
    QString softwareVersion() const;
    void setSoftwareVersion(const QString &softwareVersion);
    int mkaCount() const;
    void setMkaCount(int mkaCount);
    int currentIndex() const;
    void setCurrentIndex(int currentIndex);

    SetupModel *setupModel() const;
    void setSetupModel(SetupModel *setupModel);

    // Flushes file buffers of a removable volume; an instrument-side operation.
    void syncFun();

signals:
    void valueChanged();
    void pointsChanged();
    void errorPopup();
    // A log export (exportDataLogs() or one of the kinds' exports and selections) has ended, after
    // its outcome was reported; each ends once, in the order they were asked for.
    void logExportEnded();
    void titratorListUpdated();
    // How the registration of a titrator's download ended; each names the titrator's serial.
    void newDatabaseAdded(QString serialNumber);
    // The downloaded file was already registered (or its registration is under way): nothing new.
    void newDatabaseNotAdded(QString serialNumber);
    // The titrator sent no usable history file; nothing was registered.
    void newDatabaseRefused(QString serialNumber);
    // The set could not be stored in the local database, or not checked for a fault of the
    // machine (no room on the disk, a failed read or write of it, memory): its file stays for a
    // later Import.
    void newDatabaseNotStored(QString serialNumber);
    // An Import registered a file it found in the titrator's folder without a row, before its
    // own download: the titrator's set list has a new set, whatever the Import then says.
    void foundSetAdded(QString serialNumber);
    // The titrator sent a history file of another version (a table read by position has
    // other columns there); nothing was registered.
    void newDatabaseIncompatible(QString serialNumber);
    // The opened set is no usable history file: its file was refused at opening (nothing of
    // it is shown), a read of its rows failed while it loaded (a value past the size bound, a
    // damaged file, a statement its tables cannot run; the rows before it stay listed), or a
    // text longer than a titrator writes was cut to what the records keep.
    void historyFileNotUsable();
    void nonewIPFound();
    void fetchCompleted();
    void finished();
    void onready();
    void listChanged();
    void titrationUpdated();
    void standUpdated();
    void mkaUpdated();
    void calUpdated();
    void measureUpdated();
    void methodUpdated();
    void titrationListChanged();
    void standListChanged();
    void mkaListChanged();
    void calListChanged();
    void measureListChanged();
    void methodListChanged();
    void methodsLoadingChanged();

public slots:
    // History file switch and load scheduling.
    // False, after historyFileNotUsable(), when the file is refused: every kind then ends empty.
    bool getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount,
                             int cCount, int meaCount, int metCount);
    void showTitrationSignal();
    void showStandardizationSignal();
    void showMKATitrationSignal();
    void showCalibrationSignal();
    void showMeasureSignal();
    void showMethodSignal();
    void getTitrationLogListFromDb(int titrationCount);
    void getStandardizationLogListFromDb(int standCount);
    void getCalibrationLogListFromDb(int calCount);
    void getMeasurementLogListFromDb(int measureCount);
    void getMethodLogListFromDb(int methodCount);

    // Loaders, one tick each.
    void executeTitrationFetchProcess();
    void executeMkaFetchProcess();
    void executeStandardizationFetchProcess();
    void executeMethodFetchProcess();
    void executeCalibrationFetchProcess();
    void executeMeasureFetchProcess();

    // Search and reset.
    void searchText(QString string);
    void mkaSearch(QString string);
    void methodSearch(QString string);
    void calibrationSearch(QString string);
    void measurementSearch(QString string);
    void searchFieldText(QString string);
    void resetTitrationLog();
    void resetMKALog();
    void resetMethodLog();
    void resetStandardizationLog();
    void resetCalibrationLog();
    void resetMeasurementLog();
    void resetParameters();
    void resetAll();
    void resetPoints();

    // Curves, cycle tables, MKA additions and cycle images. The point and
    // addition tables replace their rows; the replaced rows made here are
    // released with deleteLater after the change signal.
    void cycleTabularData(QString points);
    void getGraphPoints(QString pointvalues);
    // The cycles of run ID read into a list that nothing shows (no caller).
    void getTitrationCycleFromDb(int ID);
    void additionTabularData(int cycleNo, int titrationID);
    QString cycleImageByteArray(QByteArray byteArray);
    // The curve points text and the image bytes of a cycle, when the cycle is opened. A cycle
    // a run made gives its own. A loaded cycle's are read from its row now, and only while
    // the set it was loaded from is open (nothing otherwise): the curve whole within the
    // value bound of history files, the image only up to what the interface shows
    // (CycleImage::maxBytes). A read that fails is said as a failed read of the set.
    QString cycleCurve(TitrationCycleModel *cycle);
    QByteArray cycleImageBytes(TitrationCycleModel *cycle);
    // cycleTabularData(cycleCurve(cycle)), the curve of a loaded cycle read from the event
    // loop a piece at a time (CycleCurveRead): the table is empty until the whole curve is
    // read, and pointsChanged() says it then. A read still going ends when another curve is
    // opened or another set, and a failed read is said as cycleCurve() says it.
    void showCycleCurve(TitrationCycleModel *cycle);

    // Settings snapshot and removable-volume commands.
    void getSetupModelFilled();
    void mountUsb();
    void unmountUsb();

    // Parameter detail panes.
    void getelectrodeList(QString electObj, QString electJSONobj, QString createdTime, QString updatedTime);
    void gettitrantionList(QString titrationObj, QString titrationJSONobj, QString electObj,
                           QString unitJson, QString createdTime, QString updatedTime);
    void gettitrantList(QString titrantObj, QString titrantJSONobj, QString unitJson,
                        QString electrodeType, QString createdTime, QString updatedTime);

    // CSV export of measurement, calibration and method logs.
    void exportDataLogs(int log_index, int exportby_index, bool isCustom, QString from_date, QString to_date);
    void exportMeasureCSV();
    void exportCalibrationCSV();
    void exportMethodCSV();
    void exportMeasureinRange(QString first, QString last);
    void exportCalibrationinRange(QString first, QString last);
    void exportMethodinRange(QString first, QString last);
    void exportMeasureinDateRange(QString from, QString to);
    void exportCalibrationinDateRange(QString from, QString to);
    void exportMethodinDateRange(QString from, QString to);
    void exportMeasureinDays(QString from, QString to);
    void exportCalibrationinDays(QString from, QString to);
    void exportMethodinDays(QString from, QString to);

    // Titration and standardisation report selection.
    void startTitrationReportsPrinting(QSqlQuery *query);
    void startStandardizationReportPrinting(QSqlQuery *query);
    void exportTitrationCSV();
    void exportStandardCSV();
    void exportTitrationinRange(QString first, QString last);
    void exportStandardinRange(QString first, QString last);
    void exportTitrationinDateRange(QString from, QString to);
    void exportStandardinDateRange(QString from, QString to);
    void exportTitrationinDays(QString from, QString to);
    void exportStandardinDays(QString from, QString to);

    // Titrator list and manual addresses (defined in datamanagertitrators.cpp).
    void getTitratorListFromDB();
    void updateTitratorStatus(QString serial, bool isOnline);
    void updateDatabaseLogFiles(QString serial);
    void settitratorList(QString type, QString name, QString serial, QString version,
                         QString connectStatus, QString ipAddress, QString datagramRequestType);
    void displayStatusNotConnected();
    void displayIndexStatus(QString index);
    void checkIsConnected(QString serialNo);
    void showTitratorVersion();
    void getIpAddressList();
    void deleteIPAddress(QString indexValue);
    bool checkDuplicateIPAddress(QString ipAddress);
    void getAllIPAddressList();

private:
    const Clock *m_clock = nullptr;

    // Per-kind row builders, called by the kinds' ticks with the row query standing on a row;
    // `logIndex` is the record's place in load order. They build records for display: the
    // records run no SQL of their own, and what goes beyond the row is read once per set.
    TitrationLogModel *buildTitrationLog(const QSqlQuery &row, int logIndex);
    TitrationLogModel *buildMkaLog(const QSqlQuery &row, int logIndex);
    StandardisationLogModel *buildStandardisationLog(const QSqlQuery &row, int logIndex);
    MethodModel *buildMethodLog(const QSqlQuery &row, int logIndex);
    CalibrationLogModel *buildCalibrationLog(const QSqlQuery &row, int logIndex);
    MeasurementLogModel *buildMeasurementLog(const QSqlQuery &row, int logIndex);

    // Reads the history file's setupTable for the starters: the last or the first row, the
    // temperature format and, where `inputColumn` names one, that temperature column.
    void readTemperatureSettings(const QString &inputColumn, bool lastRow);

    // Empties every kind's lists and announces each change; then releases the records that
    // were in them.
    void clearLogLists();
    // Deletes the records the kinds dropped, in slices from the event loop.
    void releaseDroppedRecords();
    // Emits historyFileNotUsable() once per opened set.
    void sayNotUsable();
    // Sets methodsLoading, announcing a change.
    void setMethodsLoading(bool loading);
    // Whether the file of the set this service opened is still as its opening stamped it (true
    // where no set is open): a read of the set made before this answer read that file. The
    // connection takes the file for one that never changes, so every read of the set (a loader
    // tick, a step of a curve read, a cycle's values) asks after reading, and what it read of a
    // file changed since is dropped and the set said.
    bool openedSetUnchanged() const;
    // One tick of a kind; says the set when its reads noted a cut text or a failure. After a
    // tick that held the event loop long (a row with a long value: SQLite walks the value's
    // pages to reach the columns after it), the ticks of the other kinds due in the same turn
    // of the event loop wait for a later turn, so that the interface gets its turn between
    // them instead of after all of them.
    bool tickKind(LogKindBase &kind);
    // Column term `term` (of alias t) of the titrationCycleTable row of a loaded cycle, while
    // the set it was loaded from is open; a failed read is said.
    QVariant storedCycleValue(const TitrationCycleModel *cycle, const QString &term);
    // One step of the curve read showCycleCurve() started.
    void stepCycleCurve();

    // A kind's end of rows: its end signals, emitted at once, or once the check of the set's
    // file has said whether the file is whole, so that no kind is said loaded before that.
    // A kind holds one end at most: a tick of an ended kind ends it again.
    void endKind(LogKindBase &kind, const std::function<void()> &end);
    // The check of the opened set's file ended: a damaged file is said, then the kinds that
    // ended meanwhile are.
    void setChecked(bool whole);

    // The reads of the open set that the builders make once per set.
    SetReads &setReads();

    // Runs `work` on the log export thread with that thread's own connection on the open set
    // (invalid where the set cannot be opened there, or its file changed since its opening) and
    // the question whether the file is still as it was opened, then what it returns here, then
    // logExportEnded(). An export after which the file is no longer so fails, the set said. The
    // CSV exports and the report selections read the set there, so that a set whose values are
    // long never holds the window while its table is sorted.
    using LogExportWork =
        std::function<std::function<void(DataManager &)>(const QSqlDatabase &, const std::function<bool()> &unchanged)>;
    void runLogExport(const LogExportWork &work);
    // A CSV export of a kind, and its outcome reported as the export's `report` form says.
    void runCsvExport(const std::function<LogCsvExporter::Outcome(const LogCsvExporter &)> &work, int report);
    // A titration or standardisation report selection: "SELECT id FROM <table> <clause>" with
    // its parameters bound by `bind` (false: no statement runs), whose rows the consumer walks;
    // a `checked` one reports whether it found a row.
    void runSelection(const char *table, const char *clause, const std::function<bool(QSqlQuery &)> &bind,
                      bool checked, bool standardisation);
    // The name of the log export thread's connection.
    QString logExportConnection() const;
    // Drops the log exports not begun, interrupts the one under way (its file is not written),
    // waits for it and removes the thread's connection there.
    void endLogExports();
    // Interrupts the statement of the log export under way, if one is.
    void interruptLogExport();

    // The six kinds, titration, standardisation, MKA, calibration, measurement, method.
    QList<LogKindBase *> logKinds();

    TitratorManager *m_titratorManager = nullptr;
    ReportController *m_reportController = nullptr;
    SetupModel *m_setupModel = nullptr;
    LogInfo *m_logInfo = nullptr;

    // The six log kinds; their timers are children of these children.
    LogKind<TitrationLogModel> m_titrations;
    LogKind<StandardisationLogModel> m_standardisations;
    LogKind<TitrationLogModel> m_mkas;
    LogKind<CalibrationLogModel> m_calibrations;
    LogKind<MeasurementLogModel> m_measurements;
    LogKind<MethodModel> m_methods;
    std::unique_ptr<SetReads> m_setReads;
    // The log export thread: one thread, exports in the order asked for.
    QThreadPool m_logExports;
    // Set when the log exports end: an export waiting there for the check of its set stops, and
    // one under way reads nothing more and reports nothing. The connection of the export under
    // way, while it reads, for endLogExports() to interrupt it.
    std::shared_ptr<std::atomic_bool> m_logExportsEnding = std::make_shared<std::atomic_bool>(false);
    QMutex m_logExportMutex;
    sqlite3 *m_logExportHandle = nullptr;
    bool m_releaseQueued = false;
    bool m_notUsableSaid = false;
    bool m_methodsLoading = false;
    // When the last tick that held the event loop long ended; invalid after a short one.
    QElapsedTimer m_heldTickEnded;
    // The number of the set's opening, unique in the process; the loaded cycles keep it.
    quint64 m_opening = 0;
    // The file of the set opened and its stamp then (invalid while none is open).
    QString m_openedPath;
    FileStamp m_openedStamp;
    // Learns the long columns of a set opened before they were known, for its next openings.
    LongColumns::Learner m_columnLearner;
    // The check of the opened set's file for damage since its import (a child of this
    // object), and the kinds' ends held until it has ended.
    SetCheck *m_setCheck = nullptr;
    bool m_setChecking = false;
    QList<QPair<LogKindBase *, std::function<void()>>> m_endsAfterCheck;

    // The curve table of the cycle opened last, and the read of its curve while it goes on.
    CurvePointRows m_points {this};
    std::unique_ptr<CycleCurveRead> m_curveRead;
    quint64 m_curveOpening = 0;
    QTimer m_curveSteps;
    QList<DynamicList *> m_electrodeList;
    QList<DynamicList *> m_titrationList;
    QList<DynamicList *> m_titrantList;
    QList<MKAadditionModel *> m_mkaAdditionLists;

    QList<TitrationCycleModel *> m_titrationCycle;

    int tempFormatIndex = 0;
    float tempInput = 0.0f;

    QString m_mfgSerialNumber;
    QString m_titratorName;
    QString m_dbNameLanthor;
    QDateTime m_titrationCreatedAt;
    QDateTime m_standCreatedAt;
    QDateTime m_calCreatedAt;
    QDateTime m_measureCreatedAt;
    QDateTime m_methodCreatedAt;
    int m_dbFileNumber = 0;
    int m_searchCount = 0;
    int m_dataCount = 0;
    int m_standDataCount = 0;
    int m_methodDataCount = 0;
    int m_measureDataCount = 0;
    int m_calDataCount = 0;
    float m_avgSlope = 0.0f;
    int m_calCycleNo = 0;
    int m_reportFormat = 0;
    bool m_timerValue = false;
    int m_tCount = 0;
    int m_sCount = 0;
    int m_metCount = 0;
    int m_cCount = 0;
    int m_meaCount = 0;
    int m_mkaCount = 0;
    int m_currentIndex = -1;

    // ---- Titrators, manual addresses and history files (datamanagertitrators.cpp) ----
    QList<TitratorModel *> m_titratorlist;
    QList<IPAddressModel *> m_ipLists;
    int m_titratorCount = 0;
    int m_ipCount = 0;
    QString m_titratorVersion;
    // Registers the files an Import of a titrator brings, one after another: the `leftovers`
    // (HistoryFileModel::unregisteredDownloads) first, each added one said by foundSetAdded(),
    // then the `download` (which the Import removes when refused only when `downloadWritten`:
    // it wrote it), and says the download's outcome, a set added when the download was known
    // but a leftover was added.
    void registerDownloads(const QString &serial, QStringList leftovers, const QString &download,
                           bool downloadWritten, bool leftoverAdded);
    // ---- end of titrators, manual addresses and history files ----

    // ---- Exports and removable-volume commands (datamanagerexports.cpp) ----
public:
    // Where the CSV exports go and what runs the volume commands. Without a call the
    // program's own are used: the USB stick mount point and the runner that starts nothing.
    void setRemovableStorage(const RemovableStorage *storage);
    void setProcessRunner(ProcessRunner *runner);

private:
    const RemovableStorage *m_removableStorage = nullptr;
    ProcessRunner *m_processRunner = nullptr;
    // ---- end of exports and removable-volume commands ----
};
