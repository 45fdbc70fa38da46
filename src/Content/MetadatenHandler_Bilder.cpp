#include "Content/MetadatenHandler.h"

#include <QFile>
#include <QXmlStreamReader>

std::optional<Bild> MetadatenHandler::gibBild(const QString &name)
{
    // A name may come from a stored text and must not lead out of the folder.
    if (!std::ranges::all_of(name, [](QChar zeichen) { return zeichen.isLetterOrNumber() || zeichen == u'_'; }))
        return std::nullopt;
    QFile datei(":/pictures/" + name + ".svg");
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;

    QXmlStreamReader svg(&datei);
    svg.readNextStartElement();
    const QStringList viewBox = svg.attributes().value("viewBox").toString().split(u' ');
    const QSizeF groesse(viewBox.value(2).toDouble(), viewBox.value(3).toDouble());
    const bool mitTitel = svg.readNextStartElement() && svg.name() == u"title";
    return Bild{datei.fileName(), groesse, mitTitel ? svg.readElementText() : QString()};
}
