#pragma once

#include <QString>

class Store;

/// Whether the app has been rated, and when to ask for that.
class BewertungsHandler
{
public:
    BewertungsHandler() = delete;

    static bool istAppBewertet(const Store &store);
    /// Final. Durable with the next save.
    static void merkeAlsBewertet(Store &store, const QString &hersteller);

    static void zaehleBewertungsrelevantesEreignis(Store &store);
    static void zaehleBewertungAnfrage(Store &store);
    /// Postpones: the count of events and the days of rest both start again.
    static void merkeSpaeterBewerten(Store &store);
    static bool istZeitZumBewerten(const Store &store);
};
