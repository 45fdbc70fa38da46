// Prints the three built-in tables of a language as JSON, exactly as their loaders hand them out.

#include "Content/MetadatenHandler.h"
#include "Content/Namen.h"
#include "Content/Tabellen.h"
#include "Content/ViewHandler.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QJsonDocument>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs("Usage: nestaria-export <language>\n", stderr);
        return 2;
    }

    Sandbox sandbox;
    sandbox.environment.settings = compiledSettings();
    Store &store = sandbox.store();
    MetadatenHandler::setzeManuelleSprache(store, argv[1]);

    const QVariantMap tables{
        {"gruppen", toVariantList(ViewHandler::gibAlleViewGruppen(keineSortiereung, store).shown())},
        {"koepfe", toVariantList(ViewHandler::gibAlleInitalenViewKoepfe(store).shown())},
        {"zeilen", toVariantList(ViewHandler::gibAlle_Initalen_View_Inhalte(store).shown())},
    };
    const bool written = std::fputs(QJsonDocument::fromVariant(tables).toJson().constData(), stdout) >= 0;
    return written && Tabellen::fuer(argv[1]).fehler.isEmpty() ? 0 : 1;
}
