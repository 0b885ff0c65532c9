// The rows of the electrode, titration and titrant parameter panes: values looked up in a
// record serialised by the interface, with units, and the rows that do not apply left out.
#pragma once

#include <QList>
#include <QString>

namespace ParameterPanes {

struct Row
{
    QString heading;
    QString value;
};

// Row lists of the interface hold these many rows per pane.
constexpr int electrodeRowCount = 9;
constexpr int titrationRowCount = 49;
constexpr int titrantRowCount = 29;


QList<Row> electrodeRows(const QString &electObj, const QString &rowsJson, const QString &createdTime,
                         const QString &updatedTime);

QList<Row> titrationRows(const QString &titrationObj, const QString &rowsJson, const QString &electObj,
                         const QString &unitJson, const QString &createdTime, const QString &updatedTime);

QList<Row> titrantRows(const QString &titrantObj, const QString &rowsJson, const QString &unitJson,
                       const QString &electrodeType, const QString &createdTime, const QString &updatedTime);

} // namespace ParameterPanes
