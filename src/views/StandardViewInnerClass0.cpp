#include "views/StandardViewInnerClass0.h"

#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/ToolKit.h"
#include "framework/Spinners.h"
#include "framework/TabNavigator.h"
#include "platform/Environment.h"
#include "platform/Store.h"
#include "skins/Styles.h"
#include "views/Farben.h"
#include "views/StandardView.h"

using namespace Feld;

namespace {

constexpr qreal spinnerHoehe = 150;
constexpr qreal spinnerRand = 12;
/// Above and below a row that takes taps; its tap area includes both.
constexpr qreal tippRand = 10;

/// The on-screen keyboard that suits a form field.
int eingabeHinweise(const QString &schluessel)
{
    if (schluessel == Schluessel::EMail)
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    return schluessel == Schluessel::Telefonnummer ? Qt::ImhPreferNumbers : Qt::ImhNone;
}

int letzterIndex(const Records &eintraege, const QString &id)
{
    int index = int(eintraege.size()) - 1;
    while (index >= 0 && eintraege.at(index).text(ID) != id)
        --index;
    return index;
}

} // namespace

StandardViewInnerClass0::StandardViewInnerClass0(Record zeile, StandardView &outerDocument)
    : Presentable(&outerDocument),
      m_zeile(std::move(zeile)),
      m_outerDocument(outerDocument),
      m_hGruppe(new ControlGroup(this)),
      m_unten(24 * outerDocument.design().checkboxScale),
      m_sichtbar(feld(Zeile) != obereRandkopie && feld(Zeile) != untereRandkopie)
{
    m_hGruppe->gap = 20 * outerDocument.design().checkboxScale;
    if (m_sichtbar)
        hGruppe_creationCompleteHandler();
}

qreal StandardViewInnerClass0::seitenRand(qreal breite) const
{
    return m_randlos ? 0 : m_outerDocument.sideMargin(breite);
}

void StandardViewInnerClass0::setzeLoeschIconStatus(bool status)
{
    m_zeile.set(LoeschIconStatus, status);
    if (m_minus) {
        m_minus->takesTaps = status;
        m_minus->show(status ? "Icon_Minus" : "Icon_Minus_W");
    }
}

void StandardViewInnerClass0::hGruppe_creationCompleteHandler()
{
    if (feld(Zeile) == u"02")
        m_outerDocument.restorePosition();
    baueBullet();
    baueCheckbox();
    baueText();
    baueEingabe();
    baueDatum();
    baueUeberschrift();
    baueBild();
    baueButton();
    baueAuswahl();
    baueLoeschIcon();
    richteErsteZeileAus();
    setzeAbstaende();
    setzeFarbe();
}

void StandardViewInnerClass0::baueBullet()
{
    if (!istEinesVon(Typ_CB, {u"b", u"k"}))
        return;
    const Design &design = m_outerDocument.design();
    Icon *bt = baueIcon(feld(Typ_CB) == u"b" ? "Icon_Bullet" : "Icon_Bullet_klein",
                        design.checkboxScale * (design.istTablet() ? 0.8 : 1));
    // The dot fills only the middle of its box.
    bt->fixedWidth /= 2;
    m_unten *= 0.75;
}

void StandardViewInnerClass0::baueCheckbox()
{
    if (!istEinesVon(Typ_CB, {u"x", u"0", u"1"}))
        return;
    const QString gespeichert = gibGespeichertenText(schluessel());
    if (gespeichert != u"1" && gespeichert != u"0" && feld(Typ_CB) != u"x")
        speicherText(schluessel(), feld(Typ_CB));

    m_cb = baueIcon({}, m_outerDocument.design().checkboxScale);
    m_cb->name = feld(Inhalt);
    m_cb->role = QAccessible::CheckBox;
    m_cb->checkable = true;
    zeigeHaken(gibGespeichertenText(schluessel()) == u"1");
    connect(m_cb, &Control::tapped, this, &StandardViewInnerClass0::checkbox_EventHandler);

    if (istLinkZeile() || m_outerDocument.viewKopf().isSet(Dynamisch))
        m_cb->takesTaps = true;
    else
        m_ganzeZeile = m_cb;
}

void StandardViewInnerClass0::baueText()
{
    if (!m_zeile.isSet(Typ_Text))
        return;
    const bool ausSpeicher = !feld(Auswahl_Daten).isEmpty() && !m_cb;
    const QString text = ausSpeicher ? gibGespeichertenText(feld(Auswahl_Daten)) : feld(Inhalt);
    if (!istLinkZeile()) {
        m_text = baueLabel(text, Stil::Inhalt_Label_Text);
        m_text->spoken = !m_cb;
        return;
    }

    if (!m_cb)
        baueIcon("Icon_Link", m_outerDocument.design().checkboxScale);
    m_text = baueLabel(text, Stil::Inhalt_Label_TextLink);
    m_text->role = QAccessible::Link;
    m_text->spoken = false;
    connect(m_text, &Control::tapped, this, &StandardViewInnerClass0::link_eventHandler);
    if (m_cb) {
        m_text->takesTaps = true;
        m_text->font.setUnderline(true);
    } else {
        m_text->leftInset = 5;
        m_ganzeZeile = m_text;
    }
}

void StandardViewInnerClass0::baueEingabe()
{
    if (!istEinesVon(Typ_Eingabe, {u"x", u"1", u"2", u"3"}))
        return;
    const Design &design = m_outerDocument.design();
    const int zeilen = feld(Typ_Eingabe) == u"3" ? 6 : feld(Typ_Eingabe) == u"2" ? 4 : 2;

    auto *textInput = new TextField(stil(Stil::Inhalt_Text_Input), this);
    textInput->name = feld(Inhalt);
    textInput->text = gibGespeichertenText(schluessel());
    textInput->multiline = zeilen > 2;
    textInput->maximumLength = textInput->multiline ? laengsterText : 0;
    textInput->inputHints = eingabeHinweise(schluessel());
    textInput->height = zeilen * design.ZeilenHoehe;
    textInput->widthShare = design.istTablet() && !textInput->multiline ? 0.5 : 1;
    connect(textInput, &TextField::edited, this, [this, textInput] { textInput_inputComplete(textInput->text); });
    connect(textInput, &TextField::refused, &m_outerDocument.context().navigator, &TabNavigator::textRefused);
    m_hGruppe->controls += textInput;
}

void StandardViewInnerClass0::baueDatum()
{
    if (!istEinesVon(Typ_Datum, {u"d", u"x"}))
        return;
    if (!DateSpinner::canShow(store().date(feld(Auswahl_Daten)).toLocalTime().date()))
        store().set(feld(Auswahl_Daten), Environment::current().clock.now());

    const Design &design = m_outerDocument.design();
    auto *dateInput =
        new DateSpinner(store().date(feld(Auswahl_Daten)).toLocalTime().date(), stil(Stil::Inhalt_DateInput), this);
    dateInput->name = feld(Inhalt);
    dateInput->height = spinnerHoehe * design.NavigationButtonScale;
    dateInput->bandScale = design.NavigationButtonScale;
    if (design.istTablet())
        dateInput->fixedWidth = dateInput->naturalWidth();
    connect(dateInput, &DateSpinner::dateChosen, this,
            [this, dateInput] { dataInput_indexChangeHandler(dateInput->date()); });
    m_hGruppe->controls += dateInput;
    m_links = m_rechts = spinnerRand;
}

void StandardViewInnerClass0::baueUeberschrift()
{
    if (!istEinesVon(Typ_Label, {u"x", u"1", u"2"}))
        return;
    const bool unterUeberschrift = feld(Typ_Label) == u"2";
    m_ueberschrift = baueLabel(feld(Inhalt), unterUeberschrift ? Stil::Inhalt_Label_2 : Stil::Inhalt_Label);
    m_ueberschrift->role = QAccessible::Heading;
    m_ueberschrift->level = unterUeberschrift ? 2 : 1;
    if (feld(Zeile) == u"01")
        m_ueberschrift->topInset = 15;
}

void StandardViewInnerClass0::baueBild()
{
    if (!m_zeile.isSet(Typ_Bild))
        return;
    auto *bild = new Picture(stil(Stil::Inhalt_Bild), this);
    const QString name = feld(Auswahl_Daten).isEmpty() ? feld(Inhalt) : gibGespeichertenText(feld(Auswahl_Daten));
    if (const auto gefunden = MetadatenHandler::gibBild(name)) {
        bild->name = gefunden->beschreibung;
        bild->file = gefunden->pfad;
        bild->heightPerWidth = gefunden->groesse.height() / gefunden->groesse.width();
    }
    m_hGruppe->controls += bild;
}

void StandardViewInnerClass0::baueButton()
{
    if (!m_zeile.isSet(Typ_Button))
        return;
    auto *button = new Button(feld(Inhalt), stil(Stil::Inhalt_Button), this);
    button->height = m_outerDocument.design().ButtonHeight;
    connect(button, &Control::tapped, this, &StandardViewInnerClass0::link_eventHandler);
    m_hGruppe->controls += button;
    m_oben = tippRand;
    m_links = m_rechts = Screen::rowInset;
}

void StandardViewInnerClass0::baueAuswahl()
{
    if (!m_zeile.isSet(Typ_Auswahl))
        return;
    const QString liste = feld(Auswahl_Daten);
    const Records listenInhalt = MetadatenHandler::gibListe(liste, store()).value_or(Records());
    const QString gespeichert = gibGespeichertenText(liste);
    int gewaehlt = letzterIndex(listenInhalt, gespeichert.isEmpty() ? feld(Zusatz_Inhalt) : gespeichert);
    if (const int sprache = letzterIndex(listenInhalt, MetadatenHandler::gibEingestellteSprachID(store()));
        liste == AppSprachen && sprache >= 0)
        gewaehlt = sprache;

    QStringList titel;
    for (const Record &eintrag : listenInhalt)
        titel += eintrag.text(Titel);
    auto *container = new SpinnerListContainer(stil(Stil::Inhalt_SpinnerListContainer), this);
    container->name = feld(Inhalt);
    container->bandScale = m_outerDocument.design().NavigationButtonScale;
    container->height = spinnerHoehe * container->bandScale + (listenInhalt.size() > 10 ? 70 : 0);
    SpinnerList *spinnerlist = &container->addList(feld(Inhalt), 1);
    spinnerlist->show(titel, gewaehlt);
    connect(spinnerlist, &SpinnerList::chosen, this, [this, spinnerlist, listenInhalt] {
        spinnerList_indexChangeHandler(listenInhalt.at(spinnerlist->currentIndex()));
    });
    m_hGruppe->controls += container;
    m_links = m_rechts = spinnerRand;

    if (gewaehlt >= 0)
        speicherText(liste, listenInhalt.at(gewaehlt).text(ID));
}

void StandardViewInnerClass0::baueLoeschIcon()
{
    if (!m_outerDocument.viewKopf().isSet(Dynamisch))
        return;
    m_minus = baueIcon({}, m_outerDocument.design().checkboxScale);
    m_minus->name = "Löschen: " + feld(Inhalt);
    m_minus->alignedRight = true;
    setzeLoeschIconStatus(false);
    connect(m_minus, &Control::tapped, this, &StandardViewInnerClass0::minus_EventHandler);
    m_rechts = Screen::rowInset;
}

/// Centres icons and the text's first line on each other, in a band that makes a tappable row high enough.
void StandardViewInnerClass0::richteErsteZeileAus()
{
    const QList<Icon *> icons = findChildren<Icon *>();
    if (icons.isEmpty())
        return;

    const qreal textHoehe = stil(Stil::Inhalt_Label_Text).lineHeight();
    qreal band = textHoehe;
    if (m_cb || m_ganzeZeile || m_minus) {
        band = Theme::minimumTapSize * m_outerDocument.design().checkboxScale - 2 * tippRand;
        m_oben = m_unten = tippRand;
    }
    for (Icon *icon : icons)
        icon->height = band;
    if (m_text)
        m_text->topInset = (band - textHoehe) / 2;
}

void StandardViewInnerClass0::setzeAbstaende()
{
    const Design &design = m_outerDocument.design();
    m_randlos = m_zeile.isSet(Typ_Bild) && m_hGruppe->controls.size() == 1;
    if (m_randlos)
        m_links = m_rechts = 0;

    if (istEinesVon(Typ_Einruecken, {u"1", u"1+"}))
        m_links += design.checkboxPaddingLeftOne;
    if (istEinesVon(Typ_Einruecken, {u"2", u"2+"}))
        m_links += design.checkboxPaddingLeftTwo;
    if (istEinesVon(Typ_Einruecken, {u"1+", u"2+"}))
        m_links += 20;

    m_oben += feld(Typ_Freilassen).toUShort() * design.ZeilenHoehe;
    if (feld(Typ_Freilassen) == u"0") {
        m_oben = 0;
        if (m_ueberschrift)
            m_ueberschrift->topInset = 0;
    }
}

void StandardViewInnerClass0::setzeFarbe()
{
    if (Label *inhalt = m_ueberschrift ? m_ueberschrift : m_text) {
        const QString buchstabe = feld(InhaltFarbe);
        inhalt->color = buchstabe == u"b" ? Farbe::blau : Farbe::fuerBuchstabe(buchstabe).value_or(inhalt->color);
    }
}

Icon *StandardViewInnerClass0::baueIcon(const QString &bild, qreal massstab)
{
    auto *icon = new Icon(bild, stil(Stil::Inhalt_Icon), this);
    icon->size *= massstab;
    icon->fixedWidth = icon->size;
    m_hGruppe->controls += icon;
    return icon;
}

Label *StandardViewInnerClass0::baueLabel(const QString &text, const QString &stil)
{
    auto *label = new Label(text, m_outerDocument.context().styles, stil, this);
    m_hGruppe->controls += label;
    return label;
}

void StandardViewInnerClass0::zeigeHaken(bool angekreuzt)
{
    m_cb->checked = angekreuzt;
    m_cb->show(angekreuzt ? "Icon_CB_1" : "Icon_CB_0");
}

bool StandardViewInnerClass0::istEinesVon(const QString &name, std::initializer_list<QStringView> werte) const
{
    return std::ranges::find(werte, QStringView(feld(name))) != werte.end();
}

bool StandardViewInnerClass0::istLinkZeile() const
{
    return m_zeile.isSet(Typ_Ext_Link) || m_zeile.isSet(Typ_App_Link) || istEinesVon(Typ_Int_Link, {u"x", u"g"});
}

QString StandardViewInnerClass0::schluessel() const
{
    return feld(Auswahl_Daten).isEmpty() ? feld(ViewID) + feld(Zeile) : feld(Auswahl_Daten);
}

QString StandardViewInnerClass0::gibGespeichertenText(const QString &schluessel) const
{
    return ToolKit::gibGespeichertenText(schluessel, store());
}

void StandardViewInnerClass0::speicherText(const QString &schluessel, const QString &text)
{
    ToolKit::speicherText(schluessel, text, store());
}

Store &StandardViewInnerClass0::store() const
{
    return m_outerDocument.context().store;
}

Style &StandardViewInnerClass0::stil(const QString &name) const
{
    return m_outerDocument.context().styles.rule(name);
}
