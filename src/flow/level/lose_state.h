#pragma once

#include <vector>

#include "core/animation_controllers.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The end of a lost level: how far the objective was from its goal, or which condition was broken. Both of its
/// buttons lead back to the lobby, which learns of the loss through `LevelDataController::totalCoinGain`.
class LoseState : public State {
public:
    /// What `totalCoinGain` holds after a loss.
    static constexpr int LOST = -9;

    Ref<UiSkeletonAnimationController> skeletonController;
    /// By objective id, and by condition id.
    std::vector<const Sprite*> objectiveSprites, conditionSprites;
    Ref<Image> objectiveIcon;
    Ref<Label> objectiveCurrent, objectiveTarget;
    Ref<Object> conditionIcon, retryBtn, objectiveGroup;
    /// The picture of `conditionIcon`, and the name of the broken condition beside it; either may be absent.
    Ref<Image> conditionImage;
    Ref<Label> conditionText;
    const AudioClip* openClip = nullptr;
    /// Game time of the last button that was taken.
    double timeStamp = 0;

    void ClickQuit();
    void ClickRetry();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Open();
    /// The steps that both buttons share; false when this tap is not taken.
    bool Take();
    Routine Leave(bool resumeTime);

    BarMode barMode;
    bool leaving = false;
};

}  // namespace corvessa
