// Names on the USB stick: the rules by which USBFile and USBDir place a name under the mount
// point, and the check that the result stays there.
#pragma once

#include <QString>

namespace StickPath {

// The mount point of the facade's stick service, or "/media/usb" below the facade's root when
// there is none.
QString mountPoint();

// The name when it already holds the mount point, otherwise the mount point + "/" + the name;
// empty when the result leaves the mount point.
QString fileName(const QString &name);

// The path with a "/" in front when it has none, then the mount point in front when it does
// not hold it already; empty when the result leaves the mount point.
QString folderPath(const QString &path);

// The candidate as it stands when it lies on the stick, with "." and ".." resolved when it has
// them (a final "/" kept); empty when it lies outside the mount point or leads out of it
// through a link.
QString confined(const QString &candidate, const QString &mountPoint);

} // namespace StickPath
