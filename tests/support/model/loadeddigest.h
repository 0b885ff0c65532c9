// Test helper: loads every kind of a history file through the data service's loader slots in
// a fixed order, and condenses every loaded record (ids, values, sub-records, calibration
// figures, cycles with their curve text and image bytes as read when opened) into one text and its digest, so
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

// What the text gives of a cycle's curve and image: those the data service reads when the
// cycle is opened, or those the record keeps (what the lists' bindings read).
enum class Cycles { AsOpened, AsKept };

// One line per field of every record of the six visible lists, in list order.
QString text(DataManager &dm, Cycles cycles = Cycles::AsOpened);

// SHA-256 of text(), as hex.
QByteArray digest(DataManager &dm);

} // namespace LoadedDigest
