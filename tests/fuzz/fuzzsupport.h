// Shared set-up of the fuzz targets: a Qt application object, a private
// application data folder, an in-memory default database, quiet messages.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace FuzzSupport {

// Creates the application (GUI-less offscreen platform when gui is set), points
// the per-user folders at a temporary folder and silences Qt's messages.
void start(int *argc, char ***argv, bool gui = false);

// Opens an in-memory SQLite database as the default connection.
void openMemoryDatabase();

// Runs the deferred deletions that deleteLater() has queued.
void releaseDeferred();

// The input as text, read as UTF-8.
QString text(const uint8_t *data, size_t size);

// The path of the history file a target writes its input to, in the private data folder.
const QString &historyFilePath();

// A budget of SQLite steps for what runs on a connection while it lives, counted in groups
// of a thousand instructions; give() hands the next statement its groups. A statement past
// them either ends the run as a fault (a statement without end) or is interrupted.
class StepBudget
{
public:
    enum class Past { Fault, Interrupt };

    // `fault` is the message said before a Fault ends the run.
    StepBudget(const QSqlDatabase &db, Past past, const char *fault = nullptr);
    ~StepBudget();
    StepBudget(const StepBudget &) = delete;
    StepBudget &operator=(const StepBudget &) = delete;

    void give(long groups) { m_remaining = groups; }
    bool spent() const { return m_remaining <= 0; }

private:
    static int onSteps(void *budget);

    sqlite3 *m_handle = nullptr;
    Past m_past;
    const char *m_fault;
    long m_remaining = 0;
};

} // namespace FuzzSupport
