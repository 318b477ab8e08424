/*
 * Keeps scene builders by name and turns them into subtrees directly below the world's root,
 * beside one "Persistent" child for what outlives scene changes. LoadNow builds at once, while
 * LoadAdditive and Unload only queue an entry and hand back its shared progress, which Update
 * moves on by one stage per call. The searches at the end walk the same tree and see active
 * objects only.
 */
#include "engine/runtime/scenes.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/world.h"

namespace corvessa {
namespace {

// Depth first, parents before their children. An inactive child hides its whole subtree, and
// `below` itself is not tested.
Object* FindActive(const Object& below, const std::function<bool(const Object&)>& matches) {
    for (const auto& child : below.children()) {
        if (!child->active()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

Scenes& Scenes::Instance() {
    return Runtime::Current().scenes();
}

Scenes::Scenes(World& world) : world_(world), persistent_(world.root().AddChild("Persistent")) {}

void Scenes::Define(std::string name, Builder build) {
    builders_.insert_or_assign(std::move(name), std::move(build));
}

Object& Scenes::BuildScene(const std::string& name) {
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) throw std::invalid_argument("there is no scene named " + name);
    // Hooks are held back until the builder has filled the scene. If the builder throws, the
    // half-built scene is doomed along with everything in it.
    return InstantiateUnder(world_.root(), [&](Object& root) -> Object& {
        Object& scene = root.AddChild(name);
        builder->second(scene);
        return scene;
    });
}

Object& Scenes::LoadNow(const std::string& name) {
    // Cleared first, so that while the builder runs, Active falls back on the newest child of the
    // root, the scene being built. It also stays empty if the build throws.
    active_ = nullptr;
    active_ = BuildScene(name);
    return *active_;
}

Scenes::Operation Scenes::LoadAdditive(std::string name) {
    return pending_.emplace_back(Pending{std::move(name), true}).state;
}

Scenes::Operation Scenes::Unload(std::string name) {
    return pending_.emplace_back(Pending{std::move(name), false}).state;
}

Object* Scenes::Find(std::string_view name) const {
    for (const auto& scene : world_.root().children()) {
        // Skipping the persistent object means that no unload by name can destroy it.
        if (scene->name == name && scene.get() != persistent_.get()) return scene.get();
    }
    return nullptr;
}

Object& Scenes::Active() const {
    return active_ ? *active_ : *world_.root().children().back();
}

void Scenes::SetActive(std::string_view name) {
    // An unknown name leaves no active scene, so Active uses its fallback.
    active_ = Find(name);
}

void Scenes::KeepAlive(Object& object) const {
    if (object.parent() != persistent_.get()) object.SetParent(*persistent_);
}

void Scenes::Update() {
    if (pending_.empty()) return;
    // A copy, since the hooks of a new scene may ask for another.
    for (const Pending& operation : std::vector(pending_)) Advance(operation);
    // The copies share their state with the entries here, so `done` shows in both. Requests added
    // meanwhile are not done and stay.
    std::erase_if(pending_, [](const Pending& operation) { return operation.state->done; });
}

void Scenes::Advance(const Pending& operation) {
    SceneProgress& state = *operation.state;
    // An operation takes two updates: the first goes from 0 to 0.5 and does the work, the second
    // sets 1 and `done`. A failed one ends the same way, so waiting for `done` does not hang on
    // it.
    if (state.progress > 0) {
        state.progress = 1;
        state.done = true;
        return;
    }
    state.progress = 0.5f;
    try {
        if (operation.isLoad) {
            BuildScene(operation.name);
        } else if (Object* scene = Find(operation.name)) {
            Destroy(*scene);
        }
    } catch (...) {
        Log::CurrentException("the scene " + operation.name);
        state.failed = true;
    }
}

void BuildWhole(const std::function<void()>& build) {
    Runtime::Current().world().Build(build);
}

Object& WorldRoot() {
    return Runtime::Current().world().root();
}

Object* FindObject(std::string_view pathEnd) {
    return FindActive(WorldRoot(), [pathEnd](const Object& object) { return object.PathEndsWith(pathEnd); });
}

Object* FindObjectWithTag(std::string_view tag) {
    return FindActive(WorldRoot(), [tag](const Object& object) { return object.tag == tag; });
}

}  // namespace corvessa
