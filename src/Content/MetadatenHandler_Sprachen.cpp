#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "platform/Store.h"

namespace {

struct Text {
    QStringView ID;
    QStringView SprachID;
    QStringView String;
};

constexpr Text Texte[] = {
    {u"inProVersion", u"de", u"In der PRO Version enthalten"},
    {u"inProVersion", u"en", u"Included in the PRO version"},
    {u"inVollVersion", u"de", u"In der Vollversion enthalten"},
    {u"inVollVersion", u"en", u"Included in the full version"},
};

Records notizenText()
{
    using namespace Feld;
    return {
        {{SprachID, "de"}, {Ueberschrift, "Notizen"}, {PromptText, "Notizen werden automatisch gespeichert."}},
        {{SprachID, "en"}, {Ueberschrift, "Notes"}, {PromptText, "Notes are saved automatically."}},
    };
}

} // namespace

Records MetadatenHandler::appSprachen()
{
    return {Record{{Feld::ID, "de"}, {Feld::Titel, "Deutsch"}}};
}

QString MetadatenHandler::gibEingestellteSprachID(const Store &store)
{
    if (QString manuell = store.record(Schluessel::manuelleSprache).text(Feld::SprachID); !manuell.isEmpty())
        return manuell;

    const QString system = store.record(Schluessel::systemSprache).text(Feld::SprachID);
    const bool angeboten =
        std::ranges::any_of(appSprachen(), [&](const Record &sprache) { return sprache.text(Feld::ID) == system; });
    return angeboten ? system : appStandardSprachID;
}

void MetadatenHandler::setzeSystemSprache(Store &store, const QString &sprachID)
{
    store.set(Schluessel::systemSprache, Record{{Feld::SprachID, sprachID}});
}

void MetadatenHandler::setzeManuelleSprache(Store &store, const QString &sprachID)
{
    store.set(Schluessel::manuelleSprache, Record{{Feld::SprachID, sprachID}});
}

std::optional<QString> MetadatenHandler::gibText(const QString &id, const Store &store)
{
    const QString sprache = gibEingestellteSprachID(store);
    std::optional<QString> gefunden;
    for (const Text &text : Texte) {
        if (text.ID == id && text.SprachID == sprache)
            gefunden = text.String.toString();
    }
    return gefunden;
}

std::optional<Record> MetadatenHandler::gibTextObjekt(const QString &name, const Store &store)
{
    const QString sprache = gibEingestellteSprachID(store);
    std::optional<Record> gefunden;
    for (const Record &texte : name == u"notizenText" ? notizenText() : Records()) {
        if (texte.text(Feld::SprachID) == sprache)
            gefunden = texte;
    }
    return gefunden;
}

std::optional<Records> MetadatenHandler::gibListe(const QString &name, const Store &)
{
    return name == AppSprachen ? std::optional(appSprachen()) : std::nullopt;
}
