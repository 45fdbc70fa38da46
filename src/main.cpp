#include "App_Template.h"
#include "Content/MetadatenHandler.h"
#include "framework/ArtProvider.h"
#include "platform/Environment.h"
#include "platform/Host.h"
#include "platform/Store.h"

#include <QGuiApplication>
#include <QIcon>

#include <future>

int main(int argc, char *argv[])
{
    // Needs no display, so that a wrong argument is told on any machine.
    const QString named = DeviceCommandLine::read(QStringList(argv, argv + argc)).device;
    const Device simulated = *Device::simulated(named.isEmpty() ? Device::simulatedNames().first() : named);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("nestaria");
    QGuiApplication::setApplicationDisplayName(MetadatenHandler::appName);
    QGuiApplication::setDesktopFileName("nestaria");

    SystemClock clock;
    HostUrlOpener urlOpener;
    LocalAdService ads(clock);
    Environment environment(hostDevice().value_or(simulated), clock, urlOpener, ads);

    // Drawn beside the building of the window.
    std::future<QImage> icon = std::async(std::launch::async, [] {
        return renderArt(":/icons/nestaria.svg", {128, 128});
    });
    App_Template app(Store::standardPath());
    app.window().setIcon(QPixmap::fromImage(icon.get()));
    app.window().show();
    return QGuiApplication::exec();
}
