/*
 * Sends milestone events to the attribution service, each with a level name as its one parameter.
 * The token of a milestone is looked up in the settings by key when the event is sent, and the
 * only thing stored here is the ad count, in the preferences.
 */
#include "online/adjust_controller.h"

#include "core/save/data_controller.h"
#include "engine/base/saturate.h"
#include "engine/runtime/runtime.h"
#include "engine/services/attribution.h"
#include "engine/storage/preferences.h"
#include "online/current_level_name.h"

namespace corvessa {
namespace {

constexpr std::string_view COUNT_KEY = "count_ads_full";
constexpr std::string_view FIRST_LEVEL = "1_1";

void Report(std::string_view tokenSetting) {
    AdjustController::LogEvent(AppSettings().Text(tokenSetting), CurrentLevelName());
}

}  // namespace

int AdjustController::CountAdsFull() {
    return Prefs().GetInt(COUNT_KEY);
}

void AdjustController::SetCountAdsFull(int count) {
    Prefs().SetInt(COUNT_KEY, count);
}

void AdjustController::LogEvent(std::string token, const std::string& level) {
    Service<Attribution>().TrackEvent({std::move(token), {{"level", level}}});
    Log::Debug("Attribution event at level {}", level);
}

void AdjustController::StartLevel() {
    if (CurrentLevelName() == FIRST_LEVEL) Report("START_LEVEL_1");
}

void AdjustController::FinishLevel() {
    if (CurrentLevelName() == FIRST_LEVEL) Report("FINISH_LEVEL_1");
}

void AdjustController::LogCountAdFull() {
    // Saturating, so a huge count stays at its maximum instead of overflowing. It rises by one per
    // call: a stored 4 becomes 5 and reports, the next call makes it 6 and reports nothing.
    const int count = SaturatingAdd(CountAdsFull(), 1);
    SetCountAdsFull(count);
    if (count == 5) Report("SHOW_ADFULL_5");
    if (count == 10) Report("SHOW_ADFULL_10");
}

void AdjustController::LogRetention() {
    // Matched exactly, so a second call while there are still three entries reports USER_D3 again.
    const std::size_t days = DataController::Instance()->gameData.dayPlayed.size();
    if (days == 3) Report("USER_D3");
    if (days == 7) Report("USER_D7");
}

void AdjustController::LogUnlocHotel(int chapter) {
    if (chapter == 2) Report("UNLOCK_HOTEL_2");
    if (chapter == 3) Report("UNLOCK_HOTEL_3");
    if (chapter == 4) Report("UNLOCK_HOTEL_4");
}

}  // namespace corvessa
