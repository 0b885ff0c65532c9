// The check of an opened set's file for damage since its import. The import checked the whole
// file, but the file may have changed on disk since (a disk fault, another program): a b-tree
// page of a log table that lost cells still reads, only without those rows. Each opening
// therefore checks the file's pages (PRAGMA quick_check) on a worker thread of its own, with
// a connection of its own that goes through HistoryFileCheck::admit first, so that the window
// is never held; a new opening or the end of the program interrupts it. The file must still be
// the one the opening stamped when the check ends: one changed meanwhile is not whole.
#pragma once

#include "filestamp.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
struct sqlite3;

// What the check found, shared with whoever must wait for it on another thread (an export's
// worker): a value that is settled once.
class SetSoundness
{
public:
    enum class State {
        Checking,
        Whole,   // the file's pages hold together
        Damaged, // the check found a fault, or the file could not be checked
        Stopped, // the check was interrupted before it ended
    };

    SetSoundness(const QString &path, const FileStamp &opened);

    // The set's file, and its stamp when it was opened: every read of the set compares the
    // file with it after reading (a file changed since reads as pages of two files).
    QString path() const { return m_path; }
    const FileStamp &opened() const { return m_opened; }
    // The stamp that a read of the file at `path` compares the file with after reading: opened()
    // where `soundness` is that of the file at `path` (the set the window opened), the file as it
    // is now for any other (a connection the window did not open; none: `soundness` null).
    static FileStamp stampFor(const SetSoundness *soundness, const QString &path);
    State state() const;
    // Blocks until the check has ended, or until `dropped` is set (then Checking); for worker
    // threads only.
    State wait(const std::atomic_bool &dropped) const;
    // The first settled state stays.
    void settle(State state);

private:
    const QString m_path;
    const FileStamp m_opened;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_settled;
    State m_state = State::Checking;
};

class SetCheck : public QObject
{
    Q_OBJECT

public:
    // Starts the check of the file at `path`, which the opening stamped `opened`, from the event
    // loop once the opening that made it has returned (or at start(), if that comes first).
    SetCheck(const QString &path, const FileStamp &opened, QObject *parent = nullptr);
    // Interrupts the check and waits for its thread, which then ends within moments.
    ~SetCheck() override;

    const std::shared_ptr<SetSoundness> &soundness() const { return m_soundness; }
    bool isChecking() const { return m_soundness->state() == SetSoundness::State::Checking; }

    // Starts the check now, if it has not started yet.
    void start();
    // Interrupts the check (without waiting) and deletes this object once its thread has ended.
    void discard();

    // Test seam: called on each check's own thread before the check opens its connection.
    static void setThreadStartHook(std::function<void()> hook);

signals:
    // On this object's thread, when the check ended uninterrupted.
    void ended(bool whole);

private:
    void run();
    void interrupt();

    std::shared_ptr<SetSoundness> m_soundness;
    QThread *m_thread = nullptr;
    // The check's connection while it is open, for interrupting it from this object's thread.
    QMutex m_handleMutex;
    sqlite3 *m_handle = nullptr;
    bool m_interrupted = false;
    bool m_started = false;
    // This object's thread only: discard() was called; the thread's end has been delivered.
    bool m_discarded = false;
    bool m_threadEnded = false;
};
