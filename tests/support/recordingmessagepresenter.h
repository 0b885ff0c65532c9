// A message presenter for tests: keeps the texts it is asked to show and returns at once.
#pragma once

#include <QStringList>

#include "messagepresenter.h"

class RecordingMessagePresenter : public MessagePresenter
{
public:
    void showMessage(const QString &text) override { messages.append(text); }

    QStringList messages;
};
