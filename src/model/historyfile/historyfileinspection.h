// The check of a downloaded history file before it is registered: the whole file is read
// (its schema admitted, its pages and indexes checked), its long columns learned beside it, and
// its logs counted. The file is the program's own copy: the check makes it a rollback-journal
// file and removes the planner's statistics from it, and changes nothing else.
#pragma once

#include "longcolumns.h"

#include <QMutex>
#include <QString>

#include <functional>

struct sqlite3;

namespace HistoryFileInspection {

class Interruption;

// What the check found, and what it read of the file.
struct Found
{
    bool accepted = false;
    // When not accepted: a table the program reads by position has other columns there (a file
    // of another version), not a file that is no titrator database.
    bool incompatible = false;
    // When not accepted: the check could not end for a reason that says nothing of the file's
    // bytes (no room on the disk, a read or a write that the system refused, memory, a lock of
    // another process, an interruption), said in `fault`. The file is then neither refused nor
    // accepted: it may be checked again once the reason is gone.
    bool unchecked = false;
    QString fault;
    int titrationCount = 0;
    int standCount = 0;
    int calCount = 0;
    int measureCount = 0;
    int methodCount = 0;
    QString titratorName;
    // The columns of the file holding long values, kept with the set's row.
    LongColumns::Learned longColumns;
};

// Checks the file at `path` (a path through its held folder, HeldFolder::pathOf), learns its long
// columns and counts its logs and reads the instrument name, on a temporary connection of the
// calling thread that is removed again; with `interruption`, another thread can stop it. Not
// accepted when the file is not an intact SQLite database of plain tables (HistoryFileCheck) with
// the log tables, holds a row a titrator never writes, or a count cannot be read; unchecked
// instead when the check met a fault of the machine on its way (Found::unchecked). The stamp of
// what is learned is the file as the check left it. A file that is not the program's own
// (`ownFile` false: one found in the folder) keeps the header it had unless it is accepted.
Found inspect(const QString &path, Interruption *interruption = nullptr, bool ownFile = true);

// Lets another thread stop a check under way. The engine's interruption ends the statement
// under way, even within the one step that walks every page of the file; the flag ends every
// later one.
class Interruption
{
public:
    // Called every few thousand steps of the engine while the file is checked, on the checking
    // thread; none unless set before the check.
    std::function<void()> progress;

    // Interrupts the check now and every statement it would begin after.
    void stop();
    bool isStopped();

private:
    friend Found inspect(const QString &path, Interruption *interruption, bool ownFile);
    void attach(sqlite3 *connection);
    // Before the connection closes: no interruption may reach a closed one.
    void detach();
    // The learning beside the check, which a stop ends too (it may still run once the check
    // has ended); null before it goes.
    void attachLearning(LongColumns::Learning *learning);
    static int onSteps(void *data);

    QMutex m_mutex;
    sqlite3 *m_handle = nullptr; // while the checking connection is open
    LongColumns::Learning *m_learning = nullptr;
    bool m_stopped = false;
};

} // namespace HistoryFileInspection
