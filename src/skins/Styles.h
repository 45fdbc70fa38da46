#pragma once

#include <QString>
#include <QUrl>

class StyleSheet;

/// The style names of the app's controls. The framework names its own bars.
namespace Stil {
inline const QString Liste_Titel = QStringLiteral("Liste_Titel");
inline const QString Liste_Subtitel = QStringLiteral("Liste_Subtitel");
inline const QString Inhalt_Label = QStringLiteral("Inhalt_Label");
inline const QString Inhalt_Label_2 = QStringLiteral("Inhalt_Label_2");
inline const QString Inhalt_Label_Text = QStringLiteral("Inhalt_Label_Text");
inline const QString Inhalt_Label_TextLink = QStringLiteral("Inhalt_Label_TextLink");
inline const QString Inhalt_Icon = QStringLiteral("Inhalt_Icon");
inline const QString Inhalt_Bild = QStringLiteral("Inhalt_Bild");
inline const QString Inhalt_Button = QStringLiteral("Inhalt_Button");
inline const QString Inhalt_Text_Input = QStringLiteral("Inhalt_Text_Input");
inline const QString Inhalt_DateInput = QStringLiteral("Inhalt_DateInput");
inline const QString Inhalt_SpinnerListContainer = QStringLiteral("Inhalt_SpinnerListContainer");
} // namespace Stil

/// Gives every rule its skin, colours and weight.
void installStyleSheet(StyleSheet &styles);
/// Gives the rules the sizes and skins of a device class.
void applyDeviceClass(StyleSheet &styles, bool tablet);

/// The compiled-in file of an art in Backgrounds/.
inline QString artFile(const QString &art)
{
    return ":/Backgrounds/" + art + ".svg";
}
