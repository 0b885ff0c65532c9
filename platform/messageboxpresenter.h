// Messages as a modal message box on a screen; without a screen they only go to the debug stream.
#pragma once

#include "messagepresenter.h"

class MessageBoxPresenter : public MessagePresenter
{
public:
    void showMessage(const QString &text) override;

    // Whether a modal box could be shown and answered: a widget application on a real display.
    static bool canShowBox();

    // One shared instance for the whole program; never deleted.
    static MessagePresenter *instance();
};
