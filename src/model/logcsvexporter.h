// CSV export of the calibration, measurement and method logs of the open history file
// into "LanThor_Export/ExportedCSV/<kind>" below the removable volume's root.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

class RemovableStorage;

class LogCsvExporter
{
public:
    enum class Kind { Measurement, Calibration, Method };
    enum class Outcome {
        NoRows,  // the selection holds no row: nothing written, no folder made
        Written, // the file holds every selected row
        Failed,  // no volume, a folder or the file could not be made or written, a row read failed
                 // or was interrupted (the program's end), or the set's file changed: nothing
                 // written
    };

    // The rows are read from `db`: the open set's connection, or a connection of the calling
    // worker thread on the set that BoundedColumns::prepareConnection() made ready. `unchanged`,
    // where given, is asked once the rows are read, before the file is written: false (the set's
    // file changed since it was opened, so the rows may be another file's) fails the export.
    explicit LogCsvExporter(const RemovableStorage &storage,
                            QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false),
                            std::function<bool()> unchanged = {});

    // Every row, newest first.
    Outcome exportAll(Kind kind) const;
    // The first-th to the last-th newest rows, counted from 1.
    Outcome exportRange(Kind kind, const QString &first, const QString &last) const;
    // The rows created on the days from .. to ("yyyy-MM-dd"); other texts select nothing.
    Outcome exportDateRange(Kind kind, const QString &from, const QString &to) const;
    // The rows created in the last 10, 30 or 60 days; other numbers select nothing.
    Outcome exportLastDays(Kind kind, const QString &days) const;

    // The kind's folder below the volume's root, e.g. "LanThor_Export/ExportedCSV/Measure".
    static QString folderOf(Kind kind);

private:
    // Writes the rows of an executed query; the query must not have been stepped yet.
    Outcome write(QSqlQuery &query, Kind kind, const QString &fileName) const;

    const RemovableStorage &m_storage;
    QSqlDatabase m_db;
    std::function<bool()> m_unchanged;
};
