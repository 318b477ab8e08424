/*
 * Turns analytics and attribution calls into journal entries, one `Write` for each call, with
 * nothing carried over from one call to the next. An entry has a kind, such as "analytics" or
 * "ad_revenue", and a JSON object of details. Attribution entries also carry the app token and
 * environment, copied from the settings at construction, so later changes to the settings do not
 * reach them.
 */
#include "platform/journal_services.h"

#include <nlohmann/json.hpp>

namespace corvessa {

void JournalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Begins as an object, so that an event without parameters is written as {} and not as null.
    Json members = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Whichever type the variant holds becomes the matching JSON type. A repeated name keeps
        // its last value.
        members[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    journal_.Write("analytics", {{"name", name}, {"parameters", members}});
}

void JournalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    journal_.Write("user_property", {{"name", name}, {"value", value}});
}

JournalAttribution::JournalAttribution(Journal& journal, const Settings& settings)
    : journal_(journal),
      app_(settings.Text("attributionAppToken")),
      environment_(settings.Text("attributionEnvironment")) {}

void JournalAttribution::TrackEvent(const AttributionEvent& event) {
    Json members = Json::object();
    for (const auto& [name, value] : event.callbackParameters) members[name] = value;
    journal_.Write("attribution",
                   {{"token", event.token}, {"parameters", members}, {"app", app_}, {"environment", environment_}});
}

void JournalAttribution::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    journal_.Write("ad_revenue", {{"source", adRevenue.source},
                                  {"revenue", adRevenue.revenue},
                                  {"currency", adRevenue.currency},
                                  {"network", adRevenue.network},
                                  {"unit", adRevenue.unit},
                                  {"placement", adRevenue.placement},
                                  {"app", app_},
                                  {"environment", environment_}});
}

}  // namespace corvessa
