// Test stand-in for the history file sets service "loginfo" of the interface
// documents: the sets of each titrator live in memory, listings and deletions
// are recorded, and a deletion can be made to fail.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>

class LogInfo;

class FakeLogInfo : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls", "calls reset clearCalls addSet setUndeletable called")
    Q_PROPERTY(QQmlListProperty<LogInfo> titratorInfo READ titratorInfo NOTIFY valueChanged)
    Q_PROPERTY(int dBArrayLength READ dBArrayLength WRITE setDBArrayLength NOTIFY valueChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)

public:
    explicit FakeLogInfo(QObject *parent = nullptr);

    QQmlListProperty<LogInfo> titratorInfo();
    int dBArrayLength() const { return m_dBArrayLength; }
    // Stores only, as the service does.
    void setDBArrayLength(int length) { m_dBArrayLength = length; }
    QStringList calls() const { return m_calls; }

    // Test controls.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearCalls();
    // Registers a set of the titrator; later sets are newer.
    Q_INVOKABLE void addSet(const QString &serial, const QString &path, const QString &titratorName,
                            const QDateTime &importedAt, int titrations, int standardisations, int calibrations,
                            int measurements, int methods);
    // Paths whose deletion fails: the set stays registered.
    Q_INVOKABLE void setUndeletable(const QStringList &paths) { m_undeletable = paths; }

signals:
    void valueChanged();
    void deleteFile();
    void called();

public slots:
    void getTitratorDBFiles(QString serialNo);
    bool deleteHistoryFiles(QString dbName, QString serialNo, int count);

private:
    void record(const QString &call);

    QHash<QString, QList<LogInfo *>> m_sets;
    QList<LogInfo *> m_titratorInfo;
    QStringList m_undeletable;
    QStringList m_calls;
    int m_dBArrayLength = 0;
};
