// Tool helper: points the process's home and per-user data and settings folders below a
// temporary folder, so that a benchmark run by hand never writes into the caller's own.
#pragma once

class QTemporaryDir;

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME below `home`, set before the application object
// exists. False when the folder could not be made.
bool enterTemporaryHome(const QTemporaryDir &home);
