// The check of an opened set's file on a worker thread.
#include "setcheck.h"

#include "historyfilecheck.h"

#include <QAtomicInt>
#include <QDebug>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

SetSoundness::SetSoundness(const QString &path, const FileStamp &opened)
    : m_path(path)
    , m_opened(opened)
{
}

SetSoundness::State SetSoundness::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

SetSoundness::State SetSoundness::wait(const std::atomic_bool &dropped) const
{
    QMutexLocker lock(&m_mutex);
    // The waiter looks at `dropped` now and then: nothing wakes it when that is set.
    while (m_state == State::Checking && !dropped)
        m_settled.wait(&m_mutex, 50);
    return m_state;
}

void SetSoundness::settle(State state)
{
    QMutexLocker lock(&m_mutex);
    if (m_state != State::Checking)
        return;
    m_state = state;
    m_settled.wakeAll();
}

FileStamp SetSoundness::stampFor(const SetSoundness *soundness, const QString &path)
{
    return soundness && soundness->path() == path ? soundness->opened() : FileStamp::of(path);
}

SetCheck::SetCheck(const QString &path, const FileStamp &opened, QObject *parent)
    : QObject(parent)
    , m_soundness(std::make_shared<SetSoundness>(path, opened))
{
    m_thread = QThread::create([this] { run(); });
    // finished() comes from the worker's thread and is delivered on this object's, so that
    // the end and discard() never race: a discarded check goes whichever comes first.
    connect(m_thread, &QThread::finished, this, [this] {
        m_threadEnded = true;
        if (m_discarded)
            deleteLater();
    });
    // The opening's own reads of the file come first; the check runs beside the loaders.
    QMetaObject::invokeMethod(this, &SetCheck::start, Qt::QueuedConnection);
}

void SetCheck::start()
{
    {
        QMutexLocker lock(&m_handleMutex);
        if (m_started || m_interrupted)
            return;
    }
    m_started = true;
    m_thread->start();
}

SetCheck::~SetCheck()
{
    interrupt();
    m_thread->wait();
    delete m_thread;
    m_soundness->settle(SetSoundness::State::Stopped);
}

void SetCheck::discard()
{
    interrupt();
    m_discarded = true;
    if (!m_started || m_threadEnded) {
        m_soundness->settle(SetSoundness::State::Stopped);
        deleteLater();
    }
    // Otherwise the thread's end, which is delivered here after this call whenever the thread
    // ends, deletes this object.
}

void SetCheck::interrupt()
{
    QMutexLocker lock(&m_handleMutex);
    m_interrupted = true;
    if (m_handle)
        sqlite3_interrupt(m_handle);
}

namespace {

std::function<void()> &threadStartHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetCheck::setThreadStartHook(std::function<void()> hook)
{
    threadStartHook() = std::move(hook);
}

void SetCheck::run()
{
    if (threadStartHook())
        threadStartHook()();
    static QAtomicInt serial;
    const QString connection = QStringLiteral("zzsetcheck%1").arg(serial.fetchAndAddRelaxed(1) + 1);
    SetSoundness::State state = SetSoundness::State::Damaged;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        HistoryFileCheck::nameSetFile(db, m_soundness->path());
        bool open = db.open();
        {
            QMutexLocker lock(&m_handleMutex);
            m_handle = open ? HistoryFileCheck::handleOf(db) : nullptr;
            open = open && !m_interrupted;
        }
        const auto interrupted = [this] {
            QMutexLocker lock(&m_handleMutex);
            return m_interrupted;
        };
        // The pages of every table and index: each page read once, in the order of the file.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        QString found;
        if (open && HistoryFileCheck::admit(db) && !interrupted()
            && query.exec(QStringLiteral("PRAGMA main.quick_check(1)")) && query.next()) {
            found = query.value(0).toString();
            if (found == QLatin1String("ok") && !query.next())
                state = SetSoundness::State::Whole;
        }
        // A record past the size bound stops the check where it reads the record: that is no
        // fault of the pages, and the read that reaches the record says it.
        if (state == SetSoundness::State::Damaged && found.isEmpty()
            && query.lastError().nativeErrorCode() == QString::number(SQLITE_TOOBIG))
            state = SetSoundness::State::Whole;
        if (state == SetSoundness::State::Damaged && found.isEmpty())
            found = query.lastError().text();
        query.finish();
        // What was checked is the opened file only where it is still as the opening stamped it.
        if (state == SetSoundness::State::Whole
            && !FileStamp::of(m_soundness->path()).sameBytesAs(m_soundness->opened())) {
            state = SetSoundness::State::Damaged;
            found = QStringLiteral("changed since its opening");
        }
        {
            QMutexLocker lock(&m_handleMutex);
            m_handle = nullptr;
            if (m_interrupted)
                state = SetSoundness::State::Stopped;
        }
        if (state == SetSoundness::State::Damaged)
            qDebug() << "The history file" << m_soundness->path() << "is damaged:" << found;
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    m_soundness->settle(state);
    if (state != SetSoundness::State::Stopped) {
        const bool whole = state == SetSoundness::State::Whole;
        QMetaObject::invokeMethod(this, [this, whole] { emit ended(whole); }, Qt::QueuedConnection);
    }
}
