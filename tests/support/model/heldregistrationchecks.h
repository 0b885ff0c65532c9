// Test helper: holds every check of a history file's registration as it begins, until the test
// lets it go on, so that a test can act while a registration is under way.
#pragma once

#include <QSemaphore>

class HeldRegistrationChecks
{
public:
    // From here on every check waits as it begins.
    HeldRegistrationChecks();
    // Lets every held check go on and holds no later one.
    ~HeldRegistrationChecks();

    // Gains one for every check that began.
    QSemaphore &entered() { return m_entered; }
    // Lets `checks` held checks go on.
    void release(int checks = 1) { m_gate.release(checks); }
    // Holds no later check; those held already stay held until released.
    void stopHolding();

private:
    QSemaphore m_entered;
    QSemaphore m_gate;
};
