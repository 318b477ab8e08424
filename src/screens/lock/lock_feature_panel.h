#pragma once

#include <array>
#include <string_view>

#include "core/config/level_data.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/tutorial/lobby_targets.h"

namespace corvessa {

/// The lobby's panel for a feature that is still locked: the map, the daily missions or the market. It names the
/// feature and the level at which it opens, and offers to go and play.
class LockFeaturePanel : public State {
public:
    static constexpr double CLOSE_MS = 250;
    /// The features that have a name, by `FeatureType`.
    static constexpr std::array<std::string_view, 3> featureName = {"daily_mission", "market", "map"};

    /// By `FeatureType`.
    std::array<const Sprite*, 4> featureSprites{};
    Ref<Image> unlockImage;
    Ref<Label> title, description;
    /// Set in the scene; the panel does not read it.
    FeatureType indexHint = FeatureType::Mission;
    /// Leads to the play panel.
    Ref<Object> buttonGotoUnlock;

    void Init(FeatureType featureType);
    /// The level that is the one to play when the feature opens, all in the first hotel; null when the levels have
    /// no such level.
    static const LevelData* GetFeatureUnlockLevel(FeatureType featureType);
    /// Its number in the first hotel: 23 for the missions, 26 for the market, 13 for the map, else 1.
    static int UnlockLevelId(FeatureType featureType);
    void OnClickGo();
    void OnClickClose();

    void OnEnable() override;

private:
    Routine Leave(std::string_view next);

    bool isLeaving = false;
};

}  // namespace corvessa
