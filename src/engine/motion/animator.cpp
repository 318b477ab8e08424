/*
 * Plays named states on track 0 and lays flags over them, each on a track of its own.
 */
#include "engine/motion/animator.h"

#include <algorithm>

namespace corvessa {

void Animator::Play(std::string_view state) {
    // Asking again for the state that is playing does not start it over.
    if (CurrentClip() != state || !IsPlaying()) Restart(state);
}

void Animator::Restart(std::string_view state) {
    if (const Clip* clip = FindClip(state)) SetAnimation(0, state, clip->loop);
}

void Animator::SetFlag(std::string_view flag, bool up) {
    if (Flag(flag) == up) return;
    const auto index = std::size_t(std::ranges::find(flags_, flag) - flags_.begin());
    if (index == flags_.size()) flags_.emplace_back(flag);
    // A flag keeps its place in the list, and so its track: the first has track 1.
    const int track = int(index) + 1;
    if (!up) return ClearTrack(track);
    if (const Clip* clip = FindClip(flag)) SetAnimation(track, flag, clip->loop);
}

bool Animator::Flag(std::string_view flag) const {
    return !CurrentClip(int(std::ranges::find(flags_, flag) - flags_.begin()) + 1).empty();
}

void Animator::OnEnable() {
    if (CurrentClip().empty() && !clipSet().start.empty()) Restart(clipSet().start);
}

void Animator::OnDisable() {
    // Disabling only the component, on an active object, leaves the tracks as they are.
    if (!object().active()) ClearAllTracks();
}

}  // namespace corvessa
