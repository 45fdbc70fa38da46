#pragma once

#include <QString>

#include <functional>

/// A request to the partner, in the order and with the names that the endpoint expects.
struct Lead {
    QString Vorname;
    QString Nachname;
    QString Adresse;
    QString Telefonnummer;
    QString EMail;
    QString API_Token;
    QString Info;
    QString APP;
    QString Typ;
    QString Geburtsdatum;
    QString Entbindungstag;
    QString Klinik;
    QString Finanzierung;
    QString AGB;
    QString Produkt;
};

/// Posts a lead to the maker's endpoint, always over HTTPS. The post outlives the service object.
class LeadService
{
public:
    /// Runs, from the event loop, when a post started afterwards was not delivered.
    void setFaultListener(std::function<void()> listener) { m_faultListener = std::move(listener); }

protected:
    void post(const char *operation, const Lead &lead) const;

private:
    std::function<void()> m_faultListener;
};
