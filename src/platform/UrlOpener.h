#pragma once

#include <QString>

/// Opens web, store, mail and phone links outside the app.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    /// An empty address opens nothing. Whether anything answers is not reported.
    void open(const QString &address)
    {
        if (!address.isEmpty())
            launch(address);
    }

private:
    virtual void launch(const QString &address) = 0;
};
