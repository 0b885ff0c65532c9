// Test helper: the largest single allocation SQLite makes, process-wide. A statement that loads
// a text or blob whole makes one allocation of its size (the value's buffer); a statement that
// reads only the first characters of a long value, or its stored size, never does. Installed
// before SQLite is first used (before any connection opens), it wraps SQLite's own allocator.
#pragma once

#include <QtGlobal>

namespace SqliteAllocations {

// Wraps SQLite's allocator; false where SQLite was used already or refuses the wrapper.
bool install();

// Starts a new count: largest() gives the largest allocation made from here on.
void reset();

// The largest single allocation (or reallocation) in bytes since reset().
qint64 largest();

// Leaves the calling thread's allocations out of every count from here on.
void ignoreThisThread();

} // namespace SqliteAllocations
