// The instrument resource facade.
#include "resourcemanager.h"

ResourceManager::ResourceManager(QObject *parent)
    : QObject(parent)
{
}

ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *facade = new ResourceManager;
    return facade;
}
