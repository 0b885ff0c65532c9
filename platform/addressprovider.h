// The network addresses of this machine's interfaces; tests hand in addresses of their own.
#pragma once

#include <QHostAddress>
#include <QList>

class AddressProvider
{
public:
    virtual ~AddressProvider() = default;

    // Every address of every interface, in the order the system lists them.
    virtual QList<QHostAddress> allAddresses() const = 0;
};
