/*
 * Offers a remote text to a reader first and the built-in document second, turning a
 * `std::runtime_error` from the reader into a log line.
 */
#include "core/config/document.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"

namespace corvessa {

// One bad piece rejects the whole text: "2_7" with a count of 2 gives 2 and 7, with a count of 3
// nothing.
std::optional<std::vector<int>> ParseJoinedInts(std::string_view text, std::size_t count) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, '_')) {
        const std::optional<int> number = ParseInt(Trim(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

namespace documents {
namespace {

bool Try(std::string_view origin, std::string_view key, std::string_view text, const Reader& read) {
    try {
        read(text);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The {} document \"{}\" cannot be used: {}", origin, key, error.what());
        return false;
    }
}

}  // namespace

bool TryRemote(std::string_view key, std::string_view text, const Reader& read) {
    return Try("remote", key, text, read);
}

void ReadWithFallback(std::string_view name, const std::optional<std::string>& text, const Reader& read) {
    const std::optional<std::string> builtIn = FindDocument(name);
    // Without a slash, `npos` + 1 wraps to 0 and the whole name is the key; "HotelsData/hotel_1"
    // gives "hotel_1".
    const std::string_view key = name.substr(name.rfind('/') + 1);
    // A getter with no remote value hands over the built-in text itself. Skipping it here keeps a
    // bad built-in document from being read twice and logged as remote.
    if (text && text != builtIn && TryRemote(key, *text, read)) return;
    if (builtIn) {
        Try("built-in", name, *builtIn, read);
    } else {
        Log::Error("The built-in document \"{}\" is missing", name);
    }
}

}  // namespace documents
}  // namespace corvessa
