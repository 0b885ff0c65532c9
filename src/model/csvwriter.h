// Lines of the CSV log exports: every value followed by ",", every line ended by "\n",
// values quoted where they would otherwise break the columns.
#pragma once

#include <QString>
#include <QStringList>

class CsvWriter
{
public:
    // One value as it stands in a line. In a value holding a comma every ", " becomes "-"
    // (the titrator's lists read better that way); a value that still holds a comma, a
    // double quote or a line break is then enclosed in double quotes with its quotes doubled.
    static QString field(const QString &value);

    // The values, each as field() writes it and followed by ",", and a closing "\n".
    static QString line(const QStringList &values);
};
