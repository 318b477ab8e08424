#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/storage/json.h"

// Reading configuration documents. Each kind has a check that says what its readers rely on:
//
//     void Check(const WheelData& wheel) { Require(wheel.prizes.size() == 8, "there must be 8 prizes"); }
//
//     wheel = ReadDocument<WheelData>("wheel", textFromTheGetter, Check).value_or(WheelData{});

namespace corvessa {

/// A document is well formed, but its readers could not use it.
struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For a check: throws `DocumentError` with that complaint unless the condition holds.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!condition) throw DocumentError(fmt::format(complaint, std::forward<Args>(args)...));
}

/// The numbers of a text such as "2_7", provided it is exactly `count` integers joined by "_".
std::optional<std::vector<int>> ParseJoinedInts(std::string_view text, std::size_t count);

namespace documents {

/// Takes a text in, or throws.
using Reader = std::function<void(std::string_view text)>;

/// False, after an error line that names the key, when the reader refuses the remote value.
bool TryRemote(std::string_view key, std::string_view text, const Reader& read);
/// Gives the reader `text` if that is a remote value, and the built-in document if it is not or is refused.
void ReadWithFallback(std::string_view name, const std::optional<std::string>& text, const Reader& read);

}  // namespace documents

/// Parses and checks `text`, which a getter gave for the built-in document `name` ("skin_data", "HotelsData/hotel_1").
/// When it does not parse or fails the check, that is logged by its key and the built-in copy is used. Gives nothing
/// only when the built-in copy is missing or unusable too, which is also logged.
template <class T>
std::optional<T> ReadDocument(std::string_view name, const std::optional<std::string>& text,
                              const std::function<void(const T&)>& check) {
    std::optional<T> document;
    documents::ReadWithFallback(name, text, [&](std::string_view candidate) {
        T parsed = FromJson<T>(candidate);
        check(parsed);
        document = std::move(parsed);
    });
    return document;
}

/// The same for a document that remote configuration has no say in.
template <class T>
std::optional<T> ReadBuiltInDocument(std::string_view name, const std::function<void(const T&)>& check) {
    return ReadDocument<T>(name, std::nullopt, check);
}

}  // namespace corvessa
