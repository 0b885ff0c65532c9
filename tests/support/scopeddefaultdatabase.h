// Test helper: points the default SQLite connection at a fresh file in a temporary folder for one test.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

class ScopedDefaultDatabase
{
public:
    ScopedDefaultDatabase();
    ~ScopedDefaultDatabase();

    ScopedDefaultDatabase(const ScopedDefaultDatabase &) = delete;
    ScopedDefaultDatabase &operator=(const ScopedDefaultDatabase &) = delete;

    bool isOpen() const;
    QString fileName() const;
    QSqlDatabase database() const;

    // Runs a statement on the default connection; false (with the error in the debug stream) when it fails.
    bool exec(const QString &statement) const;

private:
    QTemporaryDir m_dir;
    QString m_fileName;
};
