// Preloaded into an unchanged Qt Quick program: at its first frame, prints the time and the peak memory and ends it.

#include "Measures.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace {

class Probe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow *>(watched) : nullptr;
        if (window)
            connect(window, &QQuickWindow::frameSwapped, this, &report);
        return false;
    }

private:
    static void report()
    {
        const double now = millisecondsNow();
        std::printf("%f %f", now, megabytes("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    }
};

void install()
{
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
