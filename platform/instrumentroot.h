// Where the instrument's fixed paths ("/dev/", "/media/usb", "/var/Lanthor/...") lie: the
// instrument's own root folder, or a temporary folder that a test hands in instead.
#pragma once

#include <QString>

class InstrumentRoot
{
public:
    explicit InstrumentRoot(const QString &folder = QStringLiteral("/"));

    // The root folder itself, cleaned ("/" for the instrument).
    QString folder() const;

    // The instrument path (one of the program's own constants, written as on the instrument)
    // below this root; a final "/" is kept. With the root "/" the path comes back as it is.
    QString path(const QString &instrumentPath) const;

private:
    QString m_folder;
};
