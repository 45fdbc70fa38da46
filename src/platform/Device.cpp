#include "platform/Device.h"

#include <QLocale>

#include <cmath>

namespace {

QList<std::pair<QString, Device>> simulatedDevices()
{
    using enum Device::System;
    const QString language = Device::systemLanguage();
    return {
        {"android-phone", {Android, "Android Phone", {1170, 2340}, 480, {390, 780}, language}},
        {"android-tablet", {Android, "Android Tablet", {1600, 2560}, 320, {600, 960}, language}},
        {"iphone", {Ios, "iOS Phone", {750, 1334}, 326, {368, 654}, language}},
        {"ipad", {Ios, "iOS Tablet", {1536, 2048}, 264, {698, 931}, language}},
    };
}

} // namespace

double Device::diagonalInches() const
{
    return std::hypot(resolution.width(), resolution.height()) / dpi;
}

double Device::unitScale() const
{
    return windowSize.width() / (resolution.width() * referenceDpi / dpi);
}

QStringList Device::simulatedNames()
{
    QStringList names;
    for (const auto &[name, device] : simulatedDevices())
        names.append(name);
    return names;
}

std::optional<Device> Device::simulated(const QString &name)
{
    for (const auto &[candidate, device] : simulatedDevices()) {
        if (candidate == name)
            return device;
    }
    return std::nullopt;
}

QString Device::systemLanguage()
{
    return QLocale::system().name().section(u'_', 0, 0);
}
