#include "platform/Clock.h"

#include <QTimer>

Clock::Wait SystemClock::after(std::chrono::milliseconds delay, std::function<void()> handler)
{
    auto wait = std::make_unique<QObject>();
    QTimer::singleShot(delay, Qt::PreciseTimer, wait.get(), std::move(handler));
    return wait;
}
