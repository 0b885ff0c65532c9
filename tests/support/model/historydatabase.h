// Test fixture: builds a realistic titrator history database from the hand-written schema
// files: logs of every kind with their cycles, curves and PNG cycle images, MKA cycles and
// additions, calibrations, methods with their setup rows, settings and report records.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class HistoryDatabase
{
public:
    // How many entries generate() writes; every titration, MKA and standardisation entry
    // gets cyclesPerLog cycles, every calibration three points. Calibrations cycle through
    // the electrode types pH, Redox, ISE-Titration and ISE-MKA.
    struct Contents
    {
        int titrationLogs = 0;
        int mkaLogs = 0;
        int standardisationLogs = 0;
        int calibrationLogs = 0;
        int measurementLogs = 0;
        int methods = 0;
        int cyclesPerLog = 3;
        int additionsPerMkaCycle = 3;
        // Points of each titration cycle's curve.
        int curvePoints = 40;
        // Calibrations written among the titration, MKA and standardisation entries, evenly in
        // the order written, instead of all before them: each entry then names the latest
        // calibration of its electrode type written before it (none when there is none yet),
        // so the entries name many calibrations, as on an instrument calibrated every few runs.
        bool calibrationsAmongEntries = false;
        bool cycleImages = true;
        bool reports = true;
        // Methods written with these ids, after the `methods` numbered ones.
        QList<int> methodIds;
        // The settings row's instrument name; a null text writes no settings row.
        QString instrumentName = QStringLiteral("Zelka Zoth K450");
    };

    // A set in the proportions of an instrument's year of work: `logs` titrationLogTable
    // entries, three quarters titrations and a quarter MKA, one calibration per three of them
    // written among them, a standardisation per twenty, a measurement per ten and a method
    // per hundred (at least three); three cycles per entry with curves of 100 points and
    // images, three additions per MKA cycle, three points per calibration.
    static Contents yearOfWork(int logs);

    // The schema files every generated database is created from, in this order.
    static QStringList schemaFiles();

    // Opens (creating) the file on a connection of its own; the default connection is untouched.
    explicit HistoryDatabase(const QString &path);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    bool isOpen() const;
    QSqlDatabase database() const;
    // The last failed statement and its error; empty when everything succeeded.
    QString lastError() const;

    // Runs every CREATE statement of the schema files.
    bool createSchema();

    // createSchema(), a settings row and the contents.
    bool generate(const Contents &contents);
    // A new file at `path` (an old one is removed, the folder created) holding generate(contents).
    static bool write(const QString &path, const Contents &contents);
    // A year of work (yearOfWork) of about `bytes`, with as many entries as a small one's size
    // per entry gives (at least 400), written at `path` as write() does.
    static bool writeYearOfSize(const QString &path, qint64 bytes);

    // Entries of one kind are written oldest first: the n-th (from 0) an add function writes
    // is stamped firstEntryAt() + n hours unless its values give a time.
    static QDateTime firstEntryAt();
    // A time as the titrator stores it: "yyyy-MM-ddTHH:mm:ss.zzz".
    static QString timeText(const QDateTime &time);
    // timeText() of firstEntryAt() + `hours` hours.
    static QString hoursAfterFirstEntry(int hours);

    // A new file name in the program's history folder, in the folder of `serial`, which
    // is created; each call gives another name.
    static QString newHistoryPath(const QString &serial = QStringLiteral("SN1001"));

    // Inserts one row; columns not given get realistic values from their name and type.
    // Returns the new row id, or -1 when the insert failed.
    int insertRow(const QString &table, const QVariantMap &values);

    int addSetupRow(const QVariantMap &values = {});
    // A method row with its electrode, titrant and titration setup rows.
    int addMethod(const QVariantMap &values = {});
    // calibrationTable row, one calibrationLogTable row and `points` calibrationCycleTable rows.
    int addCalibration(const QString &electrodeType, const QVariantMap &values = {}, int points = 3);
    // titrationLogTable row (and its titrationTable row) with `cycles` titrationCycleTable rows.
    // An "ISE-MKA" electrode type gets MKA cycles with additions instead.
    int addTitrationLog(const QVariantMap &values = {}, int cycles = 3);
    int addStandardisationLog(const QVariantMap &values = {}, int cycles = 3);
    int addMeasurementLog(const QVariantMap &values = {});
    int addTitrationCycle(int titrationId, int cycleNo, const QVariantMap &values = {});
    int addMkaCycle(int titrationId, int cycleNo, const QVariantMap &values = {}, int additions = 3);
    int addMkaAddition(int titrationId, int cycleNo, int additionNo, const QVariantMap &values = {});
    int addCalibrationCycle(int calibrationId, int cycleNo, const QVariantMap &values = {});

    // A small PNG picture of a titration curve; the same variant gives the same bytes.
    static QByteArray curveImage(int variant);
    // A curve points text of `count` points, "(x|y)" joined by ",".
    static QString curvePoints(int count, int variant);

private:
    // Inserts the titrationTable row of a titration or standardisation entry and returns the
    // start of the entry's log row: the shared defaults and the run's id and type. Empty when
    // the insert failed.
    QVariantMap runLogRow(const QString &titrationType, const QString &electrodeType, const QString &created);
    QVariant generatedValue(const QString &table, const QString &column, const QString &type, int serial) const;
    QStringList columnsOf(const QString &table);
    QDateTime nextTime(const QString &kind);

    QString m_connection;
    QString m_error;
    bool m_cycleImages = true;
    int m_curvePoints = 40;
    int m_serial = 0;
    QVariantMap m_calibrationByType;
    QMap<QString, int> m_entriesWritten;
    QMap<QString, QStringList> m_columns;
};
