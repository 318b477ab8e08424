#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/object.h"

namespace corvessa {

/// Owns the tree of objects and calls their components' hooks. Nothing is freed except by `Bury`, between frames, so
/// a hook may create, switch, move and destroy whatever it likes.
class World {
public:
    World();

    /// Its children are the scenes.
    Object& root() const { return *root_; }

    /// Runs `build`, and then the hooks of all the components that it added. If it throws, what it made is destroyed
    /// without any hook having run.
    void Build(const std::function<void()>& build);

    bool AwaitsFirstFrames() const { return !awaitingFirstFrame_.empty(); }
    /// What these hooks enable waits for the next call.
    void RunFirstFrames();
    void RunFixedUpdates() { RunEach(fixed_, &Component::OnFixedUpdate); }
    void RunUpdates() { RunEach(update_, &Component::OnUpdate); }
    void RunLateUpdates() { RunEach(late_, &Component::OnLateUpdate); }
    /// Calls `hook` on every component that has been created, switched on or not.
    void Broadcast(const std::function<void(Component&)>& hook);

    /// Runs the last hooks of the doomed objects, takes them out of the tree and empties every handle to them.
    void DestroyDoomed();
    /// Frees them, once no coroutine of theirs is left.
    void Bury() { graveyard_.clear(); }

private:
    friend class Component;
    friend class Object;
    friend void Destroy(Object&);

    using Components = std::vector<Component*>;

    static void SortByCreation(Components& components);
    static Components CreatedBelow(const Object& object);
    static void Retire(Object& object);

    void NoteNew(Object& object);
    void Admit(Component& component, Object::FrameHooks hooks);
    void Create(const Components& components);
    void RefreshActive(Object& object);
    static void SpreadActive(Object& object, Components& changed);
    void SyncRunning(Component& component);
    void Doom(Object& object);
    void TakeDown(Object& object);
    static void RunEach(const Components& components, void (Component::*hook)());

    std::unique_ptr<Object> root_;
    std::uint64_t componentCount_ = 0;
    Components fixed_, update_, late_, awaitingFirstFrame_;

    int buildDepth_ = 0;
    Components unbuiltComponents_;
    std::vector<Object*> unbuiltObjects_;

    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace corvessa
