#include "App_Template.h"
#include "Content/MetadatenHandler.h"
#include "framework/ArtProvider.h"
#include "platform/Environment.h"
#include "platform/Host.h"
#include "platform/Store.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

namespace {

/// The device that `--device` names. Prints the usage and ends the program on anything it does not know.
Device simulatedDevice()
{
    const QStringList names = Device::simulatedNames();
    const QCommandLineOption option("device", "The device to present: " + names.join(", ") + '.', "name",
                                    names.first());
    QCommandLineParser parser;
    parser.setApplicationDescription("A week-by-week guide for expectant parents.");
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOption(option);

    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help))
        parser.showHelp();
    const std::optional<Device> device = Device::simulated(parser.value(option));
    if (parsed && device && parser.positionalArguments().isEmpty())
        return *device;

    const QString fault = !parsed ? parser.errorText() : device ? "Unexpected argument." : "Unknown device.";
    std::fprintf(stderr, "%s\n\n%s", qPrintable(fault), qPrintable(parser.helpText()));
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("nestaria");
    QGuiApplication::setApplicationDisplayName(MetadatenHandler::appName);
    QGuiApplication::setDesktopFileName("nestaria");
    const std::optional<Device> host = hostDevice();
    const Device device = host ? *host : simulatedDevice();

    SystemClock clock;
    HostUrlOpener urlOpener;
    LocalAdService ads(clock);
    Environment environment(device, clock, urlOpener, ads);

    App_Template app(Store::standardPath());
    app.window().setIcon(QPixmap::fromImage(renderArt(":/icons/nestaria.svg", {128, 128})));
    app.window().show();
    return QGuiApplication::exec();
}
