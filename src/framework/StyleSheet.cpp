#include "framework/StyleSheet.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>

namespace {

/// The fonts lie uncompressed in the program: read in place, only the parts in use take memory.
bool addCompiledInFont(const QString &path)
{
    const QResource font(path);
    if (!font.isValid())
        return false;
    const QByteArray data = font.compressionAlgorithm() == QResource::NoCompression
                                ? QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size())
                                : font.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

} // namespace

QFont Style::font() const
{
    QFont font(Theme::fontFamily);
    font.setPixelSize(qRound(fontSize));
    font.setBold(bold);
    // Hinting fits glyphs to units, which are not pixels once the root item has scaled them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Style::boldFont() const
{
    QFont heavier = font();
    heavier.setBold(true);
    return heavier;
}

QColor Style::background() const
{
    QColor fill = chromeColor;
    fill.setAlphaF(float(backgroundAlpha));
    return fill;
}

QList<QUrl> StyleSheet::skins() const
{
    QList<QUrl> urls;
    for (const auto &[selector, style] : m_rules) {
        if (!style.skin.isEmpty() && !urls.contains(style.skin))
            urls += style.skin;
    }
    return urls;
}

QList<QFont> StyleSheet::fonts() const
{
    QList<QFont> fonts;
    for (const auto &[selector, style] : m_rules) {
        for (const QFont &font : {style.font(), style.boldFont()}) {
            if (!fonts.contains(font))
                fonts += font;
        }
    }
    return fonts;
}

void StyleSheet::loadFonts()
{
    static const bool fontsAdded =
        addCompiledInFont(":/fonts/Lato-Regular.ttf") && addCompiledInFont(":/fonts/Lato-Bold.ttf");
    if (!fontsAdded)
        qWarning("The compiled-in fonts cannot be loaded.");
    // Added fonts make Qt read the system's list of fonts again, and the first use of a family asks fontconfig for
    // its fallbacks. Both results serve every thread, so they are had here and not on the thread that builds the
    // window.
    QFontMetricsF(QFont(Theme::fontFamily)).height();
}
