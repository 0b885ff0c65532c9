// Test stand-in for the published titrator record "titratormodel": records the
// connection statuses the interface stores.
#pragma once

#include <QObject>
#include <QStringList>

class FakeTitratorRecord : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls", "storedStatuses reset")
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY valueChanged)
    Q_PROPERTY(QStringList storedStatuses READ storedStatuses NOTIFY valueChanged)

public:
    using QObject::QObject;

    QString serial() const { return m_serial; }
    void setSerial(const QString &serial) { m_serial = serial; }
    // "serial|status" of every setConnectionStatus call.
    QStringList storedStatuses() const { return m_storedStatuses; }

    Q_INVOKABLE void reset()
    {
        m_serial.clear();
        m_storedStatuses.clear();
    }

signals:
    void valueChanged();

public slots:
    void setConnectionStatus(QString serial, QString connectionStatus)
    {
        m_storedStatuses.append(serial + QLatin1Char('|') + connectionStatus);
    }

private:
    QString m_serial;
    QStringList m_storedStatuses;
};
