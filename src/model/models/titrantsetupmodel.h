// Titrant and standardisation settings of a method: one row of titrantSetupTable (or its "_import" twin) per method.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Only a pointer to Clock is held, so a forward declaration is enough and the header needs no
// Clock definition.
class Clock;

// Every Q_PROPERTY below except id names the one valueChanged signal as its notifier. A binding on
// any field is therefore re-read whenever that signal fires for any other field. Only id has a
// signal of its own, idChanged.
class TitrantSetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString titrantName READ titrantName WRITE setTitrantName NOTIFY valueChanged)
    Q_PROPERTY(QString titrantName_userDefined READ titrantName_userDefined WRITE setTitrantName_userDefined NOTIFY valueChanged)
    Q_PROPERTY(QString titrantID READ titrantID WRITE setTitrantID NOTIFY valueChanged)
    Q_PROPERTY(QString concInputMode READ concInputMode WRITE setConcInputMode NOTIFY valueChanged)
    Q_PROPERTY(float concInputMode_manualEntry READ concInputMode_manualEntry WRITE setConcInputMode_manualEntry NOTIFY valueChanged)
    Q_PROPERTY(QString concInputMode_Unit READ concInputMode_Unit WRITE setConcInputMode_Unit NOTIFY valueChanged)
    Q_PROPERTY(float nominalConc READ nominalConc WRITE setNominalConc NOTIFY valueChanged)
    Q_PROPERTY(QString nominalConc_Unit READ nominalConc_Unit WRITE setNominalConc_Unit NOTIFY valueChanged)
    Q_PROPERTY(float titerRatio READ titerRatio WRITE setTiterRatio NOTIFY valueChanged)
    Q_PROPERTY(QString standTechnique READ standTechnique WRITE setStandTechnique NOTIFY valueChanged)
    Q_PROPERTY(int noOfEndPoints READ noOfEndPoints WRITE setNoOfEndPoints NOTIFY valueChanged)
    Q_PROPERTY(float endPointsValues READ endPointsValues WRITE setEndPointsValues NOTIFY valueChanged)
    Q_PROPERTY(float endPointsValueSecond READ endPointsValueSecond WRITE setEndPointsValueSecond NOTIFY valueChanged)
    Q_PROPERTY(QString endPoint_Unit READ endPoint_Unit WRITE setEndPoint_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString resultUnits READ resultUnits WRITE setResultUnits NOTIFY valueChanged)
    Q_PROPERTY(float standReactionRatio READ standReactionRatio WRITE setStandReactionRatio NOTIFY valueChanged)
    Q_PROPERTY(QString standardName READ standardName WRITE setStandardName NOTIFY valueChanged)
    Q_PROPERTY(QString standardName_userDefined READ standardName_userDefined WRITE setStandardName_userDefined NOTIFY valueChanged)
    Q_PROPERTY(QString standAmount READ standAmount WRITE setStandAmount NOTIFY valueChanged)
    Q_PROPERTY(float standAmount_Value READ standAmount_Value WRITE setStandAmount_Value NOTIFY valueChanged)
    Q_PROPERTY(float fixedStandAmountVolume READ fixedStandAmountVolume WRITE setFixedStandAmountVolume NOTIFY valueChanged)
    Q_PROPERTY(float fixedStandAmountWeight READ fixedStandAmountWeight WRITE setFixedStandAmountWeight NOTIFY valueChanged)
    Q_PROPERTY(QString standAmount_Unit READ standAmount_Unit WRITE setStandAmount_Unit NOTIFY valueChanged)
    Q_PROPERTY(float standMolecularWeight READ standMolecularWeight WRITE setStandMolecularWeight NOTIFY valueChanged)
    Q_PROPERTY(QString standMolecularWeight_Unit READ standMolecularWeight_Unit WRITE setStandMolecularWeight_Unit NOTIFY valueChanged)
    Q_PROPERTY(float standardPurity READ standardPurity WRITE setStandardPurity NOTIFY valueChanged)
    Q_PROPERTY(QString standardPurity_Unit READ standardPurity_Unit WRITE setStandardPurity_Unit NOTIFY valueChanged)
    Q_PROPERTY(float standConcentration READ standConcentration WRITE setStandConcentration NOTIFY valueChanged)
    Q_PROPERTY(QString standConcentration_Unit READ standConcentration_Unit WRITE setStandConcentration_Unit NOTIFY valueChanged)
    Q_PROPERTY(float preDoseTitrantVolume READ preDoseTitrantVolume WRITE setPreDoseTitrantVolume NOTIFY valueChanged)
    Q_PROPERTY(QString preDoseTitrantVolume_Unit READ preDoseTitrantVolume_Unit WRITE setPreDoseTitrantVolume_Unit NOTIFY valueChanged)
    Q_PROPERTY(float maxTotalVolume READ maxTotalVolume WRITE setMaxTotalVolume NOTIFY valueChanged)
    Q_PROPERTY(QString maxTotalVolume_Unit READ maxTotalVolume_Unit WRITE setMaxTotalVolume_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString standProcessControl READ standProcessControl WRITE setStandProcessControl NOTIFY valueChanged)
    Q_PROPERTY(float preStirDuration READ preStirDuration WRITE setPreStirDuration NOTIFY valueChanged)
    Q_PROPERTY(QString preStirDuration_Unit READ preStirDuration_Unit WRITE setPreStirDuration_Unit NOTIFY valueChanged)
    Q_PROPERTY(QString stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY valueChanged)
    Q_PROPERTY(QString titrantConcentration READ titrantConcentration WRITE setTitrantConcentration NOTIFY valueChanged)
    Q_PROPERTY(float titrantMolecularWeight READ titrantMolecularWeight WRITE setTitrantMolecularWeight NOTIFY valueChanged)
    Q_PROPERTY(QString titrantMolecularWeight_Unit READ titrantMolecularWeight_Unit WRITE setTitrantMolecularWeight_Unit NOTIFY valueChanged)
    Q_PROPERTY(float titrantConcentrationValue READ titrantConcentrationValue WRITE setTitrantConcentrationValue NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(bool isTitrantChanged READ isTitrantChanged WRITE setIsTitrantChanged NOTIFY valueChanged)
    Q_PROPERTY(float deltaE READ deltaE WRITE setDeltaE NOTIFY valueChanged)
    Q_PROPERTY(float deltaVmin READ deltaVmin WRITE setDeltaVmin NOTIFY valueChanged)
    Q_PROPERTY(float deltaVmax READ deltaVmax WRITE setDeltaVmax NOTIFY valueChanged)
    Q_PROPERTY(float stablityCriteria READ stablityCriteria WRITE setStablityCriteria NOTIFY valueChanged)
    Q_PROPERTY(int tMin READ tMin WRITE setTMin NOTIFY valueChanged)
    Q_PROPERTY(int tMax READ tMax WRITE setTMax NOTIFY valueChanged)
    Q_PROPERTY(int threshold READ threshold WRITE setThreshold NOTIFY valueChanged)

public:
    // The parent defaults to nullptr, so the object has no QObject owner until a parent is passed
    // or set.
    explicit TitrantSetupModel(QObject *parent = nullptr);
    ~TitrantSetupModel() override;

    void createTitrantSetupTable();

    // Load by column position; without a row the record takes its defaults and a new id from 11 to 20.
    void updateTitrantSetupModel(int method_id);
    // Takes a tableSuffix, as loadFromDb and saveAsNew do; the one-argument overload above takes
    // none.
    void updateTitrantSetupModel(int method_id, QString tableSuffix);
    // Load by column name; false and no change when the method has no row.
    bool loadFromDb(int method_id, QString tableSuffix, bool sanitize = false);
    void sanitizeModel();
    int saveAsNew(QString tableSuffix);
    void uniquify();
    // Static, so it can run before any instance exists. Its bool result reports whether the step
    // for the given version succeeded.
    static bool migrate(QString version);

    // The titrant concentration in mol/L; 0 when it cannot be worked out (no molecular weight).
    float titrantConcentrationM() const;

    // Write a titrant concentration to the method's titrant row, then to its titration setup row.
    void updateTitrantTable(int methodId, float titrantConcentration);
    void updateTitrationTable(int methodId, float titrantConcentration);

    // The clock that stamps the rows' update times; the system clock unless a test hands in another.
    void setClock(const Clock *clock);

    // Each getter and setter pair from here down to setThreshold backs the Q_PROPERTY of the same
    // name. Text values go in by const reference; numbers, flags and ids go in by value.
    int id() const;
    void setId(int id);
    QString titrantName() const;
    void setTitrantName(const QString &titrantName);
    QString titrantName_userDefined() const;
    void setTitrantName_userDefined(const QString &titrantName_userDefined);
    QString titrantID() const;
    void setTitrantID(const QString &titrantID);
    QString concInputMode() const;
    void setConcInputMode(const QString &concInputMode);
    float concInputMode_manualEntry() const;
    void setConcInputMode_manualEntry(float concInputMode_manualEntry);
    QString concInputMode_Unit() const;
    void setConcInputMode_Unit(const QString &concInputMode_Unit);
    float nominalConc() const;
    void setNominalConc(float nominalConc);
    QString nominalConc_Unit() const;
    void setNominalConc_Unit(const QString &nominalConc_Unit);
    float titerRatio() const;
    void setTiterRatio(float titerRatio);
    QString standTechnique() const;
    void setStandTechnique(const QString &standTechnique);
    int noOfEndPoints() const;
    void setNoOfEndPoints(int noOfEndPoints);
    float endPointsValues() const;
    void setEndPointsValues(float endPointsValues);
    float endPointsValueSecond() const;
    void setEndPointsValueSecond(float endPointsValueSecond);
    QString endPoint_Unit() const;
    void setEndPoint_Unit(const QString &endPoint_Unit);
    QString resultUnits() const;
    void setResultUnits(const QString &resultUnits);
    float standReactionRatio() const;
    void setStandReactionRatio(float standReactionRatio);
    QString standardName() const;
    void setStandardName(const QString &standardName);
    QString standardName_userDefined() const;
    void setStandardName_userDefined(const QString &standardName_userDefined);
    QString standAmount() const;
    void setStandAmount(const QString &standAmount);
    float standAmount_Value() const;
    void setStandAmount_Value(float standAmount_Value);
    float fixedStandAmountVolume() const;
    void setFixedStandAmountVolume(float fixedStandAmountVolume);
    float fixedStandAmountWeight() const;
    void setFixedStandAmountWeight(float fixedStandAmountWeight);
    QString standAmount_Unit() const;
    void setStandAmount_Unit(const QString &standAmount_Unit);
    float standMolecularWeight() const;
    void setStandMolecularWeight(float standMolecularWeight);
    QString standMolecularWeight_Unit() const;
    void setStandMolecularWeight_Unit(const QString &standMolecularWeight_Unit);
    float standardPurity() const;
    void setStandardPurity(float standardPurity);
    QString standardPurity_Unit() const;
    void setStandardPurity_Unit(const QString &standardPurity_Unit);
    float standConcentration() const;
    void setStandConcentration(float standConcentration);
    QString standConcentration_Unit() const;
    void setStandConcentration_Unit(const QString &standConcentration_Unit);
    float preDoseTitrantVolume() const;
    void setPreDoseTitrantVolume(float preDoseTitrantVolume);
    QString preDoseTitrantVolume_Unit() const;
    void setPreDoseTitrantVolume_Unit(const QString &preDoseTitrantVolume_Unit);
    float maxTotalVolume() const;
    void setMaxTotalVolume(float maxTotalVolume);
    QString maxTotalVolume_Unit() const;
    void setMaxTotalVolume_Unit(const QString &maxTotalVolume_Unit);
    QString standProcessControl() const;
    void setStandProcessControl(const QString &standProcessControl);
    float preStirDuration() const;
    void setPreStirDuration(float preStirDuration);
    QString preStirDuration_Unit() const;
    void setPreStirDuration_Unit(const QString &preStirDuration_Unit);
    QString stirSpeed() const;
    void setStirSpeed(const QString &stirSpeed);
    QString titrantConcentration() const;
    void setTitrantConcentration(const QString &titrantConcentration);
    float titrantMolecularWeight() const;
    void setTitrantMolecularWeight(float titrantMolecularWeight);
    QString titrantMolecularWeight_Unit() const;
    void setTitrantMolecularWeight_Unit(const QString &titrantMolecularWeight_Unit);
    float titrantConcentrationValue() const;
    void setTitrantConcentrationValue(float titrantConcentrationValue);
    int methodId() const;
    void setMethodId(int methodId);
    // Both time stamps start as null QDateTime values and stay null until a load or a setter fills
    // them.
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    bool isTitrantChanged() const;
    void setIsTitrantChanged(bool isTitrantChanged);
    float deltaE() const;
    void setDeltaE(float deltaE);
    float deltaVmin() const;
    void setDeltaVmin(float deltaVmin);
    float deltaVmax() const;
    void setDeltaVmax(float deltaVmax);
    float stablityCriteria() const;
    void setStablityCriteria(float stablityCriteria);
    int tMin() const;
    void setTMin(int tMin);
    int tMax() const;
    void setTMax(int tMax);
    int threshold() const;
    void setThreshold(int threshold);

public slots:
    // Writes a titrant concentration to the method's row of methodSetupTable, then down the chain.
    void updateMethodTable(int methodId, float titrantConcentration);
    // Inserts or updates the method's row of titrantSetupTable; writes only for a known electrode type.
    void setTitrantSetupValues(QString electrodeType);
    // Declared as a slot, so QML can call it with a float and read the int back.
    int checkDecimal(float value);
    // The titrant's concentration from the volume (mL) a standardisation consumed; stored and written
    // to the method's three rows. 0, with nothing stored or written, when it cannot be worked out.
    float calculateTitrantConcentration(float volume, int methodId);
    // Takes the same electrodeType text as setTitrantSetupValues.
    void resetTitrantValues(QString electrodeType);

signals:
    void idChanged();
    void valueChanged();

private:
    // Fills the fields from a callback that returns the value for a column index. The routine
    // itself never touches a query, so different ways of reading a row can share it.
    void readColumns(const std::function<QVariant(int)> &valueAt);
    // The reverse of readColumns: the value of one field, found by its column index. asText
    // selects between a text form and the typed value.
    QVariant columnValue(int column, bool asText) const;
    void deriveFixedStandAmounts();
    void applyDefaults();
    // Reads the time from m_clock when one has been set. Because m_clock starts null, a model
    // nobody calls setClock on uses the system clock, as setClock's comment states.
    QDateTime now() const;

    // A raw pointer that setClock stores. The Clock it points to must stay alive for as long as
    // the model can read the time through it.
    const Clock *m_clock = nullptr;
    // Stays 0 until a load or setId gives the record an id; per the first updateTitrantSetupModel
    // overload, a method without a row gets a new id in the range 11 to 20.
    int m_id = 0;
    // From here down, the initialisers are the start values of a fresh record. The defaults are
    // titrant NaOH and standard AgNO3, each with an empty user-defined name, and an empty titrant
    // ID.
    QString m_titrantName = QStringLiteral("NaOH");
    QString m_titrantName_userDefined;
    QString m_titrantID;
    QString m_concInputMode = QStringLiteral("Manual Entry");
    // The manual concentration starts at 1 in "M", matching the nominal concentration of 1 "M".
    // The titer ratio also starts at 1, so it leaves a value unchanged where it is used as a
    // factor.
    float m_concInputMode_manualEntry = 1.0f;
    QString m_concInputMode_Unit = QStringLiteral("M");
    float m_nominalConc = 1.0f;
    QString m_nominalConc_Unit = QStringLiteral("M");
    float m_titerRatio = 1.0f;
    QString m_standTechnique = QStringLiteral("Equivalence Pt.");
    // A single end point by default; the first and second end-point values both start at 1 with
    // the unit "pH".
    int m_noOfEndPoints = 1;
    float m_endPointsValues = 1.0f;
    float m_endPointsValueSecond = 1.0f;
    QString m_endPoint_Unit = QStringLiteral("pH");
    // Result units start as "M", and the standard reaction ratio starts at 1.
    QString m_resultUnits = QStringLiteral("M");
    float m_standReactionRatio = 1.0f;
    QString m_standardName = QStringLiteral("AgNO3");
    QString m_standardName_userDefined;
    // The standard amount starts in "Fixed Volume" mode with value 1 and unit "mL". The fixed
    // volume and fixed weight fields both start at 1, so each of them holds a value whichever mode
    // is chosen.
    QString m_standAmount = QStringLiteral("Fixed Volume");
    float m_standAmount_Value = 1.0f;
    float m_fixedStandAmountVolume = 1.0f;
    float m_fixedStandAmountWeight = 1.0f;
    QString m_standAmount_Unit = QStringLiteral("mL");
    // The standard's molecular weight starts at 1 g/mol, so it is nonzero before the user enters a
    // real value.
    float m_standMolecularWeight = 1.0f;
    QString m_standMolecularWeight_Unit = QStringLiteral("g/mol");
    // Purity is stored as a percentage, with "%" as its unit; 100 means the standard is taken as
    // fully pure.
    float m_standardPurity = 100.0f;
    QString m_standardPurity_Unit = QStringLiteral("%");
    // The standard concentration starts at 1 with the unit "M".
    float m_standConcentration = 1.0f;
    QString m_standConcentration_Unit = QStringLiteral("M");
    // By default no titrant is pre-dosed (0 mL), and the total volume is capped at 5 mL.
    float m_preDoseTitrantVolume = 0.0f;
    QString m_preDoseTitrantVolume_Unit = QStringLiteral("mL");
    float m_maxTotalVolume = 5.0f;
    QString m_maxTotalVolume_Unit = QStringLiteral("mL");
    // Standardisation process control starts as "Routine".
    QString m_standProcessControl = QStringLiteral("Routine");
    // By default there is no pre-stir (0 sec), and the stir speed is "Medium".
    float m_preStirDuration = 0.0f;
    QString m_preStirDuration_Unit = QStringLiteral("sec");
    QString m_stirSpeed = QStringLiteral("Medium");
    // Despite its name, this field holds a unit text, "mg/L" by default. The number itself is
    // stored in m_titrantConcentrationValue.
    QString m_titrantConcentration = QStringLiteral("mg/L");
    // Starts at 1 g/mol, a nonzero molecular weight, so a fresh record is not in the "cannot be
    // worked out" case that makes titrantConcentrationM return 0.
    float m_titrantMolecularWeight = 1.0f;
    QString m_titrantMolecularWeight_Unit = QStringLiteral("g/mol");
    float m_titrantConcentrationValue = 1.0f;
    // Remains 0 until a load or setMethodId links the record to a method.
    int m_methodId = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    // Starts false on every new instance.
    bool m_isTitrantChanged = false;
    // Start values of the curve settings. deltaVmin (0.02) starts below deltaVmax (0.5), and tMin
    // (2) starts below tMax (10). deltaE starts at 15, the stability criterion at 10 and the
    // threshold at 100.
    float m_deltaE = 15.0f;
    float m_deltaVmin = 0.02f;
    float m_deltaVmax = 0.5f;
    float m_stablityCriteria = 10.0f;
    int m_tMin = 2;
    int m_tMax = 10;
    int m_threshold = 100;
};
