// Stands in for the report record (`reportModel`) that the report page layout
// fills: the fields it writes, under the record class's names and types, and
// the store call. It records every field written and, for each store call,
// its arguments with the fields as they stood then; nothing touches a database.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Each setter appends its field's name to m_written, so a test sees every write in order, repeats
// included.
class RecordingReportModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("testControls", "writtenFields calls cycleImages")
    Q_PROPERTY(QString reportString READ reportString WRITE setReportString NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage1 READ cycleImage1 WRITE setCycleImage1 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage2 READ cycleImage2 WRITE setCycleImage2 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage3 READ cycleImage3 WRITE setCycleImage3 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage4 READ cycleImage4 WRITE setCycleImage4 NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage5 READ cycleImage5 WRITE setCycleImage5 NOTIFY valueChanged)
    Q_PROPERTY(QString graphString READ graphString WRITE setGraphString NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat READ dateFormat WRITE setDateFormat NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat READ timeFormat WRITE setTimeFormat NOTIFY valueChanged)
    // Test controls: the fields written, in order; the store calls; the five
    // image slots as Latin-1 texts (the number 0 arrives as the text "0").
    Q_PROPERTY(QStringList writtenFields READ writtenFields CONSTANT)
    Q_PROPERTY(QVariantList calls READ calls CONSTANT)
    Q_PROPERTY(QStringList cycleImages READ cycleImages CONSTANT)

public:
    using QObject::QObject;

    QString reportString() const { return m_reportString; }
    // The write is logged even when the value does not change, so writing a field twice shows
    // twice in writtenFields.
    void setReportString(const QString &value) { m_reportString = value; m_written << QStringLiteral("reportString"); }
    QByteArray cycleImage1() const { return m_images[0]; }
    void setCycleImage1(const QByteArray &value) { setImage(0, value); }
    QByteArray cycleImage2() const { return m_images[1]; }
    void setCycleImage2(const QByteArray &value) { setImage(1, value); }
    QByteArray cycleImage3() const { return m_images[2]; }
    void setCycleImage3(const QByteArray &value) { setImage(2, value); }
    QByteArray cycleImage4() const { return m_images[3]; }
    void setCycleImage4(const QByteArray &value) { setImage(3, value); }
    QByteArray cycleImage5() const { return m_images[4]; }
    void setCycleImage5(const QByteArray &value) { setImage(4, value); }
    QString graphString() const { return m_graphString; }
    void setGraphString(const QString &value) { m_graphString = value; m_written << QStringLiteral("graphString"); }
    int dateFormat() const { return m_dateFormat; }
    void setDateFormat(int value) { m_dateFormat = value; m_written << QStringLiteral("dateFormat"); }
    int timeFormat() const { return m_timeFormat; }
    void setTimeFormat(int value) { m_timeFormat = value; m_written << QStringLiteral("timeFormat"); }

    QStringList writtenFields() const { return m_written; }
    QVariantList calls() const { return m_calls; }
    // Each slot is read byte for byte as Latin-1, so the bytes "0" read as "0" and an empty slot
    // reads as an empty text.
    QStringList cycleImages() const
    {
        QStringList texts;
        for (const QByteArray &image : m_images)
            texts << QString::fromLatin1(image);
        return texts;
    }

public slots:
    // A store call copies the fields as they stand at that moment into its own map. A later write
    // therefore leaves earlier recorded calls unchanged, and a test can see what each call stored.
    void setReportValues(int logId, QString reportType, QDateTime titrationTimeStamp)
    {
        QVariantMap call;
        // The map's keys are the argument and property names, which a test reads back from
        // `calls`.
        call.insert(QStringLiteral("logId"), logId);
        call.insert(QStringLiteral("reportType"), reportType);
        call.insert(QStringLiteral("titrationTimeStamp"), titrationTimeStamp);
        call.insert(QStringLiteral("reportString"), m_reportString);
        call.insert(QStringLiteral("graphString"), m_graphString);
        call.insert(QStringLiteral("cycleImages"), cycleImages());
        call.insert(QStringLiteral("dateFormat"), m_dateFormat);
        call.insert(QStringLiteral("timeFormat"), m_timeFormat);
        m_calls.append(call);
    }

signals:
    // The one notify signal named by every field property.
    void valueChanged();

private:
    // Slots run from 0 to 4 while the logged name counts from 1: setCycleImage1 writes slot 0 and
    // logs "cycleImage1".
    void setImage(int slot, const QByteArray &value)
    {
        m_images[slot] = value;
        m_written << QStringLiteral("cycleImage%1").arg(slot + 1);
    }

    QString m_reportString;
    // One slot per cycleImage property. All five start empty.
    QByteArray m_images[5];
    QString m_graphString;
    // Both formats read 0 until written.
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    QStringList m_written;
    // One QVariantMap per store call, in call order.
    QVariantList m_calls;
};
