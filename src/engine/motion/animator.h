#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip_player.h"

namespace corvessa {

/// A clip player driven by named states and flags. A state is a clip on track 0, which loops or leads on as its file
/// says. Switched off, the animator forgets its state; switched on, it plays its set's `start` unless told otherwise.
class Animator : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;
    /// With the clips of assets/rigs/<clipSet>.json.
    explicit Animator(std::string_view clipSet, TimeBase timeBase = TimeBase::Game)
        : ClipPlayer(FindClipSet(clipSet), timeBase) {}

    /// Switches to a state at once. A state that is still playing goes on as it was.
    void Play(std::string_view state);
    /// Plays a state from its start, whatever is playing.
    void Restart(std::string_view state);

    /// While a flag is up, the clip of its name plays over the state.
    void SetFlag(std::string_view flag, bool up);
    bool Flag(std::string_view flag) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the order of first use; flag i plays on track i + 1.
    std::vector<std::string> flags_;
};

}  // namespace corvessa
