// Preloaded into an unchanged Qt Quick program. Once the main thread goes idle after the window's first frame, prints
// the time, the peak memory, the longest busy stretch since the window was shown and the time of the frame, and ends
// the program. Before it is shown there is nothing to answer; a program may turn the event loop meanwhile while it
// waits for its files.

#include "Measures.h"

#include <QQuickWindow>

namespace {

double framed = 0;

class Probe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow *>(watched) : nullptr;
        if (!window)
            return false;
        LoopWatch::requireGlib();
        LoopWatch::instance().startStretch();
        connect(window, &QQuickWindow::frameSwapped, this, [] { framed = framed > 0 ? framed : millisecondsNow(); });
        return false;
    }
};

void report(double idle)
{
    if (framed == 0)
        return;
    std::printf("%f %f %f %f", idle, megabytes("VmHWM"), LoopWatch::instance().longestStretch(), framed);
    std::fflush(stdout);
    std::_Exit(0);
}

void install()
{
    LoopWatch::instance().onIdle = report;
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
