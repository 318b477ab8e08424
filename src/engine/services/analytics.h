#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The hosted backend's analytics. Nothing comes back, and nothing fails.
class Analytics : public ServiceBase {
public:
    /// The parameters keep their order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    void LogEvent(std::string_view name) { LogEvent(name, {}); }
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace corvessa
