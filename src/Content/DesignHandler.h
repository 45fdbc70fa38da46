#pragma once

#include <QString>

class Store;

/// The sizes that differ between phones and tablets, in units, and two scale factors.
struct Design {
    QString geraeteKlasse;
    qreal checkboxScale = 0;
    qreal NavigationButtonScale = 0;
    qreal ZeilenHoehe = 0;
    qreal ButtonHeight = 0;
    qreal suchTextHoehe = 0;
    qreal NotizenHoehe = 0;
    qreal Liste_Titel_fontSize = 0;
    qreal Liste_DaD_Titel_fontSize = 0;
    qreal Liste_LeereZeile = 0;
    qreal Liste_LeereZeileVariabelKlein = 0;
    qreal List_Subtitel_Zeilenhoehe = 0;
    qreal Liste_TrennLinie = 0;
    qreal Liste_loeschIcon_Weite = 0;
    qreal HGroup_CB_Padding_Top = 0;
    qreal checkboxPaddingLeftOne = 0;
    qreal checkboxPaddingLeftTwo = 0;

    bool istTablet() const { return geraeteKlasse == u"tablet"; }
};

/// Keeps the device class in the store and gives its metrics.
class DesignHandler
{
public:
    /// While no class is stored: the metrics given last, at first an empty set.
    const Design &gibDesign(const Store &store);
    /// Anything but "tablet" is stored as "telefon". Saves the store.
    static void speicherGeraeteklasse(Store &store, const QString &geraeteKlasse);

private:
    Design ausgabeDesing;
};
