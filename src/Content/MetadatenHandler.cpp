#include "Content/MetadatenHandler.h"

#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "Content/ViewHandler.h"
#include "platform/Environment.h"

namespace {

QString jeNachEdition(const QString &full, const QString &lite, const QString &ad)
{
    const QString edition = MetadatenHandler::appVersion();
    return edition == u"FULL" ? full : edition == u"LITE" ? lite : ad;
}

} // namespace

QString MetadatenHandler::einstellung(const QString &name)
{
    const BuildSettings &einstellungen = Environment::current().settings;
    Q_ASSERT_X(einstellungen.contains(name), "no such setting", qPrintable(name));
    return einstellungen.value(name);
}

QString MetadatenHandler::gibtDieseAppiOSID()
{
    return jeNachEdition(dieseAppAppleID(), dieseAppLiteAppleID(), dieseAppADAppleID());
}

QString MetadatenHandler::gibtDieseAppAndroidID()
{
    return jeNachEdition(dieseAppID(), dieseAppLiteID(), dieseAppADID());
}

QString MetadatenHandler::gibAnyticsBasisString(const QString &hersteller)
{
    return appBasisKuerzel + u' ' + appVersion() + u' ' + ToolKit::gibAppStore(hersteller);
}

QString MetadatenHandler::gibUrlQuelvoraApps(const QString &hersteller)
{
    const QString seite = jeNachEdition(urlQuelvoraAppsFULL(), {}, urlQuelvoraAppsAD());
    if (seite.isEmpty())
        return {};
    return seite + "?utm_source=APP&utm_medium=" + appBasisKuerzel + "&utm_content=" + appBasisKuerzel + u'_'
           + appVersion() + u'_' + ToolKit::gibAppStore(hersteller);
}

bool MetadatenHandler::istGesperrt(const Record &kopf)
{
    return kopf.isSet(Feld::FullVersion) && appVersion() != u"FULL";
}

bool MetadatenHandler::pruefeIstViewIDBewertungsrelevant(const QString &viewID, const Store &store)
{
    return ViewHandler::gibKopf(viewID, store).isSet(Feld::NachBewertung);
}
