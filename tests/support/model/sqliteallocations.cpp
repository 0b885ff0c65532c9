// The largest single allocation SQLite makes.
#include "sqliteallocations.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>

namespace SqliteAllocations {

namespace {

sqlite3_mem_methods original;
std::atomic<qint64> largestBytes {0};
std::atomic_bool counting {false};
thread_local bool ignoredThread = false;

void note(int bytes)
{
    if (ignoredThread)
        return;
    // Where ZZ_SQLITE_ALLOCATION_STOP is set, an allocation of that size in a counted step
    // stops the process, for a debugger to show the statement that made it.
    static const int stopAt = qEnvironmentVariableIntValue("ZZ_SQLITE_ALLOCATION_STOP");
    if (stopAt > 0 && bytes >= stopAt && counting)
        abort();
    qint64 seen = largestBytes.load();
    while (bytes > seen && !largestBytes.compare_exchange_weak(seen, bytes)) {}
}

void *wrappedMalloc(int bytes)
{
    note(bytes);
    return original.xMalloc(bytes);
}

void *wrappedRealloc(void *memory, int bytes)
{
    note(bytes);
    return original.xRealloc(memory, bytes);
}

} // namespace

bool install()
{
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &original) != SQLITE_OK)
        return false;
    sqlite3_mem_methods wrapped = original;
    wrapped.xMalloc = wrappedMalloc;
    wrapped.xRealloc = wrappedRealloc;
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &wrapped) == SQLITE_OK;
}

void reset()
{
    largestBytes = 0;
    counting = true;
}

qint64 largest()
{
    counting = false;
    return largestBytes.load();
}

void ignoreThisThread()
{
    ignoredThread = true;
}

} // namespace SqliteAllocations
