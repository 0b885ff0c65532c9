// Loaded into a Qt Quick program with LD_PRELOAD by the start-up benchmark. When the
// first window that is shown has swapped its first frame, it writes the monotonic
// clock to the standard output ("FIRSTFRAME <nanoseconds>") and ends the process. With
// ZZ_STARTBENCH_CLOSE_MS set, the process goes on instead: that many milliseconds later the
// window is closed, as the user closes it, and the clock is written again ("CLOSED
// <nanoseconds>"); the program then ends its own way. The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

void writeClock(const char *label)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", label,
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0 && ::write(STDOUT_FILENO, line, size_t(length)) < 0) {}
}

class FrameWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
                // Emitted on the render thread (or the GUI thread with the basic loop)
                // right after the buffer swap.
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
                    static std::atomic_bool seen {false};
                    if (seen.exchange(true))
                        return;
                    writeClock("FIRSTFRAME");
                    bool timed = false;
                    const int closeMs = qEnvironmentVariableIntValue("ZZ_STARTBENCH_CLOSE_MS", &timed);
                    if (!timed)
                        ::_exit(0);
                    // On the window's own thread, through the program's event loop.
                    QMetaObject::invokeMethod(window, [window, closeMs] {
                        QTimer::singleShot(closeMs, window, [window] {
                            writeClock("CLOSED");
                            window->close();
                        });
                    }, Qt::QueuedConnection);
                }, Qt::DirectConnection);
            }
        }
        return false;
    }
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new FrameWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
