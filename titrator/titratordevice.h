// One titrator the program has heard of: what it reported about itself,
// whether it answers, and the requests that refresh that state and download
// its database.
#pragma once

#include "titratorlinksettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class QJsonObject;
class TitratorFetcher;

class TitratorDevice : public QObject
{
    Q_OBJECT

public:
    // With a non-empty information document (a discovery answer) the device
    // reads it and sends nothing; with none it asks the address for
    // "info.json" at once.
    TitratorDevice(const QString &ip, const QByteArray &info,
                   const TitratorLinkSettings &settings = TitratorLinkSettings());
    ~TitratorDevice() override;

    QString ip() const { return m_ip; }
    QString serial() const { return m_serial; }
    QString titratorName() const { return m_titratorName; }
    QString softwareVersion() const { return m_softwareVersion; }
    QString type() const { return m_type; }
    QString model() const { return m_model; }
    QString dBVersion() const { return m_dBVersion; }
    QString latestDbFileName() const { return m_latestDbFileName; }
    // Whether the latest download wrote latestDbFileName(), rather than finding a file of its
    // name there already.
    bool latestDbWritten() const { return m_latestDbWritten; }
    QDateTime dbModTime() const { return m_dbModTime; }
    bool online() const { return m_online; }
    bool newDatabase() const { return m_newDatabase; }
    // A database download was asked for and has not ended yet.
    bool isDownloading() const { return m_downloadsPending > 0; }
    // The information chain (GET "info.json", then HEAD) is under way.
    bool isUpdating() const { return m_busy; }
    // A database time or a database came from this device at least once.
    bool hasAnswered() const { return m_answered; }
    QString errorString() const { return m_errorString; }

    void setIp(const QString &ip) { m_ip = ip; }
    void setTitratorName(const QString &name) { m_titratorName = name; }
    void setSoftwareVersion(const QString &version) { m_softwareVersion = version; }
    void setType(const QString &type) { m_type = type; }
    void setModel(const QString &model) { m_model = model; }
    void setDBVersion(const QString &version) { m_dBVersion = version; }
    void setNewDatabase(bool newDatabase) { m_newDatabase = newDatabase; }
    void setSerial(const QString &serial);
    void setDbModTime(const QDateTime &time);
    void setOnline(bool online);

    // Starts the information chain (GET "info.json", then HEAD of the
    // database file) unless it is already under way.
    void update();
    void requestInfo();
    void requestDbAccessTime();
    // Downloads the database file into the titrator's folder.
    void downloadDatabase();
    // Asks this device's address for "info.json" and reports through
    // serialConfirmed() whether it names this device's serial.
    void confirmSerial();

    // Takes over what a newer report of the same titrator brings.
    void updateFrom(const TitratorDevice *other);

    // The local copy of the database of this modification time:
    // DBFolder/<serial>/DB_<seconds>; nothing is created. Empty when the
    // time is invalid or the folder cannot be used.
    QString makeDbFileName(const QDateTime &time);
    bool dbFileExists(const QDateTime &time);

    // Reads an information document ("info.json" or a discovery answer).
    void parseInfo(const QByteArray &info);

    // A serial may name a folder: letters, digits, '.', '_' and '-', not "."
    // or "..", 1 to 64 characters.
    static bool isSafeSerial(const QString &serial);

signals:
    void titratorConnectionStatusChange(QString serialNumber, bool deviceOnline);
    void titratorAccessError();
    void titratorDbUpdated();
    void titratorDbDownloaded();
    // A download whose body this program could not store (no room, a link in place of the
    // titrator's folder, or a folder, write, sync or rename refused); its file is removed.
    void titratorDbNotStored();
    // A download failed by the titrator's answer; its file is removed.
    void titratorDbFailed();
    void newInfoAvailable();
    void onReady();
    void serialAdded(QString serial);
    void serialConfirmed(bool confirmed);

public slots:
    void handleDatabase(bool success);
    void handleDbAccessTime(bool success);
    void handleInfo(bool success);

private:
    // The document's object when it is one this program accepts; otherwise
    // false with the reason in error.
    static bool readDocument(const QByteArray &info, QJsonObject *object, QString *error);
    // DBFolder/<serial>, not created; when it exists it is checked to lie
    // inside DBFolder. Empty when the folder cannot be used.
    QString serialFolder() const;

    TitratorLinkSettings m_settings;
    TitratorFetcher *m_fetcher;
    QString m_ip;
    QString m_serial;
    QDateTime m_dbModTime;
    QString m_titratorName;
    bool m_online = false;
    bool m_newDatabase = false;
    QString m_softwareVersion;
    QString m_type;
    QString m_model;
    QString m_errorString;
    QString m_latestDbFileName;
    bool m_latestDbWritten = false;
    bool m_busy = false;
    bool m_answered = false;
    int m_downloadsPending = 0;
    QString m_dBVersion;
};
