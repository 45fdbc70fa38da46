#pragma once

#include "platform/AdService.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/UrlOpener.h"

/// All that static code cannot be handed, and the program's only global. `main` makes one; a test makes its own.
/// It is in force from its construction to its destruction.
class Environment : public QObject
{
    Q_OBJECT

public:
    Environment(Device device, Clock &clock, UrlOpener &urlOpener, AdService &ads);
    ~Environment() override;

    static Environment &current();

    BuildSettings settings = compiledSettings();
    QString contentFolder = ":/tables";
    Device device;
    Clock &clock;
    UrlOpener &urlOpener;
    AdService &ads;
    Http http;

signals:
    /// Something that the user was told is on its way has not arrived, and will not be tried again.
    void deliveryFailed();
};
