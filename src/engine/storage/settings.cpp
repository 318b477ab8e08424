/*
 * Collects named values from one or more JSON files into a single map, where a later file
 * overrides an earlier one. `Merge` turns each member into a boolean, number or text and refuses
 * to change the type a name already has. The typed getters all go through `Get`, which throws
 * instead of falling back to a default.
 */
#include "engine/storage/settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace corvessa {
namespace {

Settings::Value ToValue(const Json& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Whole numbers become doubles as well, so 3 and 3.5 count as the same type. Null, arrays and
    // objects reach the throw below.
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    throw JsonError("expected a text, a number, true or false");
}

}  // namespace

void Settings::Merge(const Path& file) {
    try {
        json::ReadMembers(*ParseJson(ReadRequiredFile(file)), [this](const std::string& name, const Json& node) {
            Value value = ToValue(node);
            const auto earlier = values_.find(name);
            // The variant's index stands for its type. The check comes before `Set`, so a rejected
            // member keeps its earlier value; `Set` called directly makes no such check.
            if (earlier != values_.end() && earlier->second.index() != value.index()) {
                throw JsonError(fmt::format("a {} is the wrong type for this setting", node.type_name()));
            }
            Set(name, std::move(value));
        });
    } catch (const JsonError& error) {
        // Adds the file to an error that tells only what was wrong in the JSON.
        throw FileError("read the settings in", file, error.what());
    }
}

template <class T>
const T& Settings::Get(std::string_view name) const {
    const auto found = values_.find(name);
    // `get_if` gives null for another type, so a missing name and a wrong type end in the same
    // check.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    if (!value) throw std::out_of_range(fmt::format("the setting {} is missing or of the wrong type", name));
    return *value;
}

const std::string& Settings::Text(std::string_view name) const {
    return Get<std::string>(name);
}

double Settings::Number(std::string_view name) const {
    return Get<double>(name);
}

bool Settings::Flag(std::string_view name) const {
    return Get<bool>(name);
}

}  // namespace corvessa
