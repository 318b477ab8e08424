#pragma once

#include <vector>

#include "core/config/level_data.h"
#include "core/messages/message.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class GameController;
class CustomerFactory;

/// The play screen: the clock, the guests still to come, the objective's progress and conditions, and the clerk's
/// hands. Entering it the first time starts the level. It also carries the effects of the Candy and Magic boosts.
class PlayState final : public State, public IMessageHandle {
public:
    /// Its width shows the objective's progress, past the frame when the goal is beaten.
    Ref<Object> objectiveProgressMask;
    /// Shown once the objective is reached.
    Ref<Object> progressFull;
    Ref<Image> objectiveIcon, clockHand, clockForeground;
    std::vector<const Sprite*> objectiveSprites;
    std::vector<Ref<Object>> conditions;
    Ref<Label> timeCountDown, customerCountDown, objectiveProgress, objective;
    const AudioClip *objtiveCompletedClip = nullptr, *useItemClip = nullptr;
    /// Shown over a guest that Candy pleased, and over a station or room that Magic finished.
    Template candyProp, hatProp;
    /// Shown once the tutorial is over.
    Ref<Object> pauseBtn;
    Ref<Object> handSlots;
    Ref<GameController> gameController;
    Ref<CustomerFactory> customerFactory;
    float originMaskWidth = 0, originMaskHeight = 0;
    float timeStamp = 0;
    const LevelData* currentLevel = nullptr;
    bool isPlaying = false;

    /// Where the objective props fly.
    Object* targetIcon() const { return objectiveIcon ? &objectiveIcon->object() : nullptr; }

    /// Each acts only while the stock is above `requireAmount`, and takes nothing from it.
    void OnClickCandyBtn(int requireAmount);
    void OnClickMagicBtn(int requireAmount);
    void OnClickPause();
    void Handle(const Message& message) override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Refresh();
    void SpawnItemProp(const Template& propTemplate, Vec2 position) const;
    void Play(const AudioClip* clip) const;
};

}  // namespace corvessa
