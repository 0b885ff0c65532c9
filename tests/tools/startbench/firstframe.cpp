// Loaded into a Qt Quick program with LD_PRELOAD by the start-up benchmark. When the
// first window that is shown has swapped its first frame, it writes the monotonic
// clock to the standard output ("FIRSTFRAME <nanoseconds>") and ends the process. The
// program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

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
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    char line[64];
                    const int length = std::snprintf(line, sizeof line, "FIRSTFRAME %lld\n",
                                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    if (length > 0 && ::write(STDOUT_FILENO, line, size_t(length)) < 0) {}
                    ::_exit(0);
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
