#pragma once

#include "services/LeadService.h"

/// The second and last post of a lead, after a fault of the first.
class Lead_neu_produktiv : public LeadService
{
public:
    void lead_neu_produktiv(const Lead &lead) const { post("lead_neu_produktiv", lead); }
};
