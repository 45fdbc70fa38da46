#include "Content/BewertungsHandler.h"

#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "platform/Environment.h"
#include "platform/Store.h"

using namespace Schluessel;

namespace {

qint64 zaehlerstand(const QString &schluessel, const Store &store)
{
    return ToolKit::gibGespeichertenText(schluessel, store).toInt();
}

void zaehle(const QString &schluessel, Store &store)
{
    ToolKit::speicherText(schluessel, QString::number(zaehlerstand(schluessel, store) + 1), store);
}

qint64 jetzt()
{
    return Environment::current().clock.now().toMSecsSinceEpoch();
}

} // namespace

bool BewertungsHandler::istAppBewertet(const Store &store)
{
    return store.value(bewertungsStatus).isValid();
}

void BewertungsHandler::merkeAlsBewertet(Store &store, const QString &)
{
    store.set(bewertungsStatus, true);
}

void BewertungsHandler::zaehleBewertungsrelevantesEreignis(Store &store)
{
    zaehle(anzahlBewertungsEreignisse, store);
}

void BewertungsHandler::zaehleBewertungAnfrage(Store &store)
{
    zaehle(anzahlBewertungsanfragen, store);
}

void BewertungsHandler::merkeSpaeterBewerten(Store &store)
{
    ToolKit::speicherText(zeitpunktSpaeterBewertenMSC, QString::number(jetzt()), store);
    ToolKit::speicherText(anzahlBewertungsEreignisse, "0", store);
}

bool BewertungsHandler::istZeitZumBewerten(const Store &store)
{
    if (zaehlerstand(anzahlBewertungsEreignisse, store) < MetadatenHandler::minViewsVorPrompt)
        return false;

    bool verschoben = false;
    const qint64 zeitpunkt = ToolKit::gibGespeichertenText(zeitpunktSpaeterBewertenMSC, store).toLongLong(&verschoben);
    const std::chrono::milliseconds ruhezeit = std::chrono::days(MetadatenHandler::minTageCoolDown);
    return !verschoben || zeitpunkt <= jetzt() - ruhezeit.count();
}
