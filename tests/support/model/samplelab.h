// Test fixture: the history database of the run command's sample titrator, written as a
// titrator writes one. HistoryDatabase lays out the entries (logs of every kind with their
// cycles, MKA additions, calibration points, methods); every value is then rewritten from a
// small lab's six methods (titrant, standard, electrode, sample kind and expected result
// each), on a timeline of lab days: calibrations before the runs that name them, cycles
// inside their run, lab temperatures, slopes that fit their electrode, results that scatter
// around their method's value, and report records made from the same values. Seeded, so
// every run writes the same file.
#pragma once

#include <QString>

class HistoryDatabase;

namespace SampleLab {

// The instrument's name and serial that the sample database carries.
QString instrumentName();
QString serial();

// Generates the sample set into an open, empty database. False with db.lastError() or
// `error` set when a statement fails.
bool generate(HistoryDatabase &db, QString *error = nullptr);

} // namespace SampleLab
