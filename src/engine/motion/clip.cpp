/*
 * Turns the JSON text of a clip set into a `ClipSet` and reads its keyed tracks at a given time.
 * `FindClipSet` calls `Load` for a name that it does not hold yet, `Load` hands the text to
 * `ClipSet::Parse`, and a complaint thrown anywhere below that is caught in `Load`, which then
 * returns a set with nothing but its name. The clips of a set share one list of target names, and
 * their tracks store indices into it. Both `At` functions search by time, so they depend on the
 * key order that `ReadKeys` enforces.
 */
#include "engine/motion/clip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

using Channel = Clip::Channel;

/// The clip sets loaded so far, by name.
struct LoadedClipSets {
    NameMap<ClipSet> byName;
};

void Require(bool holds, std::string_view complaint) {
    if (!holds) throw JsonError(std::string(complaint));
}

// The caller passes the value in with its default, and only the callback writes to it.
template <class T>
void ReadOptional(const Json& object, std::string_view name, T& value) {
    json::ReadMember(object, name, [&value](const Json& member) { json::Read(member, value); });
}

// The pair starts as the present value, so it passes the size check even if nothing is read into
// it.
void ReadOptional(const Json& object, std::string_view name, Vec2& value) {
    std::vector<float> pair{value.x, value.y};
    ReadOptional(object, name, pair);
    Require(pair.size() == 2, "expected [x, y]");
    value = {pair[0], pair[1]};
}

void ForEachMember(const Json& object, std::string_view name,
                   const std::function<void(const std::string&, const Json&)>& read) {
    json::ReadMember(object, name, [&read](const Json& members) { json::ReadMembers(members, read); });
}

/// Reads [[seconds, ...], ...], leaving all but the time of each key to `readRest`.
template <class Key>
std::vector<Key> ReadKeys(const Json& list, const std::function<void(const Json&, Key&)>& readRest) {
    std::vector<Key> keys;
    json::ReadElements(list, [&](const Json& node) {
        // At least two elements are needed, as `readRest` goes straight to node[1].
        Require(node.is_array() && node.size() >= 2, "expected [seconds, value]");
        Key key{};
        json::Read(node[0], key.time);
        // Equal times are allowed and make a jump: with the value 0 and then 5, both at second 1,
        // the track reads 5 from second 1 on.
        Require(keys.empty() || keys.back().time <= key.time, "the keys are out of order");
        readRest(node, key);
        keys.push_back(std::move(key));
    });
    return keys;
}

std::vector<Clip::Mark> ReadMarks(const Json& list) {
    return ReadKeys<Clip::Mark>(list, [](const Json& node, Clip::Mark& mark) { json::Read(node[1], mark.name); });
}

std::vector<Clip::Key> ReadValues(const Json& list) {
    return ReadKeys<Clip::Key>(list, [](const Json& node, Clip::Key& key) {
        json::Read(node[1], key.value);
        // The ease of a key shapes the stretch that leads up to it, not the one after it, since
        // `Track::At` takes it from the later key.
        std::string name = "inOut";
        if (node.size() > 2) json::Read(node[2], name);
        const auto ease = ParseEase(name);
        Require(ease.has_value(), "no such ease");
        key.ease = *ease;
    });
}

std::vector<Channel> ChannelsNamed(std::string_view name) {
    if (name == "x") return {Channel::X};
    if (name == "y") return {Channel::Y};
    if (name == "rotation") return {Channel::Rotation};
    // One list of keys becomes two tracks, so the rest of the code knows only the separate axes.
    if (name == "scale") return {Channel::ScaleX, Channel::ScaleY};
    if (name == "scaleX") return {Channel::ScaleX};
    if (name == "scaleY") return {Channel::ScaleY};
    if (name == "opacity") return {Channel::Opacity};
    throw JsonError("no such channel");
}

Clip ReadClip(std::string name, const Json& node, std::vector<std::string>& targets) {
    Clip clip{.name = std::move(name)};
    ReadOptional(node, "seconds", clip.seconds);
    ReadOptional(node, "loop", clip.loop);
    ReadOptional(node, "blend", clip.blend);
    ReadOptional(node, "next", clip.next);
    json::ReadMember(node, "events", [&clip](const Json& list) { clip.events = ReadMarks(list); });
    ForEachMember(node, "tracks", [&](const std::string& targetName, const Json& channels) {
        // `find` gives the size of the list for an unknown name, which is just the index that the
        // name gets when it is appended. With two targets known, a third is found at 2 and then
        // stored at 2.
        const auto target = std::size_t(std::ranges::find(targets, targetName) - targets.begin());
        if (target == targets.size()) targets.push_back(targetName);
        json::ReadMembers(channels, [&](const std::string& channelName, const Json& keys) {
            // `Track::At` reads the first key for any time before it, so an empty list must not
            // get through.
            Require(!keys.empty(), "there are no keys");
            // Pictures are names rather than numbers, so they go to `frames` and never reach
            // `ChannelsNamed`, which would reject the word.
            if (channelName == "frame") return clip.frames.push_back({target, ReadMarks(keys)});
            for (const Channel channel : ChannelsNamed(channelName)) {
                clip.tracks.push_back({target, channel, ReadValues(keys)});
            }
        });
    });
    return clip;
}

// `earlier` holds the parts read so far, so the order in the file matters: `Rig::OnAttach` builds
// from front to back and needs each parent to exist by then. The name may not be empty, because
// there the empty name stands for the rig's own object.
RigPart ReadPart(const Json& node, const std::vector<RigPart>& earlier) {
    RigPart part;
    ReadOptional(node, "name", part.name);
    ReadOptional(node, "parent", part.parent);
    ReadOptional(node, "sprite", part.sprite);
    ReadOptional(node, "at", part.at);
    ReadOptional(node, "scale", part.scale);
    ReadOptional(node, "rotation", part.rotation);
    ReadOptional(node, "opacity", part.opacity);
    const auto isListed = [&](const std::string& name) {
        return std::ranges::count(earlier, name, &RigPart::name) > 0;
    };
    Require(!part.name.empty() && !isListed(part.name), "a part needs a name of its own");
    Require(part.parent.empty() || isListed(part.parent), "its parent is not listed before it");
    return part;
}

ClipSet Load(std::string_view name) {
    Assets& assets = Runtime::Current().assets();
    try {
        if (const auto text = assets.Read(fmt::format("rigs/{}.json", name))) {
            return ClipSet::Parse(std::string(name), *text);
        }
    } catch (const JsonError& error) {
        Log::Error("The rig {} is broken: {}", name, error.what());
    }
    // Reached for a file without text and for a broken one, so the latter is reported twice: with
    // its reason above, and here.
    assets.ReportMissing("rig", name);
    return {.name = std::string(name)};
}

}  // namespace

// Holds the first value before the first key and the last value after the last. In between, linear
// keys of 10 at second 1 and 20 at second 3 give 15 at second 2. The divisor is above zero, since
// the later key lies strictly after `time` and the earlier one does not.
float Clip::Track::At(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys.end()) return from.value;
    return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

// Empty before the first mark. The view points into the clip's own string.
std::string_view Clip::FrameTrack::At(float time) const {
    const auto later = std::ranges::upper_bound(keys, time, {}, &Mark::time);
    return later == keys.begin() ? std::string_view{} : later[-1].name;
}

ClipSet ClipSet::Parse(std::string name, std::string_view text) {
    const auto root = ParseJson(text);
    ClipSet set{.name = std::move(name)};
    ReadOptional(*root, "start", set.start);
    json::ReadMember(*root, "parts", [&set](const Json& list) {
        json::ReadElements(list, [&set](const Json& part) { set.parts.push_back(ReadPart(part, set.parts)); });
    });
    ForEachMember(*root, "skins", [&set](const std::string& skinName, const Json& words) {
        json::Read(words, set.skins.emplace_back(Skin{skinName, {}}).words);
    });
    ForEachMember(*root, "clips", [&set](const std::string& clipName, const Json& clip) {
        set.clips.emplace(clipName, ReadClip(clipName, clip, set.targets));
    });

    // These checks wait until all clips are read, as a clip may lead on to one that stands later
    // in the file. `ClipPlayer::Advance` relies on them and uses the next clip without a null
    // check.
    Require(set.start.empty() || set.clips.contains(set.start), "start: no such clip");
    for (const auto& [clipName, clip] : set.clips) {
        Require(clip.next.empty() || set.clips.contains(clip.next), clipName + ": next: no such clip");
    }
    return set;
}

const ClipSet& FindClipSet(std::string_view name) {
    auto& loaded = ClassWide<LoadedClipSets>().byName;
    const auto found = loaded.find(name);
    // The empty set of a failed load is stored as well, so a bad file is not read again at each
    // call.
    return (found != loaded.end() ? found : loaded.emplace(name, Load(name)).first)->second;
}

}  // namespace corvessa
