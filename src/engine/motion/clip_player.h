#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/motion/clip.h"

namespace corvessa {

/// Plays the clips of one set on its object's descendants. Each numbered track plays one clip at a time, fades it in
/// over the one before, and has a queue; a higher track overrides the channels that it keys. It writes only
/// `Object::pose`, so it never fights with the game, a tween or the layout. A clip that the set lacks is reported.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(const ClipSet& set, TimeBase timeBase = TimeBase::Game) : clock(timeBase), set_(&set) {}

    TimeBase clock;
    /// 0 holds the pose.
    float speed = 1;
    /// The length of a clip's pixel in the space of the objects that it moves.
    float unitsPerPixel = 1;
    /// The clips' named events.
    Event<std::string_view> onEvent;
    /// A clip that does not loop has reached its end.
    Event<std::string_view> onComplete;

    /// Plays a clip from its start, and forgets the track's queue.
    void SetAnimation(int track, std::string_view clip, bool loop, float clipSpeed = 1);
    /// Plays a clip `delay` seconds after the one before it ends; a looping one ends with the lap that it is then in.
    void AddAnimation(int track, std::string_view clip, bool loop, float delay = 0);
    /// Takes the track's clip off at once, so that nothing blends from it.
    void ClearTrack(int track);

    const ClipSet& clipSet() const { return *set_; }
    /// Empty when the track has none.
    std::string_view CurrentClip(int track = 0) const;
    /// It has a clip that has not reached its end.
    bool IsPlaying(int track = 0) const;
    float ClipLength(std::string_view clip) const;

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    const Clip* FindClip(std::string_view name) const;
    void ClearAllTracks();

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        float speed = 1;
        /// Seconds of the clip played so far, laps included.
        double time = 0;
        /// For a queued entry: the time of the one before it at which it begins.
        double beginsAt = 0;

        bool Ended() const { return !loop && time >= clip->seconds - Time::TOLERANCE; }
        float ClipTime() const;
    };
    struct Track {
        Entry current, fading;
        float blended = 0;
        std::deque<Entry> queue;
    };
    struct Target {
        Ref<Object> object;
        std::string_view frame;
    };

    Track& TrackAt(int track);
    static void Begin(Track& track, const Entry& entry);
    void Advance(Track& track, float seconds);
    void NoteEvents(const Entry& entry, double from);
    void Apply();
    void Sample(const Entry& entry, std::vector<Pose>& poses) const;

    const ClipSet* set_;
    std::vector<Track> tracks_;
    std::vector<Target> targets_;
    std::vector<Pose> poses_, fadingPoses_;
    std::vector<std::string_view> frames_, dueEvents_, dueCompletions_;
};

}  // namespace corvessa
