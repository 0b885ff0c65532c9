// The instrument's fixed paths below a root folder.
#include "instrumentroot.h"

#include <QDir>

InstrumentRoot::InstrumentRoot(const QString &folder)
    : m_folder(QDir::cleanPath(folder.isEmpty() ? QStringLiteral("/") : folder))
{
}

QString InstrumentRoot::folder() const
{
    return m_folder;
}

QString InstrumentRoot::path(const QString &instrumentPath) const
{
    // A path without a leading slash gets one, so "media/usb" and "/media/usb" give the same
    // result.
    const QString absolute = instrumentPath.startsWith(QLatin1Char('/')) ? instrumentPath
                                                                          : QLatin1Char('/') + instrumentPath;
    if (m_folder == QLatin1String("/"))
        return absolute;
    // With the root "/tmp/t", "/dev/" gives "/tmp/t/dev/"; the root "/" returns the path bare,
    // avoiding "//dev/".
    return m_folder + absolute;
}
