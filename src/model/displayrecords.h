// Records built for display from an opened history set. Their constructors, when built for
// the instrument side, check and create their tables on the default connection and read start
// values from it; for a set being loaded that would be about thirty statements per loaded
// row on the user's downloaded file, each giving the same answer. While a Scope is active the
// constructors touch no table and take those start values from the set's SetValues, which
// are read once when the set is opened.
#pragma once

#include <QSqlRecord>

namespace DisplayRecords {

// What the record constructors read from the open file for their start values.
struct SetValues
{
    // The newest calibrationTable row (CalibrationModel's id and avgSlope); none when the
    // table has no row or cannot be read.
    bool hasCalibration = false;
    int calibrationId = 0;
    double calibrationAvgSlope = 0.0;
    // The first titrationTable row (TitrationModel's stored values), its date texts already
    // read as date-times; empty when none.
    QSqlRecord firstTitration;
    // Whether a text of firstTitration was cut to what a record keeps (BoundedColumns).
    bool textCut = false;
    // Whether a read of a table the file has failed.
    bool readFailed = false;

    // Reads them on the default connection: the newest calibration (when `withCalibration`)
    // in the constructor's order, with a bounded query that keeps the newest row alone, and
    // the titration row's values as the loaders keep them.
    static SetValues read(bool withCalibration);
};

// Makes the records constructed while it lives records for display of `values`' set.
// Scopes do not nest.
class Scope
{
public:
    explicit Scope(const SetValues &values);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

// The values of the active scope, or null when records are built for the instrument side.
const SetValues *current();

} // namespace DisplayRecords
