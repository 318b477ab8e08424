#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/motion/easing.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// Keyed tracks that move named objects. docs/assets.md describes the file.
struct Clip {
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity };

    struct Key {
        float time, value;
        Ease ease;
    };
    struct Track {
        /// An index into `ClipSet::targets`.
        std::size_t target;
        Channel channel;
        std::vector<Key> keys;

        float At(float time) const;
    };
    /// A name at a moment: an event, or the picture that is shown from then on.
    struct Mark {
        float time;
        std::string name;
    };
    struct FrameTrack {
        std::size_t target;
        std::vector<Mark> keys;

        std::string_view At(float time) const;
    };

    std::string name, next;
    float seconds = 0, blend = 0.1f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<FrameTrack> frames;
    std::vector<Mark> events;
};

/// One piece of a cut-out rig, at rest.
struct RigPart {
    std::string name, parent, sprite;
    Vec2 at{0}, scale{1};
    float rotation = 0, opacity = 1;
};

/// One file of assets/rigs/: clips, and for a rig its parts and skins.
struct ClipSet {
    struct Skin {
        std::string name;
        NameMap<std::string> words;
    };

    /// Throws `JsonError`, saying what is wrong where.
    static ClipSet Parse(std::string name, std::string_view text);

    std::string name, start;
    /// The names of all the objects that its clips move.
    std::vector<std::string> targets;
    NameMap<Clip> clips;
    std::vector<RigPart> parts;
    std::vector<Skin> skins;
};

/// The set of that name, loaded once a run. One that is missing or broken is reported, and is empty.
const ClipSet& FindClipSet(std::string_view name);

}  // namespace corvessa
