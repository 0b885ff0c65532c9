// The machine's own interface addresses, through QNetworkInterface.
#pragma once

#include "addressprovider.h"

class SystemAddressProvider : public AddressProvider
{
public:
    QList<QHostAddress> allAddresses() const override;

    // One shared instance for the whole program; never deleted.
    static const AddressProvider *instance();
};
