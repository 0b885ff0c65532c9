// History file sets as the interface shows them: the published instance lists
// the sets of one titrator and deletes sets with their files; each listed set
// is a further LogInfo carrying one row's values.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

// Only a pointer to the clock is held, so a declaration suffices.
class Clock;

// All twenty properties notify through the one valueChanged() signal, so each listing makes a view
// reread every binding of the object.
class LogInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString importedDateTime READ importedDateTime WRITE setImportedDateTime NOTIFY valueChanged)
    Q_PROPERTY(QString titratorName READ titratorName WRITE setTitratorName NOTIFY valueChanged)
    Q_PROPERTY(QString noOfLogFiles READ noOfLogFiles WRITE setNoOfLogFiles NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<LogInfo> loginfo READ loginfo NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<LogInfo> titratorInfo READ titratorInfo NOTIFY valueChanged)
    Q_PROPERTY(QDateTime importedDateTime1 READ importedDateTime1 WRITE setImportedDateTime1 NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(QString lanthorDBName READ lanthorDBName WRITE setLanthorDBName NOTIFY valueChanged)
    Q_PROPERTY(int dbCount READ dbCount WRITE setDbCount NOTIFY valueChanged)
    Q_PROPERTY(int titrationCount READ titrationCount WRITE setTitrationCount NOTIFY valueChanged)
    Q_PROPERTY(int standCount READ standCount WRITE setStandCount NOTIFY valueChanged)
    Q_PROPERTY(int calCount READ calCount WRITE setCalCount NOTIFY valueChanged)
    Q_PROPERTY(int measureCount READ measureCount WRITE setMeasureCount NOTIFY valueChanged)
    Q_PROPERTY(int methodCount READ methodCount WRITE setMethodCount NOTIFY valueChanged)
    Q_PROPERTY(QDateTime titrationCreatedAt READ titrationCreatedAt WRITE setTitrationCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime standCreatedAt READ standCreatedAt WRITE setStandCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime calCreatedAt READ calCreatedAt WRITE setCalCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime measureCreatedAt READ measureCreatedAt WRITE setMeasureCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime methodCreatedAt READ methodCreatedAt WRITE setMethodCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(int dBArrayLength READ dBArrayLength WRITE setDBArrayLength NOTIFY valueChanged)

public:
    // Sets listed by getTitratorDBFiles() are made with the listing object as parent and are freed
    // with it.
    explicit LogInfo(QObject *parent = nullptr);
    ~LogInfo() override;

    // The clock that stamps an import; the system clock unless a test hands in another.
    void setClock(const Clock *clock) { m_clock = clock; }

    QString importedDateTime() const { return m_importedDateTime; }
    QString titratorName() const { return m_titratorName; }
    // Kept as text, yet setLogsDataSetupValues() binds it into the int column numberOfLogFiles.
    QString noOfLogFiles() const { return m_noOfLogFiles; }
    QQmlListProperty<LogInfo> loginfo();
    QQmlListProperty<LogInfo> titratorInfo();
    // On a listed set this holds the row's startTime; on the listing object, the stamp of the last
    // setLogsDataSetupValues().
    QDateTime importedDateTime1() const { return m_importedDateTime1; }
    int count() const { return m_count; }
    // On a listed set, the row's historyFileName, the value deleteSet() matches rows by.
    QString lanthorDBName() const { return m_lanthorDBName; }
    // Rows of the last listing; 0 after a failed query.
    int dbCount() const { return m_dbCount; }
    // These five counts are copied from the row's columns of the same names on each listed set;
    // the listing object keeps 0 unless they are set.
    int titrationCount() const { return m_titrationCount; }
    int standCount() const { return m_standCount; }
    int calCount() const { return m_calCount; }
    int measureCount() const { return m_measureCount; }
    int methodCount() const { return m_methodCount; }
    // These five stamps return invalid QDateTime values until the matching setter is called.
    QDateTime titrationCreatedAt() const { return m_titrationCreatedAt; }
    QDateTime standCreatedAt() const { return m_standCreatedAt; }
    QDateTime calCreatedAt() const { return m_calCreatedAt; }
    QDateTime measureCreatedAt() const { return m_measureCreatedAt; }
    QDateTime methodCreatedAt() const { return m_methodCreatedAt; }
    // The size of the current deletion batch; deleteHistoryFiles() compares count + 1 with it, so
    // it must be set before the batch's last call.
    int dBArrayLength() const { return m_dBArrayLength; }

    // The listed sets, newest first, for C++ readers.
    const QList<LogInfo *> &sets() const { return m_titratorInfo; }

    // The setters only store; views follow valueChanged() of a listing.
    void setImportedDateTime(const QString &text) { m_importedDateTime = text; }
    void setTitratorName(const QString &name) { m_titratorName = name; }
    void setNoOfLogFiles(const QString &text) { m_noOfLogFiles = text; }
    void setImportedDateTime1(const QDateTime &at) { m_importedDateTime1 = at; }
    void setCount(int count) { m_count = count; }
    void setLanthorDBName(const QString &name) { m_lanthorDBName = name; }
    void setDbCount(int count) { m_dbCount = count; }
    void setTitrationCount(int count) { m_titrationCount = count; }
    void setStandCount(int count) { m_standCount = count; }
    void setCalCount(int count) { m_calCount = count; }
    void setMeasureCount(int count) { m_measureCount = count; }
    void setMethodCount(int count) { m_methodCount = count; }
    void setTitrationCreatedAt(const QDateTime &at) { m_titrationCreatedAt = at; }
    void setStandCreatedAt(const QDateTime &at) { m_standCreatedAt = at; }
    void setCalCreatedAt(const QDateTime &at) { m_calCreatedAt = at; }
    void setMeasureCreatedAt(const QDateTime &at) { m_measureCreatedAt = at; }
    void setMethodCreatedAt(const QDateTime &at) { m_methodCreatedAt = at; }
    void setDBArrayLength(int length) { m_dBArrayLength = length; }

signals:
    void valueChanged();
    void deleteFile();

public slots:
    void createLogsDataTable();
    // Writes titratorName and noOfLogFiles as last set, with a fresh stamp from the clock, as one
    // new row of LogsDataTable.
    void setLogsDataSetupValues();

    // Lists the registered sets of a titrator, newest first.
    void getTitratorDBFiles(QString serialNo);

    // Deletes one set of a deletion of dBArrayLength sets: its row and its
    // file. Returns false, and keeps the row, when the set's file is there
    // but cannot be removed. deleteFile() follows the last position.
    bool deleteHistoryFiles(QString dbName, QString serialNo, int count);

private:
    // False when no row matches, the file cannot be removed or the DELETE fails; true also when
    // the file was missing or left outside the titrator's folder.
    bool deleteSet(const QString &dbName, const QString &serialNo);

    // Not owned: nothing here deletes it, so the clock must outlive its use.
    const Clock *m_clock = nullptr;
    QString m_importedDateTime;
    QString m_titratorName;
    QString m_noOfLogFiles;
    QList<LogInfo *> m_loginfo;
    // Entries are children of this object; clearing the list does not delete them, so they live
    // until this object is destroyed.
    QList<LogInfo *> m_titratorInfo;
    QDateTime m_importedDateTime1;
    int m_count = 0;
    QString m_lanthorDBName;
    int m_dbCount = 0;
    int m_titrationCount = 0;
    int m_standCount = 0;
    int m_calCount = 0;
    int m_measureCount = 0;
    int m_methodCount = 0;
    QDateTime m_titrationCreatedAt;
    QDateTime m_standCreatedAt;
    QDateTime m_calCreatedAt;
    QDateTime m_measureCreatedAt;
    QDateTime m_methodCreatedAt;
    // Starts at 0, which count + 1 never equals for a count of 0 or more, so no deleteFile() fires
    // before the batch size is given.
    int m_dBArrayLength = 0;
};
