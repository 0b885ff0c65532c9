// A file system of the test's own, of a small fixed size, mounted over a folder in a mount
// namespace that the test process makes for itself: a disk a test can fill for real, so that a
// write past its room fails as on any full disk (ENOSPC), and give room back again. Nothing of
// it is seen outside the process.
#pragma once

#include <QString>

namespace SmallFileSystem {

// Enters a mount namespace of the process's own, from which no mount reaches the machine's, and
// mounts a memory file system of `bytes` at `folder` (made if missing). Call it first, before the
// process starts a thread: a thread started earlier keeps the machine's mounts.
bool mount(const QString &folder, qint64 bytes, QString *error);

// Fills the file system of `filler`'s folder with that file until not one byte more fits.
bool fill(const QString &filler);

} // namespace SmallFileSystem
