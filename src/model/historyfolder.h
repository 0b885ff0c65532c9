// Where downloaded history files live: AppLocalDataLocation + "/DBFolder/"
// + serial, and the checks that keep file work inside that tree.
#pragma once

#include <QString>

namespace HistoryFolder {

// AppLocalDataLocation + "/DBFolder".
QString root();

// A serial can name a folder only as one plain path component (the
// titrator link's own rule).
bool isSafeSerial(const QString &serial);

// root() + "/" + serial, or an empty text for a serial that is not safe.
QString folderOf(const QString &serial);

// Whether an existing file lies inside the folder of this serial, after
// links and "..": the canonical path must start with the folder's own.
bool holds(const QString &serial, const QString &filePath);

// Whether an existing file (not a folder) lies inside root(), after links and "..".
bool holdsFile(const QString &filePath);

} // namespace HistoryFolder
