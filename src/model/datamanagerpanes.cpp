// The parameter detail panes of a selected log or method.
#include "datamanager.h"

#include "parameterpanes.h"

namespace {

// Each row becomes a new DynamicList holding that row's value and heading, in the order given; the
// caller takes the pointers, and no rows give an empty list.
QList<DynamicList *> toDynamicRows(const QList<ParameterPanes::Row> &rows)
{
    QList<DynamicList *> result;
    for (const ParameterPanes::Row &row : rows) {
        auto *item = new DynamicList;
        item->setDataValue(row.value);
        item->setHeading(row.heading);
        result.append(item);
    }
    return result;
}

} // namespace

// The replaced rows are not deleted: a view may still show them until it reads the list again.

void DataManager::getelectrodeList(QString electObj, QString electJSONobj, QString createdTime,
                                   QString updatedTime)
{
    // The pane list is replaced, not merged, so it holds exactly the rows electrodeRows builds
    // from these arguments.
    m_electrodeList = toDynamicRows(ParameterPanes::electrodeRows(electObj, electJSONobj, createdTime, updatedTime));
}

void DataManager::gettitrantionList(QString titrationObj, QString titrationJSONobj, QString electObj,
                                    QString unitJson, QString createdTime, QString updatedTime)
{
    // Same replacement as the electrode pane; here the electrode object and unit JSON are passed
    // alongside the titration objects.
    m_titrationList = toDynamicRows(ParameterPanes::titrationRows(titrationObj, titrationJSONobj, electObj,
                                                                  unitJson, createdTime, updatedTime));
}

void DataManager::gettitrantList(QString titrantObj, QString titrantJSONobj, QString unitJson,
                                 QString electrodeType, QString createdTime, QString updatedTime)
{
    // The titrant pane is rebuilt whole from titrantRows, with the electrode type as one of its
    // inputs.
    m_titrantList = toDynamicRows(ParameterPanes::titrantRows(titrantObj, titrantJSONobj, unitJson,
                                                              electrodeType, createdTime, updatedTime));
}
