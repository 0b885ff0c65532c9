// One report record of reportSetupTable, as the instrument stores it after a titration,
// standardisation, calibration or measurement run: creates the table, migrates it by
// database version and writes one record. The desktop program reads the table through the
// report controller and never constructs this class.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class Clock;

class ReportModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString reportString READ reportString WRITE setReportString NOTIFY valueChanged)
    Q_PROPERTY(int titrationId READ titrationId WRITE setTitrationId NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage1 READ cycleImage1 WRITE setCycleImage1 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage2 READ cycleImage2 WRITE setCycleImage2 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage3 READ cycleImage3 WRITE setCycleImage3 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage4 READ cycleImage4 WRITE setCycleImage4 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage5 READ cycleImage5 WRITE setCycleImage5 NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString reportType READ reportType WRITE setReportType NOTIFY valueChanged)
    Q_PROPERTY(QDateTime logTimeStamp READ logTimeStamp WRITE setLogTimeStamp NOTIFY valueChanged)
    Q_PROPERTY(QString graphString READ graphString WRITE setGraphString NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)
    Q_PROPERTY(int standardizationId READ standardizationId WRITE setStandardizationId NOTIFY valueChanged)

public:
    // Creates reportSetupTable on the default connection when it is missing.
    explicit ReportModel(QObject *parent = nullptr);

    void createTable();

    // Brings a table written by an older database version to the current schema: "1.1" to
    // "1.3" drop it, "1.4" and "1.5" add standardizationId and delete the titration and
    // standardisation records, "1.6" needs nothing; false for any other version and as
    // soon as a statement fails.
    static bool migrate(QString version);
    // "DROP TABLE reportSetupTable"; whether it succeeded.
    static bool dropTable_migration();

    // The clock the records are stamped with; the machine's clock unless set.
    void setClock(const Clock *clock);

    int id() const;
    void setId(int id);
    QString reportString() const;
    void setReportString(const QString &reportString);
    int titrationId() const;
    void setTitrationId(int titrationId);
    QByteArray cycleImage1() const;
    void setCycleImage1(const QByteArray &cycleImage1);
    QByteArray cycleImage2() const;
    void setCycleImage2(const QByteArray &cycleImage2);
    QByteArray cycleImage3() const;
    void setCycleImage3(const QByteArray &cycleImage3);
    QByteArray cycleImage4() const;
    void setCycleImage4(const QByteArray &cycleImage4);
    QByteArray cycleImage5() const;
    void setCycleImage5(const QByteArray &cycleImage5);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    QString reportType() const;
    void setReportType(const QString &reportType);
    QDateTime logTimeStamp() const;
    void setLogTimeStamp(const QDateTime &logTimeStamp);
    QString graphString() const;
    void setGraphString(const QString &graphString);
    int dateFormat() const;
    void setDateFormat(int dateFormat);
    int timeFormat() const;
    void setTimeFormat(int timeFormat);
    int standardizationId() const;
    void setStandardizationId(int standardizationId);

signals:
    void valueChanged();

public slots:
    // Stores the record of log `logId`: a calibration or measurement as a new row; a
    // titration or standardisation over the row its log already has (keeping that row's
    // creation time, images, graph string and time stamp), else as a new row. Set the
    // report string, graph string, images and format indexes first.
    void setReportValues(int logId, const QString &reportType, const QDateTime &titrationTimeStamp);

private:
    void insertRecord(int logId);
    void updateRecord(bool titration);

    const Clock *m_clock = nullptr;
    int m_id = 0;
    QString m_reportString;
    int m_titrationId = 0;
    QByteArray m_cycleImage1;
    QByteArray m_cycleImage2;
    QByteArray m_cycleImage3;
    QByteArray m_cycleImage4;
    QByteArray m_cycleImage5;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_reportType;
    QDateTime m_logTimeStamp;
    QString m_graphString;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    int m_standardizationId = 0;
};
