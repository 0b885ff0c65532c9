// A process runner for tests.
#include "recordingprocessrunner.h"

#include <QTimer>

namespace {

// The longest key of the map that is the program or the program with its first arguments.
template <typename Value>
bool lookUp(const QMap<QString, Value> &map, const QString &program, const QStringList &arguments, Value *value)
{
    // Tries the longest key first. For "ostree show x" it checks "ostree show x", then "ostree
    // show", then "ostree" (count 0), so the most specific entry wins. On a miss, *value is left
    // as it was.
    for (int count = arguments.size(); count >= 0; --count) {
        const QString key = (QStringList { program } + arguments.mid(0, count)).join(QLatin1Char(' '));
        const auto found = map.constFind(key);
        if (found != map.constEnd()) {
            *value = found.value();
            return true;
        }
    }
    return false;
}

class RecordedProcess : public RunningProcess
{
public:
    RecordedProcess(const ProcessRunner::Result &result, const QList<QByteArray> &chunks,
                    std::shared_ptr<int> destroyedInsideHandler)
    {
        // The replay waits for the event loop, so a caller can connect to the process after
        // start() returns and still see every chunk and the finish.
        QTimer::singleShot(0, this, [this, result, chunks, destroyedInsideHandler] {
            // A handler of the output may delete the process. The guarded pointer notices, the
            // replay stops, and the counter records it. The lambda holds its own share of the
            // counter, so the counter stays valid.
            const QPointer<RecordedProcess> alive(this);
            for (const QByteArray &chunk : chunks) {
                addErrorOutput(chunk);
                if (!alive) {
                    ++*destroyedInsideHandler;
                    return;
                }
            }
            finish(result);
            if (!alive)
                ++*destroyedInsideHandler;
        });
    }
};

} // namespace

ProcessRunner::Result RecordingProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    calls.append({ program, arguments, timeoutMs });
    applyEffect(program, arguments);
    // `answer` stands unless a key matches, because lookUp leaves result untouched on a miss.
    Result result = answer;
    lookUp(answers, program, arguments, &result);
    return result;
}

RunningProcess *RecordingProcessRunner::start(const QString &program, const QStringList &arguments)
{
    // -1 marks a call started without waiting.
    calls.append({ program, arguments, -1 });
    applyEffect(program, arguments);
    Result result = answer;
    lookUp(answers, program, arguments, &result);
    QList<QByteArray> chunks;
    lookUp(errorChunks, program, arguments, &chunks);
    // The chunks are also appended to the result's error output, after any error output from
    // `answers`, so the finished result carries the same bytes.
    for (const QByteArray &chunk : chunks)
        result.standardError += chunk;
    auto *process = new RecordedProcess(result, chunks, m_destroyedInsideHandler);
    // Kept by guarded pointer, so liveProcesses() counts only processes not yet destroyed.
    m_started << process;
    return process;
}

void RecordingProcessRunner::applyEffect(const QString &program, const QStringList &arguments)
{
    std::function<void(const QStringList &)> effect;
    // An entry may hold an empty function, which is skipped.
    if (lookUp(effects, program, arguments, &effect) && effect)
        effect(arguments);
}

QStringList RecordingProcessRunner::programs() const
{
    QStringList names;
    for (const Call &call : calls)
        names << call.program;
    return names;
}

QStringList RecordingProcessRunner::commandLines() const
{
    QStringList lines;
    for (const Call &call : calls)
        lines << (QStringList { call.program } + call.arguments).join(QLatin1Char(' '));
    return lines;
}

int RecordingProcessRunner::liveProcesses() const
{
    int live = 0;
    for (const QPointer<RunningProcess> &process : m_started)
        live += process ? 1 : 0;
    return live;
}
