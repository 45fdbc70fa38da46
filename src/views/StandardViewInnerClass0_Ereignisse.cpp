#include "Content/BewertungsHandler.h"
#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ViewHandler.h"
#include "platform/Environment.h"
#include "platform/Store.h"
#include "views/StandardView.h"
#include "views/StandardViewInnerClass0.h"
#include "views/Ziele.h"

using namespace Feld;

/// Does everything the row carries; no step stops the next.
void StandardViewInnerClass0::link_eventHandler()
{
    const QString ziel = feld(Zusatz_Inhalt);
    if (m_zeile.isSet(Typ_Ext_Link))
        Environment::current().urlOpener.open(ziel);
    if (m_zeile.isSet(Typ_Int_Link))
        oeffneAnsicht(ziel);
    if (feld(Typ_Int_Link) == u"g")
        m_outerDocument.context().navigator.push({Ziel::listenArt, {{ZurueckButton, "x"}, {ViewGruppeID, ziel}}});
    if (m_zeile.isSet(Typ_App_Link))
        Ziel::oeffneStoreSeite(ziel, feld(ViewID));
    fuehreLinkFunktionAus(feld(Typ_Funktion));
}

void StandardViewInnerClass0::checkbox_EventHandler()
{
    const bool angekreuzt = gibGespeichertenText(schluessel()) != u"1";
    zeigeHaken(angekreuzt);
    speicherText(schluessel(), angekreuzt ? "1" : "0");
    m_zeile.set(cbStatus, angekreuzt);
    reicheFunktionWeiter(m_zeile.fields());
}

void StandardViewInnerClass0::textInput_inputComplete(const QString &text)
{
    if (!text.isEmpty() || !gibGespeichertenText(schluessel()).isEmpty())
        speicherText(schluessel(), text);
    emit used();
}

void StandardViewInnerClass0::dataInput_indexChangeHandler(QDate datum)
{
    store().set(feld(Auswahl_Daten), datum.startOfDay());
    store().save();
    reicheFunktionWeiter(datum.startOfDay());
}

void StandardViewInnerClass0::spinnerList_indexChangeHandler(const Record &eintrag)
{
    speicherText(feld(Auswahl_Daten), eintrag.text(ID));
    reicheFunktionWeiter(eintrag.fields());
}

void StandardViewInnerClass0::minus_EventHandler()
{
    if (!m_zeile.value(LoeschIconStatus).toBool())
        return;
    ViewHandler::loesche_Zeile_Aus_View(m_zeile, Ansicht::Merkliste, store());
    if (!feld(ViewID_Ursprung).isEmpty())
        speicherText(feld(ViewID_Ursprung) + feld(Zeile), "0");
    m_sichtbar = false;
    emit entfernt();
}

void StandardViewInnerClass0::oeffneAnsicht(const QString &viewID)
{
    if (!MetadatenHandler::pruefeIstViewIDBewertungsrelevant(viewID, store())
        || BewertungsHandler::istAppBewertet(store()))
        m_outerDocument.context().navigator.push(Ziel::ansichtMitZurueck(viewID));
}

void StandardViewInnerClass0::fuehreLinkFunktionAus(const QString &funktion)
{
    TabNavigator &navigator = m_outerDocument.context().navigator;
    if (funktion == Funktion::disclaimerAngenommen) {
        speicherText(Schluessel::startNummer, "1");
        navigator.pop();
    } else if (funktion == Funktion::popToFirstView) {
        navigator.popToFirst();
    } else if (funktion == Funktion::appBewerten) {
        Ziel::oeffneStoreSeite(AppCode::DieseApp, feld(ViewID));
        BewertungsHandler::merkeAlsBewertet(store(), Environment::current().device.manufacturer);
        if (MetadatenHandler::bewertungsDank())
            navigator.push(Ziel::ansichtOhneZurueck(Ansicht::BewertungsDank));
        else
            navigator.pop();
    } else {
        reicheFunktionWeiter(m_zeile.fields());
    }
}

void StandardViewInnerClass0::reicheFunktionWeiter(const QVariant &argument)
{
    if (!feld(Typ_Funktion).isEmpty())
        MetadatenHandler::fuhreFunktionAus(feld(Typ_Funktion), argument, store());
}
