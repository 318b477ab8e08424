/*
 * Takes components through fixed stages: admitted during a build, created when the outermost build
 * ends, then enabled, given a first frame, updated, disabled and destroyed. Flags on each
 * component record how far it has come, and SyncRunning turns changes in them into OnEnable or
 * OnDisable. Since hooks may change the tree, loops run over lists taken beforehand or up to a
 * fixed count. Dooming only queues an object; DestroyDoomed detaches it, and Bury frees it later.
 */
#include "engine/runtime/world.h"

#include <algorithm>
#include <span>

#include "engine/base/log.h"

namespace corvessa {
namespace {

/// An exception ends that one hook, and nothing else.
template <class Hook>
void Call(Component& component, const Hook& hook) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        Log::CurrentException(component.Describe());
    }
}

}  // namespace

World::World() : root_(new Object) {}

void World::Build(const std::function<void()>& build) {
    // These sizes mark where this build begins, so a nested build that throws discards its own
    // additions and leaves those of the outer one.
    const std::size_t firstObject = unbuiltObjects_.size(), firstComponent = unbuiltComponents_.size();
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        --buildDepth_;
        for (Object* object : std::span(unbuiltObjects_).subspan(firstObject)) Doom(*object);
        unbuiltObjects_.resize(firstObject);
        unbuiltComponents_.resize(firstComponent);
        throw;
    }
    // A nested build going from depth 2 to 1 stops here; the outermost one runs the hooks for all.
    if (--buildDepth_ > 0) return;
    unbuiltObjects_.clear();
    // The list is emptied before any hook runs, since hooks may start builds of their own.
    Create(std::exchange(unbuiltComponents_, {}));
}

void World::NoteNew(Object& object) {
    if (buildDepth_ > 0) unbuiltObjects_.push_back(&object);
}

void World::Admit(Component& component, Object::FrameHooks hooks) {
    component.creationOrder_ = ++componentCount_;
    if (hooks.fixed) fixed_.push_back(&component);
    if (hooks.update) update_.push_back(&component);
    if (hooks.late) late_.push_back(&component);
    // Outside a build this is a whole build by itself, so OnCreate has run when it returns. Inside
    // one, the component just joins the list.
    Build([&] {
        unbuiltComponents_.push_back(&component);
        component.OnAttach();
    });
}

void World::Create(const Components& components) {
    for (Component* component : components) Call(*component, &Component::OnCreate);
    // Set only after every OnCreate, so switching objects on in that hook cannot bring OnEnable
    // forward.
    for (Component* component : components) component->created_ = true;
    for (Component* component : components) SyncRunning(*component);
}

void World::RefreshActive(Object& object) {
    Components changed;
    SpreadActive(object, changed);
    SortByCreation(changed);
    // The whole subtree has its new flags before the first hook runs, and hooks follow creation
    // order, not tree order.
    for (Component* component : changed) SyncRunning(*component);
}

void World::SpreadActive(Object& object, Components& changed) {
    const bool active = object.activeSelf_ && !object.dying_ && object.parent_->active_;
    // An unchanged flag ends the descent, as nothing changes for the children either.
    if (std::exchange(object.active_, active) == active) return;
    for (const auto& component : object.components_) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children_) SpreadActive(*child, changed);
}

void World::SyncRunning(Component& component) {
    const bool running = component.created_ && component.enabled_ && component.object_->active_;
    if (std::exchange(component.running_, running) == running) return;
    if (running && !component.started_) awaitingFirstFrame_.push_back(&component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunFirstFrames() {
    Components due = std::exchange(awaitingFirstFrame_, {});
    SortByCreation(due);
    for (Component* component : due) {
        // A component enabled, disabled and enabled again is listed twice, but `started_` lets the
        // hook run once. One that is off now is not marked, and is listed again when next enabled.
        if (!component->running_ || std::exchange(component->started_, true)) continue;
        Call(*component, &Component::OnFirstFrame);
    }
}

void World::RunEach(const Components& components, void (Component::*hook)()) {
    // By index, since a hook may add to the list.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_) Call(component, hook);
    }
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    for (Component* component : CreatedBelow(*root_)) Call(*component, hook);
}

void World::Doom(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomed_.emplace_back(object);
}

void World::DestroyDoomed() {
    if (doomed_.empty()) return;
    // OnDestroy may doom further objects, so this repeats until none are left.
    while (!doomed_.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            // The handle is empty if the object went down with a parent earlier.
            if (object) TakeDown(*object);
        }
    }
    // Drops the raw pointers to retired components before Bury can free them.
    for (Components* list : {&fixed_, &update_, &late_, &awaitingFirstFrame_}) {
        std::erase_if(*list, [](const Component* component) { return !component->trackingId().Alive(); });
    }
}

void World::TakeDown(Object& object) {
    // A dying object counts as inactive, so OnDisable comes before OnDestroy.
    object.dying_ = true;
    RefreshActive(object);
    // These hooks may still add to the dying object, or rescue a part of it by moving it elsewhere.
    for (Components left; !(left = CreatedBelow(object)).empty();) {
        for (Component* component : left) {
            // An earlier hook may have moved this component's object out of the dying one.
            if (!object.Holds(component->object())) continue;
            // Set before the hook, so the component is not collected again even if the hook
            // throws.
            component->destroyed_ = true;
            // From here on its object is beyond rescue: it goes wherever it is moved to.
            component->object_->dying_ = true;
            Doom(component->object());
            Call(*component, &Component::OnDestroy);
        }
    }
    // Handles are emptied first; the memory then stays valid in the graveyard until Bury.
    Retire(object);
    graveyard_.push_back(object.Detach());
}

void World::Retire(Object& object) {
    object.Retire();
    for (const auto& component : object.components_) component->Retire();
    for (const auto& child : object.children_) Retire(*child);
}

World::Components World::CreatedBelow(const Object& object) {
    Components components;
    object.ForEachComponent([&components](Component& component) {
        if (component.created_ && !component.destroyed_) components.push_back(&component);
    });
    SortByCreation(components);
    return components;
}

void World::SortByCreation(Components& components) {
    // Each component has its own number, so the order has no ties.
    std::ranges::sort(components, {}, &Component::creationOrder_);
}

}  // namespace corvessa
