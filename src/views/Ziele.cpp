#include "views/Ziele.h"

#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "platform/Environment.h"

Destination Ziel::ansicht(const QString &viewID)
{
    return {artikelArt, {{Feld::ViewID, viewID}}};
}

Destination Ziel::ansichtMitZurueck(const QString &viewID)
{
    return {artikelArt, {{Feld::ViewID, viewID}, {Feld::ZurueckButton, "x"}}};
}

Destination Ziel::ansichtOhneZurueck(const QString &viewID)
{
    return {artikelArt, {{Feld::ViewID, viewID}, {Feld::ZurueckButton, ""}}};
}

Destination Ziel::liste(const QString &gruppeID)
{
    return {listenArt, {{Feld::ViewGruppeID, gruppeID}}};
}

void Ziel::oeffneStoreSeite(const QString &appCode, const QString &kontext)
{
    Environment &umgebung = Environment::current();
    umgebung.urlOpener.open(ToolKit::gibAppURL(appCode, umgebung.device.manufacturer, kontext).text(Feld::appURL));
}

void Ziel::bieteVollversionAn(Screen &screen, const Record &kopfOderGruppe)
{
    if (!kopfOderGruppe.holdsEmptyText(Feld::NoAds) && MetadatenHandler::appVersion() == u"AD")
        screen.addActionIcon("Icon_NoAds", noAdsName, [] { oeffneStoreSeite(AppCode::DieseApp_FULL, "NoAds"); });
}
