#pragma once

#include <string>

#include "core/config/boost_type.h"
#include "engine/runtime/scenes.h"
#include "flow/level/boost_controls.h"
#include "flow/tutorial/lobby_targets.h"

namespace corvessa {

/// In a tutorial that gives a boost away: one of `type`, at its first frame, which every display of boosts is told of.
class FreeBoosterTutorial : public Component {
public:
    BoostType type = BoostType::Candy;

    void OnFirstFrame() override;
};

/// The first-unlock tutorial of a pre-level boost, on the copy of its toggle's template, which hands it the toggle. Its
/// two buttons lie over the toggle and the play panel's Play, and do what those would: the shade keeps the finger from
/// the real ones, and from everything else.
class BoosterTutorial : public Component {
public:
    Ref<BoostScript> booster;
    /// Game seconds of the last Play that was let through.
    double timeStamp = -1000;

    void OnClickBooster();
    /// A second Play within a second of game time is ignored.
    void OnClickPlay();
    /// Once its toggle is no longer shown (its panel has given way to another), nothing is left for the player to tap
    /// but the shade: the tutorial takes itself away.
    void OnUpdate() override;
};

/// The template of a pre-level boost's first-unlock tutorial, for the toggle whose path is `toggle`, on a panel whose
/// Play has the path `play`: it gives one of `type` to try (`FreeBoosterTutorial`), then points at the toggle and at
/// Play in turn, each through one of its `BoosterTutorial`'s buttons.
Object& BuildBoosterTutorial(Object& parent, BoostType type, std::string toggle, std::string play);

/// A button of a lobby tutorial: opens the feature that it points at, lets a prop fly to that feature's button, or
/// swipes the hotel map.
class TutorialClickButton : public Component {
public:
    /// The flying prop, and the effect where it lands.
    Template _prop, clickParticle;
    FeatureType featureType = FeatureType::Mission;
    /// The point of the screen where the prop starts.
    Ref<Object> spawnPosTransform;
    bool hasClicked = false;

    void OnReturnMain();
    void OnClickMission();
    void OnClickMarket();
    void OnClickMap();
    void OnClickClaimGoldWorldMap();
    void OnClickShop();
    void OnClickLuckyWheel();
    void OnClickSpinWheel();
    void OnClaimReward();
    /// Once for each button.
    void SpawnPropAndMove();
    Async SwipeMap(bool leftToRight);

private:
    /// Where the prop goes: the feature's button, the currency bar's gem icon, or the world's origin.
    Vec2 Destination() const;
    Async Fly(Ref<Object> prop, Vec2 from, Vec2 to);
};

}  // namespace corvessa
