// Moves the method tables between the database and a folder of JSON table files.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class MethodTransport
{
public:
    MethodTransport() = default;

    // The only tables a method file may write into: its folder may be on a USB stick.
    static QStringList methodTables();

    // The four method tables (each name followed by the suffix) and "systemInfo" into one
    // ".json" file of the folder; false when a table cannot be read or the file cannot be written.
    // A folder on a USB stick names the stick's folder as the confining one: the file is then
    // written with no link below it followed, and refused where a link stands at its name.
    bool exportMethods(QDir folder, QString suffix, const QString &confiningFolder = QString());

    // Empties the tables that contain the pattern, then stages every "*.json" entry of the folder
    // in the "_temp" tables, in name order without regard to case; true when at least one file
    // imported completely. The staged rows are discarded, so no file is ever removed.
    bool importMethods(QDir folder, QString pattern, bool remove);
};
