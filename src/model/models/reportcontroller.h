// Export and print requests of the interface: selects the stored report records of the
// opened history file by kind, record range and dates, and hands each one to a report
// writer, signalling the progress as it goes. Everything runs synchronously inside the call.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

#include "titrationcyclemodel.h"

class Clock;
class ReportWriter;
class ResourceManager;

class ReportController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TitrationCycleModel> titrationcycles READ titrationcycles NOTIFY valueChanged)
    Q_PROPERTY(QString fileType READ fileType WRITE setFileType NOTIFY valueChanged)
    Q_PROPERTY(bool isCSV READ isCSV WRITE setIsCSV NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)
    Q_PROPERTY(bool isPrint READ isPrint WRITE setIsPrint NOTIFY valueChanged)
    Q_PROPERTY(int maxProgress READ maxProgress WRITE setMaxProgress NOTIFY valueChanged)
    Q_PROPERTY(float minProgrss READ minProgrss WRITE setMinProgrss NOTIFY valueChanged)
    Q_PROPERTY(bool isMka READ isMka WRITE setIsMka NOTIFY valueChanged)

public:
    // Makes the writer of one batch from the titrator model text and the resource facade.
    using WriterFactory = std::function<std::unique_ptr<ReportWriter>(const QString &titratorModel, ResourceManager *rm)>;

    explicit ReportController(QObject *parent = nullptr);
    ~ReportController() override;

    QQmlListProperty<TitrationCycleModel> titrationcycles();
    QString fileType() const;
    void setFileType(const QString &fileType);
    bool isCSV() const;
    void setIsCSV(bool isCSV);
    int dateFormat() const;
    void setDateFormat(int dateFormat);
    int timeFormat() const;
    void setTimeFormat(int timeFormat);
    bool isPrint() const;
    void setIsPrint(bool isPrint);
    int maxProgress() const;
    void setMaxProgress(int maxProgress);
    float minProgrss() const;
    void setMinProgrss(float minProgrss);
    bool isMka() const;
    void setIsMka(bool isMka);

    QString titratorModelString() const;
    void setTitratorModelString(const QString &titratorModelString);

    // The serial of the opened history file set: the model text becomes the `model` of that
    // titrator in the local titrator table, empty when it is not listed.
    void setTitratorSerial(const QString &serial);

    // Seams: the writers of each batch (the report generator unless replaced) and the clock
    // that gives "today" for the preset date ranges (the system clock unless replaced).
    void setWriterFactory(WriterFactory factory);
    void setClock(const Clock *clock);

signals:
    void valueChanged();
    void showPopupMultiInput(QString popupState, int logCount, QString fileName);
    void dismissPopup(QString popupState);
    void completedReportGeneration();
    void completeSingleReportGenerate(int value);
    void maxProgressValue(int maxProgress);
    void reportstartGenerate();
    // A report whose file (its path) or print job (empty path) was not completed.
    void reportWriteFailed(QString path);

public slots:
    void initResourceManagerPtr(ResourceManager *rmPtr);
    void exportInput(QJsonObject params);
    void fetchReportValues(QSqlQuery query, QString fileType, QString format, QString reportFor);
    void exportReportFromSummary(int logId, QString fileType, QString format, QString reportFor);
    bool moveReportsToUSB(QString reportType);
    QString returnBuildNumber();

private:
    void runKindBlock(const QString &kindText, bool dateWindow, const QString &from, const QString &to, int limit,
                      int firstLimit, const QString &fileType, const QString &format);
    void finishRequest(const QString &fileType);
    QString serialNumber() const;

    QList<TitrationCycleModel *> m_titrationcycles;
    QString m_fileType = QStringLiteral("All");
    bool m_isCSV = true;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    QString m_titratorModelString;
    ResourceManager *m_rm = nullptr;
    bool m_isPrint = false;
    int m_maxProgress = 0;
    float m_minProgrss = 0.0f;
    bool m_isMka = false;

    WriterFactory m_writerFactory;
    const Clock *m_clock = nullptr;
};
