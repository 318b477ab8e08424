#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

/// One named value of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Names that the hosted backend's analytics know by themselves, and report on without being told.
namespace AnalyticsNames {
inline constexpr std::string_view AD_IMPRESSION = "ad_impression";
inline constexpr std::string_view AD_PLATFORM = "ad_platform", AD_SOURCE = "ad_source", AD_UNIT_NAME = "ad_unit_name",
                                  AD_FORMAT = "ad_format", CURRENCY = "currency", VALUE = "value";
}  // namespace AnalyticsNames

/// The hosted backend's analytics. Nothing comes back, and nothing fails.
class Analytics : public ServiceBase {
public:
    /// The parameters keep their order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    void LogEvent(std::string_view name) { LogEvent(name, {}); }
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace corvessa
