// A titration method: name, password, last runs, concentrations, and the electrode, titrant and titration setup it owns.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariantList>

#include "electrodesetupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

// A QObject whose state reaches QML through Q_PROPERTY. Every property except id shares the single
// valueChanged notifier, so when valueChanged is emitted, QML bindings on any of these properties
// re-read. The same type also serves as a list of methods through the methods property, which is
// backed by m_methods.
class MethodModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString methodName READ methodName WRITE setMethodName NOTIFY valueChanged)
    Q_PROPERTY(QString methodPassword READ methodPassword WRITE setMethodPassword NOTIFY valueChanged)
    Q_PROPERTY(ElectrodeSetupModel *electrodeSetupModel READ electrodeSetupModel WRITE setElectrodeSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrantSetupModel *titrantSetupModel READ titrantSetupModel WRITE setTitrantSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationSetupModel *titrationSetupModel READ titrationSetupModel WRITE setTitrationSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationModel *titrationModel READ titrationModel WRITE setTitrationModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int success READ success WRITE setSuccess NOTIFY valueChanged)
    Q_PROPERTY(QString lastTitration READ lastTitration WRITE setLastTitration NOTIFY valueChanged)
    Q_PROPERTY(QString lastCalibration READ lastCalibration WRITE setLastCalibration NOTIFY valueChanged)
    Q_PROPERTY(QString lastStandardization READ lastStandardization WRITE setLastStandardization NOTIFY valueChanged)
    Q_PROPERTY(float titrantConcentration READ titrantConcentration WRITE setTitrantConcentration NOTIFY valueChanged)
    Q_PROPERTY(float blankConcentration READ blankConcentration WRITE setBlankConcentration NOTIFY valueChanged)
    Q_PROPERTY(float sampleConcentration READ sampleConcentration WRITE setSampleConcentration NOTIFY valueChanged)
    Q_PROPERTY(bool isChangeFromHome READ isChangeFromHome WRITE setIsChangeFromHome NOTIFY valueChanged)
    Q_PROPERTY(bool isNewTitrationProcessStarted READ isNewTitrationProcessStarted WRITE setIsNewTitrationProcessStarted NOTIFY valueChanged)
    Q_PROPERTY(QString calibratedElectrodeName READ calibratedElectrodeName WRITE setCalibratedElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MethodModel> methods READ methods NOTIFY valueChanged)
    Q_PROPERTY(bool areAllFilePresent READ areAllFilePresent WRITE setAreAllFilePresent NOTIFY valueChanged)
    Q_PROPERTY(int importedMethodCount READ importedMethodCount NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)

public:
    // The default method row of methodSetupTable; a new record carries this id until a loader sets one.
    static constexpr int defaultMethodId = 99999;

    // The parent takes ownership in the usual QObject way: deleting the parent also deletes this
    // model.
    explicit MethodModel(QObject *parent = nullptr);
    ~MethodModel() override;

    // Three overloads share this name: by id, by id and table suffix, and, as a public slot, by
    // id, name and password. Only the slot overload can be called from QML.
    void updateMethodModel(int id);
    void updateMethodModel(int id, QString tableSuffix);
    bool loadFromDb(int id);
    // The sanitize flag defaults to false, the same default as the slot loadMethodsFromDb takes.
    bool loadFromDb(int id, QString tableSuffix, bool sanitize = false);
    bool loadFromDb(QString tableSuffix);
    int saveAsNew(QString tableSuffix);
    void uniquifyName();
    void sanitizeModel();
    void createDefaultMethod();
    void saveMethodListToDb();
    void installFullListToDb();
    void cleanMethodImportList();
    void clearModelList();
    void updateTitrationCompletion(const QList<double> &resultarray, QString deviceMode, bool runningblank);
    // The list holds raw pointers. Replacing it swaps which MethodModel objects the methods
    // property presents.
    void setMethods(const QList<MethodModel *> &methods);
    // Returns the pointer list by value: the list is copied, but the MethodModel objects it points
    // to are shared with m_methods.
    QList<MethodModel *> methodsList() const;
    // The flag this sets has no getter and no property, so QML cannot read it back.
    void setIsUpdatedFromDBLog(bool value);
    // Static, so it can run with no MethodModel instance; the version text is its only input.
    static bool migrate(QString version);

    int id() const;
    void setId(int id);
    QString methodName() const;
    void setMethodName(const QString &methodName);
    QString methodPassword() const;
    void setMethodPassword(const QString &methodPassword);
    ElectrodeSetupModel *electrodeSetupModel() const;
    void setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel);
    TitrantSetupModel *titrantSetupModel() const;
    void setTitrantSetupModel(TitrantSetupModel *titrantSetupModel);
    TitrationSetupModel *titrationSetupModel() const;
    void setTitrationSetupModel(TitrationSetupModel *titrationSetupModel);
    TitrationModel *titrationModel() const;
    void setTitrationModel(TitrationModel *titrationModel);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    int success() const;
    void setSuccess(int success);
    QString lastTitration() const;
    void setLastTitration(const QString &lastTitration);
    QString lastCalibration() const;
    void setLastCalibration(const QString &lastCalibration);
    QString lastStandardization() const;
    void setLastStandardization(const QString &lastStandardization);
    float titrantConcentration() const;
    void setTitrantConcentration(float titrantConcentration);
    float blankConcentration() const;
    void setBlankConcentration(float blankConcentration);
    float sampleConcentration() const;
    void setSampleConcentration(float sampleConcentration);
    bool isChangeFromHome() const;
    void setIsChangeFromHome(bool isChangeFromHome);
    bool isNewTitrationProcessStarted() const;
    void setIsNewTitrationProcessStarted(bool isNewTitrationProcessStarted);
    QString calibratedElectrodeName() const;
    void setCalibratedElectrodeName(const QString &calibratedElectrodeName);
    // No WRITE accessor is declared for methods. QML reaches the list only through the
    // QQmlListProperty returned here.
    QQmlListProperty<MethodModel> methods();
    bool areAllFilePresent() const;
    void setAreAllFilePresent(bool areAllFilePresent);
    // Read-only, with no field of its own among the members, so the value is worked out on each
    // read rather than stored.
    int importedMethodCount() const;
    int count() const;
    void setCount(int count);

public slots:
    void saveMethodValues(QString name, QString password);
    // The one updateMethodModel overload that QML can call, since it is declared as a slot.
    void updateMethodModel(int id, QString name, QString password);
    void deleteRow(int id);
    void newTitration();
    bool loadMethodsFromDb(QString tableSuffix, bool sanitize = false);
    // A JavaScript array passed from QML arrives here converted to a QVariantList.
    void listToDb(QVariantList arr);

signals:
    // Emitted for id alone, so a binding on id is kept apart from the shared valueChanged
    // notifier.
    void idChanged();
    void valueChanged();

private:
    // Every new instance starts at 99999, so id() returns that value before any setId or load.
    int m_id = defaultMethodId;
    QString m_methodName;
    QString m_methodPassword;
    // All four sub-model pointers start null. Their getters return nullptr until a setter or a
    // load supplies one, so callers must check before dereferencing.
    ElectrodeSetupModel *m_electrodeSetupModel = nullptr;
    TitrantSetupModel *m_titrantSetupModel = nullptr;
    TitrationSetupModel *m_titrationSetupModel = nullptr;
    TitrationModel *m_titrationModel = nullptr;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    // success starts at 1 rather than 0.
    int m_success = 1;
    QString m_lastTitration;
    QString m_lastCalibration;
    QString m_lastStandardization;
    // The titrant concentration starts at 1.0, while the blank and sample concentrations start at
    // 0.
    float m_titrantConcentration = 1.0f;
    float m_blankConcentration = 0.0f;
    float m_sampleConcentration = 0.0f;
    bool m_isChangeFromHome = false;
    bool m_isNewTitrationProcessStarted = false;
    QString m_calibratedElectrodeName;
    // The pointers behind the methods property and methodsList().
    QList<MethodModel *> m_methods;
    bool m_areAllFilePresent = false;
    int m_count = 0;
    // Written only through setIsUpdatedFromDBLog among the declared members; it has no property or
    // getter.
    bool m_isUpdatedFromDBLog = false;
};
