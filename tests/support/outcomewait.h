// How long a test waits for an outcome that must come. Only a hang takes this long, however
// busy the machine is; a wait for an outcome that has come ends at once, so the limit costs
// a passing test nothing.
#pragma once

constexpr int outcomeWaitMs = 60000;
