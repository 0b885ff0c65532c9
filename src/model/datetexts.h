// Date-times stored as text in an opened history set, each distinct text read once.
// Building a local date-time makes Qt work out the time zone's offset for it (through
// mktime, which looks the zone up again on every call where TZ is not set); the texts of a
// set repeat a great deal (a method's or a setup's time is copied into every log that ran
// with it, a run's time into its log), so each distinct text is read once and its result
// handed out again. The results are those of ColumnValues::toDateTime.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

class DateTexts
{
public:
    // ColumnValues::toDateTime(value).
    QDateTime read(const QVariant &value);

private:
    // Texts kept at most; a full store is emptied, so memory stays small for any set.
    static constexpr int capacity = 4096;
    QHash<QString, QDateTime> m_read;
};
