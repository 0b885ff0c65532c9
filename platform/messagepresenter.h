// Shows a message to the person at the instrument and waits until it is acknowledged.
#pragma once

#include <QString>

class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;

    virtual void showMessage(const QString &text) = 0;
};
