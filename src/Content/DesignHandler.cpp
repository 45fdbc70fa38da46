#include "Content/DesignHandler.h"

#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "platform/Store.h"

namespace {

const Design telefonDesign{
    .geraeteKlasse = "telefon",
    .checkboxScale = 1,
    .NavigationButtonScale = 1,
    .ZeilenHoehe = 35,
    .ButtonHeight = 80,
    .suchTextHoehe = 70,
    .NotizenHoehe = 130,
    .Liste_Titel_fontSize = 40,
    .Liste_DaD_Titel_fontSize = 40,
    .Liste_LeereZeile = 5,
    .Liste_LeereZeileVariabelKlein = 3,
    .List_Subtitel_Zeilenhoehe = 35,
    .Liste_TrennLinie = 1,
    .Liste_loeschIcon_Weite = 74,
    .HGroup_CB_Padding_Top = 15,
    .checkboxPaddingLeftOne = 64,
    .checkboxPaddingLeftTwo = 128,
};

const Design tabletDesign{
    .geraeteKlasse = "tablet",
    .checkboxScale = 1.5,
    .NavigationButtonScale = 1.5,
    .ZeilenHoehe = 50,
    .ButtonHeight = 120,
    .suchTextHoehe = 105,
    .NotizenHoehe = 200,
    .Liste_Titel_fontSize = 80,
    .Liste_DaD_Titel_fontSize = 80,
    .Liste_LeereZeile = 10,
    .Liste_LeereZeileVariabelKlein = 4,
    .List_Subtitel_Zeilenhoehe = 65,
    .Liste_TrennLinie = 2,
    .Liste_loeschIcon_Weite = 83,
    .HGroup_CB_Padding_Top = 27,
    .checkboxPaddingLeftOne = 100,
    .checkboxPaddingLeftTwo = 195,
};

const Design &designFuer(const QString &geraeteKlasse)
{
    return geraeteKlasse == tabletDesign.geraeteKlasse ? tabletDesign : telefonDesign;
}

} // namespace

const Design &DesignHandler::gibDesign(const Store &store)
{
    if (const QVariant klasse = store.value(Schluessel::geraeteKlasse); klasse.isValid())
        ausgabeDesing = designFuer(klasse.toString());
    return ausgabeDesing;
}

void DesignHandler::speicherGeraeteklasse(Store &store, const QString &geraeteKlasse)
{
    ToolKit::speicherText(Schluessel::geraeteKlasse, designFuer(geraeteKlasse).geraeteKlasse, store);
}
