#pragma once

#include <vector>

#include "core/animation_controllers.h"
#include "core/config/boost_type.h"
#include "core/messages/message.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class PlayState;

/// The toggle of one boost that acts for a whole level, on the play panel and on the pause panel. It picks the boost
/// for the level or drops it, shows the stock or the level that unlocks it, opens the buy panel when the stock is
/// empty, and starts the boost's tutorial the first time it shows unlocked. Nothing is taken from the stock here.
class BoostScript : public Component, public IMessageHandle {
public:
    /// Picked already when the toggle was shown: on the pause panel, it cannot be dropped.
    bool isLocked = false;
    BoostType type = BoostType::MoveSpeed;
    /// The glow while picked.
    Ref<Object> effect;
    /// The background when locked by progress, picked, and not picked.
    const Sprite *boostDisableSprite = nullptr, *boostSelectSprite = nullptr, *boostDefaultSprite = nullptr;
    Ref<UiSkeletonAnimationController> toggleAnimator;
    /// The pause panel this toggle is on; none on the play panel.
    Ref<Object> boostState;
    Ref<Label> txtAmount, unlockText;
    Ref<Object> tickItem, amountItem;
    Template buyBoostPanelTemplate;
    /// The boost's first-unlock tutorial, whose `BoosterTutorial` is handed this toggle; where there is none, the
    /// tutorial is only recorded as seen. None starts while another tutorial runs, since each would keep the finger
    /// from what the other points at.
    Template tutorialTemplate;

    bool IsUnlocked() const;
    bool IsSelected() const;

    void OnClick();
    void SetDisplayState();
    void Handle(const Message& message) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Image& Background() const { return object().Need<Image>(); }
};

/// The in-level button of `Magic` or `Candy`: it shows the stock, uses one a tap, and opens the buy panel when the
/// stock is empty. The effect itself is the play screen's, bound to the same tap before this.
class BoostInGameScript : public Component, public IMessageHandle {
public:
    BoostType type = BoostType::Magic;
    const AudioClip* audioClip = nullptr;
    Ref<Label> count;
    Template buyBoostPanelTemplate;
    /// The count's font size; "+" is shown at twice that.
    float size = 30;

    void OnClick();
    void ShowBoostQuantity();
    void Handle(const Message& /*message*/) override { ShowBoostQuantity(); }

    void OnEnable() override;
    void OnDisable() override;
};

/// One toggle, for the play panel, or for the pause panel when `pauseScreen` is given.
BoostScript& BuildBoostToggle(Object& parent, BoostType type, Object* pauseScreen = nullptr);
/// A row of the toggles of the three boosts that act for a whole level, in their order.
std::vector<Ref<BoostScript>> BuildBoostToggles(Object& parent, Object* pauseScreen = nullptr);
/// The `Magic` and `Candy` buttons in the bottom right corner of the play screen, bound to its effects.
std::vector<Ref<BoostInGameScript>> BuildInLevelBoosts(Object& playScreen, PlayState& play);

}  // namespace corvessa
