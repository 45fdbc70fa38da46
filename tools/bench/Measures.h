#pragma once

#include <QFile>

#include <chrono>

/// On a clock that all processes share.
inline double millisecondsNow()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// "VmRSS" for this process's memory now, "VmHWM" for its peak.
inline double megabytes(const QByteArray &measure)
{
    QFile status("/proc/self/status");
    const QByteArrayList words =
        status.open(QIODevice::ReadOnly) ? status.readAll().simplified().split(' ') : QByteArrayList();
    return words.value(words.indexOf(measure + ':') + 1).toDouble() / 1024;
}
