#pragma once

#include "platform/Record.h"

class Store;

/// One of the maker's apps. It has a lite or an ad edition beside the full one.
struct AppLink {
    QString AppID;
    QString AppBeschreibung;
    QString SkuFull;
    QString AppleIDFull;
    QString SkuLite;
    QString AppleIDLite;
    QString SkuAD;
    QString AppleIDAD;
};

/// Stored texts and store links. `hersteller` is the device's manufacturer text.
class ToolKit
{
public:
    ToolKit() = delete;

    /// The stored value as text, a date as its milliseconds since 1970; empty when nothing is stored.
    static QString gibGespeichertenText(const QString &schluessel, const Store &store);
    /// Sets the text and saves the store.
    static void speicherText(const QString &schluessel, const QString &text, Store &store);

    /// "And" or "iOS".
    static QString gibOS(const QString &hersteller);
    /// "Goo", "Amz" or "iOS".
    static QString gibAppStore(const QString &hersteller);
    static QList<AppLink> appLinkID();
    /// A record whose `appURL` is the store page of an app code. An unknown code gives the bare store link on Android
    /// and an empty record elsewhere. `kontext` names the caller and has no effect on the link.
    static Record gibAppURL(const QString &appCode, const QString &hersteller, const QString &kontext);
};
