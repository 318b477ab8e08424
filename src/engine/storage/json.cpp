/*
 * Carries the non-template half of the JSON layer: parsing and printing trees, and the readers and
 * writers for single values that the templates for records and containers build on. Writers append
 * to one growing string, whose last character decides whether a comma is due. Readers check the
 * kind of a node before converting it and bring integers and floats into the range of the field. A
 * misfit throws `JsonError`, and every enclosing member or element adds its place on the way out.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/saturate.h"
#include "engine/base/strings.h"

namespace corvessa {
namespace {

// The 64th open bracket passes, the 65th throws.
constexpr int MAX_DEPTH = 64;

// Runs on the raw text before the parser sees it. It only counts brackets outside strings; whether
// they match is left to the parser.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so that the escaped quote in "a\"b" does not
            // end the string.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) throw JsonError("nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

void Expect(bool fits, std::string_view wanted, const Json& node) {
    if (!fits) throw JsonError(fmt::format("expected {}, found {}", wanted, node.type_name()));
}

/// Runs a reader and puts the place in front of its complaint.
void ReadAt(const auto& place, const auto& read) {
    // Nested calls build up a path, such as "hotels: 2: id: expected a number, found string" for
    // the third element of an array.
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

/// The shortest text that reads back the same, always with a fraction or an exponent. JSON has no infinity or NaN.
template <class Real>
void WriteReal(std::string& out, Real value) {
    using Limits = std::numeric_limits<Real>;
    // The search below must begin here, as earlier output such as "true" may already hold an "e".
    const std::size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}",
                   std::isnan(value) ? Real{0} : std::clamp(value, Limits::lowest(), Limits::max()));
    // 3 is printed as "3" and becomes "3.0"; 1e+20 already has its exponent and stays.
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

void WriteText(std::string& out, std::string_view text) {
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    std::string mended;
    // `text` becomes a view of `mended`, which therefore has to live until the end of the
    // function. Plain ASCII skips the round trip.
    if (!std::ranges::all_of(text, isAscii)) text = mended = EncodeUtf8(DecodeUtf8(text));

    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Without the cast, bytes from 0x80 up would be negative where char is signed, and
                // would be escaped as control characters.
                if (static_cast<unsigned char>(c) < ' ') {
                    out += fmt::format("\\u{:04x}", int(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        return std::make_shared<Json>(Json::parse(text));
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the input, which may be a secret.
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        // Reached by a number such as 1e999, which no double can hold.
        throw JsonError("a number is out of range");
    }
}

std::string PrintJson(const Json& tree) {
    // The library's default handler would throw on broken UTF-8.
    return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json {

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Write(std::string& out, int value) {
    Write(out, std::int64_t{value});
}

void Write(std::string& out, std::int64_t value) {
    // Written as an integer, so that values beyond 2^53 keep all their digits.
    out += fmt::format_int(value).c_str();
}

void Write(std::string& out, float value) {
    WriteReal(out, value);
}

void Write(std::string& out, double value) {
    WriteReal(out, value);
}

void Write(std::string& out, const std::string& value) {
    WriteText(out, value);
}

void WriteSeparator(std::string& out) {
    // No finished value ends in an opening bracket, as texts end in a quote, so such an ending
    // means that nothing has been written at this level yet. `out` must not be empty.
    if (out.back() != '{' && out.back() != '[') out += ',';
}

void WriteName(std::string& out, std::string_view name) {
    WriteSeparator(out);
    WriteText(out, name);
    out += ':';
}

void Read(const Json& node, bool& value) {
    Expect(node.is_boolean(), "true or false", node);
    value = node.get<bool>();
}

void Read(const Json& node, int& value) {
    Expect(node.is_number(), "a number", node);
    // A double holds every int exactly, so the detour loses nothing in range; a fraction is
    // accepted as well.
    value = SaturateToInt(node.get<double>());
}

// Integers are not taken through double, which would round them beyond 2^53.
void Read(const Json& node, std::int64_t& value) {
    using Limits = std::numeric_limits<std::int64_t>;
    Expect(node.is_number(), "a number", node);
    if (node.is_number_unsigned()) {
        // The parser stores whole numbers without a minus sign as unsigned, so 2^63 arrives here
        // and becomes 2^63 - 1.
        value = std::int64_t(std::min<std::uint64_t>(node.get<std::uint64_t>(), Limits::max()));
    } else if (node.is_number_float() && std::abs(node.get<double>()) >= 0x1p63) {
        // Converting such a double would be undefined. 2^63 is the first value too large, and
        // -2^63 is the minimum itself.
        value = node.get<double>() < 0 ? Limits::min() : Limits::max();
    } else {
        value = node.get<std::int64_t>();
    }
}

void Read(const Json& node, float& value) {
    using Limits = std::numeric_limits<float>;
    Expect(node.is_number(), "a number", node);
    // Clamped while still a double, because converting 1e300 to float would be undefined.
    value = float(std::clamp<double>(node.get<double>(), Limits::lowest(), Limits::max()));
}

void Read(const Json& node, double& value) {
    Expect(node.is_number(), "a number", node);
    value = node.get<double>();
}

void Read(const Json& node, std::string& value) {
    Expect(node.is_string(), "a text", node);
    value = node.get<std::string>();
}

void ReadMember(const Json& object, std::string_view name, const NodeReader& read) {
    Expect(object.is_object(), "an object", object);
    const auto member = object.find(name);
    // Null counts as absent, so the field keeps the value it had.
    if (member != object.end() && !member->is_null()) ReadAt(name, [&] { read(*member); });
}

void ReadElements(const Json& array, const NodeReader& read) {
    Expect(array.is_array(), "an array", array);
    // Null elements are not skipped, as that would shift the later ones: [1, null] read as numbers
    // fails with "1: expected a number, found null".
    for (std::size_t i = 0; i < array.size(); ++i) ReadAt(i, [&] { read(array[i]); });
}

void ReadMembers(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
    Expect(object.is_object(), "an object", object);
    for (const auto& member : object.items()) {
        // A null member is passed over, so a map gets no entry for its name.
        if (!member.value().is_null()) ReadAt(member.key(), [&] { read(member.key(), member.value()); });
    }
}

}  // namespace json
}  // namespace corvessa
