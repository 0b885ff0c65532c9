// Test stand-in for the data service "dm" of the interface documents: the
// titrator and address lists and the six log lists live in memory, calls are
// recorded with their arguments, and tests emit its signals directly.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>

#include <QHash>
#include "parameterpanes.h"
#include "titrationcyclemodel.h"

class CalibrationLogModel;
class DynamicList;
class IPAddressModel;
class MeasurementLogModel;
class MethodModel;
class MKAadditionModel;
class Points;
class StandardisationLogModel;
class TitrationLogModel;
class TitratorModel;

class FakeDataManager : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls", "calls storedAddresses acceptConnection reset clearCalls callCount storeTitrator reportTitrator storeAddress called"
                " addLog addCycle addAddition setCalibrationId finishLoading openSet setPaneRows usePaneRules setPointCount arguments")
    Q_PROPERTY(QQmlListProperty<TitratorModel> titratorlist READ titratorlist NOTIFY listChanged)
    Q_PROPERTY(int titratorCount READ titratorCount NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<IPAddressModel> ipLists READ ipLists NOTIFY listChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> titrationLogList READ titrationLogList NOTIFY titrationListChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> standLogList READ standLogList NOTIFY standListChanged)
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> mkaLogList READ mkaLogList NOTIFY mkaListChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> calibrationLogList READ calibrationLogList NOTIFY calListChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementLogModel> measurementLogList READ measurementLogList NOTIFY measureListChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methodLogList READ methodLogList NOTIFY methodListChanged)
    // The unfiltered copies, read only.
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> allTitrationLogList READ allTitrationLogList NOTIFY titrationListChanged)
    Q_PROPERTY(QQmlListProperty<StandardisationLogModel> allStandLogList READ allStandLogList NOTIFY standListChanged)
    Q_PROPERTY(QQmlListProperty<TitrationLogModel> allMkaLogList READ allMkaLogList NOTIFY mkaListChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationLogModel> allCalibrationLogList READ allCalibrationLogList NOTIFY calListChanged)
    Q_PROPERTY(QQmlListProperty<MeasurementLogModel> allMeasurementLogList READ allMeasurementLogList NOTIFY measureListChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> allMethodLogList READ allMethodLogList NOTIFY methodListChanged)
    // False until openSet(), then true until finishLoading().
    Q_PROPERTY(bool methodsLoading READ methodsLoading NOTIFY methodsLoadingChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> electrodeList READ electrodeList NOTIFY listChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> titrantList READ titrantList NOTIFY listChanged)
    Q_PROPERTY(QQmlListProperty<DynamicList> titrationList READ titrationList NOTIFY listChanged)
    Q_PROPERTY(QQmlListProperty<Points> points READ points NOTIFY pointsChanged)
    Q_PROPERTY(bool curveReading READ curveReading NOTIFY pointsChanged)
    Q_PROPERTY(QQmlListProperty<MKAadditionModel> mkaAdditionLists READ mkaAdditionLists NOTIFY listChanged)
    // What getConnectionFromDb answers, saying a refusal with historyFileNotUsable as the data
    // service does; reset() makes it true.
    Q_PROPERTY(bool acceptConnection MEMBER m_acceptConnection)
    Q_PROPERTY(int dataCount READ dataCount WRITE setDataCount NOTIFY valueChanged)
    Q_PROPERTY(int standDataCount READ standDataCount WRITE setStandDataCount NOTIFY valueChanged)
    Q_PROPERTY(int mkaCount READ mkaCount WRITE setMkaCount NOTIFY valueChanged)
    Q_PROPERTY(int calDataCount READ calDataCount WRITE setCalDataCount NOTIFY valueChanged)
    Q_PROPERTY(int measureDataCount READ measureDataCount WRITE setMeasureDataCount NOTIFY valueChanged)
    Q_PROPERTY(int methodDataCount READ methodDataCount WRITE setMethodDataCount NOTIFY valueChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY valueChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)
    Q_PROPERTY(QStringList storedAddresses READ storedAddresses NOTIFY called)

public:
    explicit FakeDataManager(QObject *parent = nullptr);

    QQmlListProperty<TitratorModel> titratorlist();
    int titratorCount() const { return m_titratorCount; }
    QQmlListProperty<IPAddressModel> ipLists();
    QString softwareVersion() const { return QStringLiteral("V0.1.1"); }
    QStringList calls() const { return m_calls; }

    QQmlListProperty<TitrationLogModel> titrationLogList();
    QQmlListProperty<StandardisationLogModel> standLogList();
    QQmlListProperty<TitrationLogModel> mkaLogList();
    QQmlListProperty<CalibrationLogModel> calibrationLogList();
    QQmlListProperty<MeasurementLogModel> measurementLogList();
    QQmlListProperty<MethodModel> methodLogList();
    QQmlListProperty<TitrationLogModel> allTitrationLogList();
    QQmlListProperty<StandardisationLogModel> allStandLogList();
    QQmlListProperty<TitrationLogModel> allMkaLogList();
    QQmlListProperty<CalibrationLogModel> allCalibrationLogList();
    QQmlListProperty<MeasurementLogModel> allMeasurementLogList();
    QQmlListProperty<MethodModel> allMethodLogList();
    QQmlListProperty<DynamicList> electrodeList();
    QQmlListProperty<DynamicList> titrantList();
    QQmlListProperty<DynamicList> titrationList();
    QQmlListProperty<Points> points();
    bool methodsLoading() const { return m_methodsLoading; }
    // The curve is given at once here.
    bool curveReading() const { return false; }
    QQmlListProperty<MKAadditionModel> mkaAdditionLists();

    // Plain stores, as the real service's: only the interface writes them.
    int dataCount() const { return m_dataCount; }
    void setDataCount(int value) { m_dataCount = value; }
    int standDataCount() const { return m_standDataCount; }
    void setStandDataCount(int value) { m_standDataCount = value; }
    int mkaCount() const { return m_mkaCount; }
    void setMkaCount(int value) { m_mkaCount = value; }
    int calDataCount() const { return m_calDataCount; }
    void setCalDataCount(int value) { m_calDataCount = value; }
    int measureDataCount() const { return m_measureDataCount; }
    void setMeasureDataCount(int value) { m_measureDataCount = value; }
    int methodDataCount() const { return m_methodDataCount; }
    void setMethodDataCount(int value) { m_methodDataCount = value; }
    int currentIndex() const { return m_currentIndex; }
    // As the real setter: stores and signals.
    void setCurrentIndex(int value)
    {
        m_currentIndex = value;
        emit valueChanged();
    }
    QStringList storedAddresses() const { return m_storedAddresses; }

    // Test controls.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearCalls();
    Q_INVOKABLE int callCount(const QString &call) const { return m_calls.count(call); }
    // A row of the stored titrator table, read by the next getTitratorListFromDB().
    Q_INVOKABLE void storeTitrator(const QString &serial, const QString &name, const QString &status,
                                   const QString &ipAddress = QString(), const QString &dbVersion = QStringLiteral("1.7"),
                                   const QString &softwareVersion = QStringLiteral("2.3.1"));
    // What a status report from the registry does: updates the listed row of
    // the serial or appends one, and announces the list.
    Q_INVOKABLE void reportTitrator(const QString &serial, const QString &name, const QString &status);
    // Appends a stored address as the address popup's insert does.
    Q_INVOKABLE void storeAddress(const QString &address);
    // What one loader tick does: appends a record of the kind ("Titration",
    // "Standardization", "MKA", "Calibration", "Measurement", "Methods") to
    // the visible list and its unfiltered copy, then emits the kind's row
    // signal and its list signal. The searches match `key`. Titration,
    // standardisation, MKA and measurement records carry a method named `key`.
    // Titration, standardisation and MKA records also carry empty electrode,
    // titrant, titration setup and calibration records; methods their empty
    // electrode, titrant and titration setup records.
    Q_INVOKABLE QObject *addLog(const QString &kind, const QString &key);
    // Appends an empty cycle to a titration, MKA, standardisation or calibration log record and
    // returns it, numbered after the log's cycles before it. An MKA cycle
    // carries the position of its log among the MKA logs added, as the
    // loader's `logIndex`.
    Q_INVOKABLE QObject *addCycle(QObject *log);
    // Stores an addition of cycle `cycleNo` of titration `titrationID`, read by
    // the next additionTabularData() of that cycle, and returns it.
    Q_INVOKABLE QObject *addAddition(int titrationID, int cycleNo);
    // Gives a titration, MKA or standardisation log record's calibration record the id `id`.
    Q_INVOKABLE void setCalibrationId(QObject *log, int id);
    // The end of a load: the methods are loaded, then finished() is emitted.
    Q_INVOKABLE void finishLoading();
    // What the opening of another set does to the lists: every kind's lists are emptied and
    // each change is signalled, and the methods are loading until finishLoading(). The records
    // let go of stay alive, as the data service's do until it releases them later.
    Q_INVOKABLE void openSet();
    // Fills a parameter pane list (0 electrode, 1 titrant, 2 titration) with
    // `count` rows, without a signal, as the pane slots do.
    Q_INVOKABLE void setPaneRows(int pane, int count);
    // From now until reset(), the titrant and titration pane builders keep the rows that
    // the real service shows for the log's kind, with its creation and update times,
    // instead of every row of the row list.
    Q_INVOKABLE void usePaneRules() { m_paneRules = true; }
    // Fills the curve point list with `count` points.
    Q_INVOKABLE void setPointCount(int count);
    // The arguments of the last recorded call of `call` (the pane builders and
    // cycleTabularData), as texts.
    Q_INVOKABLE QStringList arguments(const QString &call) const { return m_arguments.value(call); }

signals:
    void valueChanged();
    void listChanged();
    void titratorListUpdated();
    void pointsChanged();
    void finished();
    void titrationUpdated();
    void standUpdated();
    void mkaUpdated();
    void calUpdated();
    void measureUpdated();
    void methodUpdated();
    void titrationListChanged();
    void standListChanged();
    void mkaListChanged();
    void calListChanged();
    void measureListChanged();
    void methodListChanged();
    void methodsLoadingChanged();
    void newDatabaseAdded(QString serialNumber);
    void newDatabaseNotAdded(QString serialNumber);
    void newDatabaseRefused(QString serialNumber);
    void newDatabaseNotStored(QString serialNumber);
    void newDatabaseIncompatible(QString serialNumber);
    void foundSetAdded(QString serialNumber);
    void historyFileNotUsable();
    void errorPopup();
    void called();

public slots:
    void getTitratorListFromDB();
    void displayStatusNotConnected();
    // Recorded; returns acceptConnection.
    bool getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount, int cCount,
                             int meaCount, int metCount);
    void resetAll();
    void getIpAddressList();
    bool checkDuplicateIPAddress(QString ipAddress);
    void deleteIPAddress(QString indexValue);
    void getAllIPAddressList();
    void searchText(QString string);
    void mkaSearch(QString string);
    void searchFieldText(QString string);
    void calibrationSearch(QString string);
    void measurementSearch(QString string);
    void methodSearch(QString string);
    void resetTitrationLog();
    void resetStandardizationLog();
    void resetMKALog();
    void resetCalibrationLog();
    void resetMeasurementLog();
    void resetMethodLog();
    void resetPoints();
    void resetParameters();
    // The pane builders record their arguments and fill their list, without a
    // signal, with one row per row of the row set: the row's heading, and the
    // record's member that the row names, a blank and the unit map's text.
    void getelectrodeList(QString electObj, QString electJSONobj, QString createdTime, QString updatedTime);
    void gettitrantionList(QString titrationObj, QString titrationJSONobj, QString electObj,
                           QString unitJson, QString createdTime, QString updatedTime);
    void gettitrantList(QString titrantObj, QString titrantJSONobj, QString unitJson,
                        QString electrodeType, QString createdTime, QString updatedTime);
    // As the real service: the points of the curve text, then pointsChanged.
    void cycleTabularData(QString points);
    // As the real service: the stored additions of the cycle, then listChanged.
    void additionTabularData(int cycleNo, int titrationID);
    // As the real service: the data URL of an accepted PNG image.
    QString cycleImageByteArray(QByteArray byteArray);
    // The curve and the image the cycle holds: the records here are made in memory.
    QString cycleCurve(TitrationCycleModel *cycle);
    QByteArray cycleImageBytes(TitrationCycleModel *cycle);
    void showCycleCurve(TitrationCycleModel *cycle);

private:
    void recordArguments(const QString &call, const QStringList &arguments);
    void buildPaneRows(QList<DynamicList *> &rows, const QString &record, const QString &rowSet,
                       const QString &unitJson);
    void keepPaneRows(QList<DynamicList *> &rows, const QList<ParameterPanes::Row> &built);
    void record(const QString &call);
    void setMethodsLoading(bool loading);
    TitratorModel *makeRow(const QString &serial, const QString &name, const QString &status,
                           const QString &ipAddress, const QString &dbVersion, const QString &softwareVersion);

    QList<TitratorModel *> m_storedTitrators;
    QList<TitratorModel *> m_titratorlist;
    int m_titratorCount = 0;
    QStringList m_storedAddresses;
    QList<IPAddressModel *> m_ipLists;
    QStringList m_calls;
    bool m_acceptConnection = true;
    QHash<QString, QStringList> m_arguments;

    // Visible lists and their unfiltered copies.
    QList<TitrationLogModel *> m_titration, m_titrationAll;
    QList<StandardisationLogModel *> m_stand, m_standAll;
    QList<TitrationLogModel *> m_mka, m_mkaAll;
    QList<CalibrationLogModel *> m_cal, m_calAll;
    QList<MeasurementLogModel *> m_measure, m_measureAll;
    QList<MethodModel *> m_method, m_methodAll;
    QHash<const QObject *, QString> m_searchKeys;
    QList<DynamicList *> m_electrodeRows, m_titrantRows, m_titrationRows;
    QList<Points *> m_points;
    QList<MKAadditionModel *> m_storedAdditions, m_additions;
    bool m_paneRules = false;
    bool m_methodsLoading = false;
    int m_dataCount = 0;
    int m_standDataCount = 0;
    int m_mkaCount = 0;
    int m_calDataCount = 0;
    int m_measureDataCount = 0;
    int m_methodDataCount = 0;
    int m_currentIndex = -1;
};
