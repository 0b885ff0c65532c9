// Default folder of downloaded titrator databases.
#include "titratorlinksettings.h"

#include <QStandardPaths>

QString TitratorLinkSettings::defaultDbFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/DBFolder");
}
