#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ViewHandler.h"
#include "platform/Store.h"

namespace {

QString listenSchluessel(const QString &id, const Store &store)
{
    return id + MetadatenHandler::gibEingestellteSprachID(store);
}

Records lies(const QString &id, const Store &store)
{
    return store.records(listenSchluessel(id, store));
}

void schreibe(const Records &liste, const QString &id, Store &store)
{
    store.set(listenSchluessel(id, store), liste);
    store.save();
}

bool gleich(const Record &a, const Record &b, const QString &feld)
{
    return a.text(feld) == b.text(feld);
}

} // namespace

RecordList ViewHandler::gibViewKoepfeAusGruppeAusSpeicher(const Record &gruppe, const QString &sortierFeld,
                                                          const Store &store)
{
    return alsTextSortiert(lies(gruppe.text(Feld::ViewGruppeID), store), sortierFeld);
}

RecordList ViewHandler::gib_View_Inhalte_Aus_Speicher(const QString &viewID, const Store &store)
{
    return RecordList(lies(viewID, store));
}

bool ViewHandler::pruefeKopfInListe(const RecordList &liste, const Record &kopf)
{
    return std::ranges::any_of(liste, [&](const Record &eintrag) { return gleich(eintrag, kopf, Feld::ViewID); });
}

void ViewHandler::speicherViewZurGruppe(const Record &kopf, const QString &gruppeID, Store &store)
{
    if (!pruefeKopfInListe(RecordList(lies(gruppeID, store)), kopf))
        speicherViewGruppeZurGruppe(RecordList(Records{kopf}), gruppeID, store);
}

void ViewHandler::loescheViewAusGruppe(const Record &kopf, const QString &gruppeID, Store &store)
{
    Records koepfe = lies(gruppeID, store);
    koepfe.removeIf([&](const Record &eintrag) { return gleich(eintrag, kopf, Feld::ViewID); });
    schreibe(koepfe, gruppeID, store);
}

void ViewHandler::loesche_Zeile_Aus_View(const Record &zeile, const QString &viewID, Store &store)
{
    Records zeilen = lies(viewID, store);
    zeilen.removeIf([&](const Record &eintrag) {
        return gleich(eintrag, zeile, Feld::ViewID) && gleich(eintrag, zeile, Feld::Zeile);
    });
    schreibe(zeilen, viewID, store);
}

void ViewHandler::speicherViewGruppeZurGruppe(const RecordList &liste, const QString &gruppeID, Store &store)
{
    schreibe(lies(gruppeID, store) + liste.shown(), gruppeID, store);
}

void ViewHandler::speicherViewZeilenZumView(const RecordList &liste, const QString &viewID, Store &store)
{
    schreibe(lies(viewID, store) + liste.shown(), viewID, store);
}

void ViewHandler::speicherViewGruppe(const RecordList &liste, const QString &gruppeID, Store &store)
{
    schreibe(liste.shown(), gruppeID, store);
}

void ViewHandler::loescheAlleViewsAusGruppe(const QString &gruppeID, Store &store)
{
    speicherViewGruppenInhaltImSystem({}, gruppeID, store);
}

void ViewHandler::loescheAlle_Inhalte_AusView(const QString &viewID, Store &store)
{
    speicher_View_Inhalte_Im_System({}, viewID, store);
}

void ViewHandler::speicherViewGruppenInhaltImSystem(const RecordList &liste, const QString &id, Store &store)
{
    schreibe(liste.source(), id, store);
}

void ViewHandler::speicher_View_Inhalte_Im_System(const RecordList &liste, const QString &id, Store &store)
{
    schreibe(liste.source(), id, store);
}
