#include "services/LeadService.h"

#include "platform/Environment.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLead, "nestaria.lead")
}

void LeadService::post(const char *operation, const Lead &lead) const
{
    const Http::Form form{
        {"Vorname", lead.Vorname},
        {"Nachname", lead.Nachname},
        {"Adresse", lead.Adresse},
        {"Telefonnummer", lead.Telefonnummer},
        {"EMail", lead.EMail},
        {"API_Token", lead.API_Token},
        {"Info", lead.Info},
        {"APP", lead.APP},
        {"Typ", lead.Typ},
        {"Geburtsdatum", lead.Geburtsdatum},
        {"Entbindungstag", lead.Entbindungstag},
        {"Klinik", lead.Klinik},
        {"Finanzierung", lead.Finanzierung},
        {"AGB", lead.AGB},
        {"Produkt", lead.Produkt},
    };
    Environment &environment = Environment::current();
    const QUrl endpoint("https://" + environment.settings.value("LEAD_HOST") + "/api/1.1/wf/lead_neu");
    environment.http.postForm(endpoint, form, [operation, listener = m_faultListener](const QString &reason) {
        qCWarning(lcLead, "%s failed: %s", operation, qUtf8Printable(reason));
        if (listener)
            listener();
    });
}
