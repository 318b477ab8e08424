/*
 * Turns game events into analytics events with fixed names and parameters. Currency and boost
 * events first ask IsTestDevice and are dropped on a test device; the others are sent from every
 * device. As the test flags stay false until their answers have come, events reported before that
 * are sent from a test device too.
 */
#include <utility>

#include "core/save/data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "online/current_level_name.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

constexpr std::string_view EARN = "earn_virtual_currency", SPEND = "spend_virtual_currency";

// An absent source drops the event, while an amount of 0 is still sent.
void LogCurrency(std::string_view event, const char* currency, FirebaseServiceController::Source source, int amount) {
    if (!source || FirebaseServiceController::IsTestDevice()) return;
    Service<Analytics>().LogEvent(
        event, {{"virtual_currency_name", currency}, {"value", amount}, {"item_name", std::string(*source)}});
}

/// The parameter that "track_level" carries for each moment of a level, named after it.
constexpr std::pair<std::string_view, std::string_view> TURNS[] = {
    {"start", "startTurn"}, {"win", "winTurn"}, {"lose", "loseTurn"}, {"quit", "quitTurn"}};

// Gives "winTurn" for "win" from the table, and for a name outside it, such as "pause",
// "pauseTurn" from the fallback. The entries follow the same pattern, so a new moment needs one
// only if its parameter is to be named differently.
std::string TurnParameter(std::string_view eventName) {
    for (const auto& [moment, parameter] : TURNS) {
        if (moment == eventName) return std::string(parameter);
    }
    return std::string(eventName) + "Turn";
}

// The stage is the name of a parameter, not a value: an offered ad is sent with "adshow" set to 1,
// a viewed one with "adviewed" set to 1.
void LogRewardedAd(std::string_view placement, const char* stage) {
    Service<Analytics>().LogEvent("track_ads_reward", {{"source", std::string(placement)}, {stage, 1}});
}

}  // namespace

void FirebaseServiceController::LogGemEarn(Source source, int amount) {
    LogCurrency(EARN, "gem", source, amount);
}

void FirebaseServiceController::LogCoinEarn(Source source, int amount) {
    LogCurrency(EARN, "coin", source, amount);
}

void FirebaseServiceController::LogGemSpend(Source source, int amount) {
    LogCurrency(SPEND, "gem", source, amount);
}

void FirebaseServiceController::LogCoinSpend(Source source, int amount) {
    LogCurrency(SPEND, "coin", source, amount);
}

void FirebaseServiceController::LogBoostUse(std::string_view eventName, const std::string& levelName) {
    if (!IsTestDevice()) Service<Analytics>().LogEvent(eventName, {{"level_name", levelName}});
}

void FirebaseServiceController::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Service<Analytics>().LogEvent(name, parameters);
}

void FirebaseServiceController::Tracklevel(std::string_view eventName) {
    Service<Analytics>().LogEvent("track_level", {{"level_name", CurrentLevelName()}, {TurnParameter(eventName), 1}});
}

void FirebaseServiceController::FirstWin() {
    // The winning attempt is added to the lost ones: 2 losses give 3. The count is widened before
    // the addition, so that the sum cannot overflow an int. Once the streak is cleared this would
    // give 1.
    const std::int64_t attempts = std::int64_t{DataController::Instance()->gameData.lostCount} + 1;
    Service<Analytics>().LogEvent("first_win", {{"level_name", CurrentLevelName()}, {"numValue", attempts}});
}

void FirebaseServiceController::TrackAdShow(std::string_view sourceName) {
    LogRewardedAd(sourceName, "adshow");
}

void FirebaseServiceController::TrackAdViewed(std::string_view sourceName) {
    LogRewardedAd(sourceName, "adviewed");
}

void FirebaseServiceController::LogDeleteAccount(std::string_view action) {
    Service<Analytics>().LogEvent("delete_account_data", {{"source", std::string(action)}});
}

}  // namespace corvessa
