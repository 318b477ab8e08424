/*
 * Fills and closes the panel of a locked feature. `OnEnable` plays the opening clip and allows
 * leaving again, and `Init` then writes the texts and picture for one feature. Both buttons end in
 * `Leave`, which plays the closing clip, waits, and switches the panel machine, so whichever is
 * pressed first decides where the player goes.
 */
#include "screens/lock/lock_feature_panel.h"

#include "core/config/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"

namespace corvessa {
namespace {

/// All the features open in the first hotel.
constexpr int UNLOCK_HOTEL = 1;

}  // namespace

int LockFeaturePanel::UnlockLevelId(FeatureType featureType) {
    switch (featureType) {
        case FeatureType::Mission: return 23;
        case FeatureType::Market: return 26;
        case FeatureType::Map: return 13;
        default: return 1;
    }
}

const LevelData* LockFeaturePanel::GetFeatureUnlockLevel(FeatureType featureType) {
    const auto levels = LevelDataController::Instance();
    return levels ? levels->GetLevelData(UNLOCK_HOTEL, UnlockLevelId(featureType)) : nullptr;
}

void LockFeaturePanel::OnEnable() {
    isLeaving = false;
    if (auto* animator = object().Get<Animator>()) animator->Restart("Appear");
}

void LockFeaturePanel::Init(FeatureType featureType) {
    if (buttonGotoUnlock) buttonGotoUnlock->SetActive(true);
    const auto index = std::size_t(featureType);
    // The wheel, which the lobby never passes, has no name of its own.
    const std::string_view key = index < featureName.size() ? featureName[index] : std::string_view();
    if (title) title->SetText(key.empty() ? Phrase() : Tr(std::string(key), std::string(key)));

    const LevelData* level = GetFeatureUnlockLevel(featureType);
    if (!level) Log::Warning("The levels have no level {} of hotel {}", UnlockLevelId(featureType), UNLOCK_HOTEL);
    if (description) {
        // The numbers come from the level data when it has the level. Otherwise the constants
        // stand in, so the market still reads hotel 1, level 26.
        description->SetText(
            Tr("lock_feature_tut", "")
                .With(level ? level->chapter : UNLOCK_HOTEL, level ? level->id : UnlockLevelId(featureType)));
    }
    if (unlockImage && index < featureSprites.size()) unlockImage->sprite = featureSprites[index];
}

void LockFeaturePanel::OnClickGo() {
    // `std::exchange` returns the old flag, so only the first press starts a routine until
    // `OnEnable` clears it.
    if (!std::exchange(isLeaving, true)) Start(Leave("PlayPanelState"));
}

void LockFeaturePanel::OnClickClose() {
    if (!std::exchange(isLeaving, true)) Start(Leave({}));
}

// `next` is a view kept across the wait, so it must point at text that lasts, as the literal from
// `OnClickGo` does.
Routine LockFeaturePanel::Leave(std::string_view next) {
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await Milliseconds{CLOSE_MS};
    if (next.empty()) {
        machine().ChangeState(0);
    } else {
        machine().ChangeState(next);
    }
}

}  // namespace corvessa
