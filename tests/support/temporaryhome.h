// Tool helpers: point the process's home and per-user data and settings folders below a
// temporary folder, so that a benchmark run by hand never writes into the caller's own, and
// let it run without a display.
#pragma once

class QTemporaryDir;

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME below `home`, set before the application object
// exists. False when the folder could not be made.
bool enterTemporaryHome(const QTemporaryDir &home);

// The offscreen platform with the software renderer, as the tests have, unless the caller
// chose a platform or a renderer (QT_QPA_PLATFORM, QT_QUICK_BACKEND); set before the
// application object exists.
void preferOffscreen();
