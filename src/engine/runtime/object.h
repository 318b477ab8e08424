#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/runtime/component.h"

namespace corvessa {

class Box;
class SortingGroup;
class Visual;

/// Only a class that overrides a per-frame hook is called for it.
namespace hooks {
template <class T>
concept NoFixedUpdate = std::same_as<decltype(&T::OnFixedUpdate), void (Component::*)()>;
template <class T>
concept NoUpdate = std::same_as<decltype(&T::OnUpdate), void (Component::*)()>;
template <class T>
concept NoLateUpdate = std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>;
}  // namespace hooks

/// What a clip does to an object, on top of where the game and the layout have put it.
struct Pose {
    Vec2 offset{0};
    float rotation = 0;
    Vec2 scale{1};
    float opacity = 1;
};

/// A named node of the scene tree, with a transform, an active flag and components. Its parent owns it; whatever
/// keeps it beyond one call holds a `Ref`.
class Object final : public Tracked {
public:
    /// In the parent's space; under a canvas, from the point where the layout has put it.
    Vec2 position{0};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// A negative x mirrors it.
    Vec2 scale{1};
    /// Fades everything below it too.
    float opacity = 1;

    /// Written by the clip player alone.
    Pose pose;
    /// Written by the layout alone.
    Vec2 layoutOrigin{0};
    /// The transform is in world space, whatever the parent's is.
    bool ignoresParentTransform = false;

    /// The components that drawing and layout need in every frame. Each enters itself here.
    Visual* visual = nullptr;
    Box* box = nullptr;
    SortingGroup* sortingGroup = nullptr;

    std::string name, tag;

    ~Object() override;

    // The tree

    Object& AddChild(std::string childName, Vec2 at = {});
    Object* parent() const { return parent_; }
    /// The list itself: not for a loop that may add, move or reorder children. `Children` is.
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    std::vector<Object*> Children() const;
    int ChildCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *children_.at(std::size_t(index)); }
    /// The first descendant, depth first, whose path ends so: "Play", or "Buttons/Play".
    Object* Find(std::string_view pathEnd) const;
    /// As `Find`, but throws when there is none.
    Object& Need(std::string_view pathEnd) const;

    /// Keeps the local transform. It becomes the last child.
    void SetParent(Object& parent);
    /// Keeps its position in the world.
    void SetParentInPlace(Object& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// This object, or one below it.
    bool Holds(const Object& other) const;
    /// The names from its scene down, joined by "/".
    std::string Path() const;
    bool PathEndsWith(std::string_view pathEnd) const;

    // Being on and off

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    /// On, and so is everything above it.
    bool active() const { return active_; }
    /// It will be destroyed at the end of this frame.
    bool Doomed() const;

    // Space

    Transform LocalTransform() const {
        return Transform::Of(layoutOrigin + position + pose.offset, rotation + pose.rotation, scale * pose.scale);
    }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 worldPosition);

    // Components

    /// Inside a template the hooks wait until the template is complete; elsewhere they run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), {!hooks::NoFixedUpdate<T>, !hooks::NoUpdate<T>, !hooks::NoLateUpdate<T>});
        return added;
    }

    /// Its first component of that class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Get`, but throws when there is none.
    template <class T>
    T& Need() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// On this object or the first below it, depth first, switched on or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    /// On this object and all below it, depth first, switched on or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;

    struct FrameHooks {
        bool fixed, update, late;
    };

    Object() = default;

    void Attach(std::unique_ptr<Component> component, FrameHooks wanted);
    std::unique_ptr<Object> Detach();
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    Transform ParentTransform() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    bool activeSelf_ = true, active_ = true, doomed_ = false, dying_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys an object and all below it at the end of the frame. Until then it
/// works as before.
void Destroy(Object& object);

/// Likewise after a wait, unless it has gone by then.
void DestroyAfter(Object& object, float seconds, TimeBase base = TimeBase::Game);

}  // namespace corvessa
