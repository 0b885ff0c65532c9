// Holds the checks of history file registrations through the registry's test seam.
#include "heldregistrationchecks.h"

#include "historyfilemodel.h"

HeldRegistrationChecks::HeldRegistrationChecks()
{
    HistoryFileModel::setCheckStartHook([this](const QString &) {
        m_entered.release();
        m_gate.acquire();
    });
}

HeldRegistrationChecks::~HeldRegistrationChecks()
{
    // More than any test holds at once: no check stays waiting on a gate that is gone.
    m_gate.release(16);
    stopHolding();
}

void HeldRegistrationChecks::stopHolding()
{
    HistoryFileModel::setCheckStartHook({});
}
