// Start-up sequence shared by main and the tests that boot the interface.
#include "appcontext.h"

#include "appsetupmodel.h"
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "datamanager.h"
#include "dynamiclist.h"
#include "facadeinstrumentaccess.h"
#include "historyfilemodel.h"
#include "ipaddressmodel.h"
#include "languageselector.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "points.h"
#include "reportcontroller.h"
#include "setupmodel.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titratormanager.h"
#include "titratormodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

// Record classes are known to the interface as property and list element
// types only; documents cannot create them.
template<typename T>
static void registerRecordType()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qmlRegisterType<T>();
    QT_WARNING_POP
}

AppContext::AppContext() = default;

AppContext::~AppContext()
{
    // The workers end first, if the end of the event loop has not ended them: the report files
    // under way are finished and the reports not begun dropped, the checks and the learning of
    // a set and the check of an import under way are interrupted (its file is not registered),
    // a log export under way writes nothing. So no half-written file is left behind.
    if (m_dataManager)
        m_dataManager->endWorkers();
    // Then every object, the last made first. The registry came into being inside the data
    // service's construction and goes after it; its devices abort their requests and wait for
    // a download's last steps on the disk.
    while (!m_objects.empty()) {
        const bool dataService = m_objects.back().get() == m_dataManager;
        m_objects.pop_back();
        if (dataService)
            TitratorManager::releaseInstance();
    }
    m_appSetup = nullptr;
    m_languageSelector = nullptr;
    m_dataManager = nullptr;
}

template<typename T>
T *AppContext::keep(T *object)
{
    m_objects.emplace_back(object);
    return object;
}

bool AppContext::openLocalDatabase()
{
    return LocalDatabase::open();
}

void AppContext::createAndPublish(QQmlContext *context)
{
    // The records and report writers reach the instrument through the resource facade, which
    // is created when they first ask for it (the first report export).
    FacadeInstrumentAccess::install();

    m_appSetup = keep(new AppSetupModel);
    context->setContextProperty(QStringLiteral("appSetup"), m_appSetup);
    auto *titratorModel = keep(new TitratorModel);
    context->setContextProperty(QStringLiteral("titratormodel"), titratorModel);
    auto *historyFileModel = keep(new HistoryFileModel);
    context->setContextProperty(QStringLiteral("historyFileModel"), historyFileModel);

    registerRecordType<LogInfo>();
    registerRecordType<MethodModel>();
    registerRecordType<DynamicList>();

    auto *logInfo = keep(new LogInfo);
    context->setContextProperty(QStringLiteral("loginfo"), logInfo);

    registerRecordType<TitrationLogModel>();
    registerRecordType<TitrationCycleModel>();
    registerRecordType<StandardisationLogModel>();
    registerRecordType<CalibrationLogModel>();
    registerRecordType<CalibrationCycleModel>();
    registerRecordType<MeasurementLogModel>();
    registerRecordType<Points>();
    registerRecordType<SetupModel>();
    registerRecordType<MKATitrationCycleModel>();
    registerRecordType<MKAadditionModel>();
    registerRecordType<AppSetupModel>();
    registerRecordType<TitratorModel>();
    registerRecordType<HistoryFileModel>();
    registerRecordType<IPAddressModel>();

    // The data service creates the titrator registry, which starts the first
    // discovery pass; the log records then create their tables in the file the
    // default connection points at, the local database.
    m_dataManager = keep(new DataManager);
    auto *titrationLog = keep(new TitrationLogModel);
    auto *titrationCycle = keep(new TitrationCycleModel);
    auto *standardisationLog = keep(new StandardisationLogModel);
    auto *calibrationLog = keep(new CalibrationLogModel);
    auto *calibrationCycle = keep(new CalibrationCycleModel);
    auto *measurementLog = keep(new MeasurementLogModel);
    auto *setup = keep(new SetupModel);
    m_languageSelector = keep(new LanguageSelector(context->engine()));
    TitratorManager *registry = TitratorManager::tmPtr();
    auto *ipModel = keep(new IPAddressModel);

    context->setContextProperty(QStringLiteral("dm"), m_dataManager);
    context->setContextProperty(QStringLiteral("titrationLogModel"), titrationLog);
    context->setContextProperty(QStringLiteral("titrationCycleModel"), titrationCycle);
    context->setContextProperty(QStringLiteral("standardisationLogModel"), standardisationLog);
    context->setContextProperty(QStringLiteral("calibrationLogModel"), calibrationLog);
    context->setContextProperty(QStringLiteral("calibrationCycleModel"), calibrationCycle);
    context->setContextProperty(QStringLiteral("measurementLogModel"), measurementLog);
    context->setContextProperty(QStringLiteral("setup"), setup);
    context->setContextProperty(QStringLiteral("reportController"), m_dataManager->reportController());
    context->setContextProperty(QStringLiteral("ls"), m_languageSelector);
    context->setContextProperty(QStringLiteral("titratorManager"), registry);
    context->setContextProperty(QStringLiteral("ipModel"), ipModel);

    // The workers end with the event loop, while the interface and every object still exist.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_dataManager,
                         &DataManager::endWorkers);

    // The language confirmed in an earlier run is installed before the interface
    // exists, as confirming it on a language screen does; a stored name without
    // a catalogue leaves the source texts.
    if (m_appSetup->isLanguageSet() && LanguageSelector::hasCatalogue(m_appSetup->language()))
        m_languageSelector->updateLanguage(m_appSetup->language());
}

bool AppContext::connectToWindow(QQmlApplicationEngine &engine)
{
    const auto roots = engine.rootObjects();
    if (roots.isEmpty() || !roots.first()) {
        qCritical() << "The main window could not be created; see the QML errors above.";
        return false;
    }
    // Stored manual addresses reach the registry once the interface exists.
    m_dataManager->getAllIPAddressList();
    QObject::connect(m_dataManager, SIGNAL(errorPopup()), roots.first(), SLOT(erropopup()));
    return true;
}
