// Host of the report page layout document in the Qt Quick tests.
#include "reportformathost.h"

#include "reportstring.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "electrodesetupmodel.h"
#include "localdatabase.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "recordfactory.h"
#include "recordingreportmodel.h"
#include "reportmodel.h"
#include "setupmodel.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QtQml>

namespace {

// Builds the settings classes that RecordFactory does not know. Every other name falls through to
// RecordFactory::create, so an unknown name still gives null.
QObject *makeSettingsRecord(const QString &className)
{
    if (className == QLatin1String("ElectrodeSetupModel"))
        return new ElectrodeSetupModel;
    if (className == QLatin1String("TitrationSetupModel"))
        return new TitrationSetupModel;
    if (className == QLatin1String("TitrantSetupModel"))
        return new TitrantSetupModel;
    if (className == QLatin1String("MethodModel"))
        return new MethodModel;
    if (className == QLatin1String("SetupModel"))
        return new SetupModel;
    return RecordFactory::create(className);
}

// Numbers as the record classes hold them: 32-bit floats.
QVariant asRecordValue(const QVariant &value)
{
    // Every numeric type becomes a float. A double 0.1 is therefore stored as 0.1f, and an int 3
    // as 3.0f. Integers above 2^24 lose precision: 16777217 becomes 16777216. Strings, flags,
    // lists and objects pass through unchanged.
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QVariant(value.toFloat());
    default:
        return value;
    }
}

// Each error goes to the warning log as its full text, without quotes.
void printErrors(const QQmlComponent &component)
{
    for (const QQmlError &error : component.errors())
        qWarning().noquote() << error.toString();
}

} // namespace

// The host is a child of the engine, so the engine's destruction deletes it.
ReportFormatHost::ReportFormatHost(QQmlEngine *engine, const QString &hostFolder)
    : QObject(engine)
    , m_engine(engine)
    , m_hostFolder(hostFolder)
{
}

// Test mode is switched on before the database opens. Any path resolved through QStandardPaths
// while it opens is then already the test one. The anonymous registrations let QML read these
// objects' properties without creating them.
void ReportFormatHost::prepareApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    LocalDatabase::open();
    qmlRegisterAnonymousType<ElectrodeSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrantSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MethodModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<SetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<StandardisationLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<CalibrationModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<CalibrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MKATitrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MKAadditionModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MeasurementModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MeasurementLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<RecordingReportModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<ReportModel>("ZelkaZothTest", 1);
}

// Each case gets one owner, made lazily. m_case is a QPointer, so once release() deletes the owner
// it reads null and the next call makes a fresh one.
QObject *ReportFormatHost::caseOwner()
{
    if (!m_case)
        m_case = new QObject(this);
    return m_case;
}

// The context is a child of the case owner. Every published name is set before any component is
// created, so the first binding evaluations already see them.
QObject *ReportFormatHost::create(const QString &document, const QVariantMap &published)
{
    auto *context = new QQmlContext(m_engine->rootContext(), caseOwner());
    for (auto it = published.cbegin(); it != published.cend(); ++it)
        context->setContextProperty(it.key(), it.value());

    QQmlComponent hostComponent(m_engine, QUrl::fromLocalFile(m_hostFolder + QStringLiteral("/ReportFormatHost.qml")));
    QObject *host = hostComponent.create(context);
    if (!host) {
        printErrors(hostComponent);
        return nullptr;
    }
    // Objects returned to QML from a Q_INVOKABLE get JavaScript ownership unless it is set
    // otherwise. C++ ownership plus the case owner as parent keeps the garbage collector from
    // deleting objects the test still holds.
    host->setParent(caseOwner());
    QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);

    // Only the exact name "ReportFormat" loads the program's resource. Any other name, such as
    // "Sub", loads hostFolder + "/Sub.qml".
    const QUrl documentUrl = document == QLatin1String("ReportFormat")
        ? QUrl(QStringLiteral("qrc:/ReportPages/ReportFormat.qml"))
        : QUrl::fromLocalFile(m_hostFolder + QLatin1Char('/') + document + QStringLiteral(".qml"));
    QQmlComponent documentComponent(m_engine, documentUrl);
    // The document is created in the host's context, so it resolves the names the host exposes.
    QObject *created = documentComponent.create(qmlContext(host));
    if (!created) {
        printErrors(documentComponent);
        return nullptr;
    }
    // Parenting the document to the host means it is deleted with the host. The host's `document`
    // property is set only after creation has completed.
    created->setParent(host);
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    host->setProperty("document", QVariant::fromValue(created));
    return host;
}

QObject *ReportFormatHost::record(const QString &className, const QVariantMap &values)
{
    // A property map accepts any key, so no name is checked here. The numbers pass through
    // asRecordValue.
    if (className.isEmpty()) {
        auto *map = new QQmlPropertyMap(caseOwner());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            map->insert(it.key(), asRecordValue(it.value()));
        QQmlEngine::setObjectOwnership(map, QQmlEngine::CppOwnership);
        return map;
    }
    QObject *record = makeSettingsRecord(className);
    if (!record) {
        qWarning().noquote() << "no record class" << className;
        return nullptr;
    }
    // The record is parented before any property is set. A record rejected below therefore stays
    // under the case owner and is deleted by release().
    record->setParent(caseOwner());
    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
    // The first value that fails ends the loop and gives null. A declared property that refuses
    // the value fails too, for example one that is read-only or cannot take the value's type.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // setProperty with an undeclared name adds a dynamic property instead of reporting an
        // unknown one, so the declared property is looked up first.
        if (record->metaObject()->indexOfProperty(name.constData()) < 0
            || !record->setProperty(name.constData(), it.value())) {
            qWarning().noquote() << className << "has no writable property" << it.key()
                                 << "for" << it.value().toString();
            return nullptr;
        }
    }
    return record;
}

// Same ownership rule as create(): the case owner is the parent, and C++ owns the object.
QObject *ReportFormatHost::reportModel()
{
    auto *record = new RecordingReportModel(caseOwner());
    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
    return record;
}

QObject *ReportFormatHost::realReportModel()
{
    auto *record = new ReportModel(caseOwner());
    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
    return record;
}

// Uses the default connection and reads only the first matching row. A failed query or no row
// gives an empty list. SQL NULL becomes the literal "NULL", so it stays distinct from an empty
// value, which reads as "".
QStringList ReportFormatHost::storedImages(int titrationId) const
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT cycleImage1, cycleImage2, cycleImage3, cycleImage4, cycleImage5 "
                                 "FROM reportSetupTable WHERE titrationId = :titrationId"));
    query.bindValue(QStringLiteral(":titrationId"), titrationId);
    QStringList images;
    if (!query.exec() || !query.next())
        return images;
    for (int i = 0; i < 5; ++i) {
        const QVariant image = query.value(i);
        images << (image.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(image.toByteArray()));
    }
    return images;
}

// The column name is spliced into the SQL text with arg(), so only the four listed names ever
// reach the query. Sorting by rowid DESC and reading one row picks the newest record.
QVariantMap ReportFormatHost::storedReport(const QString &idColumn, int id) const
{
    static const QStringList idColumns = {QStringLiteral("titrationId"), QStringLiteral("standardizationId"),
                                          QStringLiteral("measurementId"), QStringLiteral("calibrationId")};
    QVariantMap report;
    if (!idColumns.contains(idColumn))
        return report;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT reportType, reportString, graphString, titrationId, standardizationId, "
                                 "measurementId, calibrationId, dateFormat, timeFormat, cycleImage1 IS NULL, "
                                 "cycleImage2 IS NULL, cycleImage3 IS NULL, cycleImage4 IS NULL, cycleImage5 IS NULL "
                                 "FROM reportSetupTable WHERE %1 = :id ORDER BY rowid DESC").arg(idColumn));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return report;
    const QStringList names = {QStringLiteral("reportType"), QStringLiteral("reportString"), QStringLiteral("graphString"),
                               QStringLiteral("titrationId"), QStringLiteral("standardizationId"),
                               QStringLiteral("measurementId"), QStringLiteral("calibrationId"),
                               QStringLiteral("dateFormat"), QStringLiteral("timeFormat")};
    // The first nine result columns map one-to-one onto `names`.
    for (int i = 0; i < names.size(); ++i)
        report.insert(names.at(i), query.value(i));
    QVariantList nullImages;
    // The five IS NULL results follow at columns 9 to 13 (names.size() + i), each read as a flag.
    for (int i = 0; i < 5; ++i)
        nullImages << query.value(names.size() + i).toBool();
    report.insert(QStringLiteral("nullImages"), nullImages);
    return report;
}

namespace {

// Each row becomes a six-element list, so a test can compare it with a literal array.
QVariantList sectionedRows(const QList<ReportString::Row> &rows)
{
    QVariantList list;
    for (const ReportString::Row &row : rows)
        list << QVariant(QVariantList{row.label(), row.shortLabel(), row.value(), row.unit(), row.raw(4),
                                      row.shortPosition()});
    return list;
}

} // namespace

// The cycle blocks stay nested: cycleBlocks[1][0] is the first row of the second block.
QVariantMap ReportFormatHost::readSectioned(const QString &reportString) const
{
    const ReportString::Sectioned report = ReportString::readSectioned(reportString);
    QVariantList blocks;
    for (const QList<ReportString::Row> &block : report.cycleBlocks)
        blocks << QVariant(sectionedRows(block));
    return {{QStringLiteral("trailer"), report.trailer},
            {QStringLiteral("usableForPdf"), report.usableForPdf()},
            {QStringLiteral("isMka"), report.isMka()},
            {QStringLiteral("parameters"), sectionedRows(report.parameters)},
            {QStringLiteral("cycleBlocks"), blocks},
            {QStringLiteral("summary"), sectionedRows(report.summary)}};
}

// Fields 0 and 3 are read as texts, fields 1, 2, 4 and 5 as numbers, and field 6 raw.
QVariantList ReportFormatHost::readPositional(const QString &reportString) const
{
    QVariantList list;
    for (const ReportString::Row &row : ReportString::readPositional(reportString))
        list << QVariant(QVariantList{row.text(0), row.number(1), row.number(2), row.text(3), row.number(4),
                                      row.number(5), row.raw(6)});
    return list;
}

// Addition rows keep every field raw, with the count taken from fieldCount. The curves are
// reported only by their number.
QVariantMap ReportFormatHost::readGraph(const QString &graphString) const
{
    const ReportString::Graph graph = ReportString::readGraph(graphString);
    QVariantList cycles;
    for (const QList<ReportString::Row> &cycle : graph.additions) {
        QVariantList rows;
        for (const ReportString::Row &row : cycle) {
            QVariantList fields;
            for (int i = 0; i < row.fieldCount(); ++i)
                fields << row.raw(i);
            rows << QVariant(fields);
        }
        cycles << QVariant(rows);
    }
    return {{QStringLiteral("isMka"), graph.isMka}, {QStringLiteral("unit"), graph.unit},
            {QStringLiteral("curveCount"), graph.curves.size()}, {QStringLiteral("additions"), cycles}};
}

void ReportFormatHost::release()
{
    // m_case is null when no case was opened or when the last one was already released.
    if (!m_case)
        return;
    // The host and its document go before the context they were created in,
    // the published records last.
    const QObjectList parts = m_case->children();
    // A QObject deletes its children in creation order, so deleting m_case alone would destroy the
    // context before the host created in it. `parts` is a copy, so deleting entries does not
    // disturb the loop.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
        delete *it;
    delete m_case;
}
