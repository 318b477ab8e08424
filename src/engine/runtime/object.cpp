/*
 * Keeps the scene tree, in which each parent owns its children and a move hands that ownership
 * over by way of Detach. Active states, hooks and destruction are passed on to the world of the
 * current runtime, so adding, reparenting and destroying need one to exist. Paths and world
 * transforms are not stored but worked out by climbing the parents at each call.
 */
#include "engine/runtime/object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/type_name.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/world.h"

namespace corvessa {
namespace {

World& TheWorld() {
    return Runtime::Current().world();
}

Detached DestroyLater(Ref<Object> object, float seconds, TimeBase base) {
    // Asking after the object in every frame lets this end with it, even while game time stands still.
    const double due = Time::Now(base) + seconds - Time::TOLERANCE;
    co_await Until{[=] { return !object || Time::Now(base) >= due; }};
    if (object) Destroy(*object);
}

}  // namespace

Object::~Object() = default;

Object& Object::AddChild(std::string childName, Vec2 at) {
    Object& child = *children_.emplace_back(new Object);
    child.name = std::move(childName);
    child.position = at;
    child.parent_ = this;
    child.active_ = active_;
    TheWorld().NoteNew(child);
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.push_back(child.get());
    return snapshot;
}

Object* Object::Find(std::string_view pathEnd) const {
    for (const auto& child : children_) {
        if (child->PathEndsWith(pathEnd)) return child.get();
        if (Object* found = child->Find(pathEnd)) return found;
    }
    return nullptr;
}

Object& Object::Need(std::string_view pathEnd) const {
    Object* found = Find(pathEnd);
    if (!found) throw std::logic_error(fmt::format("there is no {} below {}", pathEnd, Path()));
    return *found;
}

void Object::SetParent(Object& parent) {
    // Tested before anything is detached: a cycle would cut the branch off from the root, and Path
    // and WorldTransform would climb for ever.
    if (Holds(parent)) throw std::logic_error(fmt::format("{} cannot go below itself", Path()));
    auto self = Detach();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    TheWorld().RefreshActive(*this);
}

void Object::SetParentInPlace(Object& parent) {
    // Only the position is carried over. Rotation and scale stay local, so under a turned or
    // scaled parent the object looks different.
    const Vec2 place = WorldPosition();
    SetParent(parent);
    SetWorldPosition(place);
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. Until the caller puts the returned pointer into a list, that pointer alone
    // keeps the object alive.
    const auto entry = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*entry);
    parent_->children_.erase(entry);
    parent_ = nullptr;
    return self;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object& parent = *parent_;
    auto self = Detach();
    parent_ = &parent;
    // The object is already out of the list, so the index counts only the others: with four
    // children in all, 99 is clamped to 3, the last place.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

bool Object::Holds(const Object& other) const {
    return &other == this || (other.parent_ && Holds(*other.parent_));
}

std::string Object::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name;
}

bool Object::PathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(name)) return false;
    // For "Buttons/Play" on an object named Play this leaves "Buttons/", and the parent is asked
    // about "Buttons". "XPlay" leaves "X", which has no slash and fails.
    pathEnd.remove_suffix(name.size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && parent_ && parent_->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) TheWorld().RefreshActive(*this);
}

bool Object::Doomed() const {
    return doomed_ || (parent_ && parent_->Doomed());
}

Transform Object::ParentTransform() const {
    return parent_ && !ignoresParentTransform ? parent_->WorldTransform() : Transform{};
}

Transform Object::WorldTransform() const {
    return ParentTransform() * LocalTransform();
}

void Object::SetWorldPosition(Vec2 worldPosition) {
    // LocalTransform adds the layout origin and the pose offset, so they come off here. Under an
    // unscaled, unturned parent at x 100, with an origin of 10 and an offset of 5, a target of 150
    // stores 35.
    position = ParentTransform().Inverse()(worldPosition) - layoutOrigin - pose.offset;
}

void Object::Attach(std::unique_ptr<Component> component, FrameHooks wanted) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before Admit, because hooks may run in there and ask for the object.
    added.object_ = this;
    TheWorld().Admit(added, wanted);
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    // Walks the live lists, so the visitor must not add or remove components or children.
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->ForEachComponent(visit);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Destroy(Object& object) {
    TheWorld().Doom(object);
}

void DestroyAfter(Object& object, float seconds, TimeBase base) {
    DestroyLater(object, seconds, base);
}

}  // namespace corvessa
