/*
 * Decides whether a player may redeem a code and records it when the answer is yes. The codes and
 * the redemptions live in two JSON files that are read afresh at each call, so edits count at once
 * and nothing is cached. Codes are compared, and redemptions filed, under the trimmed upper-case
 * form.
 */
#include "backend/gift_codes.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/sdk_access.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

std::string Normalised(std::string_view code) {
    std::string upper(Trim(code));
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// A missing file reads as `otherwise`; one that is there but is no JSON object throws, so damaged
// records are not taken for empty ones.
Json ReadObject(const Path& file, std::string_view otherwise) {
    const std::string text = ReadFile(file).value_or(std::string(otherwise));
    try {
        Json tree = *ParseJson(text);
        if (!tree.is_object()) throw JsonError("it is not an object");
        return tree;
    } catch (const JsonError& error) {
        throw FileError("read", file, error.what());
    }
}

}  // namespace

const char* const GiftCodes::DEFAULT_CODES = R"({
  "WELCOME": {"quota": 1000, "gift": {"id": "gift_welcome", "gem": 50, "coin": 500}},
  "CORVESSA": {"quota": 100, "gift": {"id": "gift_corvessa", "gem": 20, "unlimitedHeartTime": 3600}},
  "GRANDOPENING": {"quota": 1, "gift": {"id": "gift_grand_opening", "gem": 200}}
}
)";

GiftCodes::Outcome GiftCodes::Redeem(std::string_view code, const std::string& userId) const {
    const Path codesFile = folder_ / "gift_codes.json", redemptionsFile = folder_ / "gift_code_redemptions.json";
    if (!std::filesystem::exists(codesFile)) ReplaceBackendFile(codesFile, DEFAULT_CODES);
    const Json codes = ReadObject(codesFile, "{}");

    const std::string wanted = Normalised(code);
    const Json* entry = nullptr;
    // The file's keys may be in any letter case, so each is normalised too. Of two keys that
    // differ only in case, the last one met counts.
    for (const auto& [name, value] : codes.items()) {
        if (Normalised(name) == wanted) entry = &value;
    }
    if (!entry) return {.message = std::string(UNKNOWN)};

    std::int64_t quota = 0;
    std::string gift;
    try {
        quota = entry->at("quota").get<std::int64_t>();
        gift = PrintJson(entry->at("gift"));
    } catch (const nlohmann::json::exception& error) {
        throw FileError("read", codesFile, fmt::format("the code {}: {}", wanted, error.what()));
    }

    Json redemptions = ReadObject(redemptionsFile, "{}");
    Json& users = redemptions[wanted];
    if (!users.is_array()) users = Json::array();
    // This stands before the quota check, so a player who has the gift is told so even when the
    // code is used up.
    if (std::ranges::find(users, Json(userId)) != users.end()) return {.message = std::string(ALREADY_REDEEMED)};
    // With a quota of 1 the first player finds 0 users and passes; the second finds 1 and is
    // refused.
    if (std::int64_t(users.size()) >= quota) return {.message = std::string(USED_UP)};

    users.push_back(userId);
    // Saved before the gift is handed out: when the write throws, nothing is granted.
    ReplaceBackendFile(redemptionsFile, redemptions.dump(2) + "\n");
    return {.code = 0, .gift = std::move(gift)};
}

}  // namespace corvessa
