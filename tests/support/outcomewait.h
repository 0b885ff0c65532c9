// How long a test waits for an outcome that must come. Only a hang takes this long, however
// busy the machine is; a wait for an outcome that has come ends at once, so the limit costs
// a passing test nothing.
#pragma once

// The Qt Quick tests use the same figure (tests/qml/Waits.js).
constexpr int outcomeWaitMs = 60000;
