/*
 * Connects the game to the Nuvex SDK: it starts the SDK, reports levels, ads and custom events,
 * and redeems gift codes. The environment that the SDK's configuration answers with also sets the
 * class-wide isTester flag, which FirebaseServiceController reads to hold back some of its own
 * analytics. The level and ad reports add the current level and the player's class, with 0 and an
 * empty text standing in while those controllers are absent.
 */
#include "online/nuvex_controller.h"

#include "core/config/boost_type.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/lookup.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "online/hosted/firebase_service_controller.h"
#include "sdk/nuvex_core.h"

namespace corvessa {
namespace {

int CurrentLevel() {
    const auto levels = LevelDataController::Find();
    return levels ? levels->LevelConversionByTotal() : 0;
}

}  // namespace

bool NuvexController::isTester() {
    return ClassWide<TestDeviceFlags>().isTester;
}

void NuvexController::OnFirstFrame() {
    const auto core = NuvexCoreBase::GetInstance();
    if (!core) return;
    core->GetConfig([](const ConfigResponse& answer) {
        // The instance is looked up again, since the answer may come later, when the one that was
        // asked could be gone.
        if (const auto now = NuvexCoreBase::GetInstance()) now->Init(answer.environment);
        ClassWide<TestDeviceFlags>().isTester = answer.environment == NuvexEnvironment::Development;
    });
}

std::string NuvexController::GetUserType() {
    const auto classes = PlayerClassifyController::Find();
    if (!classes) {
        Log::Info("Error get User Type: the player classes are not there");
        return "";
    }
    return std::to_string(classes->GetPlayerClassifyLevel());
}

void NuvexController::TrackLevel(LevelTrackingStatus status) {
    NuvexAnalytics::LevelLog(CurrentLevel(), status, "", GetUserType(), "");
}

void NuvexController::LogAdImpression(const ImpressionData* impressionData) {
    if (!impressionData) return;
    // An impression without a revenue is still reported, with 0.
    NuvexAnalytics::AdImpressionLog(CurrentLevel(), AdPlatform::Ironsource, impressionData->adNetwork,
                                    impressionData->adUnit, impressionData->revenue.value_or(0), "", GetUserType(), "");
}

void NuvexController::LogAdViewed(const std::string& source) {
    NuvexAnalytics::AdsLog(CurrentLevel(), AdType::reward, source, "", GetUserType(), AdActionType::view, "");
}

void NuvexController::LogCustomEvent(const std::string& eventName, const std::string& source, std::int64_t value) {
    // The source travels as a name and value pair: source "shop" and value 5 give pName "source",
    // pValue "shop" and amount 5.
    NuvexAnalytics::LogEvent(eventName, {{"pName", "source"}, {"pValue", source}, {"amount", value}});
}

void NuvexController::SetUserProperties(PropertyPreset name, const std::string& value) {
    NuvexUser::SetUserProperties(std::vector<NuvexProperty>{{name, value}});
}

void NuvexController::RedeemGiftCode(const std::string& giftCode, std::function<void(Pack)> successCallback,
                                     std::function<void(std::string)> errorCallback) {
    ValidatorGiftCode::RedeemGiftCode(
        giftCode,
        [success = std::move(successCallback)](const std::string& gift) {
            try {
                Pack pack = FromJson<Pack>(gift);
                // Thrown as a JsonError so that a readable but invalid gift ends in the same
                // handler as an unreadable one, and the success callback gets only packs that
                // passed the check.
                if (!IsValidBundle(pack)) throw JsonError("it is no valid bundle");
                if (success) success(std::move(pack));
            } catch (const JsonError& error) {
                Log::Error("Error: {}\nRespone: {}", error.what(), gift);
            }
        },
        [failure = std::move(errorCallback)](const std::string& text) {
            Log::Error("Error gift code {}", text);
            if (failure) failure(text);
        });
}

bool IsValidBundle(const Pack& pack) {
    // The size test makes pack.amounts[i] valid in the loop below. Two items with three amounts
    // pass, the third being ignored; three items with two amounts are refused.
    if (pack.amounts.size() < pack.items.size() || pack.gem < 0 || pack.coin < 0 || pack.unlimitedHeartTime < 0) {
        return false;
    }
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        // An item's number counts only if its BoostType is among the stocked ones. One bad item
        // refuses the whole pack, while a pack without items passes on its other fields alone.
        if (!Holds(STOCKED_BOOSTS, BoostType(pack.items[i])) || pack.amounts[i] < 0) return false;
    }
    return true;
}

}  // namespace corvessa
