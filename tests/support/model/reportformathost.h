// Host of the report page layout document in the Qt Quick tests. Each case
// gets a fresh context holding only the names it publishes (a name left out
// raises the script error the document would meet in a host that lacks it),
// a host document that stands in for the main window (sigFigsDec,
// celciousTfahrenhite and the real DisplayValues as `displayValues`), and the
// document itself created in the host's context, as a child of the window is.
// Records are the program's own classes, or property maps whose numbers are
// 32-bit floats as the record classes store them.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QQmlEngine;

class ReportFormatHost : public QObject
{
    Q_OBJECT

public:
    // `hostFolder`: the folder of ReportFormatHost.qml and of the test
    // subtypes of the document.
    ReportFormatHost(QQmlEngine *engine, const QString &hostFolder);

    // Once per test program, before the first record: the test data folder,
    // the local database the record constructors create their tables in, and
    // the record types known to the engine.
    static void prepareApplication();

    // Publishes `published` (name to object or value) in a fresh context, creates
    // the host there and `document` in the host's context. `document` is
    // "ReportFormat" (the program's document) or the name of a test subtype in
    // the host folder. Returns the host, whose `document` is the document; null
    // (with the errors as warnings) when either does not load.
    Q_INVOKABLE QObject *create(const QString &document, const QVariantMap &published);

    // A record of the named class (a settings, run, log or cycle record) with
    // the given properties set; an empty class name gives a property map.
    // Null, with a warning, for an unknown class or property.
    Q_INVOKABLE QObject *record(const QString &className, const QVariantMap &values = QVariantMap());

    // A recording report record.
    Q_INVOKABLE QObject *reportModel();
    // The program's report record, storing itself in reportSetupTable of the
    // test's default database.
    Q_INVOKABLE QObject *realReportModel();
    // The five cycle images of the stored titration record of that log, each as
    // its Latin-1 text or "NULL"; empty when no such record is stored.
    Q_INVOKABLE QStringList storedImages(int titrationId) const;

    // The newest stored report record whose `idColumn` ("titrationId",
    // "standardizationId", "measurementId" or "calibrationId") is `id`: its
    // report type, texts, id columns, format indexes and, per image slot,
    // whether it is NULL. Empty when there is none or the column is another.
    Q_INVOKABLE QVariantMap storedReport(const QString &idColumn, int id) const;

    // The report writers' own reading of a report string or graph string
    // (ReportString), as lists a test can compare: sectioned rows as
    // [label, short label, value, unit, row number, short place] with the
    // quotes removed as the writers remove them; positional rows as
    // [label, x, y, value, x, y, flag] with the positions read as integers;
    // the graph string's layout, unit and MKA addition rows.
    Q_INVOKABLE QVariantMap readSectioned(const QString &reportString) const;
    Q_INVOKABLE QVariantList readPositional(const QString &reportString) const;
    Q_INVOKABLE QVariantMap readGraph(const QString &graphString) const;

    // Ends the case: its context, host, document and records are deleted.
    Q_INVOKABLE void release();

private:
    QObject *caseOwner();

    QQmlEngine *m_engine;
    QString m_hostFolder;
    QPointer<QObject> m_case;
};
