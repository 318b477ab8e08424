/*
 * Loads the class thresholds and ad settings, and turns the player's spending and progress into a
 * class number that serves as the index into both ad lists. Registering reads no document; that
 * waits for `LoadData`, and `HasInit` guards the lookups until then. The class is not stored, so a
 * purchase or a passed level counts from the next call on.
 */
#include "core/config/player_classify_controller.h"

#include <stdexcept>

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/config/level_data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

void Check(const PlayerClassifyData& document) {
    constexpr int CLASSES = PlayerClassifyController::CLASS_COUNT;
    // `GetPlayerClassifyLevel` indexes up to `levels[1]` and `money[2]` without a bounds check, so
    // shorter lists must be refused here.
    Require(document.levelThresholds.size() >= 2, "levelThresholds needs 2 entries");
    Require(document.moneyThresholds.size() >= 3, "moneyThresholds needs 3 entries");
    Require(document.adsSettingsCollection.size() >= CLASSES, "adsSettingsCollection needs {} entries", CLASSES);
    Require(document.adsFullConditions.size() >= CLASSES, "adsFullConditions needs {} entries", CLASSES);
}

}  // namespace

void PlayerClassifyController::OnRegistered() {
    Service<Device>().KeepScreenAwake(true);
}

void PlayerClassifyController::LoadData() {
    const auto text = DocumentSource::Current().GetPlayerClassifyData();
    playerClassifyData =
        ReadDocument<PlayerClassifyData>("player_classify_data", text, Check).value_or(PlayerClassifyData{});
    HasInit = true;
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    if (!HasInit) throw std::logic_error("the player class was asked for before its document was loaded");

    const float spent = Prefs().GetFloat(TOTAL_IAP_SPENDED);
    const std::vector<int>& money = playerClassifyData.moneyThresholds;
    // Tested from the top down, as the first match decides. The bounds are exclusive: with 10, 20
    // and 50, having spent exactly 50 gives class 5, and exactly 10 gives class 3.
    if (spent > float(money[2])) return 6;
    if (spent > float(money[1])) return 5;
    if (spent > float(money[0])) return 4;
    if (spent > 0) return 3;

    // Levels matter only to a player who has spent nothing. With 15 and 40, 15 passed levels give
    // class 0, 40 give class 1 and 41 give class 2.
    const int passed = LevelDataController::Instance()->GetCurrentTotalPassedLevel();
    const std::vector<int>& levels = playerClassifyData.levelThresholds;
    if (passed > levels[1]) return 2;
    return passed > levels[0] ? 1 : 0;
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
    return playerClassifyData.adsSettingsCollection.at(std::size_t(GetPlayerClassifyLevel()));
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
    return playerClassifyData.adsFullConditions.at(std::size_t(GetPlayerClassifyLevel()));
}

}  // namespace corvessa
