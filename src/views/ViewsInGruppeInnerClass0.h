#pragma once

#include "Content/DesignHandler.h"
#include "framework/Controls.h"
#include "platform/Record.h"

/// One entry of a group's list: title and subtitle between two spacers, over a separator.
class ViewsInGruppeInnerClass0 : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the list screen")
    Q_PROPERTY(Label *titelLabel MEMBER TitelLabel CONSTANT FINAL)
    Q_PROPERTY(Label *subtitel MEMBER Subtitel CONSTANT FINAL)
    Q_PROPERTY(qreal leerZeile MEMBER leerZeile CONSTANT FINAL)
    Q_PROPERTY(qreal trennLinie MEMBER trennLinie CONSTANT FINAL)
    Q_PROPERTY(bool sichtbar MEMBER sichtbar NOTIFY changed FINAL)
    Q_PROPERTY(bool ausgewaehlt MEMBER ausgewaehlt NOTIFY changed FINAL)
    Q_PROPERTY(qreal zeilenHoehe MEMBER zeilenHoehe NOTIFY zeilenHoeheChanged FINAL)

public:
    ViewsInGruppeInnerClass0(const Record &eintrag, const Design &design, StyleSheet &styles, QObject *parent);

    const Record eintrag;
    Label *TitelLabel;
    Label *Subtitel;
    qreal leerZeile;
    qreal trennLinie;
    bool sichtbar = true; ///< passes the search
    bool ausgewaehlt = false;
    qreal zeilenHoehe = 0; ///< as laid out; the view reports it

signals:
    void zeilenHoeheChanged();
};
