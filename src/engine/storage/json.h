#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// JSON for plain records. A record lists its fields once, and they are its members, in that order:
//
//     struct BoostState {
//         int id = 0;
//         bool firstTime = true;
//         JSON_FIELDS(id, firstTime)
//     };
//
//     std::string text = ToJson(state);
//     auto state = FromJson<BoostState>(text);
//
// A field may be a bool, int, int64_t, float, double, enumeration, string, record, or an optional, vector or
// map-by-name of these. Reading leaves a field at its default when its member is absent or null, skips members that
// it does not know, and throws `JsonError` on anything else that does not fit. Numbers too large for a field saturate.

#define JSON_FIELDS(...)                                                  \
    void VisitFields(auto&& visitor) {                                    \
        ::corvessa::json::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }                                                                     \
    void VisitFields(auto&& visitor) const {                              \
        ::corvessa::json::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }

/// For a record that adds fields to those of its base.
#define JSON_FIELDS_AFTER(Base, ...)                                      \
    void VisitFields(auto&& visitor) {                                    \
        Base::VisitFields(visitor);                                       \
        ::corvessa::json::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }                                                                     \
    void VisitFields(auto&& visitor) const {                              \
        Base::VisitFields(visitor);                                       \
        ::corvessa::json::VisitNamed(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace corvessa {

/// A free-form JSON tree. Only a source file that works on one includes <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::ordered_json;

/// A text that is not JSON, or that does not fit the record. The message says where.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for nesting deep enough to exhaust the stack.
std::shared_ptr<const Json> ParseJson(std::string_view text);

/// Prints a tree on one line. Bytes that are not UTF-8 become U+FFFD.
std::string PrintJson(const Json& tree);

namespace json {

void VisitNamed(auto& visitor, std::string_view names, auto&... fields) {
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 2));
        return name;
    };
    (visitor(nextName(), fields), ...);
}

template <class T>
concept Record = requires(T record) { record.VisitFields([](std::string_view, auto&) {}); };
template <class T>
concept Enumeration = std::is_enum_v<T>;

void Write(std::string& out, bool value);
void Write(std::string& out, int value);
void Write(std::string& out, std::int64_t value);
void Write(std::string& out, float value);
void Write(std::string& out, double value);
void Write(std::string& out, const std::string& value);
void Write(std::string& out, Enumeration auto value);
void Write(std::string& out, const Record auto& record);
template <class T>
void Write(std::string& out, const std::optional<T>& value);
template <class T>
void Write(std::string& out, const std::vector<T>& values);
template <class T, class Less>
void Write(std::string& out, const std::map<std::string, T, Less>& values);

void Read(const Json& node, bool& value);
void Read(const Json& node, int& value);
void Read(const Json& node, std::int64_t& value);
void Read(const Json& node, float& value);
void Read(const Json& node, double& value);
void Read(const Json& node, std::string& value);
void Read(const Json& node, Enumeration auto& value);
void Read(const Json& node, Record auto& record);
template <class T>
void Read(const Json& node, std::optional<T>& value);
template <class T>
void Read(const Json& node, std::vector<T>& values);
template <class T, class Less>
void Read(const Json& node, std::map<std::string, T, Less>& values);

using NodeReader = std::function<void(const Json&)>;
void WriteSeparator(std::string& out);
void WriteName(std::string& out, std::string_view name);
void ReadMember(const Json& object, std::string_view name, const NodeReader& read);
void ReadElements(const Json& array, const NodeReader& read);
void ReadMembers(const Json& object, const std::function<void(const std::string&, const Json&)>& read);

void Write(std::string& out, Enumeration auto value) {
    Write(out, int(value));
}

void Write(std::string& out, const Record auto& record) {
    out += '{';
    record.VisitFields([&out](std::string_view name, const auto& field) {
        WriteName(out, name);
        Write(out, field);
    });
    out += '}';
}

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    if (value) {
        Write(out, *value);
    } else {
        out += "null";
    }
}

template <class T>
void Write(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (const T& value : values) {
        WriteSeparator(out);
        Write(out, value);
    }
    out += ']';
}

template <class T, class Less>
void Write(std::string& out, const std::map<std::string, T, Less>& values) {
    out += '{';
    for (const auto& [name, value] : values) {
        WriteName(out, name);
        Write(out, value);
    }
    out += '}';
}

void Read(const Json& node, Enumeration auto& value) {
    int number = 0;
    Read(node, number);
    value = std::remove_reference_t<decltype(value)>(number);
}

void Read(const Json& node, Record auto& record) {
    record.VisitFields([&node](std::string_view name, auto& field) {
        ReadMember(node, name, [&field](const Json& member) { Read(member, field); });
    });
}

template <class T>
void Read(const Json& node, std::optional<T>& value) {
    Read(node, value.emplace(T{}));
}

template <class T>
void Read(const Json& node, std::vector<T>& values) {
    values.clear();
    ReadElements(node, [&values](const Json& element) {
        T value{};
        Read(element, value);
        values.push_back(std::move(value));
    });
}

template <class T, class Less>
void Read(const Json& node, std::map<std::string, T, Less>& values) {
    values.clear();
    ReadMembers(node, [&values](const std::string& name, const Json& member) { Read(member, values[name]); });
}

}  // namespace json

/// Without indentation.
template <class T>
std::string ToJson(const T& value) {
    std::string out;
    json::Write(out, value);
    return out;
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    json::Read(*ParseJson(text), value);
    return value;
}

}  // namespace corvessa
