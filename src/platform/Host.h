#pragma once

#include "platform/Device.h"
#include "platform/UrlOpener.h"

// The parts of the platform that need a running QGuiApplication.

/// The phone or tablet that the program runs on; nothing on a desktop.
std::optional<Device> hostDevice();

class HostUrlOpener final : public UrlOpener
{
    void launch(const QString &address) override;
};
