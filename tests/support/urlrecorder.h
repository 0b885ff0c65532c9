// Test helper: takes the place of the system's web browser for "https" links
// and records what the interface asked it to open.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY urlOpened)

public:
    using QObject::QObject;

    QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear() { m_opened.clear(); }

signals:
    void urlOpened();

public slots:
    void open(const QUrl &url)
    {
        m_opened.append(url.toString());
        emit urlOpened();
    }

private:
    QStringList m_opened;
};
