#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

/// The time of day and waits on the event loop.
class Clock
{
public:
    /// Destroying a wait cancels it. Its own handler may do so.
    using Wait = std::unique_ptr<QObject>;

    virtual ~Clock() = default;
    /// In local time.
    virtual QDateTime now() const = 0;
    [[nodiscard]] virtual Wait after(std::chrono::milliseconds delay, std::function<void()> handler) = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Wait after(std::chrono::milliseconds delay, std::function<void()> handler) override;
};
