// Where downloaded history files live: AppLocalDataLocation + "/DBFolder/"
// + serial, and the checks that keep file work inside that tree.
#pragma once

#include <QString>

class HeldFolder;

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

// Whether a name is one a download of a titrator's database gets in its serial's folder: "DB_"
// and the decimal seconds of its time as the download writes them (1 to 19 digits, no leading
// zero, within a qint64), nothing else.
bool isDownloadName(const QString &name);

// How the file of a serial's folder was reached by hold().
enum class Reach {
    Held,          // the folder is held, and a regular file has the name in it
    Missing,       // no file has the name, or there is no folder
    Outside,       // the path names no entry directly in the serial's folder, or something
                   // other than a regular file stands at the name
    FolderRefused, // a link or anything but a folder stands at the folder's name, or the
                   // folder cannot be opened or reached through its held path
};

// Holds the folder of this serial, opened below root() without following a link, for the file
// at `filePath`, which must be root() + "/" + serial + "/" + a name; `entry` gets that name.
// Whatever is read, written or removed of the file afterwards goes through
// folder->pathOf(entry) or the folder's descriptor, never through `filePath` again, so a link
// swapped in for the folder meanwhile leads nowhere.
Reach hold(const QString &serial, const QString &filePath, HeldFolder *folder, QString *entry);

} // namespace HistoryFolder
