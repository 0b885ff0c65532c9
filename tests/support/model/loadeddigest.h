// Test helper: loads every kind of a history file through the data service's loader slots in
// a fixed order, and condenses every loaded record (ids, values, sub-records, calibration
// figures, cycles with their curve text and image bytes) into one text and its digest, so
// two builds of the loaders can be compared record for record.
#pragma once

#include <QByteArray>
#include <QString>

class DataManager;

namespace LoadedDigest {

// Opens `path` and runs the six loader slots by hand, kind after kind (titration, MKA,
// standardisation, calibration, measurement, method), each until it reports its end. The
// random start values of the records depend only on this order: the generator is seeded
// first. Returns the number of records loaded.
int loadAllKinds(DataManager &dm, const QString &path);

// One line per field of every record of the six visible lists, in list order.
QString text(DataManager &dm);

// SHA-256 of text(), as hex.
QByteArray digest(DataManager &dm);

} // namespace LoadedDigest
