#include "Content/MetadatenHandler.h"
#include "Content/Tabellen.h"
#include "Content/ViewHandler.h"

namespace {

Tabellen tabellen(const Store &store)
{
    return Tabellen::fuer(MetadatenHandler::gibEingestellteSprachID(store));
}

} // namespace

RecordList ViewHandler::gibAlleViewGruppen(const QString &sortierFeld, const Store &store)
{
    return alsTextSortiert(tabellen(store).gruppen, sortierFeld);
}

RecordList ViewHandler::gibAlleInitalenViewKoepfe(const Store &store)
{
    return RecordList(tabellen(store).koepfe);
}

RecordList ViewHandler::gibAlle_Initalen_View_Inhalte(const Store &store)
{
    return RecordList(tabellen(store).zeilen);
}

QStringList ViewHandler::gibTrennungen(const Store &store)
{
    return tabellen(store).trennungen;
}
