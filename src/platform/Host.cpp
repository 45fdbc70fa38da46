#include "platform/Host.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QUrl>

std::optional<Device> hostDevice()
{
    const auto system = QOperatingSystemVersion::currentType();
    const bool android = system == QOperatingSystemVersion::Android;
    if (!android && system != QOperatingSystemVersion::IOS)
        return std::nullopt;

    const QScreen *screen = QGuiApplication::primaryScreen();
    return Device{
        .system = android ? Device::System::Android : Device::System::Ios,
        .manufacturer = QSysInfo::prettyProductName(),
        .resolution = screen->size() * screen->devicePixelRatio(),
        .dpi = screen->physicalDotsPerInch() * screen->devicePixelRatio(),
        .windowSize = screen->size(),
        .language = Device::systemLanguage(),
    };
}

void HostUrlOpener::launch(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
