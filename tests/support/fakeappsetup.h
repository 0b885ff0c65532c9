// Test stand-in for the application setup record "appSetup": records what the
// language screens store instead of writing the local database.
#pragma once

#include <QObject>
#include <QString>

class FakeAppSetup : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls", "storeCount storedFlag storedLanguage reset stored")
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
