#pragma once

#include "services/LeadService.h"

/// The first post of a lead.
class Lead_https : public LeadService
{
public:
    void lead_https(const Lead &lead) const { post("lead_https", lead); }
};
