#pragma once

// The program's translation catalogues in the source tree, as rows of a table of cases.
#include <QDir>
#include <QStringList>
#include <QtTest>

// Adds a "catalogue" column and one row per translations/*.ts file, named after the file,
// holding its path. Fails the data function unless all ten catalogues are there.
inline void addProgramCatalogueRows()
{
    QTest::addColumn<QString>("catalogue");
    const QDir sources(QStringLiteral(ZZ_SOURCE_DIR "/translations"));
    const QStringList files = sources.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 10);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << sources.filePath(file);
}
