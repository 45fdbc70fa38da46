#pragma once

#include "platform/RecordList.h"

class Store;

/// Answers what the screens ask of the content, from the built-in tables and the user's stored lists, both of the
/// language in force. Nothing fails: what is missing is an empty record or an empty list. Results are the caller's own.
class ViewHandler
{
public:
    ViewHandler() = delete;

    // Queries (ViewHandler.cpp). Where an id occurs twice, the later record wins.
    static Record gibViewGruppenDetails(const QString &gruppeID, const Store &store);
    static Record gibKopf(const QString &viewID, const Store &store);
    /// A group's built-in heads, its stored heads and one entry for each sub-group.
    static RecordList gibViewKoepfeAusGruppe(const Record &gruppe, const QString &sortierFeld, const Store &store);
    /// The view's rows in reading order, with teaser and notes where the head asks for them.
    static RecordList gibInhalteVonView(const Record &kopf, const QString &sortierFeld, const Store &store);
    static bool pruefeIstViewInGruppe(const Record &kopf, const QString &gruppeID, const Store &store);
    static RecordList sortiereListe(RecordList liste, const QString &feld, bool numerisch);

    // The built-in tables (ViewHandler_Tabellen.cpp)
    static RecordList gibAlleViewGruppen(const QString &sortierFeld, const Store &store);
    static RecordList gibAlleInitalenViewKoepfe(const Store &store);
    static RecordList gibAlle_Initalen_View_Inhalte(const Store &store);
    /// Long words with a hyphen wherever they may be broken.
    static QStringList gibTrennungen(const Store &store);

    // Stored lists (ViewHandler_Listen.cpp). Every change is saved at once.
    static RecordList gibViewKoepfeAusGruppeAusSpeicher(const Record &gruppe, const QString &sortierFeld,
                                                        const Store &store);
    static RecordList gib_View_Inhalte_Aus_Speicher(const QString &viewID, const Store &store);
    static bool pruefeKopfInListe(const RecordList &liste, const Record &kopf);
    /// Does nothing if a head with the same `ViewID` is stored.
    static void speicherViewZurGruppe(const Record &kopf, const QString &gruppeID, Store &store);
    static void loescheViewAusGruppe(const Record &kopf, const QString &gruppeID, Store &store);
    static void loesche_Zeile_Aus_View(const Record &zeile, const QString &viewID, Store &store);
    /// These two append what the list shows.
    static void speicherViewGruppeZurGruppe(const RecordList &liste, const QString &gruppeID, Store &store);
    static void speicherViewZeilenZumView(const RecordList &liste, const QString &viewID, Store &store);
    /// Replaces the stored heads by what the list shows.
    static void speicherViewGruppe(const RecordList &liste, const QString &gruppeID, Store &store);
    static void loescheAlleViewsAusGruppe(const QString &gruppeID, Store &store);
    static void loescheAlle_Inhalte_AusView(const QString &viewID, Store &store);
    /// These two store the list's source, whatever it shows.
    static void speicherViewGruppenInhaltImSystem(const RecordList &liste, const QString &id, Store &store);
    static void speicher_View_Inhalte_Im_System(const RecordList &liste, const QString &id, Store &store);

private:
    static RecordList alsTextSortiert(const Records &records, const QString &sortierFeld);
};
