#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

struct AttributionEvent {
    /// What the service knows this event by.
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

/// The service that ties a player's milestones to the campaign that brought them. Nothing comes back, and nothing
/// fails.
class Attribution : public ServiceBase {
public:
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace corvessa
