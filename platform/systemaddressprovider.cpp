// The machine's own interface addresses, through QNetworkInterface.
#include "systemaddressprovider.h"

#include <QNetworkInterface>

QList<QHostAddress> SystemAddressProvider::allAddresses() const
{
    return QNetworkInterface::allAddresses();
}

const AddressProvider *SystemAddressProvider::instance()
{
    static const SystemAddressProvider provider;
    return &provider;
}
