/*
 * Moves the clips of each track forward in time and mixes them into one pose and one frame name
 * per target. `OnLateUpdate` first runs `Advance` on the tracks, which switches clips and collects
 * due events, then `Apply` works out the poses anew, and only then do listeners hear of anything.
 * Starting or clearing a clip calls `Apply` directly, so the objects change without waiting for
 * the next update, while queueing one leaves them alone.
 */
#include "engine/motion/clip_player.h"

#include <fmt/core.h>

#include "engine/graphics/visual.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

Pose Blend(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.offset, to.offset, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
            Lerp(from.opacity, to.opacity, t)};
}

}  // namespace

// A looping clip of 2 seconds that has played for 5 is at 1; one that has ended stays at its full
// length. A looping clip of no length gives 0, as `fmod` by zero would not be a number.
float ClipPlayer::Entry::ClipTime() const {
    if (Ended()) return clip->seconds;
    return clip->seconds > 0 ? float(std::fmod(time, clip->seconds)) : 0;
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    if (const auto found = set_->clips.find(name); found != set_->clips.end()) return &found->second;
    Runtime::Current().assets().ReportMissing("clip", fmt::format("{}/{}", set_->name, name));
    return nullptr;
}

// Adds empty tracks up to the number asked for. Growing may move them, so a reference from an
// earlier call must not be kept across one for a higher number.
ClipPlayer::Track& ClipPlayer::TrackAt(int track) {
    if (std::size_t(track) >= tracks_.size()) tracks_.resize(std::size_t(track) + 1);
    return tracks_[std::size_t(track)];
}

void ClipPlayer::SetAnimation(int track, std::string_view clip, bool loop, float clipSpeed) {
    // Looked up first, so that an unknown name leaves the track and its queue as they were.
    const Clip* found = FindClip(clip);
    if (!found) return;
    TrackAt(track).queue.clear();
    Begin(TrackAt(track), {found, loop, clipSpeed});
    Apply();
}

void ClipPlayer::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
    const Clip* found = FindClip(clip);
    if (!found) return;
    Track& state = TrackAt(track);
    if (!state.current.clip) {
        // An empty clip to wait behind.
        static const Clip NOTHING;
        // It has no length, so it has ended at once and the delay counts from 0. It is static
        // because entries keep a pointer to their clip.
        state.current = {&NOTHING};
    }
    const Entry& before = state.queue.empty() ? state.current : state.queue.back();
    const double lap = before.clip->seconds;
    // In the time of the entry before. A looping clip of 2 seconds at time 5 ends its lap at (2 +
    // 1) * 2 = 6, and one still in the queue is at time 0, so it gets one lap. A clip that ended a
    // while ago counts from its present time, so the delay starts now.
    const double end = before.loop && lap > 0 ? (std::floor(before.time / lap) + 1) * lap : std::max(lap, before.time);
    state.queue.push_back({.clip = found, .loop = loop, .beginsAt = end + delay});
}

void ClipPlayer::ClearTrack(int track) {
    TrackAt(track) = {};
    Apply();
}

void ClipPlayer::ClearAllTracks() {
    tracks_.clear();
    Apply();
}

std::string_view ClipPlayer::CurrentClip(int track) const {
    const bool has = std::size_t(track) < tracks_.size() && tracks_[std::size_t(track)].current.clip;
    return has ? tracks_[std::size_t(track)].current.clip->name : std::string_view{};
}

bool ClipPlayer::IsPlaying(int track) const {
    // A name that is not empty shows that the track exists, so the index after it is within
    // bounds.
    return !CurrentClip(track).empty() && !tracks_[std::size_t(track)].current.Ended();
}

float ClipPlayer::ClipLength(std::string_view clip) const {
    const Clip* found = FindClip(clip);
    return found ? found->seconds : 0;
}

// The old clip must be saved before it is overwritten. Only the latest one is kept, so a fade
// still under way is dropped. A blend of 0 leaves nothing fading, which also keeps `Advance` from
// dividing by it.
void ClipPlayer::Begin(Track& track, const Entry& entry) {
    track.fading = entry.clip->blend > 0 ? track.current : Entry{};
    track.current = entry;
    track.blended = 0;
}

void ClipPlayer::OnCreate() {
    // A clip that its template began has looked for its targets before they were all there.
    if (targets_.empty()) return;
    // An empty list makes `Apply` search for the targets by name again.
    targets_.clear();
    Apply();
}

void ClipPlayer::OnLateUpdate() {
    // A long frame slows an animation down rather than skipping it.
    const float seconds = std::min(Time::Delta(clock), Time::LONGEST_STEP * std::max(1.f, Time::Scale())) * speed;
    // A negative speed holds the pose too, as clips are not played backwards here.
    if (seconds <= 0) return;

    bool moving = false;
    for (Track& track : tracks_) {
        if (!track.current.clip) continue;
        // Judged before `Advance`, so that the step in which a clip ends is still applied. Time 0
        // counts as moving because a clip of no length has ended before its first step, yet has
        // its events and its end to report.
        moving |= !track.current.Ended() || track.current.time == 0 || track.fading.clip || !track.queue.empty();
        Advance(track, seconds);
    }
    if (!moving) return;
    Apply();

    // Listeners come last, as they may play something else.
    for (const std::string_view name : std::exchange(dueEvents_, {})) onEvent(name);
    for (const std::string_view name : std::exchange(dueCompletions_, {})) onComplete(name);
}

void ClipPlayer::Advance(Track& track, float seconds) {
    Entry& current = track.current;
    const bool hadEnded = current.Ended() && current.time > 0;
    const double before = std::exchange(current.time, current.time + seconds * current.speed);
    if (!hadEnded) NoteEvents(current, before);

    if (track.fading.clip) {
        track.fading.time += seconds * track.fading.speed;
        // With a blend of 0.1 seconds, steps of 0.02 finish the fade in five. The old clip goes on
        // playing meanwhile.
        track.blended += seconds / current.clip->blend;
        if (track.blended >= 1) track.fading = {};
    }

    if (!track.queue.empty()) {
        // A queue takes precedence over the clip's own `next`. The new clip starts at 0, whatever
        // the step overshot.
        if (current.time < track.queue.front().beginsAt - Time::TOLERANCE) return;
        Begin(track, track.queue.front());
        track.queue.pop_front();
    } else if (current.Ended() && !current.clip->next.empty()) {
        const Clip* next = FindClip(current.clip->next);
        Begin(track, {next, next->loop});
    }
}

void ClipPlayer::NoteEvents(const Entry& entry, double from) {
    const double lap = entry.clip->seconds;
    for (const Clip::Mark& event : entry.clip->events) {
        // The first lap in which the event is not yet past. For a lap of 2, an event at 0.5 and a
        // step from 1.9 to 2.6, ceil(1.4 / 2) = 1 lap makes it due at 2.5, within the step.
        const double laps = entry.loop && lap > 0 ? std::max(0.0, std::ceil((from - event.time) / lap)) : 0;
        const double due = event.time + laps * lap;
        // An event exactly at the end of a step is left to the next one, so it is not told twice.
        // A clip that ends has no next step, so it lets go of all that remain.
        if (due >= from && (due < entry.time || entry.Ended())) dueEvents_.emplace_back(event.name);
    }
    if (entry.Ended() && !entry.clip->name.empty()) dueCompletions_.emplace_back(entry.clip->name);
}

// Writes only the channels that the clip keys and leaves the rest of `poses` alone, which is how a
// higher track lets a lower one show through. `poses` must already have an entry for each target.
void ClipPlayer::Sample(const Entry& entry, std::vector<Pose>& poses) const {
    const float time = entry.ClipTime();
    for (const Clip::Track& track : entry.clip->tracks) {
        Pose& pose = poses[track.target];
        const float value = track.At(time);
        switch (track.channel) {
            case Clip::Channel::X: pose.offset.x = value * unitsPerPixel; break;
            case Clip::Channel::Y: pose.offset.y = value * unitsPerPixel; break;
            case Clip::Channel::Rotation: pose.rotation = value; break;
            case Clip::Channel::ScaleX: pose.scale.x = value; break;
            case Clip::Channel::ScaleY: pose.scale.y = value; break;
            case Clip::Channel::Opacity: pose.opacity = value; break;
        }
    }
}

void ClipPlayer::Apply() {
    if (targets_.empty()) {
        // A target that this object lacks is left out, so that one set can serve panels with different parts.
        for (const std::string& name : set_->targets)
            targets_.push_back({name == "." ? &object() : object().Find(name)});
    }

    // Starts from rest each time, so a channel that no track keys any longer goes back to rest.
    poses_.assign(targets_.size(), {});
    frames_.assign(targets_.size(), {});
    for (const Track& track : tracks_) {
        if (!track.current.clip) continue;
        // The old clip is laid over a copy of the lower tracks' result, taken before the current
        // clip changes it. A channel that neither clip keys is then equal on both sides of the
        // blend.
        if (track.fading.clip) Sample(track.fading, fadingPoses_ = poses_);
        Sample(track.current, poses_);
        if (track.fading.clip) {
            for (std::size_t i = 0; i < poses_.size(); ++i)
                poses_[i] = Blend(fadingPoses_[i], poses_[i], track.blended);
        }
        for (const Clip::FrameTrack& frames : track.current.clip->frames) {
            frames_[frames.target] = frames.At(track.current.ClipTime());
        }
    }

    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Object* target = targets_[i].object.get();
        if (!target) continue;
        target->pose = poses_[i];
        // Stores the new name and tells the visual only when it differs from the last, not at each
        // step.
        if (std::exchange(targets_[i].frame, frames_[i]) != frames_[i] && target->visual) {
            target->visual->ShowFrame(frames_[i]);
        }
    }
}

}  // namespace corvessa
