#pragma once

// The names that code shares with the content files and with users' stores. Changing one loses what is stored under it.

#include <QString>

/// Fields of records. docs/content.md explains those that an editor sets.
namespace Feld {
// ViewGruppe
inline const QString ViewGruppeID = QStringLiteral("ViewGruppeID");
inline const QString ViewGruppeTitel = QStringLiteral("ViewGruppeTitel");
inline const QString Subtitel = QStringLiteral("Subtitel");
inline const QString SuperGruppe = QStringLiteral("SuperGruppe");
inline const QString ViewGruppeBeschreibung = QStringLiteral("ViewGruppeBeschreibung");
inline const QString NoAds = QStringLiteral("NoAds");
inline const QString Suchfeld = QStringLiteral("Suchfeld");
inline const QString Prompt = QStringLiteral("Prompt");
inline const QString ZurueckButton = QStringLiteral("ZurueckButton");
inline const QString Dynamisch = QStringLiteral("Dynamisch");
inline const QString MitSubGruppen = QStringLiteral("MitSubGruppen");

// ViewKopf
inline const QString ViewID = QStringLiteral("ViewID");
inline const QString ViewTitel = QStringLiteral("ViewTitel");
inline const QString ViewSubtitel = QStringLiteral("ViewSubtitel");
inline const QString Reihenfolge = QStringLiteral("Reihenfolge");
inline const QString FullVersion = QStringLiteral("FullVersion");
inline const QString NachBewertung = QStringLiteral("NachBewertung");
inline const QString Notizen = QStringLiteral("Notizen");
inline const QString KeinText = QStringLiteral("KeinText");
inline const QString Impressum = QStringLiteral("Impressum");
inline const QString Favoriten = QStringLiteral("Favoriten");
inline const QString HTML_Quelvora_Apps = QStringLiteral("HTML_Quelvora_Apps");

// ViewZeile
inline const QString Zeile = QStringLiteral("Zeile");
inline const QString Inhalt = QStringLiteral("Inhalt");
inline const QString InhaltFarbe = QStringLiteral("InhaltFarbe");
inline const QString Zusatz_Inhalt = QStringLiteral("Zusatz_Inhalt");
inline const QString Typ_Text = QStringLiteral("Typ_Text");
inline const QString Typ_Label = QStringLiteral("Typ_Label");
inline const QString Typ_CB = QStringLiteral("Typ_CB");
inline const QString Typ_Bild = QStringLiteral("Typ_Bild");
inline const QString Typ_Ext_Link = QStringLiteral("Typ_Ext_Link");
inline const QString Typ_Int_Link = QStringLiteral("Typ_Int_Link");
inline const QString Typ_App_Link = QStringLiteral("Typ_App_Link");
inline const QString Typ_Einruecken = QStringLiteral("Typ_Einruecken");
inline const QString Typ_Freilassen = QStringLiteral("Typ_Freilassen");
inline const QString Typ_Button = QStringLiteral("Typ_Button");
inline const QString Typ_Eingabe = QStringLiteral("Typ_Eingabe");
inline const QString Typ_Auswahl = QStringLiteral("Typ_Auswahl");
inline const QString Typ_Datum = QStringLiteral("Typ_Datum");
inline const QString Typ_Funktion = QStringLiteral("Typ_Funktion");
inline const QString Auswahl_Daten = QStringLiteral("Auswahl_Daten");

// Added while the app runs
inline const QString TitelFarbe = QStringLiteral("TitelFarbe");
inline const QString SubtitelFarbe = QStringLiteral("SubtitelFarbe");
inline const QString LoeschIconStatus = QStringLiteral("LoeschIconStatus");
inline const QString cbStatus = QStringLiteral("cbStatus");
inline const QString ViewID_Ursprung = QStringLiteral("ViewID_Ursprung");

// Choice entries, languages, notes texts and links
inline const QString ID = QStringLiteral("ID");
inline const QString Titel = QStringLiteral("Titel");
inline const QString SprachID = QStringLiteral("SprachID");
inline const QString Ueberschrift = QStringLiteral("Ueberschrift");
inline const QString PromptText = QStringLiteral("PromptText");
inline const QString appURL = QStringLiteral("appURL");
} // namespace Feld

/// Fixed keys of the store. The others are formed from ids or named by a row's `Auswahl_Daten`.
namespace Schluessel {
inline const QString systemSprache = QStringLiteral("systemSprache");
inline const QString manuelleSprache = QStringLiteral("manuelleSprache");
inline const QString geraeteKlasse = QStringLiteral("geraeteKlasse");
inline const QString startNummer = QStringLiteral("startNummer");
inline const QString GeburtsdatumBE = QStringLiteral("GeburtsdatumBE");
inline const QString alterInWochen = QStringLiteral("alterInWochen");
inline const QString affilinetQRVAnzeigen = QStringLiteral("affilinetQRVAnzeigen");
inline const QString bewertungsStatus = QStringLiteral("bewertungsStatus");
inline const QString anzahlBewertungsanfragen = QStringLiteral("anzahlBewertungsanfragen");
inline const QString anzahlBewertungsEreignisse = QStringLiteral("anzahlBewertungsEreignisse");
inline const QString zeitpunktSpaeterBewertenMSC = QStringLiteral("zeitpunktSpaeterBewertenMSC");
inline const QString Produkt = QStringLiteral("Produkt");
inline const QString Info = QStringLiteral("Info");
inline const QString Typ = QStringLiteral("Typ");

// The partner's forms
inline const QString Vorname = QStringLiteral("Vorname");
inline const QString Nachname = QStringLiteral("Nachname");
inline const QString Adresse = QStringLiteral("Adresse");
inline const QString Telefonnummer = QStringLiteral("Telefonnummer");
inline const QString EMail = QStringLiteral("EMail");
inline const QString AGB = QStringLiteral("AGB");
inline const QString Geburtsdatum = QStringLiteral("Geburtsdatum");
inline const QString Entbindungstag = QStringLiteral("Entbindungstag");
inline const QString Klinik = QStringLiteral("Klinik");
inline const QString Finanzierung = QStringLiteral("Finanzierung");
inline const QString Anrufzeit = QStringLiteral("Anrufzeit");
inline const QString Weitere_Wuensche = QStringLiteral("Weitere_Wuensche");
inline const QString Informationspaket_per_Post = QStringLiteral("Informationspaket_per_Post");
inline const QString Informationspaket_per_EMail = QStringLiteral("Informationspaket_per_EMail");
inline const QString Antragsunterlagen_per_Post = QStringLiteral("Antragsunterlagen_per_Post");
inline const QString Antragsunterlagen_per_EMail = QStringLiteral("Antragsunterlagen_per_EMail");
inline const QString Rueckruf_Finanzierung = QStringLiteral("Rueckruf_Finanzierung");
} // namespace Schluessel

/// The views that code names.
namespace Ansicht {
inline const QString Startseite = QStringLiteral("Startseite");
inline const QString Disclaimer = QStringLiteral("Disclaimer");
inline const QString Impressum = QStringLiteral("Impressum");
inline const QString BewertungsView = QStringLiteral("BewertungsView");
inline const QString BewertungsDank = QStringLiteral("BewertungsDank");
inline const QString weitereQuelvoraApps = QStringLiteral("weitereQuelvoraApps");
inline const QString QRV_Start = QStringLiteral("QRV_Start");
inline const QString QRV_Anruf = QStringLiteral("QRV_Anruf");
inline const QString QRV_Kontakt = QStringLiteral("QRV_Kontakt");
inline const QString Merkliste = QStringLiteral("Merkliste");
} // namespace Ansicht

/// The groups that code names.
namespace Gruppe {
inline const QString AllgemeineTexte = QStringLiteral("AllgemeineTexte");
inline const QString Favoriten = QStringLiteral("Favoriten");
inline const QString Wochenuebersicht = QStringLiteral("Wochenübersicht");
inline const QString Kategorien = QStringLiteral("Kategorien");
inline const QString QRV = QStringLiteral("QRV");
// The start of every week group's id
inline const QString Woche = QStringLiteral("Woche ");
} // namespace Gruppe

/// What a row's `Typ_Funktion` may name.
namespace Funktion {
inline const QString disclaimerAngenommen = QStringLiteral("disclaimerAngenommen");
inline const QString popToFirstView = QStringLiteral("popToFirstView");
inline const QString appBewerten = QStringLiteral("appBewerten");
inline const QString QRV_Verbergen = QStringLiteral("QRV_Verbergen");
inline const QString AppSpracheSpeichern = QStringLiteral("AppSpracheSpeichern");
inline const QString Rueckruf = QStringLiteral("Rueckruf");
inline const QString Anruf = QStringLiteral("Anruf");
inline const QString Informationspaket = QStringLiteral("Informationspaket");
inline const QString QRV_BASIS_bestellen = QStringLiteral("QRV_BASIS_bestellen");
inline const QString QRV_KOMFORT_bestellen = QStringLiteral("QRV_KOMFORT_bestellen");
inline const QString QRV_PREMIUM_bestellen = QStringLiteral("QRV_PREMIUM_bestellen");
} // namespace Funktion

/// App codes beside those of `ToolKit::appLinkID`.
namespace AppCode {
inline const QString DieseApp = QStringLiteral("DieseApp");
inline const QString DieseApp_FULL = QStringLiteral("DieseApp_FULL");
inline const QString AlleApps = QStringLiteral("QVX");
} // namespace AppCode

/// The one choice list that a row's `Auswahl_Daten` may name.
inline const QString AppSprachen = QStringLiteral("AppSprachen");
/// As a sort field: keep the order in which the list was built. The spelling is part of the interface.
inline const QString keineSortiereung = QStringLiteral("keineSortiereung");
/// The numbers of the two copies of a view's first row.
inline const QString obereRandkopie = QStringLiteral("000");
inline const QString untereRandkopie = QStringLiteral("990");
