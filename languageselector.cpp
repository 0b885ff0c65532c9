// Interface language: installs a catalogue from the resources on request.
#include "languageselector.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QQmlEngine>
#include <QTranslator>

LanguageSelector::LanguageSelector(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

LanguageSelector::~LanguageSelector() = default;

QString LanguageSelector::catalogueName(const QString &language)
{
    static const struct { const char *native; const char *catalogue; } names[] = {
        { "Français", "french" },
        { "Español", "spanish" },
        { "中文", "chinese" },
        { "Português", "portuguese" },
        { "Italiano", "italian" },
        { "日本語", "japanese" },
        { "한국어", "korean" },
        { "русский", "russian" },
        { "Deutsch", "german" },
        { "English", "english" },
    };
    QString name = language;
    for (const auto &entry : names) {
        if (name == QString::fromUtf8(entry.native))
            name = QString::fromLatin1(entry.catalogue);
    }
    return name;
}

bool LanguageSelector::hasCatalogue(const QString &language)
{
    return QFile::exists(QStringLiteral(":/") + catalogueName(language) + QStringLiteral(".qm"));
}

void LanguageSelector::updateLanguage(QString language)
{
    const QString name = catalogueName(language);
    // The newest translator is asked first; older ones stay installed as a
    // fallback, so a name without catalogue keeps the previous language.
    // Installed translators live as long as the application.
    auto *translator = new QTranslator;
    if (!translator->load(QStringLiteral(":/") + name + QStringLiteral(".qm")))
        qDebug() << "No translation catalogue for" << language;
    QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(translator);
    emit translatedTextChanged();
    // Every binding that translates a text is evaluated anew, also those that do not read
    // translatedText; texts a handler assigned keep the language they were made in.
    if (m_engine)
        m_engine->retranslate();
}
