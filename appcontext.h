// The start-up sequence: the logic objects, their publication to the interface,
// and the connections made once the main window exists.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQmlContext;
class AppSetupModel;
class DataManager;
class LanguageSelector;

class AppContext
{
public:
    AppContext();
    // The program's end, once the engine that showed the objects is gone (main() declares the
    // context before the engine): the data service's workers end, then the objects go in the
    // reverse order of their creation, the titrator registry after the data service that
    // uses it. No worker of the program runs after it.
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // Opens (creating when needed) the local database on the default and the
    // program's own connection.
    static bool openLocalDatabase();

    // Registers the record types and creates and publishes the logic objects,
    // in the order the interface and the record tables rely on; installs the
    // stored interface language. The objects belong to this context. When the event loop
    // ends (aboutToQuit), the data service's workers end, before the interface goes.
    void createAndPublish(QQmlContext *context);

    // After the main document is loaded: hands the stored addresses to the
    // registry and connects the error signal to the main window. Returns false
    // when the engine has no root object.
    bool connectToWindow(QQmlApplicationEngine &engine);

    AppSetupModel *appSetup() const { return m_appSetup; }
    LanguageSelector *languageSelector() const { return m_languageSelector; }

    DataManager *dataManager() const { return m_dataManager; }

private:
    // Takes `object` into this context's keeping; returns it.
    template<typename T>
    T *keep(T *object);

    // The objects made by createAndPublish(), in the order they were made.
    std::vector<std::unique_ptr<QObject>> m_objects;
    AppSetupModel *m_appSetup = nullptr;
    LanguageSelector *m_languageSelector = nullptr;
    DataManager *m_dataManager = nullptr;
};
