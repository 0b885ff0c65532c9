// Test helper: builds result and log records by class name.
#include "recordfactory.h"

#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "dynamiclist.h"
#include "graphpoints.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "points.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <functional>
#include <map>

namespace RecordFactory {

// The table is a function-local static, so it is built once, on the first call. Each lambda makes
// a new record with `new`, and the caller owns it. Because it is a std::map, the keys stay sorted
// by QString's operator<. For example, "MKATitrationCycleModel" sorts before "MKAadditionModel",
// because 'T' (84) is less than 'a' (97).
static const std::map<QString, std::function<QObject *()>> &makers()
{
    static const std::map<QString, std::function<QObject *()>> table {
        { QStringLiteral("TitrationLogModel"), [] { return new TitrationLogModel(); } },
        { QStringLiteral("StandardisationLogModel"), [] { return new StandardisationLogModel(); } },
        { QStringLiteral("CalibrationLogModel"), [] { return new CalibrationLogModel(); } },
        { QStringLiteral("MeasurementLogModel"), [] { return new MeasurementLogModel(); } },
        { QStringLiteral("TitrationCycleModel"), [] { return new TitrationCycleModel(); } },
        { QStringLiteral("TitrationModel"), [] { return new TitrationModel(); } },
        { QStringLiteral("MKATitrationCycleModel"), [] { return new MKATitrationCycleModel(); } },
        { QStringLiteral("MKAadditionModel"), [] { return new MKAadditionModel(); } },
        { QStringLiteral("CalibrationCycleModel"), [] { return new CalibrationCycleModel(); } },
        { QStringLiteral("CalibrationModel"), [] { return new CalibrationModel(); } },
        { QStringLiteral("MeasurementModel"), [] { return new MeasurementModel(); } },
        { QStringLiteral("DirectMeasureModel"), [] { return new DirectMeasureModel(); } },
        { QStringLiteral("Points"), [] { return new Points(); } },
        { QStringLiteral("DynamicList"), [] { return new DynamicList(); } },
        { QStringLiteral("GraphPoints"), [] { return new GraphPoints(); } },
    };
    return table;
}

// The names come back in the map's sorted order, not in the order the table lists them.
QStringList classNames()
{
    QStringList names;
    for (const auto &entry : makers())
        names << entry.first;
    return names;
}

// The lookup is exact and case-sensitive. An unknown name builds nothing and gives null. A known
// name runs its lambda, so every call returns a fresh object.
QObject *create(const QString &className)
{
    const auto found = makers().find(className);
    return found == makers().end() ? nullptr : found->second();
}

// qobject_cast picks the log class, and a null record matches neither branch. The sub-records are
// read through the log's getters while the log still lives, which is why they are deleted before
// `delete record`. Any other class deletes only the record itself.
void dispose(QObject *record)
{
    if (auto *calibrationLog = qobject_cast<CalibrationLogModel *>(record)) {
        delete calibrationLog->calibrationModel();
        delete calibrationLog->calibrationCycleModel();
    } else if (auto *measurementLog = qobject_cast<MeasurementLogModel *>(record)) {
        delete measurementLog->measurementModel();
        delete measurementLog->methodModel();
    }
    delete record;
}

} // namespace RecordFactory
