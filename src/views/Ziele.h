#pragma once

#include "framework/TabNavigator.h"

/// Where a tap can lead: the app's two kinds of screen, and the stores.
namespace Ziel {

inline const QString artikelArt = QStringLiteral("StandardView");
inline const QString listenArt = QStringLiteral("ViewsInGruppe");

/// The article screen of a view whose head decides on the back icon.
Destination ansicht(const QString &viewID);
Destination ansichtMitZurueck(const QString &viewID);
Destination ansichtOhneZurueck(const QString &viewID);
/// The list of a group that decides on the back icon itself.
Destination liste(const QString &gruppeID);

void oeffneStoreSeite(const QString &appCode, const QString &kontext);
/// Gives a screen the icon that leads to the full edition, if its head or group asks for it.
void bieteVollversionAn(Screen &screen, const Record &kopfOderGruppe);
inline const QString noAdsName = QStringLiteral("Version ohne Werbung");

} // namespace Ziel
