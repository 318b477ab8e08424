#pragma once

#include <string>
#include <string_view>

#include "engine/motion/rig.h"

namespace corvessa {

/// The game's words for playing the rig on its object, where that is part of the interface. All of it is on track 0.
class UiSkeletonAnimationController : public Component {
public:
    /// The last animation that was set, as opposed to queued.
    std::string currentAnim;

    void SetMachineSkin(std::string_view skinName) { skeleton().SetSkin(skinName); }

    /// Does nothing when `anim` is `currentAnim` already.
    void PlayAnimation(std::string_view anim, bool isLoop);
    /// Each of these restarts it even then.
    void PlayAnimation(std::string_view anim, bool isLoop, float timeScale);
    void PlayAnimationDuplicatable(std::string_view anim, bool isLoop) { PlayAnimation(anim, isLoop, 1); }
    void PlayAnimationNonBlend(std::string_view anim, bool isLoop);
    void AddAnimation(std::string_view anim, bool isLoop, float delay) {
        skeleton().AddAnimation(0, anim, isLoop, delay);
    }

    void Pause();
    void Resume() { skeleton().speed = originTimeScale; }

private:
    Rig& skeleton() const { return object().Need<Rig>(); }

    float originTimeScale = 1;
};

/// The game's words for playing a station's rig by its named states. A station's skins are named after its levels.
class SkinnedAnimatorController : public Component {
public:
    explicit SkinnedAnimatorController(Rig& rig) : animator(rig), skeleton(rig) {}

    Ref<Animator> animator;
    Ref<Rig> skeleton;
    /// The last state played.
    std::string currentAnim;

    void SetMachineSkin(std::string_view skinName) const { skeleton->SetSkin(skinName); }
    void PlayAnimation(std::string_view anim);
    /// It keeps its pose.
    void Pause() const { animator->SetEnabled(false); }
    void Resume() const { animator->SetEnabled(true); }
};

}  // namespace corvessa
