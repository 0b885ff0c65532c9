// Stands in for the language selector in the Qt Quick tests: an always empty
// text with its change signal, and catalogues installed on top of each other as
// the program does.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QTranslator>

class FakeLanguageSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)

public:
    using QObject::QObject;
    ~FakeLanguageSelector() override { removeCatalogues(); }

    QString translatedText() const { return QString(); }

    // Installs the named catalogue over the others.
    Q_INVOKABLE bool installCatalogue(const QString &name)
    {
        auto *translator = new QTranslator(this);
        if (!translator->load(cataloguePath(name))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
        return true;
    }

    Q_INVOKABLE void announce() { emit translatedTextChanged(); }

    Q_INVOKABLE void removeCatalogues()
    {
        for (QTranslator *translator : qAsConst(m_translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_translators.clear();
    }

signals:
    void translatedTextChanged();

protected:
    // Where the catalogue of that name is: the program's resources by default.
    virtual QString cataloguePath(const QString &name) const { return QStringLiteral(":/") + name + QStringLiteral(".qm"); }

private:
    QList<QTranslator *> m_translators;
};
