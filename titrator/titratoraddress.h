// Titrator addresses as they may reach the network: dotted-decimal IPv4 only.
#pragma once

#include <QString>

class TitratorAddress
{
public:
    // The address in plain dotted-decimal form ("010.001.000.099" gives
    // "10.1.0.99"), or an empty text when the text is not four decimal parts
    // of at most three digits and at most 255 each, separated by single dots,
    // with nothing around them. Leading zeros are read as decimal, never as
    // octal.
    static QString normalised(const QString &text);
};
