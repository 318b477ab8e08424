/*
 * Writes an event as one JSON object whose parameter values are text, numbers included: 0.5
 * becomes "0.5".
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "sdk/nuvex_models.h"

namespace corvessa {

Parameter::Parameter(std::string parameterName, std::int64_t number)
    : name(std::move(parameterName)), value(std::to_string(number)) {}

Parameter::Parameter(std::string parameterName, double number)
    : name(std::move(parameterName)), value(fmt::format("{}", number)) {}

std::string EventItem::ToJson() const {
    Json values = Json::object();
    // Parameters are keyed by name, so when two share a name the later value replaces the earlier.
    for (const Parameter& parameter : parameters) values[parameter.name] = parameter.value;
    return PrintJson(Json{{"eventName", eventName}, {"parameters", std::move(values)}});
}

}  // namespace corvessa
