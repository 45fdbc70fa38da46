#include "platform/Environment.h"

namespace {
Environment *inForce = nullptr;
}

Environment::Environment(Device device, Clock &clock, UrlOpener &urlOpener, AdService &ads)
    : device(std::move(device)), clock(clock), urlOpener(urlOpener), ads(ads), http(clock)
{
    Q_ASSERT_X(!inForce, "Environment", "another one is still in force");
    inForce = this;
}

Environment::~Environment()
{
    inForce = nullptr;
}

Environment &Environment::current()
{
    Q_ASSERT_X(inForce, "Environment", "none is in force");
    return *inForce;
}
