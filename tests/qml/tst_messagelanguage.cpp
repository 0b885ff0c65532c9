// The message boxes that a run's end shows speak the chosen language: the real main
// window over the fakes, each of the ten catalogues installed in turn, an export and a
// print that wrote every report brought to their end, and the warning popup's title and
// message compared with the catalogue's texts.
#include "scenewindow.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>

class MessageLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void completionBoxSpeaksTheLanguage_data();
    void completionBoxSpeaksTheLanguage();

private:
    // Opened once in initTestCase and shared by every data row, so each row drives the same
    // window.
    SceneWindow m_scenes;
    // Parented to the test object; each row replaces it, and cleanupTestCase uninstalls the last
    // one.
    QTranslator *m_translator = nullptr;
};

void MessageLanguageTest::initTestCase()
{
    const QString failure = m_scenes.open(new SceneHelper);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void MessageLanguageTest::cleanupTestCase()
{
    // Only uninstalls the last row's catalogue; deletion is left to the parent.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

void MessageLanguageTest::completionBoxSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // Ten catalogues times two jobs give twenty rows, such as "french, export" with job 1 and
    // "french, print" with job 2.
    const char *const catalogues[] = { "english", "french", "german", "italian", "spanish",
                                       "chinese", "portuguese", "japanese", "korean", "russian" };
    for (const char *catalogue : catalogues) {
        QTest::addRow("%s, export", catalogue) << QString::fromLatin1(catalogue) << 1 << "Export Complete"
                                               << "Export is completed";
        QTest::addRow("%s, print", catalogue) << QString::fromLatin1(catalogue) << 2 << "Print Complete"
                                              << "Print is completed";
    }
}

void MessageLanguageTest::completionBoxSpeaksTheLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(int, job);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // Uninstalling before deleting keeps the application from holding a pointer to a destroyed
    // translator.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator(this);
    // For the row "german" this loads ":/german.qm"; a failed load reports the catalogue name.
    QVERIFY2(m_translator->load(QStringLiteral(":/") + catalogue + QStringLiteral(".qm")), qPrintable(catalogue));
    QCoreApplication::installTranslator(m_translator);
    // Re-evaluates the QML translation bindings so the window's texts follow the newly installed
    // catalogue.
    m_scenes.engine()->retranslate();

    // The title and message come from different contexts; with no entry, translate returns the
    // English source, which the inequality checks below catch for every language but English.
    const QString wantedTitle = QCoreApplication::translate("ExportCompletePopUp", qPrintable(title));
    const QString wantedMessage = QCoreApplication::translate("ExportinProgressPopUp", qPrintable(message));
    // The catalogue holds both texts in its own language.
    if (catalogue != QLatin1String("english")) {
        QVERIFY(wantedTitle != title);
        QVERIFY(wantedMessage != message);
    }

    // Sets the job, marks 3 of 3 reports started on an active run, then ends it; an empty result
    // means the script ran.
    const QString failure = m_scenes.bringUp(
        QStringLiteral("dataLog.typeExport = %1; exportinProgressPopUp.visible = true;"
                       "exportinProgressPopUp.reportsOfRun = 3; exportinProgressPopUp.reportsStarted = 3;"
                       "exportinProgressPopUp.runActive = true; exportinProgressPopUp.finishRun()")
            .arg(job));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QObject *popup = m_scenes.window()->findChild<QObject *>(QStringLiteral("warningPopup"));
    QVERIFY(popup);
    QVERIFY(popup->property("visible").toBool());
    QCOMPARE(popup->property("title").toString(), wantedTitle);
    // The message text is a child object named "message" inside the popup.
    QObject *text = popup->findChild<QObject *>(QStringLiteral("message"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), wantedMessage);
}

QTEST_MAIN(MessageLanguageTest)
#include "tst_messagelanguage.moc"
