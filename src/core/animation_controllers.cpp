#include "core/animation_controllers.h"

namespace corvessa {

void UiSkeletonAnimationController::PlayAnimation(std::string_view anim, bool isLoop) {
    if (anim != currentAnim) PlayAnimationDuplicatable(anim, isLoop);
}

void UiSkeletonAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
    currentAnim = anim;
    skeleton().SetAnimation(0, anim, isLoop, timeScale);
}

void UiSkeletonAnimationController::PlayAnimationNonBlend(std::string_view anim, bool isLoop) {
    skeleton().ClearTrack(0);
    PlayAnimationDuplicatable(anim, isLoop);
}

void UiSkeletonAnimationController::Pause() {
    // A second pause must not take the standstill for the speed to go back to.
    if (skeleton().speed != 0) originTimeScale = std::exchange(skeleton().speed, 0);
}

void SkinnedAnimatorController::PlayAnimation(std::string_view anim) {
    currentAnim = anim;
    animator->Play(anim);
}

}  // namespace corvessa
