#pragma once

#include <string>

#include "core/config/boost_type.h"
#include "engine/runtime/scenes.h"
#include "flow/tutorial/lobby_targets.h"

namespace corvessa {

/// In a tutorial that gives a boost away: one of `type`, at its first frame.
class FreeBoosterTutorial : public Component {
public:
    BoostType type = BoostType::Candy;

    void OnFirstFrame() override;
};

/// The first-unlock tutorial of a pre-level boost, made by its toggle: its two buttons reach the toggle and the play
/// panel's Play.
class BoosterTutorial : public Component {
public:
    Ref<ITutorialBoostToggle> booster;
    /// Game seconds of the last Play that was let through.
    double timeStamp = -1000;

    void OnClickBooster();
    /// A second Play within a second of game time is ignored.
    void OnClickPlay();
};

/// The first-unlock tutorial of a pre-level boost, which its toggle on the play panel starts: one of the boost to try,
/// then the hand on the toggle (`toggle`, the path of its object) and on the panel's Play (`play`). The player's own
/// taps reach them through the shade. Nothing starts while another tutorial runs, since each would keep the finger
/// from what the other points at.
void StartBoostUnlockTutorial(BoostType type, std::string toggle, std::string play);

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
