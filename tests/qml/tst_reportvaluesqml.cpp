// Qt Quick tests of the report row builders: the detail-pane and method report
// row lists against hand-written golden texts, their field names against the
// record classes, their headings under the real catalogues, and the method
// report's header object. Any warning of the run fails it.
#include "electrodesetupmodel.h"
#include "fakelanguageselector.h"
#include "localdatabase.h"
#include "methodmodel.h"
#include "quickwarninglog.h"
#include "setupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTranslator>
#include <QtQuickTest>

// What the tests need besides the document: golden texts, the record classes'
// property names, catalogue entries looked up directly, and real records.
class ReportFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The golden text with its line breaks removed (one row per line on disk).
    Q_INVOKABLE QString golden(const QString &fileName) const
    {
        QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/reportrows/") + fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll()).remove(QLatin1Char('\n'));
    }

    Q_INVOKABLE QStringList propertiesOf(const QString &className) const
    {
        const QMetaObject *meta = nullptr;
        if (className == QLatin1String("ElectrodeSetupModel"))
            meta = &ElectrodeSetupModel::staticMetaObject;
        else if (className == QLatin1String("TitrantSetupModel"))
            meta = &TitrantSetupModel::staticMetaObject;
        else if (className == QLatin1String("TitrationSetupModel"))
            meta = &TitrationSetupModel::staticMetaObject;
        else if (className == QLatin1String("SetupModel"))
            meta = &SetupModel::staticMetaObject;
        QStringList names;
        if (!meta)
            return names;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            names.append(QString::fromLatin1(meta->property(i).name()));
        return names;
    }

    // The catalogue's own text for a label of the report rows, "" when it has none.
    Q_INVOKABLE QString translation(const QString &catalogue, const QString &source,
                                    const QString &disambiguation = QString()) const
    {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/") + catalogue + QStringLiteral(".qm")))
            return QString();
        return translator.translate("AllTitrationReportsValues", source.toUtf8().constData(),
                                    disambiguation.isEmpty() ? nullptr : disambiguation.toUtf8().constData());
    }

    Q_INVOKABLE QObject *electrode(const QString &electrodeType)
    {
        auto *record = new ElectrodeSetupModel(this);
        record->setElectrodeType(electrodeType);
        return record;
    }

    Q_INVOKABLE QObject *titrant() { return new TitrantSetupModel(this); }

    Q_INVOKABLE QObject *titration(const QString &sampleAmount, double blankRequiredValue)
    {
        auto *record = new TitrationSetupModel(this);
        record->setSampleAmount(sampleAmount);
        record->setBlankRequiredValue(float(blankRequiredValue));
        return record;
    }

    // Times as local "yyyy-MM-ddTHH:mm:ss" texts; an empty text gives an invalid time.
    Q_INVOKABLE QObject *method(const QString &name, const QString &createdAt, const QString &updatedAt)
    {
        auto *record = new MethodModel(this);
        record->setMethodName(name);
        record->setMcreatedAt(QDateTime::fromString(createdAt, Qt::ISODate));
        record->setMupdatedAt(QDateTime::fromString(updatedAt, Qt::ISODate));
        return record;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickWarningLog::install();
        QStandardPaths::setTestModeEnabled(true);
        // The record constructors create their tables on the default connection.
        LocalDatabase::open();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ls"), new FakeLanguageSelector(engine));
        context->setContextProperty(QStringLiteral("reportFixture"), new ReportFixture(engine));
        context->setContextProperty(QStringLiteral("qmlWarnings"), new QuickWarningLog(engine));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "reportvaluesqml", QUICK_TEST_SOURCE_DIR "/reportvalues", &setup);
    return QuickWarningLog::exitCode(failures);
}

#include "tst_reportvaluesqml.moc"
