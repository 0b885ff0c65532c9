// Installs the interface language's catalogue and makes every text re-translate.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

class LanguageSelector : public QObject
{
    Q_OBJECT
    // Always empty: texts bind to it so that its change signal re-evaluates them.
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)

public:
    // `engine` is the engine of the interface whose texts follow the language; with none,
    // only the texts bound to translatedText follow it.
    explicit LanguageSelector(QQmlEngine *engine = nullptr, QObject *parent = nullptr);
    ~LanguageSelector() override;

    QString translatedText() const { return m_translatedText; }

    // Catalogue base name for a native language name; other names pass unchanged.
    static QString catalogueName(const QString &language);
    // Whether the resources hold a catalogue for a native language name.
    static bool hasCatalogue(const QString &language);

public slots:
    void updateLanguage(QString language);

signals:
    void translatedTextChanged();

private:
    QString m_translatedText;
    QPointer<QQmlEngine> m_engine;
};
