#pragma once

#include "platform/Record.h"

#include <QSizeF>

class Store;
struct Lead;

/// A picture that is compiled into the app.
struct Bild {
    QString pfad;
    QSizeF groesse;
    QString beschreibung;
};

/// What this build of the app is, and the small services around that.
class MetadatenHandler
{
public:
    MetadatenHandler() = delete;

    // The build (MetadatenHandler.cpp)
    static inline const QString appName = QStringLiteral("Nestaria");
    static inline const QString appBasisKuerzel = QStringLiteral("TRVX");
    static constexpr int minViewsVorPrompt = 25;
    static constexpr int minTageCoolDown = 7;

    /// A value of cmake/Settings.cmake.
    static QString einstellung(const QString &name);
    /// "AD", "LITE" or "FULL".
    static QString appVersion() { return einstellung("EDITION"); }
    static QString androidShop() { return einstellung("ANDROID_SHOP"); }
    static bool disclaimer() { return einstellung("TERMS_AT_FIRST_START") == u"x"; }
    static bool bewertungsDank() { return einstellung("THANKS_AFTER_RATING") == u"x"; }
    static QString dieseAppID() { return einstellung("ANDROID_ID_FULL"); }
    static QString dieseAppADID() { return einstellung("ANDROID_ID_AD"); }
    static QString dieseAppLiteID() { return einstellung("ANDROID_ID_LITE"); }
    static QString dieseAppAppleID() { return einstellung("APPLE_ID_FULL"); }
    static QString dieseAppADAppleID() { return einstellung("APPLE_ID_AD"); }
    static QString dieseAppLiteAppleID() { return einstellung("APPLE_ID_LITE"); }
    static QString urlQuelvoraAppsAD() { return einstellung("APPS_PAGE_AD"); }
    static QString urlQuelvoraAppsFULL() { return einstellung("APPS_PAGE_FULL"); }

    static QString gibAppKuerzel() { return appBasisKuerzel + appVersion(); }
    static QString gibtDieseAppiOSID();
    static QString gibtDieseAppAndroidID();
    /// Such as "TRVX AD Goo".
    static QString gibAnyticsBasisString(const QString &hersteller);
    /// The maker's apps page with campaign parameters; empty in an edition that has none.
    static QString gibUrlQuelvoraApps(const QString &hersteller);
    /// Whether a head is content of the full edition and this is another.
    static bool istGesperrt(const Record &kopf);
    /// Whether the view opens only once the app is rated.
    static bool pruefeIstViewIDBewertungsrelevant(const QString &viewID, const Store &store);

    // Languages and interface texts (MetadatenHandler_Sprachen.cpp). The setters do not save.
    static inline const QString appStandardSprachID = QStringLiteral("de");
    static Records appSprachen();
    /// The manual language, else the system's if it is offered, else the default.
    static QString gibEingestellteSprachID(const Store &store);
    static void setzeSystemSprache(Store &store, const QString &sprachID);
    static void setzeManuelleSprache(Store &store, const QString &sprachID);
    static std::optional<QString> gibText(const QString &id, const Store &store);
    static std::optional<Record> gibTextObjekt(const QString &name, const Store &store);
    static std::optional<Records> gibListe(const QString &name, const Store &store);

    // Pictures (MetadatenHandler_Bilder.cpp)
    /// The picture of exactly that name. Reads its size and title without drawing it.
    static std::optional<Bild> gibBild(const QString &name);

    // Row functions (MetadatenHandler_Funktionen.cpp)
    /// `argument` is the row, the chosen entry or the chosen date. An unknown function does nothing.
    /// A lead goes on after the return; if it fails twice, the environment's `deliveryFailed` says so.
    static void fuhreFunktionAus(const QString &funktion, const QVariant &argument, Store &store);

private:
    static void resultEvent(const Lead &lead);
};
