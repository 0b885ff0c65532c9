// Shared set-up of the fuzz targets: a Qt application object, a private
// application data folder, an in-memory default database, quiet messages.
#pragma once

#include <QByteArray>
#include <QString>

namespace FuzzSupport {

// Creates the application (GUI-less offscreen platform when gui is set), points
// the per-user folders at a temporary folder and silences Qt's messages.
void start(int *argc, char ***argv, bool gui = false);

// Opens an in-memory SQLite database as the default connection.
void openMemoryDatabase();

// Runs the deferred deletions that deleteLater() has queued.
void releaseDeferred();

// The input as text, read as UTF-8.
QString text(const uint8_t *data, size_t size);

// The path of the history file a target writes its input to, in the private data folder.
const QString &historyFilePath();

} // namespace FuzzSupport
