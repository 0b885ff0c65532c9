// The one row of appSetupTable: whether a language was chosen, and which.
#pragma once

#include <QObject>
#include <QString>

class AppSetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(bool isLanguageSet READ isLanguageSet WRITE setIsLanguageSet NOTIFY valueChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY valueChanged)

public:
    explicit AppSetupModel(QObject *parent = nullptr);
    ~AppSetupModel() override;

    int id() const { return m_id; }
    bool isLanguageSet() const { return m_isLanguageSet; }
    QString language() const { return m_language; }

    // Setters store only: interface bindings keep their first value.
    void setId(int id) { m_id = id; }
    void setIsLanguageSet(bool set) { m_isLanguageSet = set; }
    void setLanguage(const QString &language) { m_language = language; }

public slots:
    void initiallizeSetupValues();
    void setSetupValues();

signals:
    void valueChanged();

private:
    int m_id = 1;
    bool m_isLanguageSet = false;
    QString m_language = QStringLiteral("English");
};
