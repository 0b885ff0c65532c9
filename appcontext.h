// The start-up sequence: the logic objects, their publication to the interface,
// and the connections made once the main window exists.
#pragma once

#include <QObject>

class QQmlApplicationEngine;
class QQmlContext;
class AppSetupModel;
class DataManager;
class LanguageSelector;

class AppContext
{
public:
    AppContext();
    // Finishes the report files under way and waits for the report writing thread.
    ~AppContext();

    // Opens (creating when needed) the local database on the default and the
    // program's own connection.
    static bool openLocalDatabase();

    // Registers the record types and creates and publishes the logic objects,
    // in the order the interface and the record tables rely on; installs the
    // stored interface language.
    void createAndPublish(QQmlContext *context);

    // After the main document is loaded: hands the stored addresses to the
    // registry and connects the error signal to the main window. Returns false
    // when the engine has no root object.
    bool connectToWindow(QQmlApplicationEngine &engine);

    AppSetupModel *appSetup() const { return m_appSetup; }
    LanguageSelector *languageSelector() const { return m_languageSelector; }

    DataManager *dataManager() const { return m_dataManager; }

private:
    AppSetupModel *m_appSetup = nullptr;
    LanguageSelector *m_languageSelector = nullptr;
    DataManager *m_dataManager = nullptr;
};
