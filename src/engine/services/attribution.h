#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

/// An event reported to the attribution service.
struct AttributionEvent {
    /// What the service knows this event by.
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// The earnings of one advert shown, as the attribution service records them.
struct AttributionAdRevenue {
    /// Who reports them, such as a mediation service.
    std::string source;
    double revenue = 0;
    /// Of `revenue`, such as "USD".
    std::string currency;
    std::string network, unit, placement;
};

/// The service that ties a player's milestones to the campaign that brought them. Nothing comes back, and nothing
/// fails.
class Attribution : public ServiceBase {
public:
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
};

}  // namespace corvessa
