#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/json.h"
#include "sdk/nuvex_request.h"

namespace corvessa {

enum class PropertyPreset {
    name = 0,
    avatar = 1,
    facebookId = 2,
    email = 3,
    firebaseId = 4,
    lang = 5,
    userType = 6,
    fcmToken = 7,
    scene = 8,
    deviceName = 9,
    data = 10
};

const char* Name(PropertyPreset preset);

/// A value as it travels, in its own JSON type.
using NuvexPropertyValue = std::variant<std::string, std::int64_t, double, bool>;

/// A user property and its value.
struct NuvexProperty {
    PropertyPreset name;
    NuvexPropertyValue value;
};

/// Properties of the player for the maker's backend. While the SDK is offline or logged out, the latest set waits
/// and goes once it can.
namespace NuvexUser {

using Properties = std::map<std::string, NuvexPropertyValue>;

void SetUserProperties(const Properties& properties);
/// A later property of the same preset replaces the earlier.
void SetUserProperties(const std::vector<NuvexProperty>& properties);
/// A POST of the pairs that may go, with an error line for each that may not.
RequestInfo ToRequestInfo(const Properties& properties);
std::string PropertyUrl();

}  // namespace NuvexUser

/// Asks the backend whether a gift code holds, and hands back the gift it grants.
namespace ValidatorGiftCode {

/// What a gift code grants, or why it grants nothing.
struct GiftCodeData {
    /// The JSON of the granted pack.
    std::string gift;
    int giftType = 1;
    std::string message = "This giftcode out of quota";
    JSON_FIELDS(gift, giftType, message)
};

/// The backend's answer to a gift code.
struct GiftCodeResult {
    /// 1: refused.
    int code = 0;
    std::optional<GiftCodeData> result;
    JSON_FIELDS(code, result)
};

/// Nothing is called without a core, nor while it is logged out, nor for a 401 or 600 answer.
void RedeemGiftCode(const std::string& giftCode, const std::function<void(std::string)>& onSuccess,
                    const std::function<void(std::string)>& onError);
std::string GiftCodeUrl();

}  // namespace ValidatorGiftCode
}  // namespace corvessa
