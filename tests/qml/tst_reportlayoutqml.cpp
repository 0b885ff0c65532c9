// Qt Quick tests of the report layout builders of ReportPdfJSON and of the log
// builders of AllTitrationReportsValues: their texts against expected row lists
// kept in data files, their shared properties, the differences between twins,
// and their headings under the program's catalogues and a test catalogue that
// translates labels differently in the two documents. Any warning fails the run.
#include "fakelanguageselector.h"
#include "quickwarninglog.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>

namespace {

// A catalogue name of the program's resources, or "test" for the test catalogue.
QString cataloguePath(const QString &name)
{
    if (name == QLatin1String("test"))
        return QStringLiteral(ZZ_TEST_CATALOGUE);
    return QStringLiteral(":/") + name + QStringLiteral(".qm");
}

} // namespace

// The language selector, with the test catalogue beside the program's own.
class LayoutLanguageSelector : public FakeLanguageSelector
{
public:
    using FakeLanguageSelector::FakeLanguageSelector;

protected:
    QString cataloguePath(const QString &name) const override
    {
        return ::cataloguePath(name);
    }
};

// The expected row lists and the catalogues' own entries, read directly.
class LayoutFixture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A data file of the expected rows (one row per line) as its text.
    Q_INVOKABLE QString expected(const QString &fileName) const
    {
        QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/reportlayout/") + fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    // The catalogue's text for a label in a context, "" when it has no entry.
    Q_INVOKABLE QString translation(const QString &catalogue, const QString &context, const QString &source) const
    {
        QTranslator translator;
        if (!translator.load(cataloguePath(catalogue)))
            return QStringLiteral("(no catalogue %1)").arg(catalogue);
        return translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QuickWarningLog::install(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ls"), new LayoutLanguageSelector(engine));
        context->setContextProperty(QStringLiteral("layoutFixture"), new LayoutFixture(engine));
        context->setContextProperty(QStringLiteral("qmlWarnings"), new QuickWarningLog(engine));
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "reportlayoutqml", QUICK_TEST_SOURCE_DIR "/reportlayout", &setup);
    return QuickWarningLog::exitCode(failures);
}

#include "tst_reportlayoutqml.moc"
