// Titration settings of a method: one row of titrationSetupTable (or its "_import" twin) per method.
#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// Declares a Qt object holding one method's titration settings, with each field published as a
// property so bound views can read and write it. Stored rows reach the record either by column
// position or by column name. The record writes back through setTitrationSetupValues, saveAsNew
// and the blank-concentration writers. The id, together with m_idFromRow, tells whether the record
// stands for a stored row or a drawn one. The concentration methods and unit predicates work from
// whatever is currently loaded, so a load should come before them.
class Clock;

// Method ids whose setups the stream input stores (0: an empty entry). Nothing in the program fills it.
extern int titrationQList[10];

// Every property except id names the single valueChanged signal as its notifier, so a listener
// learns that something changed but not which field; id alone notifies through idChanged.
class TitrationSetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString titrantName READ titrantName WRITE setTitrantName NOTIFY valueChanged)
    Q_PROPERTY(QString titrationTechnique READ titrationTechnique WRITE setTitrationTechnique NOTIFY valueChanged)
    Q_PROPERTY(int noOfEndPoints READ noOfEndPoints WRITE setNoOfEndPoints NOTIFY valueChanged)
    Q_PROPERTY(float endPointValues READ endPointValues WRITE setEndPointValues NOTIFY valueChanged)
    Q_PROPERTY(float endPointValues_Second READ endPointValues_Second WRITE setEndPointValues_Second NOTIFY valueChanged)
    Q_PROPERTY(float endPointValues_Third READ endPointValues_Third WRITE setEndPointValues_Third NOTIFY valueChanged)
    Q_PROPERTY(QString displayUnits READ displayUnits WRITE setDisplayUnits NOTIFY valueChanged)
    Q_PROPERTY(QString titrationType READ titrationType WRITE setTitrationType NOTIFY valueChanged)
    Q_PROPERTY(QString blankRequired READ blankRequired WRITE setBlankRequired NOTIFY valueChanged)
    Q_PROPERTY(float blankRequiredValue READ blankRequiredValue WRITE setBlankRequiredValue NOTIFY valueChanged)
    Q_PROPERTY(QString resultUnits READ resultUnits WRITE setResultUnits NOTIFY valueChanged)
    Q_PROPERTY(int resultUnitsIndex READ resultUnitsIndex WRITE setResultUnitsIndex NOTIFY valueChanged)
    Q_PROPERTY(float resultUnitsValue READ resultUnitsValue WRITE setResultUnitsValue NOTIFY valueChanged)
    Q_PROPERTY(float reactionRatio READ reactionRatio WRITE setReactionRatio NOTIFY valueChanged)
    Q_PROPERTY(QString reagentAmount READ reagentAmount WRITE setReagentAmount NOTIFY valueChanged)
    Q_PROPERTY(float reagentAmountValue READ reagentAmountValue WRITE setReagentAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentMolecularWeight READ reagentMolecularWeight WRITE setReagentMolecularWeight NOTIFY valueChanged)
    Q_PROPERTY(float reagentPurity READ reagentPurity WRITE setReagentPurity NOTIFY valueChanged)
    Q_PROPERTY(float reagentWeight READ reagentWeight WRITE setReagentWeight NOTIFY valueChanged)
    Q_PROPERTY(QString reagentWeightType READ reagentWeightType WRITE setReagentWeightType NOTIFY valueChanged)
    Q_PROPERTY(float reagentVolume READ reagentVolume WRITE setReagentVolume NOTIFY valueChanged)
    Q_PROPERTY(float reagentConcentration READ reagentConcentration WRITE setReagentConcentration NOTIFY valueChanged)
    Q_PROPERTY(float sampleMolecularWeight READ sampleMolecularWeight WRITE setSampleMolecularWeight NOTIFY valueChanged)
    Q_PROPERTY(float sampleDensity READ sampleDensity WRITE setSampleDensity NOTIFY valueChanged)
    Q_PROPERTY(float preDoseTitrantVolume READ preDoseTitrantVolume WRITE setPreDoseTitrantVolume NOTIFY valueChanged)
    Q_PROPERTY(float maxTotalTitrantVolume READ maxTotalTitrantVolume WRITE setMaxTotalTitrantVolume NOTIFY valueChanged)
    Q_PROPERTY(QString titrationProcessControl READ titrationProcessControl WRITE setTitrationProcessControl NOTIFY valueChanged)
    Q_PROPERTY(float preStirDuration READ preStirDuration WRITE setPreStirDuration NOTIFY valueChanged)
    Q_PROPERTY(QString stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY valueChanged)
    Q_PROPERTY(QString sampleID READ sampleID WRITE setSampleID NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDValue READ sampleIDValue WRITE setSampleIDValue NOTIFY valueChanged)
    Q_PROPERTY(QString sampleAmount READ sampleAmount WRITE setSampleAmount NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentReactionRatio READ reagentReactionRatio WRITE setReagentReactionRatio NOTIFY valueChanged)
    Q_PROPERTY(float titrantReactionRatio READ titrantReactionRatio WRITE setTitrantReactionRatio NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(float totalSolutionVolume READ totalSolutionVolume WRITE setTotalSolutionVolume NOTIFY valueChanged)
    Q_PROPERTY(QString mkaProcessControl READ mkaProcessControl WRITE setMkaProcessControl NOTIFY valueChanged)
    Q_PROPERTY(float mkaProcessControlConstant READ mkaProcessControlConstant WRITE setMkaProcessControlConstant NOTIFY valueChanged)
    Q_PROPERTY(float mkaProcessControlMeasurement READ mkaProcessControlMeasurement WRITE setMkaProcessControlMeasurement NOTIFY valueChanged)
    Q_PROPERTY(float mkaProcessControlPrecision READ mkaProcessControlPrecision WRITE setMkaProcessControlPrecision NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(float titrantConcentration READ titrantConcentration WRITE setTitrantConcentration NOTIFY valueChanged)
    Q_PROPERTY(float blankConcentration READ blankConcentration WRITE setBlankConcentration NOTIFY valueChanged)
    Q_PROPERTY(bool isTitrationChanged READ isTitrationChanged WRITE setIsTitrationChanged NOTIFY valueChanged)
    Q_PROPERTY(float fixedSampleVolumeValue READ fixedSampleVolumeValue WRITE setFixedSampleVolumeValue NOTIFY valueChanged)
    Q_PROPERTY(float fixedSampleWeightValue READ fixedSampleWeightValue WRITE setFixedSampleWeightValue NOTIFY valueChanged)
    Q_PROPERTY(float deltaE READ deltaE WRITE setDeltaE NOTIFY valueChanged)
    Q_PROPERTY(float deltaVmin READ deltaVmin WRITE setDeltaVmin NOTIFY valueChanged)
    Q_PROPERTY(float deltaVmax READ deltaVmax WRITE setDeltaVmax NOTIFY valueChanged)
    Q_PROPERTY(float stablityCriteria READ stablityCriteria WRITE setStablityCriteria NOTIFY valueChanged)
    Q_PROPERTY(int tMin READ tMin WRITE setTMin NOTIFY valueChanged)
    Q_PROPERTY(int tMax READ tMax WRITE setTMax NOTIFY valueChanged)
    Q_PROPERTY(int threshold READ threshold WRITE setThreshold NOTIFY valueChanged)
    Q_PROPERTY(QString avgConc READ avgConc WRITE setAvgConc NOTIFY valueChanged)
    Q_PROPERTY(float servingNo READ servingNo WRITE setServingNo NOTIFY valueChanged)
    Q_PROPERTY(float servingSize READ servingSize WRITE setServingSize NOTIFY valueChanged)
    Q_PROPERTY(QString servingUnit READ servingUnit WRITE setServingUnit NOTIFY valueChanged)

public:
    // Being explicit, a bare QObject pointer cannot silently convert into a record where one is
    // expected.
    explicit TitrationSetupModel(QObject *parent = nullptr);
    ~TitrationSetupModel() override;

    // The clock that stamps the rows' creation and update times; the system clock unless a test hands in another.
    void setClock(const Clock *clock) { m_clock = clock; }

    void createTitrationSetupTable();

    // Load by column position; without a row the record takes its defaults and a new id from 21 to 30.
    void updateTitrationSetupModel(int method_id);
    // Unlike the one-argument form, the caller names the table by suffix, the same way saveAsNew
    // and loadFromDb take it.
    void updateTitrationSetupModel(int method_id, QString tableSuffix);
    // Load by column name; false and no change when the method has no row.
    bool loadFromDb(int method_id, QString tableSuffix, bool sanitize = false);
    void sanitizeModel();
    void uniquify();
    // Writes the blank concentration to every row of this table that belongs to the method.
    void setBlankConcentrationInTitration(int methodId, float blankConcentration);
    // Being static, it runs without any loaded record and cannot touch the fields of the object it
    // is called through.
    static bool migrate(QString version);
    // Inserts the record as a new row of titrationSetupTable or of its "_import" twin; the database chooses
    // the id, which the record takes and returns (0 when the insert fails).
    int saveAsNew(QString tableSuffix);

    // Whether the reaction ratio enters the result: false for the consumption units.
    bool isReactionRatioApplied() const;

    // Results of a titration in the method's result unit, and the predicates on that unit.
    float calculateBackBlankConcentration(float VtEP);
    // Const, like the other calculators here, so it reads the record without changing it; only
    // calculateBackBlankConcentration may alter state.
    float MKAConcentrationUnitScaling(float con) const;
    // Takes the titrant volume at the equivalence point and leaves the record untouched, so it can
    // be called repeatedly on one loaded setup.
    float calculateConcentration(float veqp) const;
    // Same input as calculateConcentration but for the back-titration case; it too is const.
    float calculateBackConcentration(float veqp) const;
    bool isMolecularWeight() const;
    bool isSampleDensity() const;
    // Together with isSampleDensity, this decides whether sampleAmountVolume can use the amount
    // directly or needs a density to convert a weight.
    bool isSampleAmountInVolume() const;
    // The sample amount as a volume; 0 when a weighed sample has no usable density.
    float sampleAmountVolume() const;

    int id() const;
    // Takes its argument by const reference, unlike the other numeric setters; it is the one
    // setter whose property notifies through idChanged.
    void setId(const int &id);
    QString titrantName() const;
    void setTitrantName(const QString &titrantName);
    QString titrationTechnique() const;
    void setTitrationTechnique(const QString &titrationTechnique);
    int noOfEndPoints() const;
    // The record always carries three end-point values (first, _Second, _Third), each defaulting
    // to 7.0, whatever this count says.
    void setNoOfEndPoints(int noOfEndPoints);
    float endPointValues() const;
    void setEndPointValues(float endPointValues);
    float endPointValues_Second() const;
    void setEndPointValues_Second(float endPointValues_Second);
    float endPointValues_Third() const;
    void setEndPointValues_Third(float endPointValues_Third);
    QString displayUnits() const;
    void setDisplayUnits(const QString &displayUnits);
    QString titrationType() const;
    void setTitrationType(const QString &titrationType);
    QString blankRequired() const;
    void setBlankRequired(const QString &blankRequired);
    float blankRequiredValue() const;
    void setBlankRequiredValue(float blankRequiredValue);
    QString resultUnits() const;
    void setResultUnits(const QString &resultUnits);
    int resultUnitsIndex() const;
    // The unit is held twice, as the resultUnits text and as this index; nothing in the
    // declarations ties the two together, so callers that change one should keep the other
    // consistent.
    void setResultUnitsIndex(int resultUnitsIndex);
    float resultUnitsValue() const;
    void setResultUnitsValue(float resultUnitsValue);
    float reactionRatio() const;
    void setReactionRatio(float reactionRatio);
    QString reagentAmount() const;
    void setReagentAmount(const QString &reagentAmount);
    float reagentAmountValue() const;
    void setReagentAmountValue(float reagentAmountValue);
    float reagentMolecularWeight() const;
    void setReagentMolecularWeight(float reagentMolecularWeight);
    float reagentPurity() const;
    void setReagentPurity(float reagentPurity);
    float reagentWeight() const;
    void setReagentWeight(float reagentWeight);
    QString reagentWeightType() const;
    void setReagentWeightType(const QString &reagentWeightType);
    float reagentVolume() const;
    void setReagentVolume(float reagentVolume);
    float reagentConcentration() const;
    void setReagentConcentration(float reagentConcentration);
    float sampleMolecularWeight() const;
    void setSampleMolecularWeight(float sampleMolecularWeight);
    float sampleDensity() const;
    void setSampleDensity(float sampleDensity);
    float preDoseTitrantVolume() const;
    void setPreDoseTitrantVolume(float preDoseTitrantVolume);
    float maxTotalTitrantVolume() const;
    void setMaxTotalTitrantVolume(float maxTotalTitrantVolume);
    QString titrationProcessControl() const;
    void setTitrationProcessControl(const QString &titrationProcessControl);
    float preStirDuration() const;
    void setPreStirDuration(float preStirDuration);
    QString stirSpeed() const;
    void setStirSpeed(const QString &stirSpeed);
    QString sampleID() const;
    void setSampleID(const QString &sampleID);
    QString sampleIDValue() const;
    void setSampleIDValue(const QString &sampleIDValue);
    QString sampleAmount() const;
    void setSampleAmount(const QString &sampleAmount);
    float sampleAmountValue() const;
    void setSampleAmountValue(float sampleAmountValue);
    float reagentReactionRatio() const;
    void setReagentReactionRatio(float reagentReactionRatio);
    float titrantReactionRatio() const;
    void setTitrantReactionRatio(float titrantReactionRatio);
    QString iseType() const;
    void setIseType(const QString &iseType);
    float totalSolutionVolume() const;
    void setTotalSolutionVolume(float totalSolutionVolume);
    QString mkaProcessControl() const;
    void setMkaProcessControl(const QString &mkaProcessControl);
    float mkaProcessControlConstant() const;
    void setMkaProcessControlConstant(float mkaProcessControlConstant);
    float mkaProcessControlMeasurement() const;
    void setMkaProcessControlMeasurement(float mkaProcessControlMeasurement);
    float mkaProcessControlPrecision() const;
    void setMkaProcessControlPrecision(float mkaProcessControlPrecision);
    int methodId() const;
    void setMethodId(int methodId);
    // A default-constructed QDateTime is null until a load or a stamp from the clock fills it, so
    // callers should test validity before formatting it.
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    // Stamped from the same clock as the creation time, so a test clock handed to setClock
    // controls both.
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    float titrantConcentration() const;
    void setTitrantConcentration(float titrantConcentration);
    float blankConcentration() const;
    void setBlankConcentration(float blankConcentration);
    bool isTitrationChanged() const;
    // An ordinary stored flag; setting it signals valueChanged like any other field and does not
    // mark or compare fields by itself.
    void setIsTitrationChanged(bool isTitrationChanged);
    float fixedSampleVolumeValue() const;
    void setFixedSampleVolumeValue(float fixedSampleVolumeValue);
    float fixedSampleWeightValue() const;
    void setFixedSampleWeightValue(float fixedSampleWeightValue);
    float deltaE() const;
    void setDeltaE(float deltaE);
    float deltaVmin() const;
    void setDeltaVmin(float deltaVmin);
    float deltaVmax() const;
    void setDeltaVmax(float deltaVmax);
    float stablityCriteria() const;
    void setStablityCriteria(float stablityCriteria);
    int tMin() const;
    // An int, unlike the float timing-free tolerances around it, so fractional values set from a
    // view are truncated on assignment.
    void setTMin(int tMin);
    int tMax() const;
    void setTMax(int tMax);
    int threshold() const;
    void setThreshold(int threshold);
    QString avgConc() const;
    void setAvgConc(const QString &avgConc);
    float servingNo() const;
    void setServingNo(float servingNo);
    float servingSize() const;
    void setServingSize(float servingSize);
    QString servingUnit() const;
    void setServingUnit(const QString &servingUnit);

public slots:
    // Inserts or updates the method's row of titrationSetupTable; writes only for a known electrode type.
    void setTitrationSetupValues(QString electrodeType);
    // Writes the blank concentration to the method's row of methodSetupTable and to this table.
    void updateMethodTable(int methodId, float blankConcentration);
    void resetTitrationValues();
    // A slot with a return value: a direct or QML call receives the float, but a queued connection
    // discards it.
    float calculateBlankConcentration(float VtEP, int methodId);
    // Walks every stored setup (as a writer of a setups file would); writes no file.
    void titrationToFile();
    // Takes the list by value; QVariantList is implicitly shared, so passing it costs no deep copy
    // unless the callee modifies it.
    void titrationToDb(QVariantList list);

signals:
    // Emitted for id only, so bindings that key on the row identity need not re-evaluate for every
    // field edit.
    void idChanged();
    // Shared by nearly sixty properties, so a QML binding on any one of them is re-evaluated
    // whenever any field changes.
    void valueChanged();

private:
    // Fields are filled from a callback that answers a column position with its value, so one
    // reading routine serves any row source that can be indexed by position.
    void readColumns(const std::function<QVariant(int)> &valueAt);
    QVariant columnValue(int column, bool asText) const;
    void deriveFixedSampleValues();
    void applyDefaults();
    float applyUnitScalingFactor(float con) const;
    bool isResultUnitsPerWeight() const;

    // 0 is also what saveAsNew returns on a failed insert, so a record still holding 0 has not
    // been tied to a stored row.
    int m_id = 0;
    QString m_titrantName;
    // The in-class initialisers from here down are the starting values of a fresh record, and they
    // remain in effect for any field a load does not overwrite.
    QString m_titrationTechnique = QStringLiteral("Equivalence Pt.");
    int m_noOfEndPoints = 1;
    float m_endPointValues = 7.0f;
    float m_endPointValues_Second = 7.0f;
    float m_endPointValues_Third = 7.0f;
    QString m_displayUnits = QStringLiteral("pH");
    QString m_titrationType = QStringLiteral("Direct Titration");
    QString m_blankRequired = QStringLiteral("No");
    float m_blankRequiredValue = 0.0f;
    QString m_resultUnits = QStringLiteral("M");
    int m_resultUnitsIndex = 0;
    float m_resultUnitsValue = 1.0f;
    float m_reactionRatio = 1.0f;
    QString m_reagentAmount = QStringLiteral("Manual Calc.");
    float m_reagentAmountValue = 1.0f;
    float m_reagentMolecularWeight = 1.0f;
    float m_reagentPurity = 100.0f;
    float m_reagentWeight = 1.0f;
    QString m_reagentWeightType = QStringLiteral("Fixed Weight");
    float m_reagentVolume = 1.0f;
    float m_reagentConcentration = 1.0f;
    float m_sampleMolecularWeight = 1.0f;
    float m_sampleDensity = 1.0f;
    float m_preDoseTitrantVolume = 0.0f;
    // A default of 5.0 alongside a pre-dose of 0.0, so a fresh record starts with no pre-dose
    // against that limit.
    float m_maxTotalTitrantVolume = 5.0f;
    QString m_titrationProcessControl = QStringLiteral("Routine");
    float m_preStirDuration = 0.0f;
    QString m_stirSpeed = QStringLiteral("Medium");
    QString m_sampleID = QStringLiteral("None");
    QString m_sampleIDValue;
    QString m_sampleAmount = QStringLiteral("Fixed Volume");
    float m_sampleAmountValue = 1.0f;
    float m_reagentReactionRatio = 1.0f;
    float m_titrantReactionRatio = 1.0f;
    QString m_iseType;
    float m_totalSolutionVolume = 1.0f;
    QString m_mkaProcessControl = QStringLiteral("Routine");
    float m_mkaProcessControlConstant = 18.0f;
    float m_mkaProcessControlMeasurement = 3.0f;
    float m_mkaProcessControlPrecision = 2.0f;
    int m_methodId = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    float m_titrantConcentration = 0.0f;
    // Starts at 0; the blank writers above store a concentration in the tables, and this field
    // holds the value the record itself reports.
    float m_blankConcentration = 0.0f;
    bool m_isTitrationChanged = false;
    float m_fixedSampleVolumeValue = 1.0f;
    float m_fixedSampleWeightValue = 1.0f;
    float m_deltaE = 15.0f;
    // The two step limits default to 0.02 and 0.5, keeping the minimum below the maximum in a
    // fresh record.
    float m_deltaVmin = 0.02f;
    float m_deltaVmax = 0.5f;
    float m_stablityCriteria = 10.0f;
    int m_tMin = 2;
    // Defaults keep tMin (2) below tMax (10).
    int m_tMax = 10;
    int m_threshold = 100;
    QString m_avgConc;
    float m_servingNo = 1.0f;
    float m_servingSize = 1.0f;
    QString m_servingUnit = QStringLiteral("g");

    // Starts true, so a fresh record applies the reaction ratio until its unit rules it out.
    bool m_reactionRatioApplied = true;
    // True once the id names a row of titrationSetupTable (loaded, saved or given by the owner), not a drawn one.
    bool m_idFromRow = false;
    // setClock only stores this pointer, so the clock passed in must outlive the record; null is
    // the starting state and stands for the system clock.
    const Clock *m_clock = nullptr;
};

// One setup in the stream form: 52 fields, no header.
QDataStream &operator<<(QDataStream &stream, const TitrationSetupModel &setup);
// A count and that many setups; stores those of the methods in titrationQList. The record is not changed.
QDataStream &operator>>(QDataStream &stream, TitrationSetupModel &setup);
