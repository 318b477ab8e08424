/*
 * Answers requests for adverts and records what clients report of them. The handlers read
 * campaigns and switches from their files on each request, so an edit takes effect without a
 * restart. A request that does not fit is answered with an error response, while a settings file
 * that does not fit throws `FileError`. `AddAdRoutes` puts the token check in front of the
 * in-house routes; the cross-promotion routes go by the app id instead.
 */
#include "backend/ad_routes.h"

#include <algorithm>
#include <climits>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/ad_reports.h"
#include "backend/campaigns.h"
#include "backend/creatives.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// The switches of "ads.json": for each kind of ad, by its decimal text, 0 to serve it from the in-house campaign or
/// 1 from outside sources.
struct AdSwitches {
    // The numbers are also the answer's text: `AdSource` sends them as they are.
    static constexpr int IN_HOUSE = 0, OUTSIDE = 1;
    // Keyed by text because JSON names members by text: {"6": 1} sends the kind 6 to outside
    // sources.
    NameMap<int> adSource;
    JSON_FIELDS(adSource)
};

/// The switches of "crosspromo.json".
struct CrossPromotionSettings {
    /// The apps that get the cross-promotion.
    std::vector<std::string> appKeys{std::string(DEFAULT_CROSS_PROMOTION_APP)};
    JSON_FIELDS(appKeys)
};

// Reads one settings file. A missing file gives the defaults of `Settings`, which are not passed
// to `check`. `check` reports a bad value by throwing `JsonError`, which is caught here together
// with parsing errors so that both name the file. Callers have to spell out `Settings`, since it
// cannot be deduced from a lambda.
template <class Settings>
Settings ReadSettings(const Path& file, const std::function<void(const Settings&)>& check) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return {};
    try {
        Settings settings = FromJson<Settings>(*text);
        check(settings);
        return settings;
    } catch (const JsonError& error) {
        throw FileError("read", file, error.what());
    }
}

AdSwitches ReadSwitches(const Path& folder) {
    return ReadSettings<AdSwitches>(folder / "ads.json", [](const AdSwitches& switches) {
        // One bad entry refuses the whole file, even when the request asks for another kind.
        for (const auto& [kind, source] : switches.adSource) {
            if (!ParseInt(kind)) throw JsonError("\"adSource\" names the kind \"" + kind + "\"");
            if (source != AdSwitches::IN_HOUSE && source != AdSwitches::OUTSIDE) {
                throw JsonError(fmt::format("the source of the kind {} is {}, not 0 or 1", kind, source));
            }
        }
    });
}

bool IsKnownApp(const Path& folder, std::string_view appId) {
    // There is no rule for the ids themselves, so the check does nothing. Without the file, the
    // list holds the default app alone.
    const auto settings = ReadSettings<CrossPromotionSettings>(folder / "crosspromo.json", [](const auto&) {});
    // An empty id is refused even if the list contains one.
    return !appId.empty() && std::ranges::find(settings.appKeys, appId) != settings.appKeys.end();
}

/// The body as a JSON object, or nothing when it is not one.
std::optional<Json> ObjectBody(const HttpRequest& request) {
    // A body that cannot be parsed is the client's mistake, so the exception ends here and the
    // callers answer 400.
    try {
        const auto tree = ParseJson(request.body);
        return tree->is_object() ? std::optional<Json>(*tree) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Gives nothing for a member that is absent or not text. An empty text is passed on, and the
// caller decides: `ReportBody` refuses an empty "campId", while an empty "deviceId" is accepted.
std::optional<std::string> TextMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

/// A member that is a whole number or its decimal text, within [low, high]; nothing otherwise.
std::optional<int> NumberMember(const Json& object, const char* name, int low, int high) {
    const auto member = object.find(name);
    if (member == object.end()) return std::nullopt;
    std::optional<int> number;
    // The range is tested before the conversion, which would otherwise cut a large number down
    // without notice: 4294967297 would come out as 1. A fraction such as 2.5 is no integer and
    // leaves `number` empty.
    if (member->is_number_integer() && *member >= INT_MIN && *member <= INT_MAX) number = member->get<int>();
    // Text takes the same path to the range test below, so "2" and 2 count alike.
    if (member->is_string()) number = ParseInt(member->get<std::string>());
    if (number && (*number < low || *number > high)) return std::nullopt;
    return number;
}

/// What both kinds of report hold.
struct ReportBody {
    std::string campId;
    int act = 0, type = 0;
    /// Why the body does not fit, when it does not.
    std::string fault;

    // Stops at the first member that does not fit and returns just the `fault`, with the others at
    // their defaults. Callers therefore have to look at `fault` before they use the rest.
    // {"campId": "a", "act": "2", "type": 6} gives the act 2, the kind 6 and an empty `fault`.
    static ReportBody Read(const Json& body) {
        const std::optional<std::string> campId = TextMember(body, "campId");
        if (!campId || campId->empty()) return {.fault = "A report needs \"campId\""};
        const std::optional<int> act = NumberMember(body, "act", AdReports::SHOW, AdReports::CLICK);
        if (!act) return {.fault = "A report's \"act\" is 1 (shown) or 2 (tapped)"};
        const std::optional<int> type = NumberMember(body, "type", FIRST_AD_KIND, LAST_AD_KIND);
        if (!type) return {.fault = "A report's \"type\" is a kind of ad, 1 to 7"};
        return {.campId = *campId, .act = *act, .type = *type};
    }
};

/// The backend's answers about adverts: campaigns, creatives and reports.
class AdRoutes {
public:
    AdRoutes(const Path& folder, const Path& creatives, BackendClock clock)
        : folder_(folder), creatives_(creatives), reports_(folder, std::move(clock)) {}

    // The user id is not used, but the parameter has to be there: `withToken` calls its three
    // handlers with the same arguments.
    HttpResponse InHouseAds(const RoutedRequest& request, const std::string& /*userId*/) const {
        const Campaigns campaigns = Campaigns::Read(creatives_);
        // `Campaigns::Read` also drops a campaign whose creatives are all missing, so that case
        // gets this empty body too.
        if (!campaigns.inHouse) return {.status = 200};
        const InHouseCampaign& house = *campaigns.inHouse;
        Json ads = Json::array();
        for (const InHouseAd& ad : house.ads) {
            // An ad's own link comes first, and the campaign's fills in when the ad has none.
            ads.push_back({{"type", ad.type},
                           {"url", CreativeAddress(request.origin, ad.name)},
                           {"name", ad.name},
                           {"installLink", ad.installLink.empty() ? house.installLink : ad.installLink}});
        }
        return JsonResponse(PrintJson(Json{{"id", house.id}, {"ads", std::move(ads)}}));
    }

    HttpResponse InHouseReport(const RoutedRequest& request, const std::string& userId) const {
        const std::optional<Json> body = ObjectBody(request.http);
        if (!body) return ErrorResponse(400, "A report is a JSON object");
        const ReportBody report = ReportBody::Read(*body);
        if (!report.fault.empty()) return ErrorResponse(400, report.fault);
        // The user comes from the token and not from the body, so a client cannot name another
        // user in its report.
        reports_.Record(AdReports::IN_HOUSE, report.campId, report.act, report.type, {{"userId", userId}});
        return {.status = 200};
    }

    HttpResponse AdSource(const RoutedRequest& request, const std::string& /*userId*/) const {
        const auto given = request.query.find("type");
        // A missing parameter and one that is no number both leave `kind` empty and get the 400
        // below.
        const std::optional<int> kind = given == request.query.end() ? std::nullopt : ParseInt(given->second);
        if (!kind) return ErrorResponse(400, "Ask for a kind of ad: ?type=1 to 7");
        const AdSwitches switches = ReadSwitches(folder_);
        // The keys are decimal text, so the number is printed again for the search. With {"6": 1},
        // the kind 6 answers "1", and the kind 5, which is not listed, answers "0".
        const auto source = switches.adSource.find(std::to_string(*kind));
        return {.status = 200,
                .headers = {{"Content-Type", "text/plain"}},
                .body = std::to_string(source == switches.adSource.end() ? AdSwitches::IN_HOUSE : source->second)};
    }

    HttpResponse CrossPromotion(const RoutedRequest& request) const {
        const auto app = request.query.find("appId");
        // A request without an app id is treated like one from an app that is not listed.
        if (app == request.query.end() || !IsKnownApp(folder_, app->second)) {
            return JsonResponse(PrintJson(Json{{"code", 1}, {"result", nullptr}}));
        }
        // Starts as an array, so that a known app without campaigns gets [] and not null, which
        // goes with code 1.
        Json result = Json::array();
        for (const PromotedCampaign& campaign : Campaigns::Read(creatives_).crossPromotion) {
            Json images = Json::array();
            // Chooses for each field separately: an image with its own `targetUrl` but an empty
            // `pknId` keeps the first and takes the campaign's for the second.
            const auto either = [](const std::string& own, const std::string& campaigns) {
                return own.empty() ? campaigns : own;
            };
            for (const PromotedImage& image : campaign.arrImages) {
                images.push_back({{"type", image.type},
                                  {"url", CreativeAddress(request.origin, image.name)},
                                  {"name", image.name},
                                  {"targetUrl", either(image.targetUrl, campaign.targetUrl)},
                                  {"pknId", either(image.pknId, campaign.pknId)},
                                  {"id", either(image.id, campaign.id)}});
            }
            result.push_back({{"id", campaign.id},
                              {"pknId", campaign.pknId},
                              {"targetUrl", campaign.targetUrl},
                              {"arrImages", std::move(images)},
                              {"time", campaign.time}});
        }
        return JsonResponse(PrintJson(Json{{"code", 0}, {"result", std::move(result)}}));
    }

    // The tests run from the app to the members that both kinds of report share, and the first
    // that fails decides the message. Nothing is recorded until all of them have passed.
    HttpResponse CrossPromotionReport(const RoutedRequest& request) const {
        const std::optional<Json> body = ObjectBody(request.http);
        if (!body) return ErrorResponse(400, "A report is a JSON object");
        const std::optional<std::string> appId = TextMember(*body, "appId");
        if (!appId || !IsKnownApp(folder_, *appId)) return ErrorResponse(400, "This app has no cross-promotion");
        const std::optional<std::string> deviceId = TextMember(*body, "deviceId");
        if (!deviceId) return ErrorResponse(400, "A report needs \"deviceId\"");
        const std::optional<int> os = NumberMember(*body, "os", 1, 2);
        if (!os) return ErrorResponse(400, "A report's \"os\" is 1 or 2");
        const ReportBody report = ReportBody::Read(*body);
        if (!report.fault.empty()) return ErrorResponse(400, report.fault);
        // The members that just this kind of report has go in as details, while `Record` counts by
        // source, campaign and kind.
        reports_.Record(AdReports::CROSS_PROMOTION, report.campId, report.act, report.type,
                        {{"appId", *appId}, {"deviceId", *deviceId}, {"os", *os}});
        return JsonResponse(PrintJson(Json{{"code", 0}}));
    }

private:
    // `folder_` holds the switches and, through `reports_`, the reports; `creatives_` holds the
    // campaigns and their files.
    Path folder_, creatives_;
    AdReports reports_;
};

}  // namespace

void AddAdRoutes(Router& router, const Path& folder, const Path& creatives, const std::shared_ptr<SdkTokens>& tokens,
                 BackendClock clock) {
    // One object serves all five routes. It is const, so a handler cannot change its members, and
    // each handler's copy of the pointer keeps it alive.
    const auto ads = std::make_shared<const AdRoutes>(folder, creatives, std::move(clock));
    // Turns a method that wants a user id into a plain handler. `AnswerWithToken` supplies the id,
    // and `mem_fn` takes the object as its first argument, hence `*ads` in front. `ads` and
    // `tokens` are captured by value because the handler outlives this function.
    const auto withToken = [ads, tokens](auto answer) {
        return [ads, tokens, answer](const RoutedRequest& request) {
            return AnswerWithToken(request.http, *tokens,
                                   [&](const std::string& userId) { return answer(*ads, request, userId); });
        };
    };
    router.Add("GET", "/api/ads/request", withToken(std::mem_fn(&AdRoutes::InHouseAds)));
    router.Add("POST", "/api/ads/interact", withToken(std::mem_fn(&AdRoutes::InHouseReport)));
    router.Add("GET", "/api/ads/getAdSource", withToken(std::mem_fn(&AdRoutes::AdSource)));
    // This route and the next have no token to check, so they bypass `withToken`; their handlers
    // test the app id themselves.
    router.Add("GET", "/api/camp/get", [ads](const RoutedRequest& request) { return ads->CrossPromotion(request); });
    router.Add("POST", "/api/camp/update",
               [ads](const RoutedRequest& request) { return ads->CrossPromotionReport(request); });
}

}  // namespace corvessa
