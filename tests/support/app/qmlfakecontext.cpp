// Context of the Qt Quick tests of the interface documents.
#include "qmlfakecontext.h"

#include "fakeaddressrecord.h"
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "dynamiclist.h"
#include "ipaddressmodel.h"
#include "loginfo.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "points.h"
#include "standardisationlogmodel.h"
#include "calibrationmodel.h"
#include "electrodesetupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationsetupmodel.h"
#include "titratormodel.h"
#include "fakedatamanager.h"
#include "fakeloginfo.h"
#include "fakereportcontroller.h"
#include "faketitratormanager.h"
#include "faketitratorrecord.h"
#include "languageselector.h"
#include "localdatabase.h"
#include "urlrecorder.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QStandardPaths>
#include <QTextStream>
#include <QtQml>

namespace {

// Counts the warnings of every context in the process and is never reset; exitCode reads it, while
// m_warnings is per context and emptied by take.
int warningsOfTheRun = 0;
// Made by prepareApplication and published by publish, so prepareApplication must run first.
UrlRecorder *browser = nullptr;

} // namespace

// Parented to the engine, so it is deleted with the engine and the connection below goes with it.
QmlFakeContext::QmlFakeContext(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    // Each warning is both kept for take and counted for the whole run.
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            m_warnings.append(warning.toString());
        warningsOfTheRun += warnings.size();
    });
}

void QmlFakeContext::prepareApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    LocalDatabase::open();
    // The fakes' lists hold the program's own row records, as the real objects' do.
    qmlRegisterAnonymousType<TitratorModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<IPAddressModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<LogInfo>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<StandardisationLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<CalibrationLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MeasurementLogModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MethodModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<DynamicList>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<Points>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrationSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<TitrantSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<ElectrodeSetupModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<CalibrationModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<CalibrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MKATitrationCycleModel>("ZelkaZothTest", 1);
    qmlRegisterAnonymousType<MKAadditionModel>("ZelkaZothTest", 1);
    browser = new UrlRecorder;
    // Qt.openUrlExternally and QDesktopServices::openUrl with http or https call browser's open
    // slot instead of starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), browser, "open");
}

void QmlFakeContext::publish()
{
    QQmlContext *context = m_engine->rootContext();
    // Every published object is parented to the engine and goes with it; the address record also
    // gets the data manager.
    auto *dataManager = new FakeDataManager(m_engine);
    context->setContextProperty(QStringLiteral("dm"), dataManager);
    context->setContextProperty(QStringLiteral("titratorManager"), new FakeTitratorManager(m_engine));
    context->setContextProperty(QStringLiteral("loginfo"), new FakeLogInfo(m_engine));
    context->setContextProperty(QStringLiteral("titratormodel"), new FakeTitratorRecord(m_engine));
    context->setContextProperty(QStringLiteral("ipModel"), new FakeAddressRecord(dataManager, m_engine));
    // Without the engine: a Qt Quick test case runs its functions within the evaluation of its
    // own bindings, and evaluating every binding anew from there is reported as a loop. A
    // choice of language reaches the documents through translatedText alone.
    context->setContextProperty(QStringLiteral("ls"), new LanguageSelector(nullptr, m_engine));
    context->setContextProperty(QStringLiteral("urlRecorder"), browser);
    context->setContextProperty(QStringLiteral("qmlWarnings"), this);
    context->setContextProperty(QStringLiteral("reportController"), new FakeReportController(m_engine));
    // Published as empty objects named after themselves, so a document reading one of these names
    // finds an object instead of raising a ReferenceError warning.
    for (const char *name : {"historyFileModel", "titrationLogModel", "titrationCycleModel",
                             "standardisationLogModel", "calibrationLogModel", "calibrationCycleModel",
                             "measurementLogModel", "setup"}) {
        auto *object = new QObject(m_engine);
        object->setObjectName(QString::fromLatin1(name));
        context->setContextProperty(QString::fromLatin1(name), object);
    }
}

QStringList QmlFakeContext::take()
{
    // Copied and cleared, so each call returns only the warnings since the previous call.
    const QStringList warnings = m_warnings;
    m_warnings.clear();
    return warnings;
}

int QmlFakeContext::exitCode(int failures)
{
    // E.g. 0 failures with 2 warnings prints the count and returns 1; 3 failures return 3 whatever
    // the warnings.
    if (failures == 0 && warningsOfTheRun > 0) {
        QTextStream(stderr) << "FAIL: " << warningsOfTheRun << " QML warning(s), see above\n";
        return 1;
    }
    return failures;
}
