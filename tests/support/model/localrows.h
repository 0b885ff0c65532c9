// Test helper: rows of the program's local tables.
#pragma once

#include "localdatabase.h"
#include "schemafile.h"

#include <QSqlRecord>

// The titratorTable row of the serial; an empty record when there is none.
inline QSqlRecord storedTitrator(const QString &serial)
{
    return SchemaFile::rowWhere(LocalDatabase::database(), QStringLiteral("titratorTable"), QStringLiteral("serial"),
                                serial);
}
