#include "Content/ToolKit.h"

#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "platform/Environment.h"
#include "platform/Store.h"

namespace {

using Meta = MetadatenHandler;

const QString AmazonBasisURL = QStringLiteral("amzn://apps/android?s=");
const QString AppleBasisURL = QStringLiteral("itms-apps://itunes.apple.com/app/id");

QString GooglePlayBasisURL()
{
    return "https://play.google.com/store/apps/details?id=" + Meta::einstellung("PLAY_PACKAGE_PREFIX");
}

QString alleQuelvoraAppsGoogle()
{
    return "https://play.google.com/store/apps/developer?id="
           + QString::fromLatin1(QUrl::toPercentEncoding(Meta::einstellung("PLAY_DEVELOPER")));
}

QString alleQuelvoraAppsAmazon()
{
    return AmazonBasisURL + Meta::einstellung("AMAZON_PACKAGE_PREFIX");
}

QString alleQuelvoraAppsApple()
{
    return "itms-apps://itunes.apple.com/artist/" + Meta::einstellung("APPLE_DEVELOPER") + "/id"
           + Meta::einstellung("APPLE_DEVELOPER_ID");
}

struct Produkt {
    QString paket;
    QString appleID;
};

std::optional<Produkt> produkt(const QString &appCode)
{
    if (appCode == AppCode::DieseApp)
        return Produkt{Meta::gibtDieseAppAndroidID(), Meta::gibtDieseAppiOSID()};
    if (appCode == AppCode::DieseApp_FULL)
        return Produkt{Meta::dieseAppID(), Meta::dieseAppAppleID()};
    for (const AppLink &app : ToolKit::appLinkID()) {
        if (app.AppID != appCode)
            continue;
        if (Meta::appVersion() == u"FULL")
            return Produkt{app.SkuFull, app.AppleIDFull};
        return app.SkuLite.isEmpty() ? Produkt{app.SkuAD, app.AppleIDAD} : Produkt{app.SkuLite, app.AppleIDLite};
    }
    return std::nullopt;
}

QString storeLink(const QString &appCode, const QString &appStore)
{
    const bool alleApps = appCode == AppCode::AlleApps;
    const std::optional<Produkt> app = produkt(appCode);
    if (appStore == u"Goo")
        return alleApps ? alleQuelvoraAppsGoogle() : GooglePlayBasisURL() + (app ? app->paket : QString());
    if (appStore == u"Amz")
        return alleApps ? alleQuelvoraAppsAmazon() : AmazonBasisURL + (app ? app->paket : QString());
    if (alleApps)
        return alleQuelvoraAppsApple();
    return app ? AppleBasisURL + app->appleID : QString();
}

} // namespace

QString ToolKit::gibGespeichertenText(const QString &schluessel, const Store &store)
{
    const QDateTime datum = store.date(schluessel);
    return datum.isValid() ? QString::number(datum.toMSecsSinceEpoch()) : store.value(schluessel).toString();
}

void ToolKit::speicherText(const QString &schluessel, const QString &text, Store &store)
{
    store.set(schluessel, text);
    store.save();
}

QString ToolKit::gibOS(const QString &hersteller)
{
    return hersteller.contains(u"Android") ? "And" : "iOS";
}

QString ToolKit::gibAppStore(const QString &hersteller)
{
    if (gibOS(hersteller) != u"And")
        return "iOS";
    return Meta::androidShop() == u"1" ? "Goo" : "Amz";
}

QList<AppLink> ToolKit::appLinkID()
{
    QList<AppLink> apps{{Meta::appBasisKuerzel, Meta::appName, Meta::dieseAppID(), Meta::dieseAppAppleID(), "", "",
                         Meta::dieseAppADID(), Meta::dieseAppADAppleID()}};
    const QString praefix = "APP_";
    for (const auto &[name, wert] : std::as_const(Environment::current().settings).asKeyValueRange()) {
        if (!name.startsWith(praefix))
            continue;
        const QStringList spalten = wert.split(u'|');
        apps += {name.mid(praefix.size()), spalten.value(0), spalten.value(1), spalten.value(2),
                 spalten.value(3),         spalten.value(4), spalten.value(5), spalten.value(6)};
    }
    return apps;
}

Record ToolKit::gibAppURL(const QString &appCode, const QString &hersteller, const QString &)
{
    const QString link = storeLink(appCode, gibAppStore(hersteller));
    return link.isEmpty() ? Record() : Record{{Feld::appURL, link}};
}
