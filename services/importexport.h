// Copies tables of the default SQLite connection into one JSON table file and writes such a file back.
//
// The file is one JSON object: a member per table (named without the export suffix), holding a
// member per row keyed by the text of its key column, holding a member per column. NULL is written
// as JSON null and a BLOB as base64 text. Table and column names read from a file never reach SQL
// unchecked: a table must exist on the connection (and be allowed by the caller), columns come
// from the table's own layout, identifiers are quoted and values bound.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class ImportExport : public QObject
{
    Q_OBJECT

public:
    explicit ImportExport(QObject *parent = nullptr);
    explicit ImportExport(const QString fileName);

    void setFileName(const QString fileName);
    // The file lies below this folder (a USB stick): it is read and written with no link below
    // the folder followed, and a link or anything but a regular file at its name is refused.
    // Empty (the default) reads and writes the file as any other.
    void setConfiningFolder(const QString &folder);
    // A file larger than this many bytes is refused before it is read; -1 (the default) reads
    // any size.
    void setMaximumFileSize(qint64 bytes);
    // With `only` an export writes its file only when every table was read, so that an earlier
    // file of the name stays whole; by default the file is written in every case.
    void setWriteOnlyComplete(bool only);
    QString keyColumn() const;
    void setKeyColumn(const QString column);

    // Deletes the file; the outcome is not reported.
    void removeFile();

    // Every table of the connection; false (and no file) when the connection has none.
    bool exportAllTables();
    bool exportTables(QVector<QString> tables, QString suffix);
    // Table i filled from query i; the file is written in every case.
    bool exportQueries(QVector<QString> tables, QVector<QString> queries, QString suffix);
    bool exportTable(QString table, const QString query, QJsonObject &root, QString suffix);
    // Writes through a temporary file and an atomic rename: an existing file survives every failure.
    // A missing folder is created.
    bool writeFile(const QJsonDocument document);

    // An empty allow-list accepts every table of the connection; a caller reading outside files
    // (a USB stick) names the tables it expects.
    bool importFile(int conflictMode, QString suffix, const QStringList &allowedTables = QStringList());
    // The same with a document read before (readFile, which may run on another thread: it
    // touches no database).
    bool importDocument(const QJsonDocument &document, int conflictMode, const QString &suffix,
                        const QStringList &allowedTables = QStringList());
    bool importTable(QString table, int conflictMode, QString suffix,
                     const QStringList &allowedTables = QStringList());
    bool importRow(QString table, QJsonObject row, QString suffix, int conflictMode,
                   const QStringList &allowedTables = QStringList());
    bool readFile(QJsonDocument *document);

    // Tables whose name contains the pattern as a literal, case-sensitive substring; an empty
    // pattern is refused.
    static bool clearTables(QString pattern);
    static bool dropTables(QString pattern);
    // Appends the table's column names in column order; returns the list's length.
    static int tableColumns(QString table, QStringList *columns);

    // Conflict mode of an import to its SQL conflict clause.
    static const QMap<int, QString> conflictClauseNames;

private:
    QString m_keyColumn;
    QString m_fileName;
    QString m_confiningFolder;
    qint64 m_maximumFileSize = -1;
    bool m_writeOnlyComplete = false;
};
