// Start-up sequence shared by main and the tests that boot the interface.
#include "appcontext.h"

#include "appsetupmodel.h"
#include "languageselector.h"
#include "localdatabase.h"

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

// The objects live until the process ends, as the interface holds them.
AppContext::~AppContext() = default;

bool AppContext::openLocalDatabase()
{
    return LocalDatabase::open();
}

QObject *AppContext::placeholder(const char *name)
{
    auto *object = new QObject;
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

void AppContext::createAndPublish(QQmlContext *context)
{
    m_appSetup = new AppSetupModel;
    context->setContextProperty(QStringLiteral("appSetup"), m_appSetup);

    context->setContextProperty(QStringLiteral("titratormodel"), placeholder("titratormodel"));
    context->setContextProperty(QStringLiteral("historyFileModel"), placeholder("historyFileModel"));

    context->setContextProperty(QStringLiteral("loginfo"), placeholder("loginfo"));

    registerRecordType<AppSetupModel>();

    context->setContextProperty(QStringLiteral("dm"), placeholder("dm"));
    context->setContextProperty(QStringLiteral("titrationLogModel"), placeholder("titrationLogModel"));
    context->setContextProperty(QStringLiteral("titrationCycleModel"), placeholder("titrationCycleModel"));
    context->setContextProperty(QStringLiteral("standardisationLogModel"), placeholder("standardisationLogModel"));
    context->setContextProperty(QStringLiteral("calibrationLogModel"), placeholder("calibrationLogModel"));
    context->setContextProperty(QStringLiteral("calibrationCycleModel"), placeholder("calibrationCycleModel"));
    context->setContextProperty(QStringLiteral("measurementLogModel"), placeholder("measurementLogModel"));
    context->setContextProperty(QStringLiteral("setup"), placeholder("setup"));
    context->setContextProperty(QStringLiteral("reportController"), placeholder("reportController"));

    m_languageSelector = new LanguageSelector;
    context->setContextProperty(QStringLiteral("ls"), m_languageSelector);
    context->setContextProperty(QStringLiteral("titratorManager"), placeholder("titratorManager"));
    context->setContextProperty(QStringLiteral("ipModel"), placeholder("ipModel"));
}

bool AppContext::connectToWindow(QQmlApplicationEngine &engine)
{
    const auto roots = engine.rootObjects();
    if (roots.isEmpty() || !roots.first()) {
        qCritical() << "The main window could not be created; see the QML errors above.";
        return false;
    }
    return true;
}
