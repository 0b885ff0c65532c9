// Test helper: builds the result and log records by class name on the current
// default connection, and disposes of them together with the sub-records the
// record itself does not delete.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace RecordFactory {

// The class names create() knows.
QStringList classNames();

// A new record of the named class (with its constructor's table work), or null.
QObject *create(const QString &className);

// Deletes the record and, for the calibration and measurement logs, the two
// sub-records they leave alive.
void dispose(QObject *record);

} // namespace RecordFactory
