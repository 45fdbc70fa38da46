#pragma once

#include <QColor>

#include <optional>

/// The colours that content names by a letter.
namespace Farbe {

inline constexpr QColor blau{0x06, 0x78, 0xE4};
inline constexpr QColor grau{0x61, 0x61, 0x61};
inline constexpr QColor schwarz{0x00, 0x00, 0x00};

/// The letters that mean the same in lists and in articles.
inline std::optional<QColor> fuerBuchstabe(const QString &buchstabe)
{
    if (buchstabe == u"y")
        return QColor(0xFF, 0xAB, 0x00);
    if (buchstabe == u"g")
        return QColor(0x00, 0xB0, 0x50);
    if (buchstabe == u"r")
        return QColor(0xEC, 0x00, 0x00);
    if (buchstabe == u"o")
        return QColor(0xF4, 0x4E, 0x1B);
    return std::nullopt;
}

} // namespace Farbe
