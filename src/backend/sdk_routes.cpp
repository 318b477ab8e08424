/*
 * Answers the SDK's endpoints from files in the backend's folder. Login and configuration are open
 * to a client without a token; the other routes go through `AnswerWithToken`, which supplies the
 * user id that the handler files its data under. Handlers check the whole body before they write,
 * and answer a bad one with 400 or 413. An exception for a damaged file passes through to the
 * router, which makes it a 500. Files are read, changed and written back whole, which relies on
 * requests being handled one at a time.
 */
#include "backend/sdk_routes.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "backend/gift_codes.h"
#include "backend/request_json.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// Past this size the older half of the stored events goes.
constexpr std::size_t EVENT_FILE_BYTES = std::size_t{1} << 20;
// The refusal in `EventBatch` spells this number out, so the two must change together.
constexpr std::size_t LARGEST_BATCH = 1000;

/// The server's time as the login answers it: ticks of 100 ns since 1970-01-01 00:00:00 UTC.
std::int64_t Ticks(double unixSeconds) {
    // Whole seconds are multiplied as integers, because present-day tick counts exceed 2^53 and a
    // double would round them. 1800000000.5 gives 18000000000000000 + 5000000.
    const double whole = std::floor(unixSeconds);
    return std::int64_t(whole) * 10'000'000 + std::int64_t((unixSeconds - whole) * 1e7);
}

/// Why an event of a batch does not fit, or nothing.
std::optional<std::string> EventFault(const Json& event) {
    // Must come first, as the member lookups below expect an object.
    if (!event.is_object()) return "an event is not an object";
    // Also catches a name that is missing, not a text, or only blanks.
    if (Trim(TextMember(event, "eventName")).empty()) return "an event has no \"eventName\"";
    const auto parameters = event.find("parameters");
    if (parameters == event.end()) return std::nullopt;
    if (!parameters->is_object()) return "an event's \"parameters\" is not an object";
    for (const auto& [name, value] : parameters->items()) {
        if (!value.is_string()) return "the parameter \"" + name + "\" is not a text";
    }
    return std::nullopt;
}

/// The backend's answers to the SDK: login, configuration, user properties and gift codes.
class SdkRoutes {
public:
    explicit SdkRoutes(std::shared_ptr<SdkTokens> tokens)
        : folder_(tokens->folder()), tokens_(std::move(tokens)), gifts_(folder_) {}

    // Makes no maintenance check, unlike `Open` and `AnswerWithToken`, so a client can still get
    // its configuration then.
    HttpResponse Config(const RoutedRequest& /*request*/) const {
        const SdkSettings settings = SdkSettings::Read(folder_);
        return JsonResponse(PrintJson(Json{{"environment", settings.development ? 1 : 0}, {"data", ""}}));
    }

    HttpResponse Login(const RoutedRequest& request, const SdkSettings& settings) {
        const std::optional<Json> body = ParseBody(request.http);
        if (!body || !body->is_object()) return ErrorResponse(400, "The login takes a JSON object");
        // Only the app's id is trimmed: " app " and "app" lead to the same user, while a blank in
        // the device's id makes another one.
        const std::string appId(Trim(TextMember(*body, "appId"))), deviceId = TextMember(*body, "deviceId");
        if (appId.empty() || deviceId.empty() || TextMember(*body, "version").empty()) {
            return ErrorResponse(400, "The login needs \"appId\", \"deviceId\" and \"version\"");
        }
        const std::string userId = SdkUserId(appId, deviceId);
        return JsonResponse(PrintJson(Json{{"accessToken", tokens_->Issue(userId, settings)},
                                           {"utcTime", Ticks(tokens_->Now())},
                                           {"userId", userId},
                                           {"logBatchSize", settings.logBatchSize},
                                           {"delayTimeSendScore", settings.delayTimeSendScore}}));
    }

    HttpResponse EventBatch(const RoutedRequest& request, const std::string& userId) const {
        const std::optional<Json> body = ParseBody(request.http);
        if (!body || !body->is_array()) return ErrorResponse(400, "An event batch is a JSON array");
        if (body->size() > LARGEST_BATCH) return ErrorResponse(413, "An event batch holds 1000 events at most");

        // Lines are gathered here and written after the loop, so one faulty event means that none
        // of the batch is stored.
        std::string lines;
        // Taken once, so all events of a batch carry the same time of arrival.
        const std::string time = BackendTimeText(tokens_->Now());
        for (const Json& event : *body) {
            if (const auto fault = EventFault(event)) return ErrorResponse(400, *fault);
            lines += PrintJson(Json{{"time", time},
                                    {"userId", userId},
                                    {"eventName", event["eventName"]},
                                    {"parameters", event.value("parameters", Json::object())}});
            lines += '\n';
        }
        // Measures the lines as stored, with time and user id added, not the request's body. Half
        // the file is the most that `AppendBackendLines` can take and still keep to its limit. The
        // text's 512 KiB follows from `EVENT_FILE_BYTES`.
        if (lines.size() > EVENT_FILE_BYTES / 2) return ErrorResponse(413, "An event batch holds 512 KiB at most");
        AppendBackendLines(folder_ / "sdk_events.jsonl", lines, EVENT_FILE_BYTES);
        return JsonResponse(PrintJson(Json{{"stored", body->size()}}));
    }

    HttpResponse SetUser(const RoutedRequest& request, const std::string& userId) const {
        const std::optional<Json> body = ParseBody(request.http);
        if (!body || !body->is_object()) return ErrorResponse(400, "User properties are a JSON object");
        for (const auto& [name, value] : body->items()) {
            if (name.empty()) return ErrorResponse(400, "A property has no name");
            // The ban on "|" concerns these two properties alone, and only when their value is a
            // text.
            if ((name == "name" || name == "avatar") && value.is_string() && Contains(value.get<std::string>(), "|")) {
                return ErrorResponse(400, "Invalid character in " + name);
            }
        }

        const Path file = folder_ / "sdk_user_properties.json";
        Json users = Json::object();
        if (const std::optional<std::string> text = ReadFile(file)) {
            try {
                users = *ParseJson(*text);
                // Throwing here keeps a damaged file as it is, instead of replacing all users'
                // properties with this one's.
                if (!users.is_object()) throw JsonError("it is not an object");
            } catch (const JsonError& error) {
                throw FileError("read", file, error.what());
            }
        }
        // A user not seen before gets a null entry here, which the next line makes an object.
        Json& properties = users[userId];
        if (!properties.is_object()) properties = Json::object();
        // Merges member by member: {"a":1,"b":2} updated with {"b":3} gives {"a":1,"b":3}. A null
        // is stored as a value and does not remove the property.
        properties.update(*body);
        ReplaceBackendFile(file, users.dump(2) + "\n");
        return JsonResponse(PrintJson(properties));
    }

    // A refused code is still a 200; the client tells by "code". The gift is a text that itself
    // contains JSON, and is empty on refusal.
    HttpResponse CheckGiftCode(const RoutedRequest& request, const std::string& userId) const {
        const GiftCodes::Outcome outcome = gifts_.Redeem(request.segments.at("code"), userId);
        return JsonResponse(
            PrintJson(Json{{"code", outcome.code},
                           {"result", {{"gift", outcome.gift}, {"giftType", 1}, {"message", outcome.message}}}}));
    }

    // Login has no token yet and so cannot go through `AnswerWithToken`; the maintenance check is
    // made here instead.
    HttpResponse Open(const RoutedRequest& request) {
        const SdkSettings settings = SdkSettings::Read(folder_);
        if (settings.maintenance) return ErrorResponse(MAINTENANCE_STATUS, settings.maintenanceMessage);
        return Login(request, settings);
    }

private:
    // Members are initialised in this order, which the constructor needs: the folder is read
    // before `tokens` is moved from, and `gifts_` is built from the finished `folder_`.
    Path folder_;
    std::shared_ptr<SdkTokens> tokens_;
    GiftCodes gifts_;
};

}  // namespace

void AddSdkRoutes(Router& router, const std::shared_ptr<SdkTokens>& tokens) {
    const auto sdk = std::make_shared<SdkRoutes>(tokens);
    // Turns a member function into a handler that runs only for a valid token. The handler's
    // copies of the shared pointers keep both objects alive as long as the router holds it. The
    // inner lambda may capture by reference, since it is called before `AnswerWithToken` returns.
    const auto authorised = [sdk, tokens](auto member) {
        return [sdk, tokens, member](const RoutedRequest& request) {
            return AnswerWithToken(request.http, *tokens,
                                   [&](const std::string& userId) { return (*sdk.*member)(request, userId); });
        };
    };
    router.Add("GET", "/api/config", [sdk](const RoutedRequest& request) { return sdk->Config(request); });
    router.Add("POST", "/api/auth/login", [sdk](const RoutedRequest& request) { return sdk->Open(request); });
    router.Add("POST", "/api/analytic/log/eventbatch", authorised(&SdkRoutes::EventBatch));
    router.Add("POST", "/api/user/set", authorised(&SdkRoutes::SetUser));
    router.Add("GET", "/api/giftcode/sdk/check/{code}", authorised(&SdkRoutes::CheckGiftCode));
}

}  // namespace corvessa
