#pragma once

#include "platform/BuildSettings.h"
#include "platform/Record.h"

/// The built-in content of one language, in table order. docs/content.md describes the files.
struct Tabellen {
    Records gruppen;
    Records koepfe;
    Records zeilen;
    /// Long words with a hyphen wherever they may be broken.
    QStringList trennungen;
    /// One line for each slip in the files, naming the file. The tests keep this empty.
    QStringList fehler;

    /// Reads a language's folder and fills in the settings.
    static Tabellen lies(const QString &ordner, const BuildSettings &einstellungen);

    /// The tables of a language, read once. Empty for a language that has no folder.
    static Tabellen fuer(const QString &sprachID);
    /// Starts reading them on another thread, so that the window can be built meanwhile.
    static void liesVoraus(const QString &sprachID);
    /// Whether fuer() would return at once.
    static bool sindGelesen(const QString &sprachID);
};
