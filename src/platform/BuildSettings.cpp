#include "platform/BuildSettings.h"

BuildSettings compiledSettings()
{
    BuildSettings settings{
#include "settings.inc"
    };

    QString dial = settings.value("PARTNER_HOTLINE");
    dial.remove("(0)").removeIf([](QChar sign) { return !sign.isDigit() && sign != u'+'; });
    settings.insert("PARTNER_HOTLINE_DIAL", dial);
    return settings;
}
