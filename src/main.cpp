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

/// The device that `--device` names. Needs no display; ends the program with the usage on anything it does not know.
Device simulatedDevice(const QStringList &arguments)
{
    const QStringList names = Device::simulatedNames();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The last one is Qt's own.
    parser.addOptions({{"device", {}, "name", names.first()},
                       QCommandLineOption(QStringList{"h", "help"}),
                       {"platform", {}, "name"}});

    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    const bool help = understood && parser.isSet("help");
    if (const auto device = Device::simulated(parser.value("device")); understood && device && !help)
        return *device;
    std::fprintf(help ? stdout : stderr, "Usage: nestaria [--device %s]\n", qPrintable(names.join(u'|')));
    std::exit(help ? 0 : 2);
}

} // namespace

int main(int argc, char *argv[])
{
    const Device simulated = simulatedDevice(QStringList(argv, argv + argc));
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("nestaria");
    QGuiApplication::setApplicationDisplayName(MetadatenHandler::appName);
    QGuiApplication::setDesktopFileName("nestaria");

    SystemClock clock;
    HostUrlOpener urlOpener;
    LocalAdService ads(clock);
    Environment environment(hostDevice().value_or(simulated), clock, urlOpener, ads);

    App_Template app(Store::standardPath());
    app.window().setIcon(QPixmap::fromImage(renderArt(":/icons/nestaria.svg", {128, 128})));
    app.window().show();
    return QGuiApplication::exec();
}
