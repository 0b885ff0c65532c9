// Export and print requests of the interface.
#include "reportcontroller.h"

#include "cycleimage.h"
#include "exportrequestkeys.h"
#include "filestamp.h"
#include "gitbuildnum.h"
#include "historyfilecheck.h"
#include "instrumentaccess.h"
#include "localdatabase.h"
#include "reportfiles.h"
#include "reportgenerator.h"
#include "reportstring.h"
#include "reportwriter.h"
#include "setcheck.h"
#include "setreader.h"
#include "storedreportreader.h"
#include "systemclock.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using ExportRequestKeys::text;
using ExportRequestKeys::textNumber;
using ExportRequestKeys::wholeNumber;

const QString titrationKind = QStringLiteral("Titration Log");
const QString standardisationKind = QStringLiteral("Titrant Log");
const QString measurementKind = QStringLiteral("Direct Measure Log");
const QString calibrationKind = QStringLiteral("Calibration Log");
const QString allKinds = QStringLiteral("All Logs");

const QString recordColumns = QStringLiteral(
    "reportString,cycleImage1,cycleImage2,cycleImage3,cycleImage4,cycleImage5,reportType,logTimeStamp,titrationId,"
    "graphString,dateFormat,timeFormat,standardizationId");

// A text column as stored: a BLOB's bytes read as UTF-8 and a text's characters, both whole
// (a NUL inside does not end them).
QString storedText(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray) {
        const QByteArray bytes = value.toByteArray();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    return value.toString();
}

// The serial number of the file's newest systemInfo row, a short text.
QString serialOf(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT ") + StoredReportReader::shortColumn(db, "mfgSerialNum", "systemInfo")
                   + QStringLiteral(" FROM systemInfo order by DATETIME(")
                   + StoredReportReader::shortColumn(db, "timestamp", "systemInfo") + QStringLiteral(") DESC LIMIT 1"))
        && query.next())
        return StoredReportReader::shortText(query.value(0), nullptr);
    return QString();
}

} // namespace

// The export's own connection on the history file: it lives on the worker thread.
QString ReportController::readerName(const ReportController *controller)
{
    return QStringLiteral("reportExport-%1").arg(quintptr(controller), 0, 16);
}

void ReportController::sayChanged()
{
    QMetaObject::invokeMethod(this, [this] { emit historyFileNotReadWhole(); }, Qt::QueuedConnection);
}


ReportController::ReportController(QObject *parent)
    : QObject(parent)
    , m_writerFactory([](const QString &model, InstrumentAccess *rm) -> std::unique_ptr<ReportWriter> {
        return std::make_unique<ReportGenerator>(model, rm);
    })
    , m_clock(SystemClock::instance())
{
    m_exportTimer.setSingleShot(true);
    m_exportTimer.setInterval(0);
    connect(&m_exportTimer, &QTimer::timeout, this, &ReportController::exportStep);
    m_fileWriting.setMaxThreadCount(1);
    m_fileWriting.setExpiryTimeout(-1);
}

ReportController::~ReportController()
{
    finishWriting();
}


// The columns of one report record as the writers take them.
struct ReportController::StoredRecord
{
    QString reportString;
    QList<QByteArray> images;
    QString reportType;
    QDateTime stamp;
    int titrationId = 0;
    int standardizationId = 0;
    int id = 0; // measurement or calibration id
    QString graphString;
    int dateFormat = 0;
    int timeFormat = 0;
    // Between the record number and the suffix of its file names (ReportWriter).
    QString nameTail;
    // A text of the record was cut (StoredReportReader): its report is not whole.
    bool cut = false;
    // The graph string is longer than its bound: no raw cycle data is made of it.
    bool graphUnread = false;
};

// One kind block of a request: its kind text, date window and record range.
struct ExportBlock
{
    QString kind;
    bool dateWindow = false;
    QString from;
    QString to;
    int limit = 0;
    int firstLimit = 0;
};

// A request as it was made: its blocks and the controller's flags of that moment.
struct ExportRequest
{
    QList<ExportBlock> blocks;
    QString fileType;
    QString format;
    bool isCSV = true;
    bool isPrint = false;
    bool isMka = false;
};

// What the worker thread selects for a block: fixed texts of beginBlock and the bound values.
struct ReportController::SelectionQuery
{
    ExportBlock block;
    QString reportType; // what reportType names the kind's records
    QString idColumn;   // the column of the record's log id
    bool titration = false;
    bool isMka = false;
    QString path; // the history file
};

struct ReportController::Selection
{
    QList<qint64> rows;
    // Records of the block that are there but could not be selected.
    int unread = 0;
    // The file holds no report record of the kind at all.
    bool noneStored = false;
    QString serial;
};

struct ReportController::ExportRun
{
    QList<ExportRequest> requests; // the first is being written
    int nextBlock = 0;             // of the first request
    bool blockOpen = false;
    bool selected = false; // the open block's selection has come back

    // The block being written: the rows it selected, by row id, in order.
    quint64 block = 0;
    QString kind;
    QList<qint64> rows;
    int next = 0;
    int unread = 0;
    QString database;
    FileStamp opened; // of `database`, as the export reads it
    QString serial;
    std::unique_ptr<ReportWriter> writer;
    int dispatched = 0; // records handed to the worker thread in this block
    int taken = 0;      // of those, the ones whose outcome came back

    // Set when the run is dropped: the worker thread begins nothing more of it.
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    // The records of the run by the file names they would get: the first keeps the name, a
    // later one gets a tail of its own. Used on the worker thread only.
    std::shared_ptr<FileNames> names = std::make_shared<FileNames>();
};

void ReportController::finishWriting()
{
    m_finishing = true;
    m_exportTimer.stop();
    if (m_run) {
        // Nothing more is handed to the worker thread; what it holds is written whole.
        *m_run->cancelled = true;
        while (m_run->requests.size() > 1)
            m_run->requests.removeLast();
        if (!m_run->requests.isEmpty())
            m_run->nextBlock = m_run->requests.first().blocks.size();
        m_run->next = m_run->rows.size();
    }
    // The method reports and records not begun are dropped; the one under way is written whole.
    m_fileWriting.clear();
    // The reader's connection is removed on the pool's one thread, which opened it, after what
    // that thread holds: waitForDone() ends the pool's threads, so it comes last.
    closeReader();
    m_fileWriting.waitForDone();
    m_run.reset();
}

void ReportController::closeReader()
{
    const QString name = readerName(this);
    m_fileWriting.start([name] {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
    });
}

QQmlListProperty<TitrationCycleModel> ReportController::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

QString ReportController::fileType() const { return m_fileType; }
void ReportController::setFileType(const QString &fileType) { m_fileType = fileType; }
bool ReportController::isCSV() const { return m_isCSV; }
void ReportController::setIsCSV(bool isCSV) { m_isCSV = isCSV; }
int ReportController::dateFormat() const { return m_dateFormat; }
void ReportController::setDateFormat(int dateFormat) { m_dateFormat = dateFormat; }
int ReportController::timeFormat() const { return m_timeFormat; }
void ReportController::setTimeFormat(int timeFormat) { m_timeFormat = timeFormat; }
bool ReportController::isPrint() const { return m_isPrint; }
void ReportController::setIsPrint(bool isPrint) { m_isPrint = isPrint; }
int ReportController::maxProgress() const { return m_maxProgress; }
void ReportController::setMaxProgress(int maxProgress) { m_maxProgress = maxProgress; }
float ReportController::minProgrss() const { return m_minProgrss; }
void ReportController::setMinProgrss(float minProgrss) { m_minProgrss = minProgrss; }
bool ReportController::isMka() const { return m_isMka; }
void ReportController::setIsMka(bool isMka) { m_isMka = isMka; }
QString ReportController::titratorModelString() const { return m_titratorModelString; }
void ReportController::setTitratorModelString(const QString &titratorModelString)
{
    m_titratorModelString = titratorModelString;
}

QString ReportController::titratorSerial() const { return m_titratorSerial; }

void ReportController::setTitratorSerial(const QString &serial)
{
    m_titratorSerial = serial;
    m_titratorModelString.clear();
    const QString connection = LocalDatabase::connectionName();
    if (!QSqlDatabase::contains(connection))
        return;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("SELECT model FROM titratorTable WHERE serial = :serial"));
    query.bindValue(QStringLiteral(":serial"), serial);
    if (query.exec() && query.next())
        m_titratorModelString = query.value(0).toString();
}

void ReportController::setWriterFactory(WriterFactory factory) { m_writerFactory = std::move(factory); }
void ReportController::setClock(const Clock *clock) { m_clock = clock ? clock : SystemClock::instance(); }

void ReportController::initResourceManagerPtr(InstrumentAccess *rmPtr)
{
    Q_UNUSED(rmPtr)
    m_rm = InstrumentAccess::instance();
}

void ReportController::exportInput(QJsonObject params)
{
    const QString exportOf = text(params, QStringLiteral("exportOf"));
    const QString exportBy = text(params, QStringLiteral("exportBy"));
    const QString fileType = text(params, QStringLiteral("fileType"));
    const QString format = text(params, QStringLiteral("format"));

    // "All" and "Data Set" take every date: a record stamped by an instrument whose clock was
    // never set is still part of them. The date modes compare "yyyy-MM-dd" texts, both ends
    // included.
    bool dateWindow = false;
    QString from;
    QString to;
    int limit = 0;
    int firstLimit = 0;
    if (exportBy == QLatin1String("All")) {
        limit = wholeNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = wholeNumber(params, QStringLiteral("recordOffsetMin"));
    } else if (exportBy == QLatin1String("Data Set")) {
        limit = textNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = textNumber(params, QStringLiteral("recordOffsetMin"));
    } else {
        dateWindow = true;
        limit = wholeNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = wholeNumber(params, QStringLiteral("recordOffsetMin"));
        const QString lastDays = text(params, QStringLiteral("lastDays"));
        if (!lastDays.isEmpty()) {
            const QDate today = m_clock->now().date();
            const int days = lastDays == QLatin1String("10") ? 10 : lastDays == QLatin1String("30") ? 30 : 60;
            from = today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
            to = today.toString(QStringLiteral("yyyy-MM-dd"));
        } else {
            from = text(params, QStringLiteral("fromDate"));
            to = text(params, QStringLiteral("toDate"));
        }
    }

    struct Block
    {
        QString kind;
        QString testKey;
        QString maxKey;
        QString minKey;
    };
    const Block blocks[] = {
        {titrationKind, QStringLiteral("titrationLimitMin"), QStringLiteral("titrationLimitMax"),
         QStringLiteral("titrationLimitMin")},
        {standardisationKind, QStringLiteral("standLimitMin"), QStringLiteral("standLimitMax"),
         QStringLiteral("standLimitMin")},
        {measurementKind, QStringLiteral("measureLimitMin"), QStringLiteral("measureLimitMax"),
         QStringLiteral("measureLimitMin")},
        {calibrationKind, QStringLiteral("calLimitMax"), QStringLiteral("calLimitMax"), QStringLiteral("calLimitMin")},
    };
    ExportRequest request;
    request.fileType = fileType;
    request.format = format;
    request.isCSV = m_isCSV;
    request.isPrint = m_isPrint;
    request.isMka = m_isMka;
    for (const Block &block : blocks) {
        if (exportOf != block.kind && exportOf != allKinds)
            continue;
        if (exportOf == allKinds && wholeNumber(params, block.testKey) != -1) {
            limit = wholeNumber(params, block.maxKey);
            firstLimit = wholeNumber(params, block.minKey);
        }
        request.blocks.append({block.kind, dateWindow, from, to, limit, firstLimit});
    }

    // A request made while another is written follows it.
    if (m_run) {
        m_run->requests.append(request);
        return;
    }
    m_run = std::make_unique<ExportRun>();
    m_run->requests.append(request);
    beginBlock();
}

void ReportController::beginBlock()
{
    ExportRun &run = *m_run;
    const ExportRequest &request = run.requests.first();
    if (run.nextBlock >= request.blocks.size()) {
        const ExportRequest ended = run.requests.takeFirst();
        run.nextBlock = 0;
        const bool more = !run.requests.isEmpty();
        if (!more) {
            m_run.reset();
            closeReader();
        }
        finishRequest(ended.fileType, ended.isCSV);
        if (more && m_run)
            beginBlock();
        return;
    }
    const ExportBlock block = request.blocks.at(run.nextBlock++);

    QString reportType;
    QString idColumn;
    const bool titration = block.kind == titrationKind;
    if (titration) {
        reportType = QStringLiteral("Titration");
        idColumn = QStringLiteral("titrationId");
    } else if (block.kind == standardisationKind) {
        reportType = QStringLiteral("Standardization");
        idColumn = QStringLiteral("standardizationId");
    } else if (block.kind == measurementKind) {
        reportType = QStringLiteral("Measurement");
        idColumn = QStringLiteral("measurementId");
    } else {
        reportType = QStringLiteral("Calibration");
        idColumn = QStringLiteral("calibrationId");
    }
    // Only fixed texts of this function go into the statement; the request's values are bound.
    SelectionQuery query;
    query.block = block;
    query.titration = titration;
    query.isMka = request.isMka;
    query.reportType = reportType;
    query.idColumn = idColumn;

    run.block = ++m_blocks;
    run.kind = block.kind;
    run.rows.clear();
    run.next = 0;
    run.unread = 0;
    run.dispatched = 0;
    run.taken = 0;
    run.blockOpen = true;
    run.selected = false;
    const QSqlDatabase opened = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    run.database = opened.isOpen() ? HistoryFileCheck::fileOf(opened) : QString();
    run.opened = SetSoundness::stampFor(m_soundness.get(), run.database);
    query.path = run.database;

    // The selection reads the file (the order by time stamps, the MKA records' texts) on the
    // worker thread; its answer comes back through the event loop.
    const QString name = readerName(this);
    const QString path = run.database;
    const FileStamp stamp = run.opened;
    const quint64 number = run.block;
    const std::shared_ptr<std::atomic_bool> cancelled = run.cancelled;
    const std::shared_ptr<SetSoundness> soundness = m_soundness;
    m_fileWriting.start([this, name, path, stamp, query, number, cancelled, soundness] {
        if (*cancelled)
            return;
        Selection selection;
        {
            const QSqlDatabase db = SetReader::open(name, path, stamp);
            selection = selectRecords(db, query, *cancelled);
        }
        // Records selected in a file changed since its opening may be another file's: none is
        // read, each counts as one that could not be read.
        if (!path.isEmpty() && !FileStamp::of(path).sameBytesAs(stamp)) {
            selection.unread = qMax(1, selection.unread + selection.rows.size());
            selection.rows.clear();
            selection.noneStored = false;
            sayChanged();
        }
        // A file damaged since its import lost records that no selection finds.
        if (soundness && soundness->path() == path && soundness->wait(*cancelled) == SetSoundness::State::Damaged)
            selection.unread = qMax(1, selection.unread);
        QMetaObject::invokeMethod(
            this, [this, number, selection] { blockSelected(number, selection); }, Qt::QueuedConnection);
    });
}

void ReportController::blockSelected(quint64 block, const Selection &selection)
{
    if (!m_run || m_run->block != block || m_run->selected)
        return;
    ExportRun &run = *m_run;
    run.selected = true;
    run.rows = selection.rows;
    run.unread = selection.unread;
    run.serial = selection.serial;
    m_maxProgress = run.rows.size() + run.unread;

    emit showPopupMultiInput(QStringLiteral("recordFound"), -1, QString());
    run.writer = m_writerFactory(m_titratorModelString, InstrumentAccess::instance());
    emit maxProgressValue(m_maxProgress);
    if (selection.noneStored)
        emit noReportsStored();
    m_exportTimer.start();
}

ReportController::Selection ReportController::selectRecords(const QSqlDatabase &db, const SelectionQuery &query,
                                                            const std::atomic_bool &cancelled)
{
    using namespace StoredReportReader;
    Selection selection;
    // No set open: nothing is stored. A set that can no longer be read as it was opened (its
    // file gone, cut or changed since, a log beside it) holds records that cannot be read.
    if (!db.isOpen()) {
        if (query.path.isEmpty())
            selection.noneStored = true;
        else
            selection.unread = 1;
        return selection;
    }
    selection.serial = serialOf(db);

    // A file without the table holds no reports; one whose schema cannot be read holds
    // records that cannot be read.
    {
        QSqlQuery master(db);
        master.setForwardOnly(true);
        const bool read = master.exec(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'reportSetupTable' COLLATE NOCASE"));
        const bool listed = read && master.next();
        if (!read || (!listed && master.lastError().isValid())) {
            selection.unread = 1;
            return selection;
        }
        if (!listed) {
            selection.noneStored = true;
            return selection;
        }
    }

    // The rows by the name their table leaves free for their ids (the check of the file keeps
    // one free); the kind and the date of a record read by their first characters, as its short
    // texts are (shortColumn()).
    const QString rowid = BoundedColumns::rowidName(db, QStringLiteral("reportSetupTable"));
    if (rowid.isEmpty()) {
        selection.unread = 1;
        return selection;
    }
    const QString kindText = shortColumn(db, "reportType");
    const QString stamp = shortColumn(db, "logTimeStamp");
    const QString kindOnly =
        QStringLiteral(" FROM reportSetupTable WHERE (%1) LIKE '").arg(kindText) + query.reportType + QLatin1Char('\'');
    const QString where = kindOnly
                          + (query.block.dateWindow
                                 ? QStringLiteral(" AND strftime('%Y-%m-%d',%1) BETWEEN :from AND :to").arg(stamp)
                                 : QString())
                          + QStringLiteral(" AND ") + query.idColumn + QStringLiteral(" <= :limit AND ") + query.idColumn
                          + QStringLiteral(" >=:firstLimit ORDER BY datetime(%1)").arg(stamp);

    auto bind = [&query](QSqlQuery &statement) {
        if (query.block.dateWindow) {
            statement.bindValue(QStringLiteral(":from"), query.block.from);
            statement.bindValue(QStringLiteral(":to"), query.block.to);
        }
        statement.bindValue(QStringLiteral(":limit"), query.block.limit);
        statement.bindValue(QStringLiteral(":firstLimit"), query.block.firstLimit);
    };
    // A titration record is an MKA one when it has no first image and its report string's
    // trailer names "ISE-MKA", however the text is stored; a titration stored without images
    // is still a titration. The text decides, so the test is made here and not in SQL, with
    // the text read within its bound, and only for records without a first image.
    const QString selected =
        QStringLiteral("SELECT ") + rowid + (query.titration ? QStringLiteral(",cycleImage1 IS NULL") : QString());
    auto belongs = [&](const QSqlQuery &row, qint64 rowId) {
        if (!query.titration)
            return true;
        bool mka = false;
        if (row.value(1).toInt() != 0) {
            const Text text = readText(db, "reportString", rowId, reportStringLength);
            mka = !text.null && !text.failed && ReportString::isMkaReport(text.text);
        }
        return mka == query.isMka;
    };

    // Every failure of the selection other than its end is said: the records it could not
    // reach count as unread, as many as a count finds beyond those selected and at least one.
    bool broken = true;
    {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (rows.prepare(selected + where)) {
            bind(rows);
            if (rows.exec()) {
                while (rows.next()) {
                    if (cancelled)
                        return selection;
                    const qint64 rowId = rows.value(0).toLongLong();
                    if (belongs(rows, rowId))
                        selection.rows.append(rowId);
                }
                broken = rows.lastError().isValid();
            }
        }
    }
    if (broken) {
        int count = -1;
        QSqlQuery counting(db);
        counting.setForwardOnly(true);
        if (counting.prepare(QStringLiteral("SELECT COUNT(*)") + where)) {
            bind(counting);
            if (counting.exec() && counting.next())
                count = counting.value(0).toInt();
        }
        if (count < 0 && counting.exec(QStringLiteral("SELECT COUNT(*)") + kindOnly) && counting.next())
            count = counting.value(0).toInt();
        selection.unread = qMax(1, count - selection.rows.size());
        return selection;
    }
    if (selection.rows.isEmpty()) {
        QSqlQuery all(db);
        all.setForwardOnly(true);
        bool any = false;
        if (all.exec(selected + kindOnly)) {
            while (!any && !cancelled && all.next())
                any = belongs(all, all.value(0).toLongLong());
        }
        selection.noneStored = !any;
    }
    return selection;
}

void ReportController::exportStep()
{
    if (!m_run)
        return;
    ExportRun &run = *m_run;
    if (!run.blockOpen) {
        beginBlock();
        return;
    }
    if (!run.selected)
        return;
    const ExportRequest &request = run.requests.first();
    // Files are written on the worker thread where the writers allow it; a print or a receipt
    // goes out from here, one record per turn of the event loop.
    const bool toFiles = run.writer->writesFilesOnAnyThread() && !request.isPrint
                         && (request.fileType != QLatin1String("CSV") || request.isCSV);
    const bool withGraph = request.fileType == QLatin1String("CSV") && request.isCSV;
    // On the worker thread two records are under way, so it never waits for the window.
    while (run.next < run.rows.size() && run.dispatched - run.taken < (toFiles ? 2 : 1)) {
        // A history file that is no longer the opened one holds none of these records.
        const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        if (!db.isOpen() || HistoryFileCheck::fileOf(db) != run.database) {
            run.unread += run.rows.size() - run.next;
            run.next = run.rows.size();
            break;
        }
        const qint64 rowId = run.rows.at(run.next++);
        ++run.dispatched;
        const int number = run.next;
        const quint64 block = run.block;
        ReportWriter *writer = toFiles ? run.writer.get() : nullptr;
        const QString kind = run.kind;
        const QString serial = run.serial;
        const QString name = readerName(this);
        const QString path = run.database;
        const FileStamp stamp = run.opened;
        const ExportRequest taken = request;
        const std::shared_ptr<std::atomic_bool> cancelled = run.cancelled;
        const std::shared_ptr<FileNames> names = run.names;
        m_fileWriting.start([=] {
            if (*cancelled)
                return;
            bool found = false;
            StoredRecord record;
            {
                const QSqlDatabase reader = SetReader::open(name, path, stamp);
                record = readRecord(reader, rowId, kind, withGraph, &found);
            }
            // A record read from a file changed since its opening may be another file's: it is
            // not written, and counts as one that could not be read.
            if (found && !FileStamp::of(path).sameBytesAs(stamp)) {
                found = false;
                record = StoredRecord();
                sayChanged();
            }
            if (found)
                record.nameTail = nameTail(*names, record, kind, serial, path, rowId);
            if (!writer) {
                QMetaObject::invokeMethod(
                    this, [this, block, number, found, record] { recordRead(block, number, found, record); },
                    Qt::QueuedConnection);
                return;
            }
            // The record's signals follow when its files are written, in the order of the records.
            RecordResult result;
            if (found)
                result = writeRecord(*writer, record, kind, taken.fileType, taken.format, serial, taken.isCSV,
                                     taken.isPrint);
            else
                result.outcome = RecordOutcome::Unread;
            QMetaObject::invokeMethod(
                this, [this, block, number, result] { recordWritten(block, number, result); }, Qt::QueuedConnection);
        });
    }
    if (run.next >= run.rows.size() && run.taken == run.dispatched) {
        endBlock();
        m_exportTimer.start();
    }
}

void ReportController::recordWritten(quint64 block, int number, const RecordResult &result)
{
    if (!m_run || m_run->block != block)
        return;
    emit completeSingleReportGenerate(number);
    emit reportstartGenerate();
    takeResult(result, m_run->unread);
    ++m_run->taken;
    exportStep();
}

void ReportController::recordRead(quint64 block, int number, bool found, const StoredRecord &record)
{
    if (!m_run || m_run->block != block)
        return;
    ExportRun &run = *m_run;
    const ExportRequest &request = run.requests.first();
    emit completeSingleReportGenerate(number);
    emit reportstartGenerate();
    if (!found)
        ++run.unread;
    else
        takeResult(writeRecord(*run.writer, record, run.kind, request.fileType, request.format, run.serial,
                               request.isCSV, request.isPrint),
                   run.unread);
    ++run.taken;
    // The next record is read while the event loop runs.
    m_exportTimer.start();
}

void ReportController::takeResult(const RecordResult &result, int &unread)
{
    for (const QString &path : result.failedPaths)
        emit reportWriteFailed(path);
    if (result.outcome == RecordOutcome::Unread)
        ++unread;
}

void ReportController::endBlock()
{
    ExportRun &run = *m_run;
    run.blockOpen = false;
    run.selected = false;
    run.writer.reset();
    run.rows.clear();
    if (run.unread > 0)
        emit reportRecordsUnread(run.unread);
    emit completedReportGeneration();
}

void ReportController::finishRequest(const QString &fileType, bool csv)
{
    if (fileType == QLatin1String("CSV") && !csv)
        emit dismissPopup(QStringLiteral("printCompleted"));
    else
        emit dismissPopup(QStringLiteral("exportCompleted"));
    emit exportRequestEnded();
}

QString ReportController::nameTail(FileNames &names, const StoredRecord &record, const QString &reportFor,
                                   const QString &serial, const QString &database, qint64 rowId)
{
    // The parts the writers build the record's file names of.
    QString folder;
    int number = 0;
    if (reportFor == titrationKind || reportFor == standardisationKind) {
        const bool titration = record.reportType == QLatin1String("Titration");
        folder = titration ? QStringLiteral("T") : QStringLiteral("S");
        number = titration ? record.titrationId : record.standardizationId;
    } else {
        folder = record.reportType == QLatin1String("Measurement") ? QStringLiteral("M") : QStringLiteral("C");
        number = record.id;
    }
    const QString key = folder + QLatin1Char('|') + ReportFiles::fileName(serial, record.stamp, number, QString());
    QList<QPair<QString, qint64>> &holders = names[key];
    const QPair<QString, qint64> holder(database, rowId);
    int index = holders.indexOf(holder);
    if (index < 0) {
        holders.append(holder);
        index = holders.size() - 1;
    }
    return index == 0 ? QString() : QLatin1Char('_') + QString::number(index + 1);
}

ReportController::StoredRecord ReportController::readRecord(const QSqlDatabase &db, qint64 rowId,
                                                            const QString &reportFor, bool withGraph, bool *found)
{
    using namespace StoredReportReader;
    *found = false;
    StoredRecord record;
    if (!db.isOpen())
        return record;
    // One statement reads the short columns, the images within the decoder's cap and the
    // storage types of the long texts, so that the file's pages behind a long value are
    // walked once; the long texts are read piece by piece afterwards.
    const bool sectioned = reportFor == titrationKind || reportFor == standardisationKind;
    QStringList columns{shortColumn(db, "reportType"), shortColumn(db, "logTimeStamp"), QStringLiteral("typeof(reportString)")};
    if (sectioned) {
        for (const char *column : {"titrationId", "dateFormat", "timeFormat", "standardizationId"})
            columns << shortColumn(db, column);
        columns << QStringLiteral("typeof(graphString)");
        // An image past the decoder's cap is no image the report can show.
        for (const char *column : {"cycleImage1", "cycleImage2", "cycleImage3", "cycleImage4", "cycleImage5"})
            columns << boundedBytes(db, column, CycleImage::maxBytes);
    } else {
        columns << shortColumn(db, reportFor == measurementKind ? "measurementId" : "calibrationId");
    }
    QSqlQuery row(db);
    row.setForwardOnly(true);
    const QString rowid = BoundedColumns::rowidName(db, QStringLiteral("reportSetupTable"));
    if (rowid.isEmpty()
        || !row.prepare(QStringLiteral("SELECT ") + columns.join(QLatin1Char(','))
                        + QStringLiteral(" FROM reportSetupTable WHERE %1 = :row").arg(rowid)))
        return record;
    row.bindValue(QStringLiteral(":row"), rowId);
    if (!row.exec() || !row.next())
        return record;
    bool cut = false;
    auto number = [&row, &cut](int column) {
        const QVariant value = row.value(column);
        if (value.type() == QVariant::String || value.type() == QVariant::ByteArray)
            return QVariant(shortText(value, &cut)).toInt();
        return value.toInt();
    };
    record.reportType = shortText(row.value(0), &cut);
    record.stamp = QVariant(shortText(row.value(1), &cut)).toDateTime();
    const QString reportType = row.value(2).toString();
    QString graphType;
    if (sectioned) {
        record.titrationId = number(3);
        record.dateFormat = number(4);
        record.timeFormat = number(5);
        record.standardizationId = number(6);
        graphType = row.value(7).toString();
        for (int i = 8; i < 13; ++i)
            record.images.append(row.value(i).toByteArray());
    } else {
        record.id = number(3);
    }
    row.finish();

    // A long text that stays longer than its bound once cut is not this record's report.
    const Text report = readText(db, "reportString", rowId, reportStringLength, reportType);
    if (report.failed || report.tooLong)
        return record;
    record.reportString = report.text;
    cut = cut || report.cut;
    if (sectioned && withGraph) {
        const Text graph = readText(db, "graphString", rowId, graphStringLength, graphType);
        if (graph.failed)
            return record;
        record.graphUnread = graph.tooLong;
        if (!graph.tooLong)
            record.graphString = graph.text;
        cut = cut || graph.cut;
    }
    record.cut = cut;
    *found = true;
    return record;
}

QString ReportController::serialNumber() const
{
    return serialOf(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
}

ReportController::StoredRecord ReportController::readRecord(const QSqlQuery &row, const QString &reportFor)
{
    StoredRecord record;
    record.reportString = storedText(row.value(0));
    if (reportFor == titrationKind || reportFor == standardisationKind) {
        for (int i = 1; i <= 5; ++i)
            record.images.append(row.value(i).toByteArray());
        record.reportType = row.value(6).toString();
        record.stamp = row.value(7).toDateTime();
        record.titrationId = row.value(8).toInt();
        record.graphString = storedText(row.value(9));
        record.dateFormat = row.value(10).toInt();
        record.timeFormat = row.value(11).toInt();
        record.standardizationId = row.value(12).toInt();
    } else {
        record.reportType = row.value(1).toString();
        record.stamp = row.value(2).toDateTime();
        record.id = row.value(3).toInt();
    }
    return record;
}

ReportController::RecordResult ReportController::writeRecord(ReportWriter &writer, const StoredRecord &record,
                                                             const QString &reportFor, const QString &fileType,
                                                             const QString &format, const QString &serial,
                                                             bool isCSV, bool isPrint)
{
    RecordResult outcome;
    bool refused = false;
    writer.setRecordNameTail(record.nameTail);
    auto check = [&](const ReportWriter::Result &result) {
        if (result.outcome == ReportWriter::Outcome::Refused) {
            refused = true;
        } else if (result.outcome == ReportWriter::Outcome::Failed) {
            outcome.outcome = RecordOutcome::Failed;
            outcome.failedPaths << result.unwritten();
        }
    };
    const bool csv = fileType == QLatin1String("CSV");
    if (reportFor == titrationKind || reportFor == standardisationKind) {
        if (!csv) {
            check(writer.PDFReportGeneration(record.reportString, record.titrationId, record.images, record.stamp,
                                             record.reportType, record.dateFormat, record.timeFormat,
                                             record.standardizationId, serial, isPrint));
        } else {
            check(writer.CSVReportGeneration(record.reportString, record.titrationId, record.images, record.stamp,
                                             record.reportType, isCSV, format, record.standardizationId, serial));
            // The raw data files are bounded by the cycles of the record's own report; a graph
            // string past its bound gives none.
            if (isCSV && record.graphUnread) {
                refused = true;
            } else if (isCSV) {
                const ReportString::Sectioned report = ReportString::readSectioned(record.reportString);
                const int cycles = report.hasAllSections() ? report.cycleBlocks.size() : 0;
                check(writer.rawCycleDataFileGeneration(record.titrationId, record.graphString, record.reportType,
                                                        record.stamp, record.standardizationId, serial, cycles));
            }
        }
    } else if (!csv) {
        check(writer.calMeasurePDFGeneration(record.reportString, record.reportType, record.stamp, record.id, serial,
                                             isPrint));
    } else {
        check(writer.calMeasureCSVGeneration(record.reportString, record.reportType, record.stamp, record.id, isCSV,
                                             serial));
    }
    // A report made of cut texts is not the whole report of its record.
    if ((refused || record.cut) && outcome.outcome != RecordOutcome::Failed)
        outcome.outcome = RecordOutcome::Unread;
    return outcome;
}

void ReportController::fetchReportValues(QSqlQuery query, QString fileType, QString format, QString reportFor)
{
    std::unique_ptr<ReportWriter> writer = m_writerFactory(m_titratorModelString, InstrumentAccess::instance());
    const QString serial = serialNumber();
    emit maxProgressValue(m_maxProgress);

    int counter = 0;
    int unread = 0;
    if (reportFor == titrationKind || reportFor == standardisationKind || reportFor == measurementKind
        || reportFor == calibrationKind) {
        while (query.isActive() && query.next()) {
            ++counter;
            emit completeSingleReportGenerate(counter);
            emit reportstartGenerate();
            takeResult(writeRecord(*writer, readRecord(query, reportFor), reportFor, fileType, format, serial,
                                   m_isCSV, m_isPrint),
                       unread);
        }
    }
    if (unread > 0)
        emit reportRecordsUnread(unread);
    emit completedReportGeneration();
}

void ReportController::exportReportFromSummary(int logId, QString fileType, QString format, QString reportFor)
{
    QString statement;
    QString placeholder;
    if (reportFor == titrationKind) {
        statement = QStringLiteral("SELECT ") + recordColumns
                    + QStringLiteral(" FROM reportSetupTable WHERE titrationId = :titrationId");
        placeholder = QStringLiteral(":titrationId");
    } else if (reportFor == standardisationKind) {
        statement = QStringLiteral("SELECT ") + recordColumns
                    + QStringLiteral(" FROM reportSetupTable WHERE standardizationId = :standardizationId");
        placeholder = QStringLiteral(":standardizationId");
    } else if (reportFor == measurementKind) {
        statement = QStringLiteral(
            "SELECT reportString,reportType,logTimeStamp,measurementId FROM reportSetupTable WHERE measurementId = :logId");
        placeholder = QStringLiteral(":logId");
    } else {
        statement = QStringLiteral(
            "SELECT reportString,reportType,logTimeStamp,calibrationId FROM reportSetupTable WHERE calibrationId = :logId");
        placeholder = QStringLiteral(":logId");
    }
    QSqlQuery query;
    query.prepare(statement);
    query.bindValue(placeholder, logId);
    // The progress maximum is the number of rows this export writes.
    m_maxProgress = 0;
    if (query.exec()) {
        while (query.next())
            ++m_maxProgress;
        query.exec();
    }
    emit showPopupMultiInput(QStringLiteral("recordFound"), -1, QString());
    fetchReportValues(query, fileType, format, reportFor);
    finishRequest(fileType, m_isCSV);
}

bool ReportController::moveReportsToUSB(QString reportType)
{
    Q_UNUSED(reportType)
    return true;
}

QString ReportController::returnBuildNumber()
{
    return gitBuildNum();
}
