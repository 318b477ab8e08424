/*
 * Sends player properties and gift codes to the backend through the shared core. Properties go at
 * once when the core is logged in and the network is reachable; otherwise the set is parked in one
 * class-wide `HeldBack`, and a single waiting send picks it up later. Gift codes are never parked:
 * their answer is sorted into the success or the error callback. Without a core both calls return
 * silently.
 */
#include "sdk/nuvex_user.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "sdk/nuvex_core.h"

namespace corvessa {
namespace {

/// The set held back while the SDK cannot send, and whether a sender waits for it.
struct HeldBack {
    // Holds one set, not a merge: setting "name" and then "lang" while offline sends just "lang".
    NuvexUser::Properties queueParams;
    bool waiting = false;
};

bool CanSend(const NuvexCoreBase& core) {
    return core.IsLoggedIn() && Service<Device>().IsNetworkReachable();
}

std::string Text(const NuvexPropertyValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            // Strings are returned as they are, since printing them as JSON would add quotes and
            // escapes. Other values become their JSON text, such as "true" for a bool.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held;
            } else {
                return PrintJson(Json(held));
            }
        },
        value);
}

}  // namespace

const char* Name(PropertyPreset preset) {
    // The order must follow the values of `PropertyPreset`, which serve as the index. A value
    // outside the list gives an empty name, which `ToRequestInfo` then refuses.
    static constexpr const char* NAMES[] = {"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                                            "userType", "fcmToken", "scene",      "deviceName", "data"};
    const auto index = std::size_t(preset);
    return index < std::size(NAMES) ? NAMES[index] : "";
}

std::string NuvexUser::PropertyUrl() {
    return DomainHelper::Current().domainNuvex + "/api/user/set";
}

RequestInfo NuvexUser::ToRequestInfo(const Properties& properties) {
    // Starts as an object rather than null, so that a set whose pairs are all refused still gives
    // "{}".
    Json body = Json::object();
    for (const auto& [name, value] : properties) {
        if (name.empty()) {
            Log::Error("Property name is null or empty!!");
            continue;
        }
        if ((name == "name" || name == "avatar") && Contains(Text(value), "|")) {
            Log::Error("Invalid character in {}", Text(value));
            continue;
        }
        // Assigning the held type itself keeps numbers and bools unquoted in the body.
        std::visit([&body, &name](const auto& held) { body[name] = held; }, value);
    }
    RequestInfo request(PropertyUrl(), "POST");
    request.SetBodyRaw(PrintJson(body));
    return request;
}

void NuvexUser::SetUserProperties(const std::vector<NuvexProperty>& properties) {
    Properties byName;
    for (const NuvexProperty& property : properties) byName.insert_or_assign(Name(property.name), property.value);
    SetUserProperties(byName);
}

void NuvexUser::SetUserProperties(const Properties& properties) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    if (!core) return;
    if (CanSend(*core)) {
        core->SendRequest<std::string>(ToRequestInfo(properties), {}, {}, true);
        return;
    }
    HeldBack& held = ClassWide<HeldBack>();
    held.queueParams = properties;
    // The send already waiting will take the set just stored, so a second one would go out with
    // nothing in it.
    if (held.waiting) return;
    // A set made offline after an earlier one went starts a new wait, so that it is not lost.
    held.waiting = true;
    core->SendWhen([core] { return CanSend(*core); },
                   [] {
                       // The body is built when the send asks for it, not when the wait begins, so
                       // it carries the set stored last. Clearing the flag lets the next offline
                       // set start a new wait.
                       HeldBack& waiting = ClassWide<HeldBack>();
                       waiting.waiting = false;
                       return ToRequestInfo(std::exchange(waiting.queueParams, {}));
                   });
}

std::string ValidatorGiftCode::GiftCodeUrl() {
    return DomainHelper::Current().domainNuvex + "/api/giftcode/sdk/check/";
}

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode, const std::function<void(std::string)>& onSuccess,
                                       const std::function<void(std::string)>& onError) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    if (!core) return;
    if (Trim(giftCode).empty()) {
        Log::Error("giftCode is null or empty!!");
        if (onError) onError("giftCode is blank!!");
        return;
    }
    // The code becomes part of the URL's path, so characters with a meaning there have to be
    // encoded.
    RequestInfo request(GiftCodeUrl() + PercentEncode(giftCode), "GET");
    core->SendRequest<std::optional<GiftCodeResult>>(
        std::move(request),
        [onSuccess, onError](std::optional<GiftCodeResult> answer) {
            // Tested first because the branches below read `result`. An empty or unreadable answer
            // ends here, and so does a refusal that carries no data.
            if (!answer || !answer->result) {
                if (onError) onError("Server error!");
            } else if (answer->code == 1) {
                // If the answer's data has no message, this is the default text of `GiftCodeData`.
                // Codes other than 1 count as granted.
                if (onError) onError(answer->result->message);
            } else if (onSuccess) {
                onSuccess(answer->result->gift);
            }
        },
        [onError](std::int64_t, const std::string& text) {
            if (onError) onError(text);
        },
        true);
}

}  // namespace corvessa
