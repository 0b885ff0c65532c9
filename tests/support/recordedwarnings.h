// Test helper for the tests of the real main window: records every warning of the
// process (and still passes it on to the handler before it), so that a test can fail
// on any QML warning.
#pragma once

#include <QStringList>

namespace RecordedWarnings {

// Puts the recorder in place over the current message handler.
void install();
// Puts the handler before it back.
void remove();
// The warnings recorded since the last call.
QStringList take();

} // namespace RecordedWarnings
