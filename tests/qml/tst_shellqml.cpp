// Qt Quick tests of the interface shell: main window, popup layer, language
// screens, popups and scrollbar, with fakes of the context objects.
#include "languageselector.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

// Records what the language screens store instead of writing the local database.
class FakeAppSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLanguageSet READ isLanguageSet WRITE setIsLanguageSet NOTIFY valueChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY valueChanged)
    Q_PROPERTY(int storeCount READ storeCount NOTIFY stored)
    Q_PROPERTY(bool storedFlag READ storedFlag NOTIFY stored)
    Q_PROPERTY(QString storedLanguage READ storedLanguage NOTIFY stored)

public:
    using QObject::QObject;

    bool isLanguageSet() const { return m_isLanguageSet; }
    void setIsLanguageSet(bool set) { m_isLanguageSet = set; }
    QString language() const { return m_language; }
    void setLanguage(const QString &language) { m_language = language; }
    int storeCount() const { return m_storeCount; }
    bool storedFlag() const { return m_storedFlag; }
    QString storedLanguage() const { return m_storedLanguage; }

    Q_INVOKABLE void setSetupValues()
    {
        ++m_storeCount;
        m_storedFlag = m_isLanguageSet;
        m_storedLanguage = m_language;
        emit stored();
    }

    // Back to a fresh record whose stored flag is the given one.
    Q_INVOKABLE void reset(bool languageSet)
    {
        m_isLanguageSet = languageSet;
        m_language = QStringLiteral("English");
        m_storeCount = 0;
        m_storedFlag = languageSet;
        m_storedLanguage = QStringLiteral("English");
        emit stored();
    }

signals:
    void valueChanged();
    void stored();

private:
    bool m_isLanguageSet = false;
    QString m_language = QStringLiteral("English");
    int m_storeCount = 0;
    bool m_storedFlag = false;
    QString m_storedLanguage = QStringLiteral("English");
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QStandardPaths::setTestModeEnabled(true); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("appSetup"), new FakeAppSetup(engine));
        context->setContextProperty(QStringLiteral("ls"), new LanguageSelector(engine));
        // Objects the shell's documents do not call; the window only needs them to exist.
        for (const char *name : {"titratormodel", "historyFileModel", "loginfo", "dm", "titrationLogModel",
                                 "titrationCycleModel", "standardisationLogModel", "calibrationLogModel",
                                 "calibrationCycleModel", "measurementLogModel", "setup", "reportController",
                                 "titratorManager", "ipModel"}) {
            auto *object = new QObject(engine);
            object->setObjectName(QString::fromLatin1(name));
            context->setContextProperty(QString::fromLatin1(name), object);
        }
    }
};

// The shell's test documents lie in a folder of their own beside other areas' ones.
static const char shellQmlDir[] = QUICK_TEST_SOURCE_DIR "/shell";
#undef QUICK_TEST_SOURCE_DIR
#define QUICK_TEST_SOURCE_DIR shellQmlDir

QUICK_TEST_MAIN_WITH_SETUP(shellqml, Setup)

#include "tst_shellqml.moc"
