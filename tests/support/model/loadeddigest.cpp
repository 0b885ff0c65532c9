// Record digests of a loaded history file, for comparing loaders record for record.
#include "loadeddigest.h"

#include "datamanager.h"
#include "listitems.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <QTextStream>

#include <cstdlib>

namespace LoadedDigest {

namespace {

// Each field is turned into text that changes whenever the field changes. 9 significant digits for
// a float and 17 for a double are enough to round-trip the value exactly. The text of a date-time
// includes its time spec, so the same instant in another spec still differs. Byte arrays become
// their hash plus their size, which keeps large images out of the text.
QString valueText(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Float:
        return QString::number(double(value.toFloat()), 'g', 9);
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        return time.isValid() ? time.toString(Qt::ISODateWithMs) + QLatin1Char('/') + QString::number(time.timeSpec())
                              : QStringLiteral("null");
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(QCryptographicHash::hash(value.toByteArray(), QCryptographicHash::Sha256).toHex())
               + QLatin1Char('/') + QString::number(value.toByteArray().size());
    default:
        if (value.canConvert<QString>())
            return value.toString();
        // A value with no text conversion is shown only by its type name, so its content does not
        // reach the digest.
        return QStringLiteral("<%1>").arg(QLatin1String(value.typeName()));
    }
}

void writeRecord(DataManager *dm, QTextStream &out, const QString &path, const QObject *record,
                 QSet<const QObject *> &seen);

template<typename T>
void writeList(DataManager *dm, QTextStream &out, const QString &path, const QList<T *> &records,
               QSet<const QObject *> &seen)
{
    // The size line comes before the items, so a missing or extra record shows up even when the
    // records that remain match.
    out << path << ".size=" << records.size() << '\n';
    for (int i = 0; i < records.size(); ++i)
        writeRecord(dm, out, path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), records.at(i), seen);
}

// A loaded cycle's curve and image as the data service reads them when the cycle is opened;
// without `dm`, as kept.
QVariant readOnUse(DataManager *dm, QObject *record, const QMetaProperty &property, const QVariant &kept)
{
    // Only titration cycles are read again through the data service, and only for the two
    // properties checked below; for any other record or property, and when dm is null, the value
    // read from the property is kept.
    auto *cycle = qobject_cast<TitrationCycleModel *>(record);
    if (!dm || !cycle)
        return kept;
    if (qstrcmp(property.name(), "graphPoints") == 0)
        return dm->cycleCurve(cycle);
    if (qstrcmp(property.name(), "cycleImage") == 0)
        return dm->cycleImageBytes(cycle);
    return kept;
}

void writeRecord(DataManager *dm, QTextStream &out, const QString &path, const QObject *record,
                 QSet<const QObject *> &seen)
{
    // A null sub-record still gets a line, so its place in the text stays fixed.
    if (!record) {
        out << path << "=null\n";
        return;
    }
    out << path << ":" << record->metaObject()->className() << '\n';
    // The class line is written before this check, so a record reached a second time still shows
    // its type, followed by "=seen" in place of its fields. This also ends cycles between records
    // that point to each other.
    if (seen.contains(record)) {
        out << path << "=seen\n";
        return;
    }
    seen.insert(record);

    const QMetaObject *meta = record->metaObject();
    // The loop starts after QObject's own properties, so objectName is never written.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.userType() == QMetaType::UnknownType)
            continue; // list properties; the loaded ones are written below
        const QString name = path + QLatin1Char('.') + QLatin1String(property.name());
        const QVariant value = readOnUse(dm, const_cast<QObject *>(record), property, property.read(record));
        // A property that holds a QObject pointer is written as a nested record under the
        // property's path, not as a value.
        if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject) {
            writeRecord(dm, out, name, *static_cast<QObject *const *>(value.constData()), seen);
            continue;
        }
        out << name << '=' << valueText(value) << '\n';
    }

    // The lists the loaders fill.
    auto *mutableRecord = const_cast<QObject *>(record);
    // The lists are written after the plain properties, in a fixed order for each record type. Any
    // other record type has no lists written.
    if (auto *log = qobject_cast<TitrationLogModel *>(mutableRecord)) {
        writeList(dm, out, path + QStringLiteral(".titrationcycles"), items(log->titrationcycles()), seen);
        writeList(dm, out, path + QStringLiteral(".mkacycles"), items(log->mkacycles()), seen);
    } else if (auto *stand = qobject_cast<StandardisationLogModel *>(mutableRecord)) {
        writeList(dm, out, path + QStringLiteral(".titrationcycles"), items(stand->titrationcycles()), seen);
    } else if (auto *cal = qobject_cast<CalibrationLogModel *>(mutableRecord)) {
        writeList(dm, out, path + QStringLiteral(".calibrationcycles"), items(cal->calibrationcycles()), seen);
    }
}

} // namespace

int loadAllKinds(DataManager &dm, const QString &path)
{
    // Seeding first makes every run produce the same random start values, as long as the kinds
    // load in this same order.
    std::srand(1);
    QSignalSpy finished(&dm, &DataManager::finished);
    dm.getConnectionFromDb(path, 1, QStringLiteral("DIGEST"), 0, 0, 0, 0, 0);
    using Step = void (DataManager::*)();
    for (Step step : {&DataManager::executeTitrationFetchProcess, &DataManager::executeMkaFetchProcess,
                      &DataManager::executeStandardizationFetchProcess, &DataManager::executeCalibrationFetchProcess,
                      &DataManager::executeMeasureFetchProcess, &DataManager::executeMethodFetchProcess}) {
        // A slot is called again and again until the finished signal count goes up, because one
        // call may load only part of a kind. The loop waits on no timer and has no limit.
        const int before = finished.count();
        while (finished.count() == before)
            (dm.*step)();
    }
    return items(dm.titrationLogList()).size() + items(dm.mkaLogList()).size() + items(dm.standLogList()).size()
           + items(dm.calibrationLogList()).size() + items(dm.measurementLogList()).size()
           + items(dm.methodLogList()).size();
}

QString text(DataManager &dm, Cycles cycles)
{
    QString result;
    QTextStream out(&result);
    // One seen set is shared by all six lists, so a record reached from more than one list is
    // written in full only once.
    QSet<const QObject *> seen;
    // AsKept passes no data service, so readOnUse keeps the stored property values.
    DataManager *opening = cycles == Cycles::AsOpened ? &dm : nullptr;
    writeList(opening, out, QStringLiteral("titration"), items(dm.titrationLogList()), seen);
    writeList(opening, out, QStringLiteral("mka"), items(dm.mkaLogList()), seen);
    writeList(opening, out, QStringLiteral("standardisation"), items(dm.standLogList()), seen);
    writeList(opening, out, QStringLiteral("calibration"), items(dm.calibrationLogList()), seen);
    writeList(opening, out, QStringLiteral("measurement"), items(dm.measurementLogList()), seen);
    writeList(opening, out, QStringLiteral("method"), items(dm.methodLogList()), seen);
    out.flush();
    return result;
}

QByteArray digest(DataManager &dm)
{
    // The text is taken with the default AsOpened.
    return QCryptographicHash::hash(text(dm).toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace LoadedDigest
